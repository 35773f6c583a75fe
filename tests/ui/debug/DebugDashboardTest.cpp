#include "DebugDashboardView.h"
#include "DebugTabBar.h"
#include "DebugTestSupport.h"
#include "DesignTokens.h"
#include "InfrastructureStatus.h"
#include "SettingsButton.h"
#include "SettingsComponents.h"
#include "support/WaitUntil.h"

#include <QAccessible>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QProcess>
#include <QProgressBar>
#include <QLabel>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

struct DashboardFixture : ::testing::Test {
    std::shared_ptr<ScriptedAlerts> alerts = std::make_shared<ScriptedAlerts>();
    std::shared_ptr<RecordingRevealer> revealer = std::make_shared<RecordingRevealer>();
    DebugServices services = testServices(alerts, revealer);
    DebugLogLines log;

    void TearDown() override { QThreadPool::globalInstance()->waitForDone(); }
};

TEST(DebugTabTest, ParsesOnlyExactRawValues)
{
    const std::vector<std::pair<QString, std::optional<DebugTab>>> cases{
        {"initStatus", DebugTab::initStatus},
        {"database", DebugTab::database},
        {"shipper", DebugTab::shipper},
        {"proxy", DebugTab::proxy},
        {"networkExtension", DebugTab::networkExtension},
        {"networkLog", DebugTab::networkLog},
        {"installHistory", DebugTab::installHistory},
        {"NetworkLog", std::nullopt},
        {"network_log", std::nullopt},
        {"networklog", std::nullopt},
        {"", std::nullopt},
        {"History", std::nullopt},
        {"Init", std::nullopt},
        {" proxy", std::nullopt},
    };
    for (const auto& [raw, expected] : cases)
        EXPECT_EQ(DebugTabs::fromRawValue(raw), expected) << raw.toStdString();

    QStringList titles;
    for (DebugTab tab : DebugTabs::allCases())
        titles << DebugTabs::title(tab);
    EXPECT_EQ(titles, (QStringList{"Init", "Database", "Shipper", "Proxy", "Extension", "Network Log", "History"}));
}

TEST(DebugTabTest, ItemBackgroundFollowsSelectionThenHover)
{
    EXPECT_EQ(DebugTabBarItem::itemBackground(true, false), SettingsColors::primary());
    EXPECT_EQ(DebugTabBarItem::itemBackground(true, true), SettingsColors::primary());
    EXPECT_EQ(DebugTabBarItem::itemBackground(false, true), SystemColors::withAlpha(SystemColors::label(), 0.08));
    EXPECT_EQ(DebugTabBarItem::itemBackground(false, false).alpha(), 0);
}

TEST_F(DashboardFixture, OpensOnInitAndMakesAFreshViewOnEachSwitch)
{
    DebugDashboardView page(services);
    page.resize(760, 600);
    EXPECT_EQ(page.model()->selectedTab(), DebugTab::initStatus);
    EXPECT_FALSE(page.model()->isCollectingDiagnostics());
    EXPECT_FALSE(page.model()->diagnosticsError());
    auto* bar = page.findChild<DebugTabBar*>(QStringLiteral("debugTabBar"));
    ASSERT_TRUE(bar);

    QPointer<QWidget> initView = page.currentTabView();
    QTest::mouseClick(bar->item(DebugTab::database), Qt::LeftButton);
    EXPECT_EQ(page.model()->selectedTab(), DebugTab::database);
    EXPECT_TRUE(initView.isNull()) << "the old tab's view is deleted";
    QPointer<QWidget> firstDatabase = page.currentTabView();

    // Pressing the selected tab again changes nothing.
    QTest::mouseClick(bar->item(DebugTab::database), Qt::LeftButton);
    EXPECT_EQ(page.currentTabView(), firstDatabase.data());
    EXPECT_TRUE(bar->item(DebugTab::database)->isChecked());

    QTest::mouseClick(bar->item(DebugTab::initStatus), Qt::LeftButton);
    QTest::mouseClick(bar->item(DebugTab::database), Qt::LeftButton);
    EXPECT_TRUE(firstDatabase.isNull());
    EXPECT_TRUE(page.currentTabView());

    // Only the selected item reads as selected to assistive technologies.
    for (DebugTab tab : DebugTabs::allCases()) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bar->item(tab));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->role(), QAccessible::PageTab);
        EXPECT_EQ(bool(a->state().selected), tab == DebugTab::database) << DebugTabs::rawValue(tab).toStdString();
        EXPECT_EQ(a->text(QAccessible::Name), DebugTabs::title(tab));
    }
    EXPECT_EQ(bar->item(DebugTab::networkLog)->toolTip(), QStringLiteral("Network Log"));
}

