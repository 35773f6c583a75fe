// The Database and Shipper tabs against the fake monitor API on loopback and a real SQLite file.
#include "DatabaseManager.h"
#include "DebugDashboardView.h"
#include "DebugDatabaseView.h"
#include "DebugRow.h"
#include "DebugShipperView.h"
#include "DebugTabBar.h"
#include "DebugTestSupport.h"
#include "DebugWidgets.h"
#include "SettingsButton.h"
#include "ShipperMonitor.h"
#include "monitor/FakeMonitorAPI.h"
#include "support/FreePort.h"
#include "support/WaitUntil.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QNetworkProxyFactory>
#include <QTemporaryDir>
#include <QThreadPool>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString rowsBody(int count, const QString& eventId, const QString& traceId)
{
    QStringList rows;
    for (int i = 0; i < count; ++i)
        rows << QStringLiteral(R"({"epoch":%1,"event_id":"%2%3","trace_id":"%4","payload_bytes":%5,"delivery_status":"%6"})")
                    .arg(1765432000 - i)
                    .arg(eventId)
                    .arg(i)
                    .arg(traceId)
                    .arg(1500 + i)
                    .arg(i % 2 ? QStringLiteral("pending") : QStringLiteral("delivered"));
    return QLatin1Char('[') + rows.join(QLatin1Char(',')) + QLatin1Char(']');
}

struct TabsFixture : ::testing::Test {
    QTemporaryDir dir;
    FakeMonitorAPI api;
    std::unique_ptr<DatabaseManager> db;
    std::shared_ptr<ScriptedAlerts> alerts = std::make_shared<ScriptedAlerts>();
    std::shared_ptr<RecordingRevealer> revealer = std::make_shared<RecordingRevealer>();
    DebugServices services = testServices(alerts, revealer);
    std::unique_ptr<ShipperMonitor> shipper;
    DebugLogLines log;
    int rows = 0;

    void SetUp() override
    {
        db = std::make_unique<DatabaseManager>(dir.filePath(QStringLiteral("spendlark.db")),
                                               QStringLiteral(SL_BUILD_DIR "/share/spendlark/migrations"));
        db->open();
        shipper = std::make_unique<ShipperMonitor>(
            std::make_shared<ShipperHealthClient>(QUrl(api.baseURL() + QStringLiteral("/shipper"))), 0.3);
        services.database = db.get();
        services.shipperMonitor = shipper.get();
        services.shipperEndpoint = QUrl(api.baseURL() + QStringLiteral("/shipper"));
        services.adminBase = QUrl(api.baseURL());
    }
    void TearDown() override
    {
        shipper->stop();
        QThreadPool::globalInstance()->waitForDone();
        db->queue().waitForDone();
    }

    void insertEvents(int n)
    {
        db->inTransaction([&] {
            for (int i = 0; i < n; ++i)
                db->execute(QStringLiteral("INSERT INTO telemetry_events (event_id, epoch) VALUES (?, ?)"),
                            {QStringLiteral("e%1").arg(rows + i), 1765432000 + i});
        });
        rows += n;
    }

    // Turns the event loop (the clients run on it) until the recorded requests satisfy c.
    bool waitRequests(const std::function<bool(const QList<RecordedRequest>&)>& c)
    {
        return waitUntil([&] { return c(api.requests()); });
    }

    static QString label(QWidget* root, const char* name) { return root->findChild<QLabel*>(QLatin1String(name))->text(); }
    static DebugRow* row(QWidget* root, int index) { return root->findChildren<DebugRow*>().value(index); }
    static SettingsButton* button(QWidget* root, const char* name) { return root->findChild<SettingsButton*>(QLatin1String(name)); }
};

