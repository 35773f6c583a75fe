// The Network Log tab against a real capture service on a temporary file: the texts and
// colours, the capture controls, the list, the detail sheet, and that no captured secret
// reaches the screen, the clipboard, the file or a diagnostics archive.
#include "DebugDashboardView.h"
#include "DebugNetworkLogView.h"
#include "DebugTestSupport.h"
#include "DebugWidgets.h"
#include "JsonSupport.h"
#include "NetworkLogDetailView.h"
#include "NetworkLogModel.h"
#include "NetworkLoggerService.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"
#include "support/WaitUntil.h"

#include "AppPageSupport.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QDirIterator>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using NetworkLogRow::Tint;

namespace {

struct NetworkLogFixture : ::testing::Test {
    QTemporaryDir dir;
    ManualClock clock{QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC)};
    std::shared_ptr<ScriptedAlerts> alerts = std::make_shared<ScriptedAlerts>();
    std::shared_ptr<RecordingRevealer> revealer = std::make_shared<RecordingRevealer>();
    std::unique_ptr<NetworkLoggerService> service;
    DebugServices services = testServices(alerts, revealer);

    QString path() const { return dir.filePath(QStringLiteral("network_logs.json")); }

    void SetUp() override { makeService(); }
    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }

    void makeService()
    {
        service.reset();
        NetworkLoggerService::Collaborators c;
        c.storagePath = path();
        c.clock = &clock;
        c.logDebug = [](const QString&) {};
        c.logWarning = [](const QString&) {};
        c.logStorageError = [](const QString&, const QString&) {};
        service = std::make_unique<NetworkLoggerService>(c);
        services.networkLogger = service.get();
        services.clock = &clock;
    }

    void record(int n, const QString& method = QStringLiteral("GET"))
    {
        for (int i = 0; i < n; ++i)
            service->logRequest(QStringLiteral("https://api.example.com/v1/r/%1").arg(service->session().logs.size()), method,
                                std::nullopt, QByteArray("{}"), 200, 0.25, std::nullopt);
    }

    // A running capture with n requests already on file, as a restart finds it.
    void seed(int n)
    {
        NetworkLoggingSession s;
        s.isActive = true;
        s.startTime = clock.now();
        s.endTime = clock.now().addSecs(900);
        for (int i = 0; i < n; ++i) {
            NetworkRequestLog e;
            e.id = QUuid::createUuid();
            e.timestamp = clock.now();
            e.url = QStringLiteral("https://api.example.com/v1/r/%1").arg(i);
            e.method = QStringLiteral("GET");
            e.statusCode = 200;
            s.logs << e;
        }
        QFile f(path());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(Json::dumpBytes(nlohmann::json(s)));
        f.close();
        makeService();
    }

    std::unique_ptr<DebugNetworkLogView> panel(bool show = true)
    {
        auto v = std::make_unique<DebugNetworkLogView>(services);
        v->resize(640, 900);
        if (show) {
            v->setAttribute(Qt::WA_DontShowOnScreen);
            v->show();
        }
        return v;
    }

    static QString text(DebugNetworkLogView& v, const char* name)
    {
        auto* label = v.findChild<QLabel*>(QString::fromLatin1(name));
        return label ? label->text() : QStringLiteral("<missing>");
    }
};

} // namespace

// ---------------------------------------------------------------------------------------
// Tables

TEST(NetworkLogTables, CountdownText)
{
    const std::vector<std::pair<double, QString>> cases{
        {0, "0s"}, {45, "45s"}, {59.9, "59s"}, {60, "1m 0s"}, {65, "1m 5s"}, {3599, "59m 59s"}, {43200, "720m 0s"},
        // Stored end times that are absurd clamp instead of overflowing.
        {-5, "0s"}, {std::nan(""), "0s"}, {-std::numeric_limits<double>::infinity(), "0s"}};
    for (const auto& [seconds, expected] : cases)
        EXPECT_EQ(DebugNetworkLog::formatTimeRemaining(seconds), expected) << seconds;
    for (const double huge : {1e300, std::numeric_limits<double>::infinity(), double(std::numeric_limits<qint64>::max())}) {
        const QString t = DebugNetworkLog::formatTimeRemaining(huge);
        EXPECT_TRUE(t.endsWith(QStringLiteral("s")) && !t.startsWith(QLatin1Char('-'))) << t.toStdString();
    }
}

