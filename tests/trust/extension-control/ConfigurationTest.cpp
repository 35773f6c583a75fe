// The transparent-proxy configurations as JSON files in the managed and the application's
// proxy.d folders: loading, adoption, enabling, disabling, removal, and the tunnel's status.
#include "ExtensionControlFakes.h"

#include <sys/stat.h>
#include <unistd.h>

namespace {

using State = NetworkExtensionManager::ExtensionState;
using Prov = ProxyConfigurationCandidate::Provenance;

const QString kLoad = QStringLiteral("NetworkExtensionManager: loadProviderManager");
const QString kID = NetworkExtensionManager::extensionBundleID;

QJsonObject other(const QString& id) { return {{QStringLiteral("providerBundleIdentifier"), id}, {QStringLiteral("enabled"), true}}; }

const QFile::Permissions kRootOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;        // 0644
const QFile::Permissions kGroupWritable = kRootOnly | QFile::WriteGroup;                                                // 0664
// A managed configuration counts as the administrator's only when root owns it.
constexpr const char* kNeedsRoot = "needs root to write managed configurations that root owns";

TEST(ProxyConfigurationLoad, EmptyFoldersRetryTenTimesOnlyWhenAsked)
{
    for (const bool retry : {true, false}) {
        SCOPED_TRACE(retry);
        ExtensionLog log;
        ManagerHarness h;
        auto& m = h.make();
        const auto outcome = awaitTask(m.loadProviderManager(retry));
        ASSERT_TRUE(outcome.ok());
        EXPECT_EQ(*outcome.value, NetworkExtensionManager::ProviderManagerLoadOutcome::clear());
        EXPECT_EQ(h.sleeps, retry ? QList<qint64>(10, 500) : QList<qint64> {});
        EXPECT_TRUE(log.contains(QStringLiteral("NetworkExtensionManager: loadAll returned 0 (retries: %1): []").arg(retry ? 10 : 0)));
        EXPECT_TRUE(log.contains(QStringLiteral("NetworkExtensionManager: No existing provider found")));
        EXPECT_EQ(m.state(), State::notInstalled);
    }
}

TEST(ProxyConfigurationLoad, OtherIdentifiersAndUnreadableFilesAreListedButNeverSelected)
{
    ExtensionLog log;
    ManagerHarness h;
    ManagerHarness::writeConfig(h.managedDir(), QStringLiteral("10-other.json"), other(QStringLiteral("org.example.vpn")), kRootOnly);
    ManagerHarness::writeConfig(h.appDir(), QStringLiteral("a-no-id.json"), {{QStringLiteral("enabled"), true}});
    QFile garbage(h.appDir() + QStringLiteral("/b-garbage.json"));
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("{not json");
    garbage.close();
    ManagerHarness::writeConfig(h.appDir(), QStringLiteral("c-ignored.txt"), ManagerHarness::ours(true));

    auto& m = h.make();
    const auto outcome = awaitTask(m.loadProviderManager(true));
    EXPECT_EQ(*outcome.value, NetworkExtensionManager::ProviderManagerLoadOutcome::clear());
    EXPECT_TRUE(h.sleeps.isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral(
        "NetworkExtensionManager: loadAll returned 3 (retries: 0): [\"org.example.vpn\", \"nil<cast-failed>\", \"nil<cast-failed>\"]")));
    EXPECT_EQ(m.providerManager(), nullptr);
}

TEST(ProxyConfigurationLoad, ProvenanceOfManagedFilesFollowsWhoCanWriteThem)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << kNeedsRoot;
    ManagerHarness h;
    const QString rootOwned = ManagerHarness::writeConfig(h.managedDir(), QStringLiteral("a.json"), ManagerHarness::ours(true), kRootOnly);
    const QString groupWritable = ManagerHarness::writeConfig(h.managedDir(), QStringLiteral("b.json"), ManagerHarness::ours(true), kGroupWritable);
    const QString userOwned = ManagerHarness::writeConfig(h.managedDir(), QStringLiteral("c.json"), ManagerHarness::ours(true), kRootOnly);
    ASSERT_EQ(::chown(QFile::encodeName(userOwned).constData(), 65534, 65534), 0);
    ManagerHarness::writeConfig(h.appDir(), QStringLiteral("d.json"), ManagerHarness::ours(false));

    auto& m = h.make();
    const auto matched = m.matchingCandidates(h.files->loadAll(), kID);
    ASSERT_EQ(matched.size(), 4);
    EXPECT_EQ(matched[0].candidate.provenance, Prov::fromProfile);
    EXPECT_EQ(matched[1].candidate.provenance, Prov::unknown);
    EXPECT_EQ(matched[2].candidate.provenance, Prov::unknown);
    EXPECT_EQ(matched[3].candidate.provenance, Prov::appCreated);
}