TEST_F(DashboardFixture, AFailedStepShowsTwoLinesOfItsDetailOnTheInitBoard)
{
    InfrastructureStatus board;
    services.board = &board;
    const QString detail = QStringLiteral("Port 9090 not responding — possible port collision (see "
                                          "/opt/spendlark/share/spendlark/docs/operations/debugging.md), and more text after it");
    board.update(InfrastructureStatus::Step::proxy, InfrastructureStatus::State::failed, detail);
    ASSERT_TRUE(waitUntil([&] { return board.steps().size() == 1; }));
    DebugDashboardView page(services);
    page.resize(760, 600);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    QLabel* shown = nullptr;
    for (QLabel* label : page.findChildren<QLabel*>(QStringLiteral("stepDetail")))
        if (label->text() == detail)
            shown = label;
    ASSERT_TRUE(shown);
    const int line = QFontMetrics(shown->font()).lineSpacing();
    ASSERT_GT(shown->heightForWidth(shown->width()), 2 * line) << "the detail must need more than two lines here";
    EXPECT_GE(shown->height(), 2 * line) << "at most two lines, and two when the text needs them";
    EXPECT_LT(shown->height(), 3 * line);
}

TEST_F(DashboardFixture, NarrowItemsShrinkTitlesToSeventyPercentBeforeCutting)
{
    DebugTabBarItem item(DebugTab::networkLog, false, {});
    const int natural = item.sizeHint().width();
    EXPECT_DOUBLE_EQ(item.titlePointSize(natural), 11);
    EXPECT_LT(item.titlePointSize(natural * 85 / 100), 11);
    EXPECT_GT(item.titlePointSize(natural * 85 / 100), 7.7);
    EXPECT_DOUBLE_EQ(item.titlePointSize(natural / 3), 7.7);

    // A title that is shrunk but not at the floor fits whole, at every width of every tab.
    for (DebugTab tab : DebugTabs::allCases()) {
        DebugTabBarItem cell(tab, false, {});
        for (int width = cell.sizeHint().width(); width > 12; --width) {
            const double points = cell.titlePointSize(width);
            if (points <= 7.7)
                break;
            EXPECT_LE(QFontMetricsF(kitFont(points)).horizontalAdvance(cell.text()), width - 12)
                << DebugTabs::rawValue(tab).toStdString() << " at " << width;
        }
    }
}

// At the settings window's width (720, less its 190-wide sidebar) every tab title shows whole,
// and the Network Log tab does not repeat the page's heading.
TEST_F(DashboardFixture, AtTheSettingsWindowsWidthEveryTabShowsItsWholeTitleOnce)
{
    DebugDashboardView page(services);
    page.resize(529, 700);
    page.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
    page.model()->setSelectedTab(DebugTab::networkLog);
    auto* bar = page.findChild<DebugTabBar*>(QStringLiteral("debugTabBar"));
    ASSERT_TRUE(bar);
    for (DebugTab tab : DebugTabs::allCases()) {
        const DebugTabBarItem* item = bar->item(tab);
        const double points = item->titlePointSize(item->width());
        const QFont font = kitFont(points, item->isSelected() ? QFont::DemiBold : QFont::Normal);
        EXPECT_LE(QFontMetricsF(font).horizontalAdvance(item->text()), item->width() - 12)
            << DebugTabs::rawValue(tab).toStdString() << " in " << item->width() << " at " << points << " pt";
    }
    EXPECT_EQ(page.findChildren<SettingsPageHeader*>().size(), 1);
    EXPECT_TRUE(page.currentTabView()->findChildren<SettingsPageHeader*>().isEmpty());
}

