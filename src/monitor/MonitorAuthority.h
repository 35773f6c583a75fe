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
// authority. The composition root installs the certificate-trust subsystem's service; until
// then there is none, and the monitor does not start.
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
    // The key's PEM bytes exactly as stored; throws (MonitorAuthorityError when it cannot be read).
    virtual QByteArray loadPrivateKeyPEM() = 0;

    // The installed implementation, else one without a certificate.
    static MonitorAuthority& shared();
    static void install(MonitorAuthority* authority); // nullptr: none again
};
