#include "TrustServices.h"

#include "CertHealthMonitor.h"
#include "CertificateRegistrationCommand.h"
#include "CertificateService.h"
#include "MenuBarSeams.h"
#include "ForeignProxyDetector.h"
#include "MonitorAuthority.h"
#include "NotificationManager.h"
#include "TrustSeam.h"

#include <QTimer>

namespace {

// The monitor's view of the authority: its files and the key, read without a prompt.
class CertificateAuthorityForMonitor final : public MonitorAuthority
{
public:
    bool hasCertificate() override { return service().hasCertificate(); }
    QString certDirectoryPath() override { return service().certDirectoryPath(); }
    QString caCertPemPath() override { return service().caCertPemPath(); }
    QString combinedBundlePath() override { return service().combinedBundlePath(); }
    // The certificate service's own error goes through as it is: its text says what failed
    // (no keyring, a locked one, no key), which a status number alone does not.
    QByteArray loadPrivateKeyPEM() override { return service().loadPrivateKeyPEM(); }

private:
    static CertificateService& service() { return CertificateService::shared(); }
};

CAProvisionResult toSeam(CertificateService::CAProvisionResult r)
{
    switch (r) {
    case CertificateService::CAProvisionResult::healthy: return CAProvisionResult::healthy;
    case CertificateService::CAProvisionResult::regenerated: return CAProvisionResult::regenerated;
    case CertificateService::CAProvisionResult::deferred: return CAProvisionResult::deferred;
    }
    return CAProvisionResult::deferred;
}

// The certificate half of the trust seam is ours; the extension half goes to `extension`.
class LiveTrustSeam final : public TrustSeam
{
public:
    explicit LiveTrustSeam(TrustSeam& extension) : m_extension(extension) {}

    std::recursive_mutex& lifecycleLock() override { return CertificateService::lifecycleLock(); }
    CAProvisionResult generateCertificateLocked() override { return toSeam(CertificateService::shared().generateCertificateLocked()); }
    bool isCertificateTrusted() override { return CertificateService::shared().isCertificateTrusted(); }
    void buildCombinedBundleLocked() override { CertificateService::shared().buildCombinedBundleLocked(); }
    QString caCertPath() override { return CertificateService::shared().caCertPemPath(); }
    QString certDir() override { return CertificateService::shared().certDirectoryPath(); }

    QCoro::Task<void> loadProviderManager(bool retryIfEmpty) override { return m_extension.loadProviderManager(retryIfEmpty); }
    ExtensionState extensionState() override { return m_extension.extensionState(); }
    void activateExtension() override { m_extension.activateExtension(); }
    QCoro::Task<void> enableProxy() override { return m_extension.enableProxy(); }
    void startTunnelIfProxyReady(bool updatingState) override { m_extension.startTunnelIfProxyReady(updatingState); }
    QCoro::Task<void> disableProxy() override { return m_extension.disableProxy(); }
    void startStaleExtensionDetector() override { m_extension.startStaleExtensionDetector(); }
    QCoro::Task<int> activateNetworkExtension(bool force) override { return m_extension.activateNetworkExtension(force); }

    void startForeignProxyDetector() override { ForeignProxyDetector::shared().start(); }
    void stopForeignProxyDetector() override { ForeignProxyDetector::shared().stop(); }
    void startCertHealthMonitor() override { CertHealthMonitor::shared().start(); }
    int registerCertificate(bool force) override { return CertificateRegistrationCommand::run(force); }

private:
    TrustSeam& m_extension;
};

// The hub's certificate source is the health monitor: its badge and its changes. The re-check
// the popover toggle asks for runs just after the popover has painted, since the probe runs
// the certificate tools on this thread.
class CertHealthMonitorSource final : public CertHealthSource
{
public:
    bool isHealthy() const override { return monitor().health() == CertHealth::healthy; }
    MenuBarBadgeState badgeState() const override { return monitor().badgeState(); }
    void refresh() override
    {
        monitor();
        m_deferredRefresh.start();
    }

private:
    // Reached (and made) on first use, once the application runs.
    CertHealthMonitor& monitor() const
    {
        CertHealthMonitor& monitor = CertHealthMonitor::shared();
        if (!m_connected) {
            m_connected = true;
            auto* self = const_cast<CertHealthMonitorSource*>(this);
            connect(&monitor, &CertHealthMonitor::badgeStateChanged, self, &CertHealthSource::changed);
            connect(&monitor, &CertHealthMonitor::healthChanged, self, &CertHealthSource::changed);
            connect(&monitor, &CertHealthMonitor::lastOutcomeChanged, self, &CertHealthSource::changed);
            m_deferredRefresh.setSingleShot(true);
            m_deferredRefresh.setInterval(150);
            connect(&m_deferredRefresh, &QTimer::timeout, &monitor, [] { CertHealthMonitor::shared().refresh(); });
        }
        return monitor;
    }

    mutable bool m_connected = false;
    mutable QTimer m_deferredRefresh;
};

} // namespace

void installTrustServices()
{
    static CertificateAuthorityForMonitor authority;
    static LiveTrustSeam seam(TrustSeam::shared()); // what was installed before, else the stand-in
    MonitorAuthority::install(&authority);
    TrustSeam::install(&seam);
    static CertHealthMonitorSource* certSource = new CertHealthMonitorSource; // lives as long as the program
    CertHealthSource::install(certSource);
    CertHealthMonitor::setNotificationSink([](CertHealthNotification notification) {
        NotificationManager& notifications = NotificationManager::shared();
        if (notification == CertHealthNotification::attention)
            notifications.sendCertHealthAttentionNotification();
        else
            notifications.sendCertHealthRecoveredNotification();
    });
}
