// Leaving a tab while its work runs: the work completes (and logs), and its result lands
// nowhere. Run under AddressSanitizer this shows that nothing touches a deleted view.
#include "DatabaseManager.h"
#include "DebugDashboardView.h"
#include "DebugDatabaseView.h"
#include "DebugProxyView.h"
#include "DebugTabBar.h"
#include "DebugTestSupport.h"
#include "HealthMonitoring.h"
#include "ShipperMonitor.h"
#include "monitor/FakeMonitorAPI.h"
#include "monitor/MonitorSandbox.h"

#include <QSemaphore>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

namespace {

class QuietWatchdog : public HealthMonitoring
{
public:
    bool isHealthy() const override { return true; }
    bool isWatching() const override { return false; }
    qint64 failCount() const override { return 0; }
    void start() override {}
    void applyProbeResult(bool) override {}
};

TEST(MidOperationTest, SwitchingTabsMidRestartMidLoadAndMidCollection)
{
    QTemporaryDir dir;
    FakeMonitorAPI api;
    const auto slow = std::chrono::milliseconds(400);
    api.route("GET", "/shipper", FakeReply{200, {}, MonitorAPIBodies::shipper, slow});
    api.route("GET", "/debug/db/recent", FakeReply{200, {}, MonitorAPIBodies::recent, slow});
    api.route("POST", "/debug/db/vacuum", FakeReply{200, {}, MonitorAPIBodies::vacuum, slow});
    DatabaseManager db(dir.filePath(QStringLiteral("spendlark.db")), QStringLiteral(SL_BUILD_DIR "/share/spendlark/migrations"));
    db.open();
    ShipperMonitor shipper(std::make_shared<ShipperHealthClient>(QUrl(api.baseURL() + QStringLiteral("/shipper"))), 0.2);
    MonitorSandbox sandbox;
    sandbox.installMonitor();
    ProxyManager manager(sandbox.environment());
    manager.start();
    QuietWatchdog watchdog;

    auto alerts = std::make_shared<ScriptedAlerts>();
    auto revealer = std::make_shared<RecordingRevealer>();
    DebugLogLines log;
    DebugServices services = testServices(alerts, revealer);
    services.database = &db;
    services.shipperMonitor = &shipper;
    services.shipperEndpoint = QUrl(api.baseURL() + QStringLiteral("/shipper"));
    services.adminBase = QUrl(api.baseURL());
    services.proxyManager = &manager;
    services.watchdog = &watchdog;
    services.flag = [](ConfigFlag) { return true; };
    QSemaphore release;
    services.desktopFolder = [] { return std::optional<QString>(QStringLiteral("/desk")); };
    services.collectDiagnostics = [&](const DiagnosticCollectOptions& o) -> QString {
        o.progress(1, 2, QStringLiteral("database"));
        release.acquire();
        o.progress(2, 2, QStringLiteral("packing"));
        return QStringLiteral("/desk/c.zip");
    };

    auto* page = new DebugDashboardView(services);
    page->show();
    auto* bar = page->findChild<DebugTabBar*>();
    page->model()->collectDiagnostics();

    QTest::mouseClick(bar->item(DebugTab::proxy), Qt::LeftButton);
    qobject_cast<DebugProxyView*>(page->currentTabView())->model()->restartProxy();
    QTest::mouseClick(bar->item(DebugTab::database), Qt::LeftButton);
    auto* database = qobject_cast<DebugDatabaseView*>(page->currentTabView());
    ASSERT_TRUE(database);
    database->model()->runMutation(DebugDatabaseModel::Maintenance::vacuum);
    QTest::mouseClick(bar->item(DebugTab::shipper), Qt::LeftButton);
    QTest::mouseClick(bar->item(DebugTab::database), Qt::LeftButton);
    QTest::mouseClick(bar->item(DebugTab::networkLog), Qt::LeftButton);
    delete page;

    release.release();
    EXPECT_TRUE(waitUntil([&] { return !revealer->revealed.isEmpty(); }));
    EXPECT_TRUE(waitUntil([&] {
        return log.contains(QStringLiteral("[debug_proxy] manual restart done (port bound: 1)"));
    }, 20000));
    EXPECT_TRUE(waitUntil([&] { return !api.requests("POST", "/debug/db/vacuum").isEmpty(); }));
    EXPECT_FALSE(shipper.isPolling());
    QTest::qWait(600); // the slow answers land on nothing
    QThreadPool::globalInstance()->waitForDone();
    db.queue().waitForDone();
    manager.stop();
    EXPECT_TRUE(alerts->shown.isEmpty()) << "no alert for a page that has gone";
}

} // namespace