TEST(ProxyConfigurationLoad, AConnectedRootOwnedManagedFileIsAdoptedAndOursTakenOutOfContention)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << kNeedsRoot;
    ExtensionLog log;
    ManagerHarness h;
    const QString profile = ManagerHarness::writeConfig(h.managedDir(), QStringLiteral("10-org.json"), ManagerHarness::ours(true), kRootOnly);
    const QString mine = ManagerHarness::writeConfig(h.appDir(), QStringLiteral("spendlark-1.json"), ManagerHarness::ours(true));
    h.extensionUp();

    auto& m = h.make();
    const auto outcome = awaitTask(m.loadProviderManager(false));
    EXPECT_EQ(*outcome.value, NetworkExtensionManager::ProviderManagerLoadOutcome::adopt(true, true));
    EXPECT_EQ(m.state(), State::active);
    EXPECT_TRUE(m.isEnabled());
    ASSERT_TRUE(m.providerManager());
    EXPECT_EQ(m.providerManager()->filePath, profile);
    const auto chose = log.line(kLoad + QStringLiteral(": chose a proxy configuration"));
    ASSERT_TRUE(chose);
    EXPECT_EQ(chose->fields.value(QStringLiteral("decision")), QStringLiteral("adopt-profile"));
    EXPECT_EQ(chose->fields.value(QStringLiteral("prune_indices")), QStringLiteral("1"));
    EXPECT_TRUE(log.contains(QStringLiteral("NetworkExtensionManager: Loaded existing provider (enabled: true, tunnel: 3)")));

    ASSERT_TRUE(waitUntil([&] { return !ManagerHarness::read(mine).value(QStringLiteral("enabled")).toBool(); }));
    EXPECT_EQ(ManagerHarness::read(mine).value(QStringLiteral("localizedDescription")).toString(), kUnmanagedProxyDescription);
    EXPECT_TRUE(ManagerHarness::read(profile).value(QStringLiteral("enabled")).toBool());
}

TEST(ProxyConfigurationLoad, AUserWritableManagedFileDegradesTheDecision)
{
    ExtensionLog log;
    ManagerHarness h;
    ManagerHarness::writeConfig(h.managedDir(), QStringLiteral("10-org.json"), ManagerHarness::ours(true), kGroupWritable);
    const QString mine = ManagerHarness::writeConfig(h.appDir(), QStringLiteral("spendlark-1.json"), ManagerHarness::ours(true));
    h.extensionUp();

    auto& m = h.make();
    awaitTask(m.loadProviderManager(false));
    const auto chose = log.line(kLoad + QStringLiteral(": chose a proxy configuration"));
    ASSERT_TRUE(chose);
    EXPECT_EQ(chose->fields.value(QStringLiteral("decision")), QStringLiteral("degraded"));
    EXPECT_EQ(chose->fields.value(QStringLiteral("chosen_index")), QStringLiteral("1")); // the enabled app-created one
    settle();
    EXPECT_TRUE(ManagerHarness::read(mine).value(QStringLiteral("enabled")).toBool());
}

TEST(ProxyConfigurationLoad, TheExtensionMissingClearsButKeepsTheConfiguration)
{
    for (const bool unitEnabled : {false, true}) {
        ExtensionLog log;
        ManagerHarness h;
        const QString mine = ManagerHarness::writeConfig(h.appDir(), QStringLiteral("spendlark-1.json"), ManagerHarness::ours(true));
        h.unit->current.enabled = unitEnabled;
        h.binaryPresent = !unitEnabled;
        auto& m = h.make();
        EXPECT_EQ(*awaitTask(m.loadProviderManager(false)).value, NetworkExtensionManager::ProviderManagerLoadOutcome::clear());
        EXPECT_EQ(m.state(), State::notInstalled);
        EXPECT_EQ(m.providerManager(), nullptr);
        EXPECT_TRUE(log.contains(QStringLiteral(
            "NetworkExtensionManager: System extension not registered yet; re-activating (keeping the existing proxy configuration)")));
        EXPECT_TRUE(QFile::exists(mine));
    }
}

