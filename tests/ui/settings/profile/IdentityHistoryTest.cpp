#include "CombinedUsageChart.h"
#include "IniPreferenceStore.h"
#include "IdentitySettingsView.h"
#include "UsageHistoryService.h"
#include "UsageHistoryView.h"

#include "settings/ProfileManagerFixture.h"
#include "support/WaitUntil.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <csignal>

namespace {

struct IdentityFixture {
    ProfileManagerFixture f;
    IdentityFieldEditor editor{[this](const QString& u, const QString& d, const std::optional<QUuid>& id) {
        ++commits;
        IdentitySettingsView::persistIdentity(*f.manager, u, d, id);
    }};
    int commits = 0;
    Profile a{QStringLiteral("A")};
    Profile b{QStringLiteral("B")};

    IdentityFixture()
    {
        b.department = QStringLiteral("Finance");
        f.seed({a, b}, a.id);
        f.manager->loadProfiles();
    }
    const Profile& stored(int i) { return f.manager->profiles()[i]; }
};

} // namespace

TEST(Identity, AFocusChangeCommitsOnceAndAReturnAfterItNothingMore)
{
    IdentityFixture t;
    IdentitySettingsView view(*t.f.manager, t.f.defaults, t.editor);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    auto* user = view.findChild<QLineEdit*>(QStringLiteral("userNameField"));
    auto* department = view.findChild<QLineEdit*>(QStringLiteral("departmentField"));
    ASSERT_TRUE(user && department);
    user->setFocus();
    QTest::keyClicks(user, QStringLiteral("Ada"));
    EXPECT_EQ(t.commits, 0) << "typing writes nothing";
    department->setFocus();
    ASSERT_TRUE(waitUntil([&] { return t.commits == 1; }));
    EXPECT_EQ(t.stored(0).userName, QStringLiteral("Ada"));
    EXPECT_EQ(t.stored(0).department, std::nullopt);
    user->setFocus();
    department->setFocus();
    QTest::keyClick(department, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(t.commits, 1) << "nothing pending, nothing committed";

    // Cleared and left: stored as absent.
    user->setFocus();
    user->selectAll();
    QTest::keyClick(user, Qt::Key_Backspace);
    QTest::keyClick(user, Qt::Key_Return);
    EXPECT_EQ(t.stored(0).userName, std::nullopt);
}

TEST(Identity, ASwitchMidEditStoresForTheProfileTypedFor)
{
    IdentityFixture t;
    IdentitySettingsView view(*t.f.manager, t.f.defaults, t.editor);
    view.show();
    t.editor.setDepartment(QStringLiteral("Research"));
    t.f.manager->activateProfile(t.b.id);
    EXPECT_EQ(t.stored(0).department, QStringLiteral("Research"));
    EXPECT_EQ(t.stored(1).department, QStringLiteral("Finance"));
    EXPECT_EQ(t.editor.department(), QStringLiteral("Finance"));
    EXPECT_EQ(t.editor.loadedProfileId(), t.b.id);
    auto* department = view.findChild<QLineEdit*>(QStringLiteral("departmentField"));
    ASSERT_TRUE(waitUntil([&] {
        department = view.findChild<QLineEdit*>(QStringLiteral("departmentField"));
        return department && department->text() == QStringLiteral("Finance");
    }));
}

TEST(Identity, AForcedValueShowsLockedAndAnotherFieldsCommitKeepsIt)
{
    IdentityFixture t;
    t.f.defaults.setForced(IdentitySettingsView::userNameKey, QStringLiteral("Forced Name"));
    IdentitySettingsView view(*t.f.manager, t.f.defaults, t.editor);
    view.show();
    EXPECT_FALSE(view.findChild<QLineEdit*>(QStringLiteral("userNameField")));
    auto* managed = view.findChild<QWidget*>(QStringLiteral("userNameManaged"));
    ASSERT_TRUE(managed);
    EXPECT_EQ(managed->findChild<QLabel*>(QStringLiteral("managedValue"))->text(), QStringLiteral("Forced Name"));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("identityManagedNote")));
    EXPECT_TRUE(view.findChild<QLineEdit*>(QStringLiteral("departmentField")));
}

TEST(Identity, TextTypedBeforeASigtermQuitIsStored)
{
    QTemporaryDir home;
    auto env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess child;
    child.setProcessEnvironment(env);
    child.start(QStringLiteral(SL_IDENTITY_PROBE), {});
    ASSERT_TRUE(child.waitForStarted());
    ASSERT_TRUE(waitUntil([&] { return child.readAllStandardOutput().contains("READY") || child.state() != QProcess::Running; }, 30000));
    ASSERT_EQ(child.state(), QProcess::Running) << child.readAllStandardError().constData();
    ::kill(pid_t(child.processId()), SIGTERM);
    ASSERT_TRUE(child.waitForFinished(15000));
    EXPECT_EQ(child.exitCode(), 0);

    IniPreferenceStore prefs(home.filePath(QStringLiteral(".config/Spendlark/com.spendlark.Proxy.conf")));
    InMemorySecretStore secrets;
    ProfileStore store(prefs, secrets);
    const auto profiles = store.loadProfiles();
    ASSERT_EQ(profiles.size(), 1);
    EXPECT_EQ(profiles[0].userName, QStringLiteral("Typed Before Quit"));
}