TEST(NetworkLogTables, StatusColour)
{
    const std::vector<std::pair<qint64, Tint>> byStatus{
        {199, Tint::gray}, {200, Tint::green},  {299, Tint::green},  {300, Tint::gray}, {302, Tint::gray},
        {399, Tint::gray}, {400, Tint::orange}, {404, Tint::orange}, {499, Tint::orange}, {500, Tint::red},
        {503, Tint::red},  {600, Tint::red},    {-1, Tint::gray}};
    for (const auto& [status, tint] : byStatus) {
        EXPECT_EQ(NetworkLogRow::statusTint(status, false), tint) << status;
        EXPECT_EQ(NetworkLogRow::statusTint(status, true), tint) << "an error does not override " << status;
    }
    EXPECT_EQ(NetworkLogRow::statusTint(std::nullopt, true), Tint::red);
    EXPECT_EQ(NetworkLogRow::statusTint(std::nullopt, false), Tint::gray);
}

TEST(NetworkLogTables, MethodColourAndDuration)
{
    const std::vector<std::pair<QString, Tint>> methods{{"GET", Tint::blue},   {"POST", Tint::green}, {"PUT", Tint::orange},
                                                        {"DELETE", Tint::red}, {"get", Tint::gray},   {"PATCH", Tint::gray},
                                                        {"", Tint::gray}};
    for (const auto& [method, tint] : methods)
        EXPECT_EQ(NetworkLogRow::methodTint(method), tint) << method.toStdString();
    EXPECT_EQ(NetworkLogRow::durationText(0), QStringLiteral("0.00s"));
    EXPECT_EQ(NetworkLogRow::durationText(0.5), QStringLiteral("0.50s"));
    EXPECT_EQ(NetworkLogRow::durationText(1.5), QStringLiteral("1.50s"));
}

// ---------------------------------------------------------------------------------------
// Panel

TEST_F(NetworkLogFixture, StartsWithFifteenMinutesAndLocksTheChoiceWhileCapturing)
{
    auto v = panel();
    EXPECT_EQ(v->selectedDuration(), LoggingDuration::fifteenMinutes);
    auto* picker = v->findChild<SegmentedPicker*>(QStringLiteral("durationPicker"));
    ASSERT_TRUE(picker);
    EXPECT_EQ(picker->selectedIndex(), 0);
    EXPECT_EQ(picker->segment(4)->text(), QStringLiteral("12 hours"));
    EXPECT_EQ(text(*v, "captureStatus"), QStringLiteral("Logging Inactive"));
    EXPECT_FALSE(v->findChild<QLabel*>(QStringLiteral("countdown"))->isVisibleTo(v.get()));
    EXPECT_FALSE(v->findChild<SettingsButton*>(QStringLiteral("clearButton"))->isEnabled());
    EXPECT_TRUE(text(*v, "noRequests").contains(QStringLiteral("No requests")));

    v->findChild<SettingsButton*>(QStringLiteral("startButton"))->click();
    ASSERT_TRUE(service->session().isActive);
    EXPECT_EQ(service->session().startTime->secsTo(*service->session().endTime), 900);
    EXPECT_EQ(text(*v, "captureStatus"), QStringLiteral("Logging Active"));
    EXPECT_EQ(text(*v, "countdown"), QStringLiteral("Stops in 15m 0s"));
    EXPECT_FALSE(picker->isEnabled());
    EXPECT_FALSE(v->findChild<SettingsButton*>(QStringLiteral("startButton"))->isVisibleTo(v.get()));
    EXPECT_TRUE(v->findChild<SettingsButton*>(QStringLiteral("stopButton"))->isVisibleTo(v.get()));
    EXPECT_TRUE(text(*v, "noRequests").contains(QStringLiteral("No requests"))) << "empty while capturing too";

    v->findChild<SettingsButton*>(QStringLiteral("stopButton"))->click();
    EXPECT_FALSE(service->session().isActive);
    EXPECT_TRUE(picker->isEnabled());
    QTest::mouseClick(picker->segment(2), Qt::LeftButton);
    EXPECT_EQ(v->selectedDuration(), LoggingDuration::oneHour);
    v->findChild<SettingsButton*>(QStringLiteral("startButton"))->click();
    EXPECT_EQ(service->session().duration, 3600);
    v->findChild<SettingsButton*>(QStringLiteral("stopButton"))->click();
    EXPECT_EQ(picker->selectedIndex(), 2) << "the last choice stays after a stop";
}

