#include "MonitorAuthority.h"

#include "AppPaths.h"
#include "GenericPasswordKeychain.h"
#include "InstalledService.h"
#include "SecretStore.h"

#include <QFileInfo>

MonitorAuthorityError::MonitorAuthorityError(std::int32_t status)
    : std::runtime_error("Failed to load private key from keyring: OSStatus " + std::to_string(status))
    , m_status(status)
{
}

MonitorAuthority& MonitorAuthority::shared()
{
    return installedServiceOrStandIn<MonitorAuthority, KeyringMonitorAuthority>();
}

void MonitorAuthority::install(MonitorAuthority* authority) { installedService<MonitorAuthority>().store(authority); }

KeyringMonitorAuthority::KeyringMonitorAuthority(QString certDir)
    : m_certDir(std::move(certDir))
{
}

QString KeyringMonitorAuthority::certDirectoryPath() const
{
    return m_certDir.isEmpty() ? AppPaths::appSupportDir() + QStringLiteral("/certs") : m_certDir;
}

QString KeyringMonitorAuthority::caCertPemPath() const { return certDirectoryPath() + QStringLiteral("/sl-monitor-ca-cert.pem"); }

QString KeyringMonitorAuthority::combinedBundlePath() const { return certDirectoryPath() + QStringLiteral("/combined-ca-bundle.pem"); }

bool KeyringMonitorAuthority::hasCertificate() const { return QFileInfo::exists(caCertPemPath()); }

QByteArray KeyringMonitorAuthority::loadPrivateKeyPEM()
{
    QByteArray data;
    const KeychainQuery query {QString::fromLatin1(keyService), QString::fromLatin1(keyAccount), std::nullopt};
    const std::int32_t status = GenericPasswordKeychain::copyData(query, &data);
    if (status != KeychainStatus::success)
        throw MonitorAuthorityError(status);
    if (data.isEmpty())
        throw MonitorAuthorityError(KeychainStatus::success);
    return data;
}
