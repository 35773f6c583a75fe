#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <stdexcept>

// The key could not be read from the keyring; the text names the keychain status.
class MonitorAuthorityError : public std::runtime_error
{
public:
    explicit MonitorAuthorityError(std::int32_t status);
    std::int32_t status() const { return m_status; }

private:
    std::int32_t m_status;
};

// What the monitor's launch and the trust environment need of the local certificate
// authority. The certificate-trust subsystem installs its own implementation; until then
// the default reads the certificate file and the key item straight from their places.
class MonitorAuthority
{
public:
    virtual ~MonitorAuthority() = default;

    // A file exists at caCertPemPath().
    virtual bool hasCertificate() const = 0;
    // The certificate folder, handed to the monitor as "-ca-root".
    virtual QString certDirectoryPath() const = 0;
    // The certificate folder + "sl-monitor-ca-cert.pem" and + "combined-ca-bundle.pem".
    virtual QString caCertPemPath() const = 0;
    virtual QString combinedBundlePath() const = 0;
    // The key's PEM bytes exactly as stored; throws (MonitorAuthorityError by default).
    virtual QByteArray loadPrivateKeyPEM() = 0;

    // The installed implementation, else the default over AppPaths::appSupportDir()/certs.
    static MonitorAuthority& shared();
    static void install(MonitorAuthority* authority); // nullptr puts the default back
};

// The default: the certificate in <certDir>/sl-monitor-ca-cert.pem, the key in the Secret
// Service item "com.spendlark.Proxy"/"ca-private-key".
class KeyringMonitorAuthority final : public MonitorAuthority
{
public:
    static constexpr const char* keyService = "com.spendlark.Proxy";
    static constexpr const char* keyAccount = "ca-private-key";

    // certDir empty: AppPaths::appSupportDir() + "/certs" at each call.
    explicit KeyringMonitorAuthority(QString certDir = {});

    bool hasCertificate() const override;
    QString certDirectoryPath() const override;
    QString caCertPemPath() const override;
    QString combinedBundlePath() const override;
    QByteArray loadPrivateKeyPEM() override;

private:
    const QString m_certDir;
};