TEST_F(TabsFixture, DatabaseShowsLoadingThenTheFileTheCountsAndTenRows)
{
    insertEvents(1234);
    api.route("GET", "/shipper", FakeReply{200, {{"Content-Type", "application/json"}}, MonitorAPIBodies::shipper,
                                          std::chrono::milliseconds(300)});
    const QString longId = QStringLiteral("0123456789abcdef0123456789abcdef012");
    api.route("GET", "/debug/db/recent", FakeReply::json(200, rowsBody(10, longId, QStringLiteral("t-8char")).toUtf8()));

    DebugDatabaseView view(services);
    view.show();
    EXPECT_TRUE(view.model()->isLoading());
    EXPECT_EQ(label(&view, "deliveryPlaceholder"), QStringLiteral("Loading…"));
    EXPECT_FALSE(view.findChild<QLabel*>(QStringLiteral("noRows"))->isVisible());
    EXPECT_EQ(view.findChildren<QWidget*>(QStringLiteral("outboxRow")).size(), 0);
    EXPECT_EQ(row(&view, 2)->value(), QStringLiteral("—"));

    ASSERT_TRUE(waitUntil([&] { return !view.model()->isLoading(); }));
    EXPECT_EQ(row(&view, 0)->value(), QStringLiteral("v") + QString::number(db->schemaVersion()));
    EXPECT_EQ(row(&view, 1)->value(), QStringLiteral("1234"));
    EXPECT_NE(row(&view, 2)->value(), QStringLiteral("—"));
    EXPECT_EQ(label(&view, "pendingCount"), QStringLiteral("2"));
    EXPECT_EQ(label(&view, "shippedCount"), QStringLiteral("3"));
    EXPECT_EQ(label(&view, "failedCount"), QStringLiteral("1"));
    EXPECT_FALSE(view.findChild<QLabel*>(QStringLiteral("deliveryPlaceholder"))->isVisible());

    auto* table = view.findChild<QWidget*>(QStringLiteral("outboxTable"));
    const auto rowWidgets = table->findChildren<QWidget*>(QStringLiteral("outboxRow"), Qt::FindDirectChildrenOnly);
    ASSERT_EQ(rowWidgets.size(), 10);
    const auto cells = rowWidgets[0]->findChildren<QLabel*>();
    EXPECT_EQ(cells[1]->text(), longId.left(12));
    EXPECT_EQ(cells[2]->text(), QStringLiteral("t-8char"));
    EXPECT_EQ(cells[4]->text(), QStringLiteral("delivered"));
    int dividers = 0;
    for (QWidget* w : table->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        dividers += w->objectName() != QLatin1String("outboxRow") && w->objectName() != QLatin1String("outboxHeader");
    EXPECT_EQ(dividers, 10);

    // The request of recent rows asks for ten.
    EXPECT_EQ(api.requests("GET", "/debug/db/recent").value(0).query, QByteArray("limit=10"));
}

TEST_F(TabsFixture, CleanIsEnabledOnlyWithDeliveredRows)
{
    for (const auto& [body, enabled] : std::vector<std::pair<QByteArray, bool>>{
             {R"({"delivered":0,"pending":5,"failed":0,"last_delivery_at":0})", false},
             {R"({"delivered":3,"pending":0,"failed":0,"last_delivery_at":0})", true}}) {
        api.shipperBody(body);
        DebugDatabaseView view(services);
        view.show();
        ASSERT_TRUE(waitUntil([&] { return !view.model()->isLoading(); }));
        EXPECT_EQ(button(&view, "cleanButton")->isEnabled(), enabled) << body.constData();
        EXPECT_TRUE(button(&view, "vacuumButton")->isEnabled());
        EXPECT_EQ(label(&view, "lastDelivery"), QStringLiteral("Never"));
    }
}

TEST_F(TabsFixture, ConfirmedCleanPostsOnceThenReloads)
{
    DebugDatabaseView view(services);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return !view.model()->isLoading(); }));
    const int before = api.requests().size();

    alerts->answers = {QStringLiteral("Cancel")};
    QTest::mouseClick(button(&view, "cleanButton"), Qt::LeftButton);
    ASSERT_EQ(alerts->shown.size(), 1);
    EXPECT_EQ(alerts->shown[0].messageText, QStringLiteral("Delete delivered rows?"));
    EXPECT_EQ(alerts->shown[0].informativeText,
              QStringLiteral("Purges rows already shipped (telemetry_events + round_trip_records + shipping_state). "
                             "Pending/failed rows are kept."));
    EXPECT_EQ(alerts->shown[0].buttons, (QStringList{"Clean", "Cancel"}));
    QTest::qWait(100);
    EXPECT_EQ(api.requests().size(), before) << "Cancel sends nothing";

    alerts->answers = {QStringLiteral("Clean")};
    QTest::mouseClick(button(&view, "cleanButton"), Qt::LeftButton);
    EXPECT_TRUE(view.model()->isBusy());
    EXPECT_FALSE(button(&view, "cleanButton")->isEnabled());
    ASSERT_TRUE(waitRequests([&](const QList<RecordedRequest>& r) { return r.size() >= before + 3; }));
    ASSERT_TRUE(waitUntil([&] { return !view.model()->isLoading() && !view.model()->isBusy(); }));
    const QList<RecordedRequest> after = api.requests().mid(before);
    ASSERT_EQ(after.size(), 3);
    EXPECT_EQ(after[0].method + ' ' + after[0].path, QByteArray("POST /debug/db/delete-delivered"));
    EXPECT_EQ(after[0].header("X-SL-Debug"), QByteArray("1"));
    EXPECT_EQ(after[0].header("Content-Length"), QByteArray("0"));
    EXPECT_EQ(after[1].method + ' ' + after[1].target, QByteArray("GET /shipper"));
    EXPECT_EQ(after[2].method + ' ' + after[2].target, QByteArray("GET /debug/db/recent?limit=10"));
    EXPECT_EQ(alerts->shown.size(), 2) << "no alert after success";

    alerts->answers = {QStringLiteral("Vacuum")};
    QTest::mouseClick(button(&view, "vacuumButton"), Qt::LeftButton);
    EXPECT_EQ(alerts->shown.last().messageText, QStringLiteral("Vacuum the database?"));
    EXPECT_EQ(alerts->shown.last().informativeText, QStringLiteral("Reclaims free space on disk. Safe; may take a moment."));
    ASSERT_TRUE(waitRequests([](const QList<RecordedRequest>& r) {
        return std::any_of(r.begin(), r.end(), [](const RecordedRequest& q) { return q.path == "/debug/db/vacuum"; });
    }));
    EXPECT_EQ(api.requests("POST", "/debug/db/vacuum").size(), 1);
    EXPECT_EQ(api.requests("POST", "/debug/db/delete-delivered").size(), 1);
}

