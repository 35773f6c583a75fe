#include "InfrastructureBringUp.h"

#include "AppLog.h"
#include "AppPaths.h"
#include "CertHealth.h"
#include "DatabaseManager.h"
#include "InfrastructureStatus.h"
#include "MainThread.h"
#include "NetworkExtensionManager.h"
#include "ProxyLifecycleCoordinator.h"
#include "ProxyManaging.h"
#include "StaleBundleDetector.h"
#include "TrustSeam.h"

#include <QFileInfo>
#include <QLocale>

#include <exception>
#include <mutex>

namespace {

using InfraStep = InfrastructureStatus::Step;
using InfraState = InfrastructureStatus::State;
using CAProvisionResult = CertificateService::CAProvisionResult;
using ExtensionState = ExtensionControl::State;

QString describe(const std::exception& e) { return QString::fromUtf8(e.what()); }

void postToMain(const BringUpContext& context, std::function<void()> work)
{
    QPointer<QObject> guard = context.mainContext;
    MainThread::post([guard, work = std::move(work)] {
        if (guard)
            work();
    });
}

// Combined bundle, then the trust environment once the bundle is whole. False when the bundle
// could not be built.
void buildBundleAndEnvironment(const BringUpContext& c)
{
    InfrastructureStatus& board = c.monitor.board;
    board.update(InfraStep::certBundle, InfraState::inProgress, QStringLiteral("Building combined CA bundle..."));
    try {
        std::lock_guard lock(c.trust.lifecycleLock());
        c.trust.buildCombinedBundleLocked();
    } catch (const std::exception& e) {
        AppLog::logError(QStringLiteral("AppDelegate: Combined bundle failed"), e);
        board.update(InfraStep::certBundle, InfraState::failed, describe(e));
        return;
    }
    const QFileInfo bundle(c.trust.certDir() + QStringLiteral("/combined-ca-bundle.pem"));
    const qint64 size = bundle.exists() ? bundle.size() : -1;
    if (size > 1000) {
        // Only a bundle that passed the size check goes into the login environment: a truncated
        // one would make every command-line AI client reject every certificate.
        c.monitor.owner.setProxyEnvironment();
        // File-style byte count: decimal units, written "KB".
        const QString text = QLocale::c().formattedDataSize(size, 0, QLocale::DataSizeSIFormat).replace(QStringLiteral("kB"), QStringLiteral("KB"));
        board.update(InfraStep::certBundle, InfraState::ok, QStringLiteral("Combined bundle ready (%1)").arg(text));
    } else {
        board.update(InfraStep::certBundle, InfraState::failed, QStringLiteral("Combined bundle too small or missing"));
    }
}

void startMonitor(const BringUpContext& c)
{
    ProxyManaging& monitor = c.monitor.owner;
    InfrastructureStatus& board = c.monitor.board;
    monitor.killOrphanedMonitor();
    board.update(InfraStep::proxy, InfraState::inProgress, QStringLiteral("Starting proxy..."));
    try {
        monitor.start();
    } catch (const std::exception& e) {
        AppLog::logError(QStringLiteral("AppDelegate: Proxy start failed"), e);
        board.update(InfraStep::proxy, InfraState::failed, describe(e));
        postToMain(c, [&board] { board.setProxyStartupFailed(true); });
        return;
    }

    const int port = monitor.proxyPort();
    const MonitorParts parts = c.monitor;
    QString detail;
    if (monitor.waitForPort(5.0)) {
        if (monitor.verifyOwnership()) {
            board.update(InfraStep::proxy, InfraState::ok, QStringLiteral("Proxy running on port %1").arg(port));
            TrustSeam& trust = c.trust;
            postToMain(c, [&board, &trust, parts] {
                board.setProxyStartupFailed(false);
                parts.coordinator().start();
                trust.startForeignProxyDetector();
                parts.staleBundle.start();
            });
            return;
        }
        detail = QStringLiteral("Port %1 owned by a stale sl-monitor — current build did not take over").arg(port);
    } else {
        detail = QStringLiteral("Port %1 not responding — possible port collision (see %2)").arg(port).arg(debuggingPagePath());
    }
    AppLog::logWarning(QStringLiteral("AppDelegate: ") + detail);
    board.update(InfraStep::proxy, InfraState::failed, detail);
    postToMain(c, [&board, parts] {
        board.setProxyStartupFailed(true);
        parts.coordinator().start();
        parts.staleBundle.start();
    });
}

} // namespace

QString debuggingPagePath() { return AppPaths::shareDir() + QStringLiteral("/docs/operations/debugging.md"); }

