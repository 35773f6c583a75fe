#include "AppTestSupport.h"
#include "InfrastructureBringUp.h"
#include "ShellFakes.h"

#include "DatabaseManager.h"
#include "DebugInitStatusView.h"
#include "DebugServices.h"
#include "DebugWidgets.h"
#include "SettingsComponents.h"
#include "MonitorLog.h"
#include "NetworkExtensionManager.h"

#include "logging/LogTapCapture.h"

#include <QCoroTask>
#include <QObject>

#include <QFileInfo>

#include <gtest/gtest.h>

#include <thread>

namespace {

using S = InfrastructureStatus::Step;
using T = InfrastructureStatus::State;
using ExtensionState = ExtensionControl::State;
using CAProvisionResult = CertificateService::CAProvisionResult;

// The bring-up with fake neighbours and a real database in a folder of its own.
struct BringUp {
    QTemporaryDir dir;
    ShellJournal journal;
    TestMonitor monitor{journal};
    FakeTrustSeam trust{journal, dir.filePath(QStringLiteral("certs"))};
    FakeExtension extension{journal};
    DatabaseManager database{dir.filePath(QStringLiteral("spendlark.db")), QStringLiteral(SL_BUILD_DIR "/share/spendlark/migrations")};
    QObject context;

    // Runs the body on a worker thread, then lets the main-thread work run to its end.
    void run()
    {
        BringUpContext c{monitor.parts(), trust, extension, database, [this] { journal.add(QStringLiteral("syncIdentity")); },
                         [this] { journal.add(QStringLiteral("bridgePort")); }, &context};
        std::thread worker([c] { runInfrastructureBody(c); });
        worker.join();
        ASSERT_TRUE(waitUntil([this] { return journal.contains(QStringLiteral("certHealth.start")); }));
        ASSERT_TRUE(waitUntil([this] { return journal.contains(QStringLiteral("board.summary")); }));
        QCoreApplication::processEvents();
    }
};

const std::vector<BoardRow> kHead{
    {S::venv, T::ok, "sl-monitor (no venv needed)"},
    {S::certGenerate, T::inProgress, "Provisioning CA certificate..."},
    {S::certGenerate, T::ok, "CA cert + key present"},
};
const std::vector<BoardRow> kTrusted{
    {S::certInstall, T::ok, "Already trusted"},
    {S::certTrust, T::ok, "CA cert trusted"},
};
const BoardRow kBundleStart{S::certBundle, T::inProgress, "Building combined CA bundle..."};
const std::vector<BoardRow> kDatabase{
    {S::database, T::inProgress, "Opening database..."},
    {S::database, T::ok, "Database ready"},
};
const BoardRow kProxyStart{S::proxy, T::inProgress, "Starting proxy..."};
const BoardRow kShipper{S::shipper, T::ok, "Delivery via sl-monitor (Go shipper)"};
const std::vector<BoardRow> kExtension{
    {S::networkExtension, T::inProgress, "Checking extension state..."},
    {S::networkExtension, T::ok, "Extension active"},
};

std::vector<BoardRow> join(std::initializer_list<std::vector<BoardRow>> parts)
{
    std::vector<BoardRow> all;
    for (const auto& p : parts)
        all.insert(all.end(), p.begin(), p.end());
    return all;
}

// The main-thread work, in the order it ran, without the extension's own steps.
QStringList mainThreadWork(const ShellJournal& journal)
{
    QStringList out;
    for (const QString& e : journal.all())
        if (!e.startsWith(QLatin1String("extension.")) && !e.startsWith(QLatin1String("waitForPort")) && e != QLatin1String("killOrphanedMonitor")
            && e != QLatin1String("startMonitor") && e != QLatin1String("setProxyEnvironment"))
            out << e;
    return out;
}

struct BringUpCase {
    const char* name;
    std::function<void(BringUp&)> arrange;
    std::vector<BoardRow> board;
    QStringList work;
    bool environmentSet;
    // Over the rows reported by the time the shipper's row is in; the extension's come later.
    const char* summary;
};

} // namespace