TEST(ProxyConfigurationEnable, WritesAdoptsOrRefusesByWhatIsHeld)
{
    {
        SCOPED_TRACE("an enabled configuration is adopted without a save");
        ManagerHarness h;
        ManagerHarness::writeConfig(h.appDir(), QStringLiteral("spendlark-1.json"), ManagerHarness::ours(true));
        h.proxy.running = true;
        auto& m = h.make();
        awaitTask(m.loadProviderManager(false));
        ASSERT_TRUE(awaitTask(m.enableProxy()).ok());
        EXPECT_EQ(h.files->saves, 0);
        EXPECT_EQ(h.unit->calls, QStringList {QStringLiteral("start")});
        EXPECT_EQ(m.state(), State::active);
    }
    {
        SCOPED_TRACE("our disabled, unmanaged-named configuration is rewritten");
        ManagerHarness h;
        const QString mine =
            ManagerHarness::writeConfig(h.appDir(), QStringLiteral("spendlark-1.json"), ManagerHarness::ours(false, kUnmanagedProxyDescription));
        h.proxy.running = true;
        auto& m = h.make();
        ASSERT_TRUE(awaitTask(m.enableProxy()).ok());
        EXPECT_EQ(h.appFiles(), QStringList {QStringLiteral("spendlark-1.json")});
        EXPECT_EQ(ManagerHarness::read(mine), ManagerHarness::ours(true));
        EXPECT_TRUE(m.isEnabled());
    }
    {
        SCOPED_TRACE("nothing held: a new file is created; the monitor down leaves the tunnel down");
        ManagerHarness h;
        auto& m = h.make();
        const mode_t mask = ::umask(022);
        ASSERT_TRUE(awaitTask(m.enableProxy()).ok());
        ::umask(mask);
        ASSERT_EQ(h.appFiles().size(), 1);
        EXPECT_EQ(ManagerHarness::read(h.appDir() + QLatin1Char('/') + h.appFiles()[0]), ManagerHarness::ours(true));
        EXPECT_EQ(QFile::permissions(h.appDir() + QLatin1Char('/') + h.appFiles()[0]),
                  QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser) << "owner-only under umask 022";
        EXPECT_EQ(m.state(), State::installed);
        EXPECT_FALSE(m.isEnabled());
    }
}

TEST(ProxyConfigurationEnable, ADisabledProfileDeliveredConfigurationIsNeverRewritten)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << kNeedsRoot;
    ExtensionLog log;
    ManagerHarness h;
    const QString profile = ManagerHarness::writeConfig(h.managedDir(), QStringLiteral("10-org.json"), ManagerHarness::ours(true), kRootOnly);
    const QByteArray before = [&] {
        QFile f(profile);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    h.extensionUp();
    auto& m = h.make();
    awaitTask(m.loadProviderManager(false));
    ASSERT_TRUE(m.providerManager());
    m.providerManager()->isEnabled = false; // held, and disabled since
    h.files->refuseSave = true;
    const auto result = awaitTask(m.enableProxy());
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(m.state(), State::error);
    EXPECT_EQ(m.providerManager(), nullptr);
    const auto failure = log.lines().back();
    EXPECT_EQ(failure.kind, LogTapLine::Kind::Error);
    EXPECT_TRUE(failure.message.endsWith(QStringLiteral(
        "a profile-delivered one is present but must not be rewritten, so the administrator's ordering is intact and unused")))
        << failure.message.toStdString();
    QFile f(profile);
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), before);
    EXPECT_TRUE(h.appFiles().isEmpty());
}

TEST(ProxyConfigurationDisable, StopsTheTunnelWithinThreeSecondsThenSaves)
{
    ExtensionLog log;
    ManagerHarness h;
    const QString mine = ManagerHarness::writeConfig(h.appDir(), QStringLiteral("spendlark-1.json"), ManagerHarness::ours(true));
    h.extensionUp();
    h.unit->stopTakesEffect = false; // the tunnel never goes down
    auto& m = h.make();
    awaitTask(m.loadProviderManager(false));
    ASSERT_TRUE(awaitTask(m.disableProxy()).ok());

    EXPECT_EQ(h.unit->calls, QStringList {QStringLiteral("stop")});
    EXPECT_EQ(h.sleeps, QList<qint64>(30, 100));
    EXPECT_TRUE(log.contains(QStringLiteral("NetworkExtensionManager: disableProxy — connection status: 3, isEnabled: true")));
    EXPECT_TRUE(log.contains(QStringLiteral("NetworkExtensionManager: disableProxy — tunnel stopped, status: 3")));
    EXPECT_FALSE(ManagerHarness::read(mine).value(QStringLiteral("enabled")).toBool());
    EXPECT_EQ(m.state(), State::installed);
    EXPECT_FALSE(m.isEnabled());
}

TEST(ProxyConfigurationDisable, NothingToDisableIsNoError)
{
    ExtensionLog log;
    ManagerHarness h;
    auto& m = h.make();
    ASSERT_TRUE(awaitTask(m.disableProxy()).ok());
    const QStringList messages = log.messages();
    ASSERT_GE(messages.size(), 3);
    EXPECT_EQ(messages.first(), QStringLiteral("NetworkExtensionManager: disableProxy — providerManager nil, loading..."));
    EXPECT_EQ(messages.last(), QStringLiteral("NetworkExtensionManager: disableProxy — no providerManager after load, aborting"));
    EXPECT_TRUE(messages.contains(QStringLiteral("NetworkExtensionManager: loadAll returned 0 (retries: 0): []")));
    EXPECT_EQ(m.state(), State::notInstalled);
}