TEST_F(DashboardFixture, NoDesktopFailsWithoutCollecting)
{
    bool collected = false;
    services.collectDiagnostics = [&](const DiagnosticCollectOptions&) -> QString {
        collected = true;
        return {};
    };
    DebugDashboardView page(services);
    auto* button = page.findChild<SettingsButton*>(QStringLiteral("collectDiagnosticsButton"));
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->text(), QStringLiteral("Collecting…"));
    EXPECT_FALSE(button->isEnabled());
    ASSERT_TRUE(waitUntil([&] { return !alerts->shown.isEmpty(); }));
    EXPECT_FALSE(collected);
    EXPECT_EQ(alerts->shown[0].messageText, QStringLiteral("Diagnostics collection failed"));
    EXPECT_EQ(alerts->shown[0].informativeText, QStringLiteral("Diagnostic zip failed: Desktop directory not found"));
    EXPECT_EQ(alerts->shown[0].buttons, QStringList{"OK"});
    EXPECT_TRUE(log.contains("[debug_diag] bundle failed: Diagnostic zip failed: Desktop directory not found"));
    EXPECT_TRUE(revealer->revealed.isEmpty());
    EXPECT_EQ(button->text(), QStringLiteral("Collect Diagnostics"));
    EXPECT_TRUE(button->isEnabled());

    // OK clears the error.
    alerts->pending.takeFirst()(QStringLiteral("OK"));
    EXPECT_FALSE(page.model()->diagnosticsError());
}

// A file manager on the test's private session bus that records what it is asked to show.
class FakeFileManager : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
public Q_SLOTS:
    Q_SCRIPTABLE void ShowItems(const QStringList& uris, const QString&) { shown << uris; }
};