TEST_F(NetworkLogFixture, SecondCaptureKeepsTheFirstOnesRequests)
{
    auto v = panel();
    v->findChild<SettingsButton*>(QStringLiteral("startButton"))->click();
    record(2);
    v->findChild<SettingsButton*>(QStringLiteral("stopButton"))->click();
    v->findChild<SettingsButton*>(QStringLiteral("startButton"))->click();
    record(1);
    EXPECT_EQ(v->model()->rowCount(), 3);
    EXPECT_EQ(cardSubtitle(v->findChild<SettingsSectionCard*>(QStringLiteral("requestsCard"))), QStringLiteral("3 requests logged"));
}

TEST_F(NetworkLogFixture, ClearAsksFirstAndKeepsARunningCapture)
{
    auto v = panel();
    service->startLogging(900);
    record(2);
    auto* clear = v->findChild<SettingsButton*>(QStringLiteral("clearButton"));
    ASSERT_TRUE(clear->isEnabled());

    alerts->answers = {QStringLiteral("Cancel")};
    clear->click();
    ASSERT_EQ(alerts->shown.size(), 1);
    EXPECT_EQ(alerts->shown[0].messageText, QStringLiteral("Clear All Logs?"));
    EXPECT_EQ(alerts->shown[0].buttons, (QStringList{QStringLiteral("Clear Logs"), QStringLiteral("Cancel")}));
    EXPECT_EQ(v->model()->rowCount(), 2);
    EXPECT_FALSE(v->showsClearConfirmation());

    clock.advance(std::chrono::seconds(60));
    alerts->answers = {QStringLiteral("Clear Logs")};
    clear->click();
    EXPECT_EQ(v->model()->rowCount(), 0);
    EXPECT_TRUE(service->session().isActive);
    EXPECT_EQ(text(*v, "countdown"), QStringLiteral("Stops in 14m 0s"));
    EXPECT_FALSE(clear->isEnabled());
    EXPECT_TRUE(v->findChild<QLabel*>(QStringLiteral("noRequests"))->isVisibleTo(v.get()));
}

TEST_F(NetworkLogFixture, CountdownTicksOnlyWhileShownAndReadsZeroOncePassed)
{
    service->startLogging(900);
    auto v = panel(false);
    EXPECT_FALSE(v->isTicking());
    v->setAttribute(Qt::WA_DontShowOnScreen);
    v->show();
    EXPECT_TRUE(v->isTicking());
    EXPECT_EQ(text(*v, "captureStatus"), QStringLiteral("Logging Active")) << "a new panel shows the running capture";
    clock.advance(std::chrono::seconds(1000)); // past the end; the service's own timer has not fired
    ASSERT_TRUE(waitUntil([&] { return text(*v, "countdown") == QStringLiteral("Stops in 0s"); }, 3000));
    EXPECT_TRUE(service->session().isActive);
    v->hide();
    EXPECT_FALSE(v->isTicking());
}

TEST_F(NetworkLogFixture, TheServicesTimerTurnsThePanelIdle)
{
    auto v = panel();
    service->startLogging(0.05);
    EXPECT_EQ(text(*v, "captureStatus"), QStringLiteral("Logging Active"));
    ASSERT_TRUE(waitUntil([&] { return text(*v, "captureStatus") == QStringLiteral("Logging Inactive"); }, 3000));
    EXPECT_TRUE(v->findChild<SettingsButton*>(QStringLiteral("startButton"))->isVisibleTo(v.get()));
}

