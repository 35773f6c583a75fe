#pragma once

#include "CertificateError.h"
#include "MonitorAuthority.h"
#include "TrustAdmin.h"
#include "TrustEnvironment.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <variant>

// The opened login keyring (the Secret Service's default collection): holding one means it
// could be reached. Lookups go through the whole service; the handle scopes nothing further.
struct LoginKeychain {
};

// The local certificate authority with which sl-monitor terminates TLS: its certificate file,
// its private key in the login keyring, provisioning through the monitor, user trust (the NSS
// user database and Firefox profiles), the machine-wide trust store through a privileged
// helper, the combined CA bundle, and removal. Every operation that creates, trusts, bundles or
// removes the authority runs under one process-wide recursive lock; methods named "...Locked"
// need the caller to hold it. Any thread; all of it blocks its caller for a bounded time.
// It is also the monitor's view of the authority: its files, and the key read without a prompt
// (its own error goes through as it is: its text says what failed, which a status number alone
// does not).
class CertificateService : public MonitorAuthority
{
public:
    enum class CAProvisionResult { healthy, regenerated, deferred };

    static constexpr const char* keyService = "com.spendlark.Proxy";
    static constexpr const char* keyAccount = "ca-private-key";
    static constexpr const char* keyLabel = "Spendlark Proxy CA Private Key";
    static constexpr const char* commonName = "Spendlark Proxy CA";

    struct Environment {
        QString certDir;              // <app support>/certs
        QStringList monitorDirs;      // where "sl-monitor" is looked for, in order
        QString nssDatabase;          // ~/.pki/nssdb
        QString firefoxDir;           // ~/.mozilla/firefox
        QString systemBundle;         // /etc/ssl/certs/ca-certificates.crt
        QString systemCopyDir;        // where the helper keeps each user's registered copy
        QString certutil = QStringLiteral("/usr/bin/certutil");
        QString keyAccount = QString::fromLatin1(CertificateService::keyAccount);
        std::shared_ptr<TrustAdminRunner> admin; // pkexec spendlark-trust-admin
        std::optional<TrustEnvironment> trustEnvironment;
        double generateTimeout = 60;
        double toolTimeout = 10;      // queries, removals
        double installTimeout = 180;  // a trust install, an administrator prompt

        static Environment live();
    };

    static CertificateService& shared();
    explicit CertificateService(Environment environment);

    const Environment& environment() const { return m_env; }

    // Files.
    QString certDirectoryPath() const override { return m_env.certDir; }
    QString caCertPemPath() const override { return m_env.certDir + QStringLiteral("/sl-monitor-ca-cert.pem"); }
    QString combinedBundlePath() const override { return m_env.certDir + QStringLiteral("/combined-ca-bundle.pem"); }
    bool hasCertificate() const override;
    bool hasWorkingCA();

    // Provisioning. Every failure throws, except that the "Locked" attempt returns a missing
    // monitor, which a start meets wherever the monitor is not installed: an exception thrown
    // there unwinds through tables that otherwise stay on disk.
    using CAProvisionAttempt = std::variant<CAProvisionResult, CertificateError>;
    CAProvisionResult generateCertificate();
    CAProvisionResult generateCertificateLocked();
    CAProvisionAttempt attemptCertificateLocked();
    std::optional<QString> findMonitorBinary() const;
    static bool shouldRegenerate(bool certPresent, std::int32_t keyStatus);

    // The key item.
    void storePrivateKey(const QByteArray& pem);
    void storePrivateKey(const QByteArray& pem, const LoginKeychain& keychain);
    std::int32_t privateKeyStatus(const std::optional<LoginKeychain>& keychain = std::nullopt) const;
    QByteArray loadPrivateKeyPEM() override;
    QByteArray loadPrivateKeyPEM(const LoginKeychain& keychain);
    void deletePrivateKey();
    void deletePrivateKey(const LoginKeychain& keychain);

    // The login keyring.
    static LoginKeychain loginKeychainSearchList();
    static bool loginKeychainIsLocked();
    // Shows the keyring's own password prompt and waits for the person: never on the main thread.
    static void unlockLoginKeychainWithPrompt();
    static QString describe(std::int32_t status);

    // Certificates by label: the nickname in the user's NSS database.
    void deleteAllCertificates(const QString& label, const std::optional<LoginKeychain>& keychain = std::nullopt);
    void deleteAllProxyCACertificates(const std::optional<LoginKeychain>& keychain = std::nullopt);
    bool loginKeychainContainsCertificate(const QString& label);
    void removeCertificatesFromLoginKeychain(const QString& label);

    // User trust.
    bool isCertificateTrusted();
    void installCertificate();
    void installCertificateLocked();
    // Runs body with the path of a staged copy of the certificate, checked against the stored
    // key; the copy is removed afterwards whatever happens.
    void withStagedVerifiedCert(const QString& prefix, int permissions, const std::function<void(const QString& path)>& body);
    QByteArray verifiedCertBytesMatchingStoredKey();
    static bool certificatePublicKeyMatches(const QByteArray& certPEM, const QByteArray& keyPEM);
    // The public key of a certificate (isPrivateKey false) or a private key, as PEM.
    static QByteArray publicKeySPKI(const QByteArray& pem, bool isPrivateKey, const QString& operation);

    // The machine-wide trust store (the system CA bundle), changed through the helper.
    void registerInSystemKeychain();
    void unregisterFromSystemKeychain();
    bool isInSystemKeychain();
    bool hasSystemKeychainCert();
    bool systemKeychainContains(const QString& commonName);
    QStringList systemKeychainSHA1s(const QString& commonName);
    void removeSystemKeychainCert(const QString& sha1);
    void removeSystemKeychainCerts(const QString& commonName);
    // This user's registered copy (the one removeSystemKeychainCerts() removes) bears the name.
    // Another user's certificate of that name, or a foreign one, is not ours.
    bool systemStoreHoldsOwnCopy(const QString& commonName) const;
    // Where the helper keeps this user's copy.
    QString systemCopyPath() const;

    std::optional<QString> currentCertSHA1() const;
    static std::optional<QString> sha1(const QString& certPEMPath);

    // The combined CA bundle: the system bundle, then the CA file.
    void buildCombinedBundle();
    void buildCombinedBundleLocked();

    // Removal: the authority leaves the user's NSS database and every Firefox profile (found
    // by its name and by the fingerprints of ownCertificates(), also when its file has gone),
    // then its key and the trust variables. Throws when any of it is still there afterwards.
    // skipTrustRemoval is the silent run's flag; no step here needs a prompt, so it changes
    // nothing.
    void removeCertificate(bool skipTrustRemoval);
    void removeCertificateLocked(bool skipTrustRemoval);
    // The DER of each copy of the authority still on disk: its file, this user's registered copy.
    QList<QByteArray> ownCertificates() const;
    void clearTrustEnvVars();

    // The lifecycle lock.
    static std::recursive_mutex& lifecycleLock();
    template <typename Body>
    static auto withLifecycleLock(Body&& body)
    {
        std::lock_guard lock(lifecycleLock());
        return body();
    }

private:
    struct KeyQuery;
    QList<class NSSDatabase> userDatabases() const;
    void runTrustAdmin(const QStringList& arguments, const std::optional<QByteArray>& input);

    Environment m_env;
};

QString toString(CertificateService::CAProvisionResult result);