void runInfrastructureBody(const BringUpContext& c)
{
    InfrastructureStatus& board = c.monitor.board;
    TrustSeam& trust = c.trust;

    board.update(InfraStep::venv, InfraState::ok, QStringLiteral("sl-monitor (no venv needed)"));
    board.update(InfraStep::certGenerate, InfraState::inProgress, QStringLiteral("Provisioning CA certificate..."));
    const auto generationFailed = [&board](const std::exception& e) {
        AppLog::logError(QStringLiteral("AppDelegate: Certificate generation failed"), e);
        board.update(InfraStep::certGenerate, InfraState::failed, describe(e));
    };
    try {
        const CertificateService::CAProvisionAttempt attempt = [&trust] {
            std::lock_guard lock(trust.lifecycleLock());
            return trust.generateCertificateLocked();
        }();
        const auto* result = std::get_if<CAProvisionResult>(&attempt);
        if (!result)
            generationFailed(std::get<CertificateError>(attempt));
        else if (*result == CAProvisionResult::healthy)
            board.update(InfraStep::certGenerate, InfraState::ok, QStringLiteral("CA cert + key present"));
        else if (*result == CAProvisionResult::regenerated)
            board.update(InfraStep::certGenerate, InfraState::ok, QStringLiteral("CA cert generated"));
        else
            board.update(InfraStep::certGenerate, InfraState::skipped,
                         QStringLiteral("Couldn't read CA key (keyring locked?) — left existing CA as-is; re-checks next launch"));
    } catch (const std::exception& e) {
        generationFailed(e);
    }

    const bool trusted = trust.isCertificateTrusted();
    const auto caFileExists = [&trust] {
        const QString path = trust.caCertPath();
        return !path.isEmpty() && QFileInfo::exists(path);
    };
    switch (LaunchTrustStep::decide(caFileExists(), trusted)) {
    case LaunchTrustStep::Outcome::noCertificate: break;
    case LaunchTrustStep::Outcome::alreadyTrusted:
        board.update(InfraStep::certInstall, InfraState::ok, QStringLiteral("Already trusted"));
        break;
    case LaunchTrustStep::Outcome::awaitingApproval:
        board.update(InfraStep::certInstall, InfraState::skipped, QStringLiteral("Awaiting approval — use Approve Certificate in the menu bar"));
        break;
    }
    bool caTrusted = false;
    if (caFileExists()) {
        if (trusted) {
            board.update(InfraStep::certTrust, InfraState::ok, QStringLiteral("CA cert trusted"));
            caTrusted = true;
        } else {
            AppLog::logWarning(QStringLiteral("CertificateService: CA cert exists but is NOT trusted"));
            board.update(InfraStep::certTrust, InfraState::failed, QStringLiteral("CA cert not trusted — proxy will cause SSL errors"));
        }
    } else {
        board.update(InfraStep::certTrust, InfraState::failed, QStringLiteral("No CA cert to verify"));
    }
    if (caFileExists())
        buildBundleAndEnvironment(c);

    board.update(InfraStep::database, InfraState::inProgress, QStringLiteral("Opening database..."));
    try {
        c.database.open();
        board.update(InfraStep::database, InfraState::ok, QStringLiteral("Database ready"));
    } catch (const std::exception& e) {
        AppLog::logError(QStringLiteral("AppDelegate: Database initialization failed"), e);
        board.update(InfraStep::database, InfraState::failed, describe(e));
    }

    if (c.syncIdentity)
        postToMain(c, c.syncIdentity);
    if (c.bridgeManagedPort)
        c.bridgeManagedPort();
    postToMain(c, [&trust] { trust.startStaleExtensionDetector(); });

    if (caTrusted) {
        startMonitor(c);
    } else {
        AppLog::logWarning(QStringLiteral("AppDelegate: Skipping proxy start — CA cert not trusted"));
        board.update(InfraStep::proxy, InfraState::failed, QStringLiteral("Skipped — CA cert not trusted"));
    }

    board.update(InfraStep::shipper, InfraState::ok, QStringLiteral("Delivery via sl-monitor (Go shipper)"));
    ExtensionControl& extension = c.extension;
    postToMain(c, [&board, &extension] {
        board.update(InfraStep::networkExtension, InfraState::inProgress, QStringLiteral("Checking extension state..."));
        runExtensionSequence(board, extension);
    });
    board.logSummary();
    postToMain(c, [&trust] { trust.startCertHealthMonitor(); });
}

QCoro::Task<void> runExtensionSequence(InfrastructureStatus& board, ExtensionControl& extension)
{
    try {
        co_await extension.loadProviderManager(false);
    } catch (...) {
        // Its outcome is not used: the state read below tells what to do.
    }
    const ExtensionState state = extension.state();
    switch (state) {
    case ExtensionState::notInstalled:
    case ExtensionState::unknown:
        board.update(InfraStep::networkExtension, InfraState::inProgress, QStringLiteral("Activating extension..."));
        extension.activate();
        co_return;
    case ExtensionState::active:
    case ExtensionState::installed:
        if (state == ExtensionState::installed) {
            try {
                co_await extension.enableProxy();
            } catch (const std::exception& e) {
                AppLog::logError(QStringLiteral("AppDelegate: Failed to auto-enable proxy"), e);
                board.update(InfraStep::networkExtension, InfraState::failed, describe(e));
                co_return;
            }
        }
        extension.startTunnelIfProxyReady(state == ExtensionState::active);
        board.update(InfraStep::networkExtension, InfraState::ok,
                     extension.state() == ExtensionState::active ? QStringLiteral("Extension active")
                                                                       : QStringLiteral("Extension installed — waiting for proxy"));
        co_return;
    default:
        board.update(InfraStep::networkExtension, InfraState::ok, QStringLiteral("Extension state: ") + NetworkExtensionManager::rawValue(state));
        co_return;
    }
}
