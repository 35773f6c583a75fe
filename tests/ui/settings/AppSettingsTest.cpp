#include "Clock.h"
#include "InMemoryPreferenceStore.h"
#include "MonitorSettingsBridge.h"
#include "LaunchAtLoginManager.h"
#include "MonitorWatchdog.h"
#include "SettingToggle.h"
#include "ToggleSwitch.h"
#include "app/AppSettingsView.h"

#include "ui/WidgetTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// An extension whose state the test sets; counts loads and proxy calls.
class FakeExtension final : public ExtensionControl
{
public:
    State state() const override { return current; }
    bool isEnabled() const override { return enabled; }
    void subscribeChanges(QObject* context, std::function<void()> onChange) override { subscribers.push_back({context, std::move(onChange)}); }
    void activate() override { ++activations; }
    QCoro::Task<ProviderManagerLoadOutcome> loadProviderManager(bool retryIfEmpty) override
    {
        loads << retryIfEmpty;
        co_return ProviderManagerLoadOutcome::clear();
    }
    QCoro::Task<void> enableProxy() override
    {
        ++enables;
        throw std::runtime_error("cannot save");
        co_return;
    }
    QCoro::Task<void> disableProxy() override
    {
        ++disables;
        co_return;
    }
    void startTunnelIfProxyReady(bool) override {}
    void set(State s)
    {
        current = s;
        for (const auto& [context, onChange] : subscribers)
            if (context)
                onChange();
    }
    State current = State::unknown;
    bool enabled = false;
    int activations = 0, enables = 0, disables = 0;
    QList<bool> loads;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> subscribers;
};

