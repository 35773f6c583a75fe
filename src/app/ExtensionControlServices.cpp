#include "ExtensionControlServices.h"

#include "ExtensionProxyGate.h"
#include "ExtensionStatusAdapter.h"
#include "NetworkExtensionActivationCommand.h"
#include "NetworkExtensionManager.h"
#include "ProxyLifecycleCoordinator.h"
#include "StaleExtensionDetector.h"
#include "TrustSeam.h"

namespace {

ExtensionState toShellState(NetworkExtensionManager::ExtensionState state)
{
    static_assert(int(ExtensionState::error) == int(NetworkExtensionManager::ExtensionState::error), "the extension states differ");
    return ExtensionState(int(state));
}

// The extension half of the trust seam answered by the extension's manager; everything else goes
// to the seam installed before.
class ExtensionControlTrustSeam final : public TrustSeam
{
public:
    explicit ExtensionControlTrustSeam(TrustSeam& certificates) : m_certificates(certificates) {}

    std::recursive_mutex& lifecycleLock() override { return m_certificates.lifecycleLock(); }
    CAProvisionResult generateCertificateLocked() override { return m_certificates.generateCertificateLocked(); }
    bool isCertificateTrusted() override { return m_certificates.isCertificateTrusted(); }
    void buildCombinedBundleLocked() override { m_certificates.buildCombinedBundleLocked(); }
    QString caCertPath() override { return m_certificates.caCertPath(); }
    QString certDir() override { return m_certificates.certDir(); }

    QCoro::Task<void> loadProviderManager(bool retryIfEmpty) override
    {
        co_await NetworkExtensionManager::shared().loadProviderManager(retryIfEmpty);
    }
    ExtensionState extensionState() override { return toShellState(NetworkExtensionManager::shared().state()); }
    void activateExtension() override { NetworkExtensionManager::shared().activate(); }
    QCoro::Task<void> enableProxy() override { return NetworkExtensionManager::shared().enableProxy(); }
    void startTunnelIfProxyReady(bool updatingState) override { NetworkExtensionManager::shared().startTunnelIfProxyReady(updatingState); }
    QCoro::Task<void> disableProxy() override { return NetworkExtensionManager::shared().disableProxy(); }

    void startForeignProxyDetector() override { m_certificates.startForeignProxyDetector(); }
    void stopForeignProxyDetector() override { m_certificates.stopForeignProxyDetector(); }
    void startStaleExtensionDetector() override { StaleExtensionDetector::shared().start(); }
    void startCertHealthMonitor() override { m_certificates.startCertHealthMonitor(); }

    int registerCertificate(bool force) override { return m_certificates.registerCertificate(force); }
    QCoro::Task<int> activateNetworkExtension(bool force) override
    {
        co_return int(co_await NetworkExtensionActivationCommand::run(force));
    }

private:
    TrustSeam& m_certificates;
};

// What certificate health and interception detection read of the extension: the manager's
// published configuration state and its tunnel start.
class ExtensionManagerGate final : public ExtensionProxyGate
{
public:
    bool isEnabled() const override { return NetworkExtensionManager::shared().isEnabled(); }
    void subscribeEnabled(QObject* context, std::function<void(bool)> onValue) override
    {
        NetworkExtensionManager& manager = NetworkExtensionManager::shared();
        onValue(manager.isEnabled());
        QObject::connect(&manager, &NetworkExtensionManager::isEnabledChanged, context, std::move(onValue));
    }
    void startTunnelIfProxyReady(bool updatingState) override { NetworkExtensionManager::shared().startTunnelIfProxyReady(updatingState); }
};

} // namespace

void installExtensionControlServices()
{
    static ExtensionControlTrustSeam seam(TrustSeam::shared());
    TrustSeam::install(&seam);
    static ExtensionManagerGate gate;
    ExtensionProxyGate::install(&gate);
    ProxyLifecycleCoordinator::setSharedExtensionToggle([]() -> NetworkExtensionToggling* { return &NetworkExtensionManager::shared(); });
    static ExtensionStatusAdapter status([]() -> NetworkExtensionManager& { return NetworkExtensionManager::shared(); });
    ExtensionStatus::install(&status);
}