namespace {

UsageSnapshot snapshot(const QDateTime& at, ResetType type, std::optional<double> session, std::optional<double> weekly)
{
    UsageSnapshot s;
    s.id = QUuid::createUuid();
    s.timestamp = at;
    s.triggeringResetTime = at;
    s.resetType = type;
    s.sessionPercentage = session;
    s.weeklyPercentage = weekly;
    return s;
}

CombinedUsageChartModel::Environment environment(const Clock& clock, bool hours24)
{
    CombinedUsageChartModel::Environment e;
    e.clock = &clock;
    e.uses24HourTime = [hours24] { return hours24; };
    e.locale = QLocale(QLocale::English, QLocale::UnitedStates);
    e.timeZone = QTimeZone::utc();
    return e;
}

} // namespace

TEST(UsageCharts, WindowPagingClampingAndRangeLabels)
{
    const QDateTime now = QDateTime(QDate(2026, 12, 3), QTime(19, 5), QTimeZone::utc());
    ManualClock clock(now);
    CombinedUsageChartModel chart(environment(clock, true));
    chart.setTimeScale(ChartTimeScale::hours5);
    const QDateTime start = now.addSecs(-5 * 3600);
    chart.setSnapshots({snapshot(start, ResetType::sessionReset, 130, std::nullopt), snapshot(now, ResetType::sessionReset, -4, std::nullopt),
                        snapshot(now.addSecs(-600), ResetType::sessionReset, std::nullopt, std::nullopt)},
                       {snapshot(now.addSecs(-7 * 3600), ResetType::weeklyReset, 50, std::nullopt)});
    const auto points = chart.chartDataPoints();
    ASSERT_EQ(points.size(), 2u) << "both window ends included, no point without a percentage";
    EXPECT_EQ(points[0].percentage, 100);
    EXPECT_EQ(points[1].percentage, 0);
    EXPECT_TRUE(chart.canGoBack()) << "a weekly snapshot without a weekly percentage still counts";
    EXPECT_FALSE(chart.canGoForward());
    EXPECT_EQ(chart.timeRangeLabel(), QStringLiteral("Dec 3, 14:05 \u2013 Dec 3, 19:05"));

    chart.goBack();
    EXPECT_EQ(chart.timeOffset(), -2.5);
    EXPECT_TRUE(chart.canGoForward());
    EXPECT_EQ(chart.visibleRange().second, now.addSecs(-9000));
    chart.goForward();
    EXPECT_EQ(chart.timeOffset(), 0);

    CombinedUsageChartModel twelve(environment(clock, false));
    twelve.setTimeScale(ChartTimeScale::hours5);
    EXPECT_EQ(twelve.timeRangeLabel(), QStringLiteral("Dec 3, 2:05PM \u2013 Dec 3, 7:05PM"));
    twelve.setTimeScale(ChartTimeScale::days7);
    EXPECT_EQ(twelve.timeRangeLabel(), QStringLiteral("Nov 26 \u2013 Dec 3"));

    chart.setTimeScale(ChartTimeScale::days30);
    chart.goBack();
    chart.setTimeScale(ChartTimeScale::hours24);
    EXPECT_EQ(chart.timeOffset(), 0);
    EXPECT_FALSE(chart.canGoNow());
    EXPECT_FALSE(chart.canGoBack()) << "the oldest snapshot lies inside the window";
}

TEST(UsageHistory, NoProfileViewAndExportThroughTheInjectedPanel)
{
    ProfileManagerFixture f;
    ManualClock clock(QDateTime(QDate(2026, 12, 3), QTime(12, 0), QTimeZone::utc()));
    UsageHistoryService history(f.defaults, clock, [] { return QTimeZone::utc(); });
    QTemporaryDir dir;
    QString proposed;
    history.setSavePanel([&](const QString& name, std::function<void(const std::optional<QString>&)> done) {
        proposed = name;
        done(dir.filePath(name));
    });
    {
        UsageHistoryView empty(*f.manager, history, environment(clock, true));
        EXPECT_TRUE(empty.findChild<QWidget*>(QStringLiteral("noProfileView"))->isVisibleTo(&empty));
        empty.exportHistory(UsageHistoryService::ExportFormat::csv);
        EXPECT_TRUE(proposed.isEmpty());
    }
    const Profile a(QStringLiteral("A"), clock.now());
    f.seed({a}, a.id);
    f.manager->loadProfiles();
    UsageHistoryView view(*f.manager, history, environment(clock, true));
    view.loadHistory();
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("noProfileView"))->isVisibleTo(&view));
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("emptyChartView")));
    view.exportHistory(UsageHistoryService::ExportFormat::csv);
    EXPECT_EQ(proposed, QStringLiteral("claude-usage-history-all-2026-12-03.csv"));
    QFile file(dir.filePath(proposed));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll().trimmed(), QByteArray("Timestamp,Reset Type,Session %,Session Tokens,Weekly %,Weekly Tokens,Opus %,Sonnet %,API Spend,Currency"));
}