TEST_F(NetworkLogFixture, NewestOnTopAndADividerUnderEveryRowButTheOldest)
{
    service->startLogging(900);
    auto v = panel();
    record(1);
    ASSERT_EQ(v->model()->rowCount(), 1);
    EXPECT_FALSE(v->model()->index(0).data(NetworkLogModel::HasDividerRole).toBool());

    record(2, QStringLiteral("POST"));
    ASSERT_EQ(v->model()->rowCount(), 3);
    int dividers = 0;
    for (int r = 0; r < 3; ++r)
        dividers += v->model()->index(r).data(NetworkLogModel::HasDividerRole).toBool();
    EXPECT_EQ(dividers, 2);
    EXPECT_EQ(v->model()->index(2).data(NetworkLogModel::IdRole).toUuid(), service->session().logs.first().id);
    EXPECT_EQ(v->model()->index(0).data(NetworkLogModel::IdRole).toUuid(), service->session().logs.last().id);
    EXPECT_FALSE(v->model()->index(2).data(NetworkLogModel::HasDividerRole).toBool());
    EXPECT_EQ(v->model()->index(0).data(Qt::AccessibleTextRole).toString(), QStringLiteral("POST 200 https://api.example.com/v1/r/2"));

    // The rows as drawn: a line along the bottom edge of every row but the oldest.
    const int h = NetworkLogRowDelegate::rowHeight();
    NetworkLogRowDelegate delegate;
    const auto bottomLine = [&](int row) {
        QImage image(300, h, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        QStyleOptionViewItem option;
        option.rect = image.rect();
        delegate.paint(&p, option, v->model()->index(row));
        p.end();
        return qAlpha(image.pixel(150, h - 1));
    };
    EXPECT_GT(bottomLine(0), 0);
    EXPECT_GT(bottomLine(1), 0);
    EXPECT_EQ(bottomLine(2), 0);
}

TEST_F(NetworkLogFixture, ScrolledListKeepsItsRowsWhenRequestsArriveAndTheOldestGo)
{
    seed(500);
    auto v = panel();
    NetworkLogListView* list = v->list();
    ASSERT_TRUE(list->isVisible());
    const int h = NetworkLogRowDelegate::rowHeight();
    list->verticalScrollBar()->setValue(250 * h + 5);
    const QModelIndex before = list->indexAt(QPoint(10, 10));
    const QUuid id = before.data(NetworkLogModel::IdRole).toUuid();
    const int top = list->visualRect(before).top();

    const QUuid oldest = service->session().logs.first().id;
    record(3); // the 501st to 503rd on top; the three oldest leave the bottom
    QCoreApplication::processEvents();
    EXPECT_EQ(service->session().logs.size(), 500);
    EXPECT_EQ(v->model()->rowCount(), 500);
    EXPECT_NE(v->model()->index(499).data(NetworkLogModel::IdRole).toUuid(), oldest);
    EXPECT_EQ(v->model()->index(499).data(NetworkLogModel::IdRole).toUuid(), service->session().logs.first().id);
    const QModelIndex after = list->indexAt(QPoint(10, 10));
    EXPECT_EQ(after.data(NetworkLogModel::IdRole).toUuid(), id);
    EXPECT_EQ(list->visualRect(after).top(), top);

    // At the very top the newest arrive in view.
    list->verticalScrollBar()->setValue(0);
    record(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(list->indexAt(QPoint(10, 10)).data(NetworkLogModel::IdRole).toUuid(), service->session().logs.last().id);
}

TEST_F(NetworkLogFixture, AClickAnywhereInARowOpensItsSheetWhichOutlivesNewRequests)
{
    service->startLogging(900);
    record(3);
    auto v = panel();
    NetworkLogListView* list = v->list();
    // Empty space between the URL and the chevron.
    const QRect row1 = list->visualRect(v->model()->index(1));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row1.right() - 30, row1.center().y()));
    ASSERT_TRUE(v->selectedLog());
    EXPECT_EQ(v->selectedLog()->id, service->session().logs.at(1).id);
    ASSERT_TRUE(v->detail());
    EXPECT_EQ(v->detail()->size(), QSize(600, 500));

    record(2);
    EXPECT_TRUE(v->detail()) << "new requests leave the open sheet alone";
    EXPECT_EQ(v->selectedLog()->id, service->session().logs.at(1).id);

    QTest::mouseClick(v->detail()->findChild<QAbstractButton*>(QStringLiteral("closeButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !v->detail(); }, 2000));
    EXPECT_FALSE(v->selectedLog());

    const QRect top = list->visualRect(v->model()->index(0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, top.center());
    ASSERT_TRUE(v->detail());
    EXPECT_EQ(v->selectedLog()->id, service->session().logs.last().id);

    // From the keyboard: the current row opens on Return.
    list->setCurrentIndex(v->model()->index(4));
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(v->selectedLog()->id, service->session().logs.first().id);
}

// ---------------------------------------------------------------------------------------
// Detail

namespace {

NetworkRequestLog minimalLog()
{
    NetworkRequestLog log;
    log.id = QUuid::createUuid();
    log.timestamp = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    log.url = QStringLiteral("https://claude.ai/api/organizations");
    log.method = QStringLiteral("GET");
    return log;
}

QStringList rowLabels(const NetworkLogDetailView& d)
{
    QStringList labels;
    for (auto* l : d.findChildren<QLabel*>(QStringLiteral("rowLabel")))
        labels << l->text();
    return labels;
}

} // namespace

TEST(NetworkLogDetail, SectionsAndRowsFollowWhatIsPresent)
{
    {
        NetworkLogDetailView d(minimalLog());
        EXPECT_EQ(d.size(), QSize(600, 500));
        EXPECT_EQ(d.sectionTitles(), QStringList{QStringLiteral("Basic Information")});
        EXPECT_EQ(rowLabels(d), (QStringList{"URL:", "Method:", "Timestamp:"}));
    }
    {
        NetworkRequestLog log = minimalLog();
        log.errorMessage = QStringLiteral("The network connection was lost.");
        NetworkLogDetailView d(log);
        EXPECT_EQ(d.sectionTitles(), (QStringList{"Basic Information", "Error"}));
        EXPECT_FALSE(rowLabels(d).contains(QStringLiteral("Status Code:")));
    }
    {
        NetworkRequestLog log = minimalLog();
        log.responsePreview = QStringLiteral("{\"ok\":true}");
        NetworkLogDetailView d(log);
        EXPECT_EQ(d.sectionTitles(), (QStringList{"Basic Information", "Response Preview"}));
        EXPECT_FALSE(d.findChild<QLabel*>(QStringLiteral("fullSize")));
    }
    {
        NetworkRequestLog log = minimalLog();
        log.fullResponseSize = 1234;
        NetworkLogDetailView d(log);
        EXPECT_EQ(d.sectionTitles(), QStringList{QStringLiteral("Basic Information")});
    }
    {
        NetworkRequestLog log = minimalLog();
        log.requestBody = QString();
        NetworkLogDetailView d(log);
        EXPECT_EQ(d.sectionTitles(), (QStringList{"Basic Information", "Request Body"}));
        QStringList texts;
        for (auto* t : d.findChildren<DetailText*>())
            texts << t->text();
        EXPECT_TRUE(texts.contains(QString())) << "an empty body shows an empty box";
    }
    {
        NetworkRequestLog log = minimalLog();
        log.statusCode = -1;
        log.duration = 0.5;
        log.requestBody = QStringLiteral("{}");
        log.responsePreview = QStringLiteral("{}");
        log.fullResponseSize = 1234;
        log.errorMessage = QStringLiteral("bad");
        NetworkLogDetailView d(log);
        EXPECT_EQ(d.sectionTitles(), (QStringList{"Basic Information", "Request Body", "Response Preview", "Error"}));
        EXPECT_EQ(rowLabels(d), (QStringList{"URL:", "Method:", "Status Code:", "Duration:", "Timestamp:"}));
        EXPECT_EQ(d.findChild<QLabel*>(QStringLiteral("fullSize"))->text(), QStringLiteral("Full size: 1.2 kB"));
        QStringList values;
        for (auto* r : d.findChildren<DetailRow*>())
            values << r->valueText()->text();
        EXPECT_EQ(values[2], QStringLiteral("-1"));
        EXPECT_EQ(values[3], QStringLiteral("0.500 seconds"));
    }
}

TEST(NetworkLogDetail, FullTimestampHasDateAndSeconds)
{
    const QDateTime t = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    const QString text = NetworkLogDetailView::formatFullTimestamp(t, QLocale(QLocale::English, QLocale::UnitedStates), QTimeZone::utc());
    EXPECT_TRUE(text.startsWith(QStringLiteral("Nov 14, 2023, 10:13:20"))) << text.toStdString();
}