TEST(ProxyConfigurationRemoval, RemovesOnlyOurOwnFilesAndCounts)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << kNeedsRoot;
    ExtensionLog log;
    ManagerHarness h;
    const QString profile = ManagerHarness::writeConfig(h.managedDir(), QStringLiteral("a.json"), ManagerHarness::ours(true), kRootOnly);
    const QString unknown = ManagerHarness::writeConfig(h.managedDir(), QStringLiteral("b.json"), ManagerHarness::ours(false), kGroupWritable);
    const QString mine = ManagerHarness::writeConfig(h.appDir(), QStringLiteral("c.json"), ManagerHarness::ours(true));
    h.extensionUp();
    auto& m = h.make();
    awaitTask(m.loadProviderManager(false));
    ASSERT_TRUE(awaitTask(m.removeAppCreatedProxyConfigurationsAsync()).ok());

    const QString prefix = QStringLiteral("NetworkExtensionManager: removeAppCreatedProxyConfigurations: ");
    EXPECT_TRUE(log.contains(prefix + QStringLiteral("skipping index 0 — provenance fromProfile is never removed on uninstall")));
    EXPECT_TRUE(log.contains(prefix + QStringLiteral("skipping index 1 — provenance unknown is never removed on uninstall")));
    EXPECT_TRUE(log.contains(prefix + QStringLiteral("removed index 2")));
    EXPECT_TRUE(log.contains(prefix + QStringLiteral("found 3 configuration(s) at our provider bundle ID, removed 1, skipped 2")));
    EXPECT_TRUE(QFile::exists(profile));
    EXPECT_TRUE(QFile::exists(unknown));
    EXPECT_FALSE(QFile::exists(mine));
    EXPECT_EQ(m.state(), State::notInstalled);
    EXPECT_EQ(m.providerManager(), nullptr);
}

TEST(ProxyConfigurationRemoval, ARefusedRemovalReportsTheCountsSoFarAndChangesNothing)
{
    ExtensionLog log;
    ManagerHarness h;
    ManagerHarness::writeConfig(h.appDir(), QStringLiteral("a.json"), ManagerHarness::ours(true));
    ManagerHarness::writeConfig(h.appDir(), QStringLiteral("b.json"), ManagerHarness::ours(false));
    h.extensionUp();
    h.files->refuseRemovalAt = 1;
    auto& m = h.make();
    awaitTask(m.loadProviderManager(false));
    const auto held = m.providerManager();
    ASSERT_TRUE(held);

    EXPECT_FALSE(awaitTask(m.removeAppCreatedProxyConfigurationsAsync()).ok());
    EXPECT_TRUE(log.contains(QStringLiteral(
        "NetworkExtensionManager: removeAppCreatedProxyConfigurations: found 2 configuration(s) at our provider bundle ID, removed 1, skipped 0")));
    EXPECT_EQ(m.providerManager(), held);
    EXPECT_EQ(m.state(), State::active);
    EXPECT_TRUE(m.isEnabled());
}

TEST(ProxyConfigurationStatus, AnEnabledConfigurationFollowsTheInstance)
{
    const struct {
        bool configurationEnabled;
        ExtensionUnitState unit;
        bool running;
        TunnelStatus status;
    } cases[] = {
        {true, {true, true, QStringLiteral("active")}, true, TunnelStatus::connected},
        {true, {true, true, QStringLiteral("active")}, false, TunnelStatus::connecting},
        {true, {true, true, QStringLiteral("activating")}, false, TunnelStatus::connecting},
        {true, {true, true, QStringLiteral("deactivating")}, true, TunnelStatus::disconnecting},
        {true, {true, true, QStringLiteral("inactive")}, true, TunnelStatus::disconnected},
        {true, {true, false, QStringLiteral("failed")}, false, TunnelStatus::disconnected},
        {true, {}, false, TunnelStatus::invalid},
        {false, {true, true, QStringLiteral("active")}, true, TunnelStatus::disconnected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit.activeState.toStdString() + (c.running ? " running" : "") + (c.configurationEnabled ? "" : " disabled"));
        EXPECT_EQ(tunnelStatus(c.configurationEnabled, c.unit, c.running), c.status);
    }
    // What systemctl show says about the instance.
    EXPECT_EQ(SystemdExtensionUnit::parseShow("LoadState=loaded\nActiveState=active\nUnitFileState=enabled\n"),
              (ExtensionUnitState {true, true, QStringLiteral("active")}));
    EXPECT_EQ(SystemdExtensionUnit::parseShow("LoadState=not-found\nActiveState=inactive\nUnitFileState=\n"), ExtensionUnitState {});
    EXPECT_EQ(SystemdExtensionUnit::unitName(1000), QStringLiteral("com.spendlark.Proxy.network-extension@1000.service"));
}

} // namespace
