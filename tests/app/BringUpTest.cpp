#include "AppTestSupport.h"
#include "InfrastructureBringUp.h"
#include "ShellFakes.h"

#include "DatabaseManager.h"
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

    BringUp() { trust.board = &monitor.board; }

    // Runs the body on a worker thread, then lets the main-thread work run until the board
    // has written its summary.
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

const BoardRow kEnvCleanup{S::envCleanup, T::ok, "Nothing to clean up (no venv)"};
const std::vector<BoardRow> kHead{
    kEnvCleanup,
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
// The detector's first verdict once the monitor is up; the bring-up's own row when it is not.
const BoardRow kInterceptionClear{S::aiInterception, T::ok, "No foreign interception of AI traffic detected"};
const BoardRow kInterceptionSkipped{S::aiInterception, T::skipped, "Not checking — Network Extension disabled or monitor unhealthy"};
const std::vector<BoardRow> kNoCertificate{
    {S::certInstall, T::skipped, "No CA cert to install"},
    {S::certTrust, T::failed, "No CA cert to verify"},
    {S::certBundle, T::skipped, "No CA cert to bundle"},
};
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
    const QStringList upWork{"bridgePort", "syncIdentity", "staleExtension.start", "proxyStartupFailed=false", "coordinator.start",
                             "foreignProxy.start", "staleBundle.start", "certHealth.start", "board.summary"};
    const QStringList skippedWork{"bridgePort", "syncIdentity", "staleExtension.start", "certHealth.start", "board.summary"};
    const QStringList portFailedWork{"bridgePort", "syncIdentity", "staleExtension.start", "proxyStartupFailed=true", "coordinator.start",
                                     "staleBundle.start", "certHealth.start", "board.summary"};
    const QList<BringUpCase> cases{
        {"trusted, monitor owns its port",
         [](BringUp& b) { b.trust.bundleBytes = 1001; },
         join({kHead, kTrusted, {kBundleStart, {S::certBundle, T::ok, ready}}, kDatabase,
               {kProxyStart, {S::proxy, T::ok, "Proxy running on port 9443"}, kShipper, kInterceptionClear}, kExtension}),
         upWork, true},
        {"a bundle of 1000 bytes is too small and never reaches the environment",
         [](BringUp& b) { b.trust.bundleBytes = 1000; },
         join({kHead, kTrusted, {kBundleStart, {S::certBundle, T::failed, "Combined bundle too small or missing"}}, kDatabase,
               {kProxyStart, {S::proxy, T::ok, "Proxy running on port 9443"}, kShipper, kInterceptionClear}, kExtension}),
         upWork, false},
        {"bundle build fails",
         [](BringUp& b) { b.trust.bundleBytes = -1; },
         join({kHead, kTrusted, {kBundleStart, {S::certBundle, T::failed, "cannot read the system roots"}}, kDatabase,
               {kProxyStart, {S::proxy, T::ok, "Proxy running on port 9443"}, kShipper, kInterceptionClear}, kExtension}),
         upWork, false},
        {"untrusted: no monitor, no supervisors",
         [](BringUp& b) { b.trust.trusted = false; },
         join({kHead,
               {{S::certInstall, T::skipped, "Awaiting approval — use Approve Certificate in the menu bar"},
                {S::certTrust, T::failed, "CA cert not trusted — proxy will cause SSL errors"}, kBundleStart, {S::certBundle, T::ok, "Combined bundle ready (4 KB)"}},
               kDatabase, {{S::proxy, T::failed, "Skipped — CA cert not trusted"}, kInterceptionSkipped, kShipper}, kExtension}),
         skippedWork, true},
        {"no CA file and provisioning fails",
         [](BringUp& b) {
             b.trust.provision.reset();
             b.trust.caFileExists = false;
         },
         join({{kEnvCleanup, {S::venv, T::ok, "sl-monitor (no venv needed)"}, {S::certGenerate, T::inProgress, "Provisioning CA certificate..."},
                {S::certGenerate, T::failed, "sl-monitor could not generate the authority"}},
               kNoCertificate, kDatabase, {{S::proxy, T::failed, "Skipped — CA cert not trusted"}, kInterceptionSkipped, kShipper}, kExtension}),
         skippedWork, false},
        {"no CA file and no monitor to make one",
         [](BringUp& b) {
             b.trust.monitorMissing = true;
             b.trust.caFileExists = false;
         },
         join({{kEnvCleanup, {S::venv, T::ok, "sl-monitor (no venv needed)"}, {S::certGenerate, T::inProgress, "Provisioning CA certificate..."},
                {S::certGenerate, T::failed, "sl-monitor binary not found. Build with: cd proxy && make build"}},
               kNoCertificate, kDatabase, {{S::proxy, T::failed, "Skipped — CA cert not trusted"}, kInterceptionSkipped, kShipper}, kExtension}),
         skippedWork, false},
        {"another process owns the port",
         [](BringUp& b) { b.monitor.owner.ownsPort = false; },
         join({kHead, kTrusted, {kBundleStart, {S::certBundle, T::ok, "Combined bundle ready (4 KB)"}}, kDatabase,
               {kProxyStart, {S::proxy, T::failed, stale}, kInterceptionSkipped, kShipper}, kExtension}),
         portFailedWork, true},
        {"the port never answers",
         [](BringUp& b) { b.monitor.owner.portAnswers = false; },
         join({kHead, kTrusted, {kBundleStart, {S::certBundle, T::ok, "Combined bundle ready (4 KB)"}}, kDatabase,
               {kProxyStart, {S::proxy, T::failed, silent}, kInterceptionSkipped, kShipper}, kExtension}),
         portFailedWork, true},
        {"the monitor does not start",
         [](BringUp& b) { b.monitor.owner.startFails = true; },
         join({kHead, kTrusted, {kBundleStart, {S::certBundle, T::ok, "Combined bundle ready (4 KB)"}}, kDatabase,
               {kProxyStart, {S::proxy, T::failed, "sl-monitor exited with status 2"}, kInterceptionSkipped, kShipper}, kExtension}),
         {"bridgePort", "syncIdentity", "staleExtension.start", "proxyStartupFailed=true", "certHealth.start", "board.summary"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BringUp b;
        c.arrange(b);
        b.run();
        EXPECT_EQ(b.monitor.rows(), c.board);
        // Work done on the bring-up's own thread comes first (the port bridge); the main-thread
        // work follows in the order it was queued, the board's summary once its last row ended.
        EXPECT_EQ(mainThreadWork(b.journal), c.work);
        EXPECT_EQ(b.journal.contains(QStringLiteral("setProxyEnvironment")), c.environmentSet);
        EXPECT_TRUE(b.database.isOpen()) << "the real database opened and migrated";
    }
}

// A start in which a late row fails (the extension cannot be enabled): every row of the board
// ends, and the completion line comes after the last of them with counts over all of them.
TEST(BringUp, TheSummaryComesAfterTheLastRowAndCountsEveryRow)
{
    LogTapCapture<MonitorLog> log;
    BringUp b;
    b.extension.current = ExtensionState::installed;
    b.extension.enableFails = true;
    b.run();

    const auto steps = b.monitor.board.steps();
    int ok = 0, failed = 0, skipped = 0;
    for (const S step : InfrastructureStatus::allSteps()) {
        SCOPED_TRACE(InfrastructureStatus::rawValue(step).toStdString());
        ASSERT_TRUE(steps.contains(step));
        const T state = steps.value(step).state;
        EXPECT_TRUE(InfrastructureStatus::hasEnded(state)) << InfrastructureStatus::rawValue(state).toStdString();
        ok += state == T::ok;
        failed += state == T::failed;
        skipped += state == T::skipped;
    }
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(ok + failed + skipped, 11);

    const QStringList lines = log.messages();
    const qsizetype summary = lines.indexOf(QStringLiteral("Init complete: %1/11 OK, %2 failed, %3 skipped").arg(ok).arg(failed).arg(skipped));
    ASSERT_GE(summary, 0) << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(lines.mid(summary + 1),
              QStringList{QStringLiteral("Init FAILED — Network Extension: configuration store refused the change")})
        << lines.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(log.count(QStringLiteral("Init complete: %1/11 OK, %2 failed, %3 skipped").arg(ok).arg(failed).arg(skipped)), 1);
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
        ASSERT_GE(b.monitor.rows().size(), 4u);
        EXPECT_EQ(b.monitor.rows()[3], c.row);
    }
}
