#include "MonitorAuthority.h"

#include "InstalledService.h"
#include "SecretStore.h"

MonitorAuthorityError::MonitorAuthorityError(std::int32_t status)
    : std::runtime_error("Failed to load private key from keyring: OSStatus " + std::to_string(status))
    , m_status(status)
{
}

namespace {

class NoAuthority final : public MonitorAuthority
{
public:
    bool hasCertificate() const override { return false; }
    QString certDirectoryPath() const override { return {}; }
    QString caCertPemPath() const override { return {}; }
    QString combinedBundlePath() const override { return {}; }
    QByteArray loadPrivateKeyPEM() override { throw MonitorAuthorityError(KeychainStatus::itemNotFound); }
};

} // namespace

MonitorAuthority& MonitorAuthority::shared() { return installedServiceOrStandIn<MonitorAuthority, NoAuthority>(); }

void MonitorAuthority::install(MonitorAuthority* authority) { installedService<MonitorAuthority>().store(authority); }