TEST_F(TabsFixture, AFailedVacuumAlertsAndReloadsAnyway)
{
    api.route("POST", "/debug/db/vacuum", FakeReply::json(503, "{}"));
    DebugDatabaseView view(services);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return !view.model()->isLoading(); }));
    const int shipperGets = api.requests("GET", "/shipper").size();
    alerts->answers = {QStringLiteral("Vacuum")};
    QTest::mouseClick(button(&view, "vacuumButton"), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return alerts->shown.size() == 2; }));
    EXPECT_EQ(alerts->shown[1].messageText, QStringLiteral("Maintenance failed"));
    EXPECT_EQ(alerts->shown[1].informativeText, QStringLiteral("The server returned a bad response."));
    EXPECT_EQ(alerts->shown[1].buttons, QStringList{"OK"});
    // The tab reloads after the failure as after a success.
    ASSERT_TRUE(waitUntil([&] { return api.requests("GET", "/shipper").size() == shipperGets + 1 && !view.model()->isLoading(); }));
    alerts->pending.takeFirst()(QStringLiteral("OK"));
    EXPECT_FALSE(view.model()->mutationError());
}

TEST_F(TabsFixture, AStoppedMonitorReadsUnreachableAndADeadSystemProxyChangesNothing)
{
    {
        services.shipperEndpoint = QUrl(QStringLiteral("http://127.0.0.1:%1/shipper").arg(freePort()));
        services.adminBase = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(freePort()));
        DebugDatabaseView view(services);
        view.show();
        ASSERT_TRUE(waitUntil([&] { return !view.model()->isLoading(); }));
        EXPECT_EQ(label(&view, "deliveryPlaceholder"), QStringLiteral("sl-monitor unreachable"));
        EXPECT_TRUE(view.findChild<QLabel*>(QStringLiteral("noRows"))->isVisible());
        EXPECT_FALSE(button(&view, "cleanButton")->isEnabled());
        EXPECT_TRUE(button(&view, "vacuumButton")->isEnabled());
    }
    // A system proxy that answers nothing must not come between the tab and the monitor.
    services.shipperEndpoint = QUrl(api.baseURL() + QStringLiteral("/shipper"));
    services.adminBase = QUrl(api.baseURL());
    qputenv("http_proxy", QByteArray("http://127.0.0.1:") + QByteArray::number(freePort()));
    QNetworkProxyFactory::setUseSystemConfiguration(true);
    DebugDatabaseView view(services);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return !view.model()->isLoading(); }));
    qunsetenv("http_proxy");
    QNetworkProxyFactory::setUseSystemConfiguration(false);
    EXPECT_TRUE(view.model()->health().has_value());
    EXPECT_EQ(view.model()->recentRows().size(), 2);
}