struct AppPage {
    QTemporaryDir dir;
    QString autostart = dir.filePath(QStringLiteral("config/autostart/com.spendlark.Proxy.desktop"));
    QString unit = dir.filePath(QStringLiteral("units/com.spendlark.Proxy.agent.service"));
    LaunchAtLoginManager launch{autostart, QStringLiteral("/opt/spendlark/bin/spendlark"), [this] { return QFile::exists(unit); }};
    FakeExtension extension;
    ManualClock clock{QDateTime::fromSecsSinceEpoch(1'760'000'000, Qt::UTC)};
    MonitorWatchdog watchdog{MonitorWatchdog::Options{{}, nullptr, &clock, std::chrono::milliseconds(3'600'000), [](auto) {}, [] { return std::optional<qint32>(); }}};
    quint16 port = 9090;
    std::function<void(AppSettingsModel::Services&)> services; // changes the services before the page is made
    std::unique_ptr<AppSettingsView> view;

    void open()
    {
        AppSettingsModel::Services s;
        s.launchAtLogin = &launch;
        s.extension = &extension;
        s.watchdog = &watchdog;
        s.proxyPort = [this] { return port; };
        s.now = [this] { return clock.now(); };
        if (services)
            services(s);
        view = std::make_unique<AppSettingsView>(s);
        view->show();
    }
    template <typename T = QWidget>
    T* find(const char* name) const { return view->findChild<T*>(QLatin1String(name)); }
    bool shown(const char* name) const { return find(name)->isVisibleTo(view.get()); }
};

} // namespace

// The live manager, under temporary configuration and unit folders.
TEST(AppSettingsPage, TheLaunchSwitchWritesTheAutostartEntryAndAnEnabledAgentHidesIt)
{
    QTemporaryDir home;
    const auto saved = [](const char* name) { return std::pair(qEnvironmentVariableIsSet(name), qgetenv(name)); };
    const auto config = saved("XDG_CONFIG_HOME"), units = saved("SPENDLARK_SYSTEMD_USER_DIR"), systemctl = saved("SPENDLARK_SYSTEMCTL");
    const auto restore = qScopeGuard([&] {
        for (const auto& [name, value] : {std::pair("XDG_CONFIG_HOME", config), std::pair("SPENDLARK_SYSTEMD_USER_DIR", units),
                                          std::pair("SPENDLARK_SYSTEMCTL", systemctl)})
            value.first ? qputenv(name, value.second) : qunsetenv(name);
    });
    qputenv("XDG_CONFIG_HOME", home.filePath(QStringLiteral("config")).toLocal8Bit());
    qputenv("SPENDLARK_SYSTEMD_USER_DIR", home.filePath(QStringLiteral("units")).toLocal8Bit());
    // This user's manager, as the fake systemctl answers for it.
    const QString tools = home.filePath(QStringLiteral("tools"));
    QDir().mkpath(tools);
    ASSERT_TRUE(QFile::copy(QStringLiteral(SL_TEST_FIXTURES_DIR "/monitor/fake-systemctl"), tools + QStringLiteral("/systemctl")));
    qputenv("SPENDLARK_SYSTEMCTL", (tools + QStringLiteral("/systemctl")).toLocal8Bit());
    const auto isEnabledAnswers = [&](const QByteArray& status, const QByteArray& state) {
        QFile exit(tools + QStringLiteral("/systemctl.is-enabled.exit")), out(tools + QStringLiteral("/systemctl.is-enabled.out"));
        return exit.open(QIODevice::WriteOnly) && exit.write(status + '\n') > 0 && out.open(QIODevice::WriteOnly)
            && out.write(state + '\n') > 0;
    };
    const QString autostart = home.filePath(QStringLiteral("config/autostart/com.spendlark.Proxy.desktop"));
    LaunchAtLoginManager launch;
    AppPage p;
    p.services = [&](AppSettingsModel::Services& s) { s.launchAtLogin = &launch; };
    p.open();
    auto* toggle = p.find<SettingToggle>("launchAtLoginSwitch");
    ASSERT_TRUE(p.shown("launchAtLoginSwitch"));
    toggle->toggle()->click();
    EXPECT_TRUE(QFile::exists(autostart));
    EXPECT_FALSE(p.shown("launchAtLoginFailed"));
    toggle->toggle()->click();
    EXPECT_FALSE(QFile::exists(autostart));

    // A folder that cannot be made (a file stands in its place, which stops root too): the
    // switch goes back to the real state and says so.
    ASSERT_TRUE(QFile::remove(QFileInfo(autostart).absolutePath()) || QDir(QFileInfo(autostart).absolutePath()).removeRecursively());
    QFile blocker(QFileInfo(autostart).absolutePath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    toggle->toggle()->click();
    EXPECT_FALSE(p.view->model()->launchAtLogin());
    EXPECT_FALSE(toggle->toggle()->isChecked());
    ASSERT_TRUE(p.shown("launchAtLoginFailed"));
    EXPECT_EQ(p.find<QLabel>("launchAtLoginFailed")->text(), QStringLiteral("Failed to set Launch at Login"));

    // The agent's unit in the system user-unit folder, but not enabled for this user: it starts
    // nothing here, so the switch stays.
    QDir().mkpath(home.filePath(QStringLiteral("units")));
    QFile(home.filePath(QStringLiteral("units/com.spendlark.Proxy.agent.service"))).open(QIODevice::WriteOnly);
    ASSERT_TRUE(isEnabledAnswers("1", "disabled"));
    p.open();
    EXPECT_FALSE(p.shown("enabledByInstaller"));
    EXPECT_TRUE(p.shown("launchAtLoginSwitch"));
    // Enabled for this user (for every user, as the package does): no switch, checked at each draw.
    ASSERT_TRUE(isEnabledAnswers("0", "enabled"));
    p.open();
    EXPECT_TRUE(p.shown("enabledByInstaller"));
    EXPECT_FALSE(p.shown("launchAtLoginSwitch"));
}

TEST(AppSettingsPage, TheExtensionCardFollowsTheState)
{
    using S = ExtensionControl::State;
    struct Case {
        S state;
        const char* text;
        const char* control; // nullptr: only the status row
    };
    const Case cases[] = {
        {S::unknown, "Unknown", "installExtension"},
        {S::notInstalled, "Not Installed", "installExtension"},
        {S::pendingApproval, "Pending Approval", "approvalHint"},
        {S::installed, "Installed", "proxySwitch"},
        {S::activating, "Activating...", nullptr},
        {S::active, "Active", "proxySwitch"},
        {S::deactivating, "Deactivating...", nullptr},
        {S::error, "Error", "failureHint"},
    };
    AppPage p;
    p.open();
    for (const Case& c : cases) {
        p.extension.set(c.state);
        EXPECT_EQ(p.find<QLabel>("extensionState")->text(), QString::fromLatin1(c.text));
        for (const char* control : {"installExtension", "approvalHint", "proxySwitch", "failureHint"})
            EXPECT_EQ(p.shown(control), c.control && QByteArray(control) == c.control) << c.text << " " << control;
    }
    p.find<QAbstractButton>("retryExtension")->click();
    EXPECT_EQ(p.extension.activations, 1);

    // The switch shows the manager's value; a failed enable leaves it off.
    p.extension.set(S::installed);
    p.find<SettingToggle>("proxySwitch")->toggle()->click();
    EXPECT_EQ(p.extension.enables, 1);
    EXPECT_FALSE(p.find<SettingToggle>("proxySwitch")->toggle()->isChecked());
}

TEST(AppSettingsPage, LoadsTheExtensionOnEveryAppearance)
{
    AppPage p;
    p.open();
    ASSERT_TRUE(waitUntil([&] { return p.extension.loads.size() == 1; }));
    p.view->hide();
    p.view->show();
    ASSERT_TRUE(waitUntil([&] { return p.extension.loads.size() == 2; }));
    EXPECT_EQ(p.extension.loads, (QList<bool>{false, false}));
}

TEST(AppSettingsPage, ThePortShownFallsBackTo9090)
{
    InMemoryPreferenceStore group;
    EXPECT_EQ(MonitorSettingsBridge::proxyPort(&group), 9090);
    for (const int stored : {0, 70000}) {
        group.set(QStringLiteral("monitorPort"), stored);
        EXPECT_EQ(MonitorSettingsBridge::proxyPort(&group), 9090) << stored;
    }
    group.set(QStringLiteral("monitorPort"), 8123);
    EXPECT_EQ(MonitorSettingsBridge::proxyPort(&group), 8123);
}

TEST(AppSettingsPage, MonitorHealth)
{
    AppPage p;
    p.open();
    EXPECT_EQ(p.find<QLabel>("healthText")->text(), QStringLiteral("Unhealthy (0 failures)"));
    EXPECT_TRUE(p.shown("watchdogInactive"));
    EXPECT_FALSE(p.shown("lastSeen"));
    EXPECT_EQ(p.view->model()->monitorSubtitle(), QStringLiteral("Status of the local API monitor (sl-monitor on port 9090)."));

    p.watchdog.start();
    p.watchdog.applyProbeResult(true);
    EXPECT_FALSE(p.shown("watchdogInactive"));
    EXPECT_EQ(p.find<QLabel>("healthText")->text(), QStringLiteral("Healthy"));
    ASSERT_TRUE(p.shown("lastSeen"));
    EXPECT_EQ(p.find<QLabel>("lastSeen")->text(), QStringLiteral("Last seen: 0 seconds ago"));
    // The line ticks by itself while shown.
    p.clock.advance(std::chrono::seconds(5));
    EXPECT_TRUE(waitUntil([&] { return p.find<QLabel>("lastSeen")->text() == QStringLiteral("Last seen: 5 seconds ago"); }, 10000));
}
