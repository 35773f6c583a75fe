// The health figures polled from the App Group file the extension writes, the pause switch,
// and the conditional tunnel start.
#include "ExtensionControlFakes.h"
#include "IniPreferenceStore.h"
#include "SharedStore.h"

namespace {

using State = NetworkExtensionManager::ExtensionState;

// The App Group file, written on the extension's side by its own store code.
struct SharedFile {
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("group.com.spendlark.Proxy.conf"));
    slne::IniSharedStore extension {QFile::encodeName(path).toStdString()};
    IniPreferenceStore app {path};

    void write(const slne::StoreWrite& values) { ASSERT_TRUE(extension.write(values)); }
};

TEST(ExtensionHealth, PollsTheExtensionsFileAndRecordsEachRunningChangeOnce)
{
    SharedFile file;
    file.write({{"extensionRunning", true}, {"extensionLastHeartbeat", 1.7e9}, {"extensionStartedAt", 0.0}});
    ManagerHarness h;
    h.appGroup = &file.app;
    auto& m = h.make();
    EXPECT_TRUE(m.extensionRunning()); // from construction, without an event

    m.refreshExtensionHealth();
    EXPECT_EQ(m.extensionStartedAt(), std::nullopt);
    EXPECT_EQ(m.extensionLastHeartbeat(), QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC));
    EXPECT_TRUE(h.events().isEmpty());

    file.write({{"extensionRunning", false}});
    m.refreshExtensionHealth();
    m.refreshExtensionHealth();
    file.write({{"extensionRunning", true},
                {"extensionStartedAt", 1.7e9 + 5},
                {"extensionTotalFlows", std::int64_t(7)},
                {"extensionMatchedFlows", std::int64_t(4)},
                {"extensionPassedFlows", std::int64_t(3)},
                {"extensionLastFlowAt", 1.7e9 + 9.5}});
    m.refreshExtensionHealth();
    m.refreshExtensionHealth();

    EXPECT_EQ(h.events(), (QStringList {QStringLiteral("ne-stopped"), QStringLiteral("ne-running")}));
    EXPECT_TRUE(m.extensionRunning());
    EXPECT_EQ(m.extensionTotalFlows(), 7);
    EXPECT_EQ(m.extensionMatchedFlows(), 4);
    EXPECT_EQ(m.extensionPassedFlows(), 3);
    EXPECT_EQ(m.extensionStartedAt(), QDateTime::fromSecsSinceEpoch(1700000005, Qt::UTC));
    EXPECT_EQ(m.extensionLastFlowAt(), QDateTime::fromMSecsSinceEpoch(1700000009500, Qt::UTC));
}

TEST(ExtensionHealth, BypassReachesTheExtensionAndIsRecordedEachTime)
{
    ExtensionLog log;
    SharedFile file;
    ManagerHarness h;
    h.appGroup = &file.app;
    auto& m = h.make();
    QList<bool> seen;
    QObject subscriber;
    m.subscribeBypass(&subscriber, [&](bool on) { seen << on; });

    m.setBypass(true);
    m.setBypass(true);
    EXPECT_EQ(file.extension.boolean("bypassEnabled"), true);
    EXPECT_EQ(h.events(), (QStringList {QStringLiteral("bypass-on menu-toggle"), QStringLiteral("bypass-on menu-toggle")}));
    EXPECT_EQ(log.count(QStringLiteral("NetworkExtensionManager: Bypass enabled")), 2);
    EXPECT_EQ(seen, (QList<bool> {false, true, true}));

    // A new manager starts paused.
    ManagerHarness again;
    again.appGroup = &file.app;
    EXPECT_TRUE(again.make().bypassEnabled());

    // Without the store the switch still flips, logs and records.
    ManagerHarness none;
    none.appGroup = nullptr;
    auto& n = none.make();
    n.setBypass(true);
    n.refreshExtensionHealth();
    EXPECT_TRUE(n.bypassEnabled());
    EXPECT_EQ(none.events(), QStringList {QStringLiteral("bypass-on menu-toggle")});
}

TEST(ExtensionTunnelStart, StartsOnlyWhenTheMonitorRunsAndListens)
{
    const struct {
        const char* name;
        bool configurationEnabled;
        QString unitState;
        bool monitorRunning;
        bool portAnswers;
        QStringList unitCalls;
        int portWaits;
        State state;
        QString logLine; // empty: nothing logged
    } cases[] = {
        {"monitor not running", true, QStringLiteral("inactive"), false, true, {}, 0, State::installed,
         QStringLiteral("NetworkExtensionManager: Proxy not running — deferring tunnel start")},
        {"port silent", true, QStringLiteral("inactive"), true, false, {}, 1, State::installed,
         QStringLiteral("NetworkExtensionManager: Proxy port not responding — deferring tunnel start")},
        {"ready", true, QStringLiteral("inactive"), true, true, {QStringLiteral("start")}, 1, State::active,
         QStringLiteral("NetworkExtensionManager: VPN tunnel started (proxy ready)")},
        {"already connecting", true, QStringLiteral("activating"), false, false, {}, 0, State::active, {}},
        {"configuration disabled", false, QStringLiteral("inactive"), true, true, {}, 0, State::unknown, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExtensionLog log;
        ManagerHarness h;
        h.proxy.running = c.monitorRunning;
        h.proxy.portAnswers = c.portAnswers;
        h.unit->current.activeState = c.unitState;
        auto& m = h.make();
        // Held as a load holds it.
        ManagerHarness::writeConfig(h.appDir(), QStringLiteral("spendlark-1.json"), ManagerHarness::ours(c.configurationEnabled));
        awaitTask(m.loadProviderManager(false));
        log.clear();
        h.unit->calls.clear();
        const State before = m.state();

        m.startTunnelIfProxyReady(true);
        EXPECT_EQ(h.unit->calls, c.unitCalls);
        EXPECT_EQ(h.proxy.portWaits, c.portWaits);
        EXPECT_EQ(m.state(), c.configurationEnabled ? c.state : before);
        EXPECT_EQ(log.messages(), c.logLine.isEmpty() ? QStringList {} : QStringList {c.logLine});

        // The coordinator's form leaves the published fields alone.
        if (c.configurationEnabled) {
            const State now = m.state();
            h.unit->current.activeState = c.unitState;
            m.startTunnelIfProxyReady(false);
            EXPECT_EQ(m.state(), now);
        }
    }
    // A refused start is logged with the system's message.
    ExtensionLog log;
    ManagerHarness h;
    h.proxy.running = true;
    h.unit->failStart = true;
    ManagerHarness::writeConfig(h.appDir(), QStringLiteral("spendlark-1.json"), ManagerHarness::ours(true));
    auto& m = h.make();
    awaitTask(m.loadProviderManager(false));
    m.startTunnelIfProxyReady(true);
    const auto failure = log.line(QStringLiteral("NetworkExtensionManager: Failed to start tunnel"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->error, QStringLiteral("Access denied"));
    EXPECT_EQ(m.state(), State::installed);
    EXPECT_FALSE(m.isEnabled());
}

} // namespace