TEST_F(TabsFixture, TheNewestStartedLoadWins)
{
    api.route("GET", "/shipper",
              QList<FakeReply>{FakeReply{200, {}, R"({"delivered":1,"pending":0,"failed":0,"last_delivery_at":0})",
                                         std::chrono::milliseconds(600)},
                               FakeReply::json(200, R"({"delivered":9,"pending":0,"failed":0,"last_delivery_at":0})")});
    DebugDatabaseModel model(services);
    model.load();
    ASSERT_TRUE(waitRequests([](const QList<RecordedRequest>& r) { return r.size() == 1; }));
    model.load();
    ASSERT_TRUE(waitUntil([&] { return !model.isLoading(); }));
    EXPECT_EQ(model.health()->delivered, 9);
    QTest::qWait(800); // the older load ends now and must not land
    EXPECT_EQ(model.health()->delivered, 9);
}

TEST_F(TabsFixture, ReturningToTheShipperTabRunsOnePollLoop)
{
    DebugDashboardView page(services);
    page.show();
    auto* bar = page.findChild<DebugTabBar*>();
    QTest::mouseClick(bar->item(DebugTab::shipper), Qt::LeftButton);
    EXPECT_TRUE(shipper->isPolling());
    QTest::mouseClick(bar->item(DebugTab::database), Qt::LeftButton);
    EXPECT_FALSE(shipper->isPolling());
    QTest::mouseClick(bar->item(DebugTab::shipper), Qt::LeftButton);
    EXPECT_TRUE(shipper->isPolling());
    // Show the previous values at once, then poll.
    ASSERT_TRUE(waitUntil([&] { return shipper->isRunning(); }));
    const int start = api.requests("GET", "/shipper").size();
    auto polls = [&] { return api.requests("GET", "/shipper").size() - start; };
    QElapsedTimer window;
    window.start();
    QTest::qWait(1500);
    ASSERT_TRUE(waitUntil([&] { return polls() >= 1; }));
    // One loop at 0.3 s makes at most one poll per 0.3 s of the window, and one more; two would
    // make about twice that. The window is measured: a loaded machine may stretch it.
    EXPECT_LE(polls(), window.elapsed() / 300 + 1);
    auto* view = qobject_cast<DebugShipperView*>(page.currentTabView());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->findChild<DebugStatusLine*>(QStringLiteral("shipperStatus"))->text(), QStringLiteral("Running"));
    EXPECT_EQ(view->findChild<DebugRow*>(QStringLiteral("deliveredRow"))->value(), QStringLiteral("3 events"));
    EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("totalCount"))->text(), QStringLiteral("6"));
    page.close();
}

TEST_F(TabsFixture, RetryFailedRequeuesLogsAndRefreshes)
{
    bool retryFlag = false;
    services.flag = [&](ConfigFlag f) { return f == ConfigFlag::debugRetryFailed && retryFlag; };
    {
        DebugShipperView view(services);
        view.show();
        EXPECT_FALSE(button(&view, "retryFailedButton")->isVisible()) << "hidden without its flag";
    }
    retryFlag = true;
    DebugShipperView view(services);
    view.show();
    ASSERT_TRUE(waitUntil([&] { return shipper->failed() == 1; }));
    auto* retry = button(&view, "retryFailedButton");
    EXPECT_TRUE(retry->isVisible());
    ASSERT_TRUE(retry->isEnabled());
    view.hide(); // stop polling so the refresh after the retry is the only GET that follows it
    const int before = api.requests().size();
    QTest::mouseClick(retry, Qt::LeftButton);
    EXPECT_FALSE(retry->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !view.model()->isBusy(); }));
    const auto after = api.requests().mid(before);
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after[0].method + ' ' + after[0].path, QByteArray("POST /debug/db/retry-failed"));
    EXPECT_EQ(after[1].method + ' ' + after[1].path, QByteArray("GET /shipper"));
    EXPECT_TRUE(log.contains(QStringLiteral("[debug_shipper] requeued 7 failed events")));
    EXPECT_TRUE(alerts->shown.isEmpty());

    api.route("POST", "/debug/db/retry-failed", FakeReply::json(500, "{}"));
    view.model()->retryFailed();
    ASSERT_TRUE(waitUntil([&] { return !alerts->shown.isEmpty(); }));
    EXPECT_EQ(alerts->shown[0].messageText, QStringLiteral("Retry failed"));
    EXPECT_TRUE(log.contains(QStringLiteral("[debug_shipper] retry-failed error: The server returned a bad response.")));
}

} // namespace
