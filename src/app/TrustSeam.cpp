#include "TrustSeam.h"

#include "AppLog.h"
#include "InstalledService.h"
#include "MonitorSeam.h"

#include <cstdio>
#include <stdexcept>

namespace {

const char* const kNoAuthority = "The certificate authority is not part of this build";
const char* const kNoExtension = "The network extension is not part of this build";

class TrustStandIn final : public TrustSeam
{
public:
    std::recursive_mutex& lifecycleLock() override { return m_lock; }
    CAProvisionResult generateCertificateLocked() override { throw std::runtime_error(kNoAuthority); }
    bool isCertificateTrusted() override { return false; }
    void buildCombinedBundleLocked() override { throw std::runtime_error(kNoAuthority); }
    QString caCertPath() override { return {}; }
    QString certDir() override { return {}; }

    QCoro::Task<void> loadProviderManager(bool) override { co_return; }
    ExtensionState extensionState() override { return ExtensionState::notInstalled; }
    void activateExtension() override
    {
        // What the activation's failure callback would report.
        MonitorSeam::shared().updateBoard(InfraStep::networkExtension, InfraState::failed, QString::fromLatin1(kNoExtension));
    }
    QCoro::Task<void> enableProxy() override
    {
        throw std::runtime_error(kNoExtension);
        co_return;
    }
    void startTunnelIfProxyReady(bool) override {}
    QCoro::Task<void> disableProxy() override
    {
        throw std::runtime_error(kNoExtension);
        co_return;
    }

    void startForeignProxyDetector() override {}
    void stopForeignProxyDetector() override {}
    void startStaleExtensionDetector() override {}
    void startCertHealthMonitor() override {}

    int registerCertificate(bool) override
    {
        std::fprintf(stderr, "sl: ERROR: %s\n", kNoAuthority);
        return 1;
    }
    QCoro::Task<int> activateNetworkExtension(bool) override
    {
        std::fprintf(stderr, "sl-ne: ERROR: %s\n", kNoExtension);
        co_return 1;
    }

private:
    std::recursive_mutex m_lock;
};

} // namespace

QString displayName(ExtensionState state)
{
    switch (state) {
    case ExtensionState::unknown: return QStringLiteral("Unknown");
    case ExtensionState::notInstalled: return QStringLiteral("Not Installed");
    case ExtensionState::pendingApproval: return QStringLiteral("Pending Approval");
    case ExtensionState::installed: return QStringLiteral("Installed");
    case ExtensionState::activating: return QStringLiteral("Activating...");
    case ExtensionState::active: return QStringLiteral("Active");
    case ExtensionState::deactivating: return QStringLiteral("Deactivating...");
    case ExtensionState::error: return QStringLiteral("Error");
    }
    return {};
}

TrustSeam& TrustSeam::shared() { return installedServiceOrStandIn<TrustSeam, TrustStandIn>(); }

void TrustSeam::install(TrustSeam* seam) { installedService<TrustSeam>().store(seam); }