TEST_F(DashboardFixture, CollectsOneArchiveOnTheDesktopAndShowsItInTheFileManager)
{
    QTemporaryDir root;
    const QString desktop = root.path() + QStringLiteral("/Desktop");
    ASSERT_TRUE(QDir().mkpath(desktop));
    const QString journalctl = root.path() + QStringLiteral("/journalctl");
    {
        QFile f(journalctl);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nexit 0\n");
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    DiagnosticBundleService::Collaborators c;
    c.tools.journalctl = journalctl;
    c.tools.coredumpctl = root.path() + QStringLiteral("/absent");
    c.workRoot = root.path() + QStringLiteral("/work");
    DiagnosticBundleService bundles(c);
    services.desktopFolder = [desktop] { return std::optional<QString>(desktop); };
    services.collectDiagnostics = [&bundles](const DiagnosticCollectOptions& o) { return bundles.collect(o); };
    services.revealer = []() -> FileRevealer& { return FileRevealer::shared(); };

    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    FakeFileManager fileManager;
    ASSERT_TRUE(bus.registerObject(QStringLiteral("/org/freedesktop/FileManager1"), &fileManager,
                                   QDBusConnection::ExportScriptableSlots));
    ASSERT_TRUE(bus.registerService(QStringLiteral("org.freedesktop.FileManager1")));

    DebugDashboardView page(services);
    auto* button = page.findChild<SettingsButton*>(QStringLiteral("collectDiagnosticsButton"));
    auto* bar = page.findChild<QProgressBar*>(QStringLiteral("diagnosticsProgress"));
    QList<DiagnosticsProgress> seen;
    bool enabledDuringProgress = false;
    QObject::connect(page.model(), &DebugDashboardModel::progressChanged, &page, [&] {
        if (page.model()->isCollectingDiagnostics()) {
            seen << page.model()->progress();
            enabledDuringProgress |= button->isEnabled();
            EXPECT_EQ(bar->value(), page.model()->progress().step);
        }
    });
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return !page.model()->isCollectingDiagnostics(); }, 60000));
    ASSERT_TRUE(waitUntil([&] { return !fileManager.shown.isEmpty(); }));
    bus.unregisterService(QStringLiteral("org.freedesktop.FileManager1"));
    bus.unregisterObject(QStringLiteral("/org/freedesktop/FileManager1"));

    EXPECT_TRUE(alerts->shown.isEmpty());
    const QStringList archives = QDir(desktop).entryList(QDir::Files);
    ASSERT_EQ(archives.size(), 1);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^spendlark-diagnostics-\\d{8}-\\d{6}\\.zip$")).match(archives[0]).hasMatch())
        << archives[0].toStdString();
    const QString archive = desktop + QLatin1Char('/') + archives[0];
    struct stat st{};
    ASSERT_EQ(::stat(QFile::encodeName(archive).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-l"), archive});
    ASSERT_TRUE(unzip.waitForFinished(10000));
    EXPECT_TRUE(QString::fromUtf8(unzip.readAllStandardOutput()).contains(QStringLiteral("/manifest.json")));

    EXPECT_EQ(fileManager.shown, QStringList{QUrl::fromLocalFile(archive).toString()});
    // The page says where the archive went, also for a desktop without a file manager.
    auto* savedTo = page.findChild<QLabel*>(QStringLiteral("diagnosticsSavedTo"));
    ASSERT_TRUE(savedTo);
    EXPECT_FALSE(savedTo->isHidden());
    EXPECT_EQ(savedTo->text(), QStringLiteral("Saved to ") + archive);
    EXPECT_TRUE(log.contains(QStringLiteral("[debug_diag] bundle written: ") + archive));

    ASSERT_FALSE(seen.isEmpty());
    EXPECT_FALSE(enabledDuringProgress);
    for (int i = 1; i < seen.size(); ++i)
        EXPECT_GT(seen[i].step, seen[i - 1].step);
    EXPECT_EQ(seen.last().step, seen.last().total);
    EXPECT_EQ(seen.last().stage, QStringLiteral("packing"));
}

TEST(DebugServices, TheArchiveGoesToTheDesktopFolderElseTheHomeFolder)
{
    QTemporaryDir home;
    const QByteArray savedHome = qgetenv("HOME"), savedConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("HOME", QFile::encodeName(home.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/.config")));
    const auto restore = qScopeGuard([&] {
        qputenv("HOME", savedHome);
        qputenv("XDG_CONFIG_HOME", savedConfig);
    });
    // No desktop folder: the home folder.
    EXPECT_EQ(DebugServices::standardDesktopFolder(), home.path());
    // The XDG desktop folder of the user's folders file, when it exists.
    QDir().mkpath(home.path() + QStringLiteral("/.config"));
    QFile dirs(home.path() + QStringLiteral("/.config/user-dirs.dirs"));
    ASSERT_TRUE(dirs.open(QIODevice::WriteOnly));
    dirs.write("XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n");
    dirs.close();
    EXPECT_EQ(DebugServices::standardDesktopFolder(), home.path()) << "named, but not there";
    ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/Schreibtisch")));
    EXPECT_EQ(DebugServices::standardDesktopFolder(), home.path() + QStringLiteral("/Schreibtisch"));
}

TEST_F(DashboardFixture, AFailureThenASuccessEndsWithNoAlertAndARevealedArchive)
{
    int calls = 0;
    services.desktopFolder = [] { return std::optional<QString>(QStringLiteral("/desk")); };
    services.collectDiagnostics = [&](const DiagnosticCollectOptions& o) -> QString {
        if (++calls == 1)
            throw DiagnosticBundleError::zipFailed(QStringLiteral("zip exited 12: "));
        return o.to + QStringLiteral("/a.zip");
    };
    DebugDashboardView page(services);
    page.model()->collectDiagnostics();
    ASSERT_TRUE(waitUntil([&] { return page.model()->diagnosticsError().has_value(); }));
    EXPECT_EQ(*page.model()->diagnosticsError(), QStringLiteral("Diagnostic zip failed: zip exited 12: "));
    page.model()->collectDiagnostics();
    ASSERT_TRUE(waitUntil([&] { return !revealer->revealed.isEmpty(); }));
    EXPECT_FALSE(page.model()->diagnosticsError());
    EXPECT_EQ(revealer->revealed, QStringList{"/desk/a.zip"});
}

TEST_F(DashboardFixture, ACollectionOutlivesThePageAndStillReveals)
{
    QMutex gate;
    gate.lock();
    services.desktopFolder = [] { return std::optional<QString>(QStringLiteral("/desk")); };
    services.collectDiagnostics = [&](const DiagnosticCollectOptions& o) -> QString {
        o.progress(1, 2, QStringLiteral("database"));
        QMutexLocker wait(&gate);
        o.progress(2, 2, QStringLiteral("packing"));
        return QStringLiteral("/desk/b.zip");
    };
    auto* page = new DebugDashboardView(services);
    page->model()->collectDiagnostics();
    QTest::mouseClick(page->findChild<DebugTabBar*>()->item(DebugTab::proxy), Qt::LeftButton);
    delete page;
    gate.unlock();
    ASSERT_TRUE(waitUntil([&] { return !revealer->revealed.isEmpty(); }));
    EXPECT_EQ(revealer->revealed, QStringList{"/desk/b.zip"});
    EXPECT_TRUE(log.contains("[debug_diag] bundle written: /desk/b.zip"));
}

} // namespace

#include "DebugDashboardTest.moc"