TEST(BringUp, BoardAndMainThreadWorkFollowTheCertificateAndMonitorOutcomes)
{
    const QString ready = QStringLiteral("Combined bundle ready (1 KB)");
    const QString stale = QStringLiteral("Port 9443 owned by a stale sl-monitor — current build did not take over");
    // The page the detail names is shipped with the program, at the path it names.
    const QString silent = QStringLiteral("Port 9443 not responding — possible port collision (see %1)").arg(debuggingPagePath());
    EXPECT_TRUE(debuggingPagePath().startsWith(QLatin1Char('/'))) << debuggingPagePath().toStdString();
    EXPECT_TRUE(QFileInfo(debuggingPagePath()).isFile()) << debuggingPagePath().toStdString();
    const QList<BringUpCase> cases{
        {"trusted, monitor owns its port",
         [](BringUp& b) { b.trust.bundleBytes = 1001; },
         join({kHead, kTrusted, {kBundleStart, {S::certBundle, T::ok, ready}}, kDatabase,
               {kProxyStart, {S::proxy, T::ok, "Proxy running on port 9443"}, kShipper}, kExtension}),
         {"bridgePort", "syncIdentity", "staleExtension.start", "proxyStartupFailed=false", "coordinator.start",
          "foreignProxy.start", "staleBundle.start", "board.summary", "certHealth.start"},
         true, "8/8 OK, 0 failed, 0 skipped"},
        {"a bundle of 1000 bytes is too small and never reaches the environment",
         [](BringUp& b) { b.trust.bundleBytes = 1000; },
         join({kHead, kTrusted, {kBundleStart, {S::certBundle, T::failed, "Combined bundle too small or missing"}}, kDatabase,
               {kProxyStart, {S::proxy, T::ok, "Proxy running on port 9443"}, kShipper}, kExtension}),
         {"bridgePort", "syncIdentity", "staleExtension.start", "proxyStartupFailed=false", "coordinator.start",
          "foreignProxy.start", "staleBundle.start", "board.summary", "certHealth.start"},
         false, "7/8 OK, 1 failed, 0 skipped"},
        {"bundle build fails",
         [](BringUp& b) { b.trust.bundleBytes = -1; },
         join({kHead, kTrusted, {kBundleStart, {S::certBundle, T::failed, "cannot read the system roots"}}, kDatabase,
               {kProxyStart, {S::proxy, T::ok, "Proxy running on port 9443"}, kShipper}, kExtension}),
         {"bridgePort", "syncIdentity", "staleExtension.start", "proxyStartupFailed=false", "coordinator.start",
          "foreignProxy.start", "staleBundle.start", "board.summary", "certHealth.start"},
         false, "7/8 OK, 1 failed, 0 skipped"},
        {"untrusted: no monitor, no supervisors",
         [](BringUp& b) { b.trust.trusted = false; },
         join({kHead,
               {{S::certInstall, T::skipped, "Awaiting approval — use Approve Certificate in the menu bar"},
                {S::certTrust, T::failed, "CA cert not trusted — proxy will cause SSL errors"}, kBundleStart, {S::certBundle, T::ok, "Combined bundle ready (4 KB)"}},
               kDatabase, {{S::proxy, T::failed, "Skipped — CA cert not trusted"}, kShipper}, kExtension}),
         {"bridgePort", "syncIdentity", "staleExtension.start", "board.summary", "certHealth.start"},
         true, "5/8 OK, 2 failed, 1 skipped"},
        {"no CA file and provisioning fails",
         [](BringUp& b) {
             b.trust.provision.reset();
             b.trust.caFileExists = false;
         },
         join({{{S::venv, T::ok, "sl-monitor (no venv needed)"}, {S::certGenerate, T::inProgress, "Provisioning CA certificate..."},
                {S::certGenerate, T::failed, "sl-monitor could not generate the authority"}, {S::certTrust, T::failed, "No CA cert to verify"}},
               kDatabase, {{S::proxy, T::failed, "Skipped — CA cert not trusted"}, kShipper}, kExtension}),
         {"bridgePort", "syncIdentity", "staleExtension.start", "board.summary", "certHealth.start"},
         false, "3/6 OK, 3 failed, 0 skipped"},
        {"no CA file and no monitor to make one",
         [](BringUp& b) {
             b.trust.monitorMissing = true;
             b.trust.caFileExists = false;
         },
         join({{{S::venv, T::ok, "sl-monitor (no venv needed)"}, {S::certGenerate, T::inProgress, "Provisioning CA certificate..."},
                {S::certGenerate, T::failed, "sl-monitor binary not found. Build with: cd proxy && make build"},
                {S::certTrust, T::failed, "No CA cert to verify"}},
               kDatabase, {{S::proxy, T::failed, "Skipped — CA cert not trusted"}, kShipper}, kExtension}),
         {"bridgePort", "syncIdentity", "staleExtension.start", "board.summary", "certHealth.start"},
         false, "3/6 OK, 3 failed, 0 skipped"},
        {"another process owns the port",
         [](BringUp& b) { b.monitor.owner.ownsPort = false; },
         join({kHead, kTrusted, {kBundleStart, {S::certBundle, T::ok, "Combined bundle ready (4 KB)"}}, kDatabase,
               {kProxyStart, {S::proxy, T::failed, stale}, kShipper}, kExtension}),
         {"bridgePort", "syncIdentity", "staleExtension.start", "proxyStartupFailed=true", "coordinator.start",
          "staleBundle.start", "board.summary", "certHealth.start"},
         true, "7/8 OK, 1 failed, 0 skipped"},
        {"the port never answers",
         [](BringUp& b) { b.monitor.owner.portAnswers = false; },
         join({kHead, kTrusted, {kBundleStart, {S::certBundle, T::ok, "Combined bundle ready (4 KB)"}}, kDatabase,
               {kProxyStart, {S::proxy, T::failed, silent}, kShipper}, kExtension}),
         {"bridgePort", "syncIdentity", "staleExtension.start", "proxyStartupFailed=true", "coordinator.start",
          "staleBundle.start", "board.summary", "certHealth.start"},
         true, "7/8 OK, 1 failed, 0 skipped"},
        {"the monitor does not start",
         [](BringUp& b) { b.monitor.owner.startFails = true; },
         join({kHead, kTrusted, {kBundleStart, {S::certBundle, T::ok, "Combined bundle ready (4 KB)"}}, kDatabase,
               {kProxyStart, {S::proxy, T::failed, "sl-monitor exited with status 2"}, kShipper}, kExtension}),
         {"bridgePort", "syncIdentity", "staleExtension.start", "proxyStartupFailed=true", "board.summary", "certHealth.start"},
         true, "7/8 OK, 1 failed, 0 skipped"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogTapCapture<MonitorLog> log;
        BringUp b;
        c.arrange(b);
        b.run();
        // Only the rows their writers report: without a certificate file there is no Cert
        // Install or CA Bundle row, and nobody reports Env Cleanup.
        EXPECT_EQ(b.monitor.rows(), c.board);
        EXPECT_EQ(log.messages().filter(QStringLiteral("Init complete")),
                  QStringList{QStringLiteral("Init complete: ") + QLatin1String(c.summary)});
        // Work done on the bring-up's own thread comes first (the port bridge); the main-thread
        // work follows in the order it was queued, the board's summary after its rows.
        EXPECT_EQ(mainThreadWork(b.journal), c.work);
        EXPECT_EQ(b.journal.contains(QStringLiteral("setProxyEnvironment")), c.environmentSet);
        EXPECT_TRUE(b.database.isOpen()) << "the real database opened and migrated";
    }
}

// The extension's activation waits for an approval that never comes (no authentication agent
// runs): its row stays in progress, and the start still completes.
TEST(BringUp, AStartWhoseExtensionRowStaysInProgressStillCompletes)
{
    LogTapCapture<MonitorLog> log;
    BringUp b;
    b.extension.current = ExtensionState::notInstalled;
    b.run();
    ASSERT_TRUE(waitUntil([&] { return b.journal.contains(QStringLiteral("extension.activate")); }));
    b.monitor.board.update(S::networkExtension, T::inProgress, QStringLiteral("Waiting for user approval in System Settings"));
    ASSERT_TRUE(waitUntil([&] { return b.monitor.board.status(S::networkExtension)->detail.startsWith(QLatin1String("Waiting")); }));

    EXPECT_EQ(log.messages().filter(QStringLiteral("Init complete")), QStringList{QStringLiteral("Init complete: 8/8 OK, 0 failed, 0 skipped")});
    ASSERT_TRUE(b.monitor.board.completedAt());

    DebugServices services = DebugServices::standard();
    services.board = &b.monitor.board;
    services.clock = &b.monitor.clock;
    services.flag = [](ConfigFlag) { return false; };
    DebugInitStatusView view(services);
    view.show();
    const QString summary = cardSubtitle(view.findChild<SettingsSectionCard*>(QStringLiteral("initCard")));
    EXPECT_TRUE(summary.startsWith(QStringLiteral("8/9 OK, 0 failed, 0 skipped — completed "))) << summary.toStdString();
    const auto details = view.findChildren<QLabel*>(QStringLiteral("stepDetail"));
    ASSERT_EQ(details.size(), 11);
    EXPECT_EQ(details[9]->text(), QStringLiteral("Waiting for user approval in System Settings"));
}

TEST(BringUp, ExtensionSequenceActsOnTheStateItFinds)
{
    struct Case {
        ExtensionState state;
        ExtensionState afterTunnel;
        bool enableFails;
        BoardRow last;
        QStringList calls;
    };
    const QList<Case> cases{
        {ExtensionState::active, ExtensionState::active, false, {S::networkExtension, T::ok, "Extension active"},
         {"extension.load retry=false", "extension.startTunnel updating=true"}},
        {ExtensionState::installed, ExtensionState::installed, false, {S::networkExtension, T::ok, "Extension installed — waiting for proxy"},
         {"extension.load retry=false", "extension.enable", "extension.startTunnel updating=false"}},
        {ExtensionState::installed, ExtensionState::active, false, {S::networkExtension, T::ok, "Extension active"},
         {"extension.load retry=false", "extension.enable", "extension.startTunnel updating=false"}},
        {ExtensionState::installed, ExtensionState::installed, true, {S::networkExtension, T::failed, "configuration store refused the change"},
         {"extension.load retry=false", "extension.enable"}},
        {ExtensionState::notInstalled, ExtensionState::notInstalled, false, {S::networkExtension, T::inProgress, "Activating extension..."},
         {"extension.load retry=false", "extension.activate"}},
        {ExtensionState::unknown, ExtensionState::unknown, false, {S::networkExtension, T::inProgress, "Activating extension..."},
         {"extension.load retry=false", "extension.activate"}},
        {ExtensionState::pendingApproval, ExtensionState::pendingApproval, false, {S::networkExtension, T::ok, "Extension state: Pending Approval"},
         {"extension.load retry=false"}},
        {ExtensionState::deactivating, ExtensionState::deactivating, false, {S::networkExtension, T::ok, "Extension state: Deactivating..."},
         {"extension.load retry=false"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(NetworkExtensionManager::rawValue(c.state).toStdString());
        ShellJournal journal;
        TestMonitor monitor{journal};
        FakeExtension extension{journal};
        extension.current = c.state;
        extension.afterTunnel = c.afterTunnel;
        extension.enableFails = c.enableFails;
        QCoro::waitFor(runExtensionSequence(monitor.board, extension));
        QCoreApplication::processEvents(); // the board's changes
        ASSERT_FALSE(monitor.rows().empty());
        EXPECT_EQ(monitor.rows().back(), c.last);
        EXPECT_EQ(journal.all(), c.calls);
    }
}

TEST(BringUp, TheProvisioningOutcomeIsTheCertGenerateRow)
{
    const struct {
        CAProvisionResult result;
        BoardRow row;
    } cases[] = {
        {CAProvisionResult::healthy, {S::certGenerate, T::ok, "CA cert + key present"}},
        {CAProvisionResult::regenerated, {S::certGenerate, T::ok, "CA cert generated"}},
        {CAProvisionResult::deferred,
         {S::certGenerate, T::skipped, "Couldn't read CA key (keyring locked?) — left existing CA as-is; re-checks next launch"}},
    };
    for (const auto& c : cases) {
        BringUp b;
        b.trust.provision = c.result;
        b.run();
        ASSERT_GE(b.monitor.rows().size(), 3u);
        EXPECT_EQ(b.monitor.rows()[2], c.row);
    }
}
