#pragma once

#include "CleanupPlaces.h"
#include "ReconcileAction.h"
#include "ReconcileService.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// The eight sweeps of what earlier builds left behind. Linux places: preference domain D is
// <config>/Spendlark/D.conf; the Library leftovers are a fixed table in the cache, data and
// config homes; keychain items are Secret Service items; the session environment is the
// systemd user manager's; the login keychain is the user's NSS database and the System
// keychain the system CA bundle; transparent-proxy configurations are proxy.d files.
namespace LegacyArtifactSweeps {
ReconcileSweeps all();
}

namespace LegacyArtifacts {
// Domain names: "com.spendlark.Spendlark", "group.com.spendlark.Spendlark", "group.com.burnwatch.shared".
QStringList preferenceDomains();
// The seven Library leftovers, in order, in their Linux places.
QList<CleanupPlace> libraryPlaces();
// "HTTP_PROXY", "HTTPS_PROXY".
QStringList proxyEnvironmentKeys();
// <data>/Spendlark/certs/mitmproxy-ca-cert.pem
CleanupPlace mitmproxyCACertPath();
} // namespace LegacyArtifacts

// --- preference domains -------------------------------------------------------------------

class PreferenceDomainClient
{
public:
    virtual ~PreferenceDomainClient() = default;
    virtual bool domainExists(const QString& domain) = 0;
    // The domain's file; a refused place when the config home is unusable.
    virtual CleanupPlace plistURL(const QString& domain) = 0;
    virtual void removeDomain(const QString& domain) = 0;
    virtual void synchronize(const QString& domain) = 0;
};

// <config>/Spendlark/<domain>.conf, an INI file; a domain exists when the file holds a key.
class DefaultPreferenceDomainClient final : public PreferenceDomainClient
{
public:
    bool domainExists(const QString& domain) override;
    CleanupPlace plistURL(const QString& domain) override;
    void removeDomain(const QString& domain) override;
    void synchronize(const QString& domain) override;
};

class LegacyPreferenceDomainsSweep final : public ReconcileSweep
{
public:
    explicit LegacyPreferenceDomainsSweep(std::shared_ptr<PreferenceDomainClient> client);
    QString id() const override { return QStringLiteral("sweep-a.legacy-preference-domains"); }
    QString displayName() const override { return QStringLiteral("Legacy Spendlark preference domains"); }
    QCoro::Task<QList<PendingReconcileAction>> detect() override;

    static ReconcileActionStatus remove(PreferenceDomainClient& client, const QString& domain);

private:
    std::shared_ptr<PreferenceDomainClient> m_client;
};

// --- files and folders ----------------------------------------------------------------------

class LegacyLibraryArtifactsSweep final : public ReconcileSweep
{
public:
    explicit LegacyLibraryArtifactsSweep(QList<CleanupPlace> places = LegacyArtifacts::libraryPlaces());
    QString id() const override { return QStringLiteral("sweep-a.legacy-library-artifacts"); }
    QString displayName() const override { return QStringLiteral("Legacy Spendlark Library artifacts"); }
    QCoro::Task<QList<PendingReconcileAction>> detect() override;

private:
    QList<CleanupPlace> m_places;
};

class LegacyMonitorCertsDirSweep final : public ReconcileSweep
{
public:
    explicit LegacyMonitorCertsDirSweep(const CleanupPlace& homeDirectory = CleanupPlaces::home());
    QString id() const override { return QStringLiteral("sweep-a.legacy-monitor-certs-dir"); }
    QString displayName() const override { return QStringLiteral("Legacy ~/.sl-monitor-certs directory"); }
    QCoro::Task<QList<PendingReconcileAction>> detect() override;

private:
    CleanupPlace m_directory;
};

// A removal action for one item: valid while the item keeps its identity; removed without
// following links.
PendingReconcileAction removalAction(const QString& description, const QString& path);

// --- secrets --------------------------------------------------------------------------------

class ClaudeSessionKeyStore
{
public:
    virtual ~ClaudeSessionKeyStore() = default;
    virtual bool hasClaudeSessionKey() = 0;
    virtual void saveClaudeSessionKey(const QString& key) = 0; // throws KeychainError
};

class DefaultClaudeSessionKeyStore final : public ClaudeSessionKeyStore
{
public:
    bool hasClaudeSessionKey() override;
    void saveClaudeSessionKey(const QString& key) override;
};

class LegacyClaudeSessionKeySweep final : public ReconcileSweep
{
public:
    LegacyClaudeSessionKeySweep(const CleanupPlace& homeDirectory, std::shared_ptr<ClaudeSessionKeyStore> keychain);
    QString id() const override { return QStringLiteral("sweep-a.legacy-claude-session-key"); }
    QString displayName() const override { return QStringLiteral("Legacy plaintext Claude session key"); }
    QCoro::Task<QList<PendingReconcileAction>> detect() override;

private:
    CleanupPlace m_file;
    std::shared_ptr<ClaudeSessionKeyStore> m_keychain;
};

class LegacyKeychainItemStore
{
public:
    virtual ~LegacyKeychainItemStore() = default;
    virtual bool itemExists(const QString& service, const QString& account) = 0;
    virtual void deleteItem(const QString& service, const QString& account) = 0; // throws KeychainError
};

class DefaultLegacyKeychainItemStore final : public LegacyKeychainItemStore
{
public:
    bool itemExists(const QString& service, const QString& account) override;
    void deleteItem(const QString& service, const QString& account) override;
};

class LegacyIngestKeySweep final : public ReconcileSweep
{
public:
    explicit LegacyIngestKeySweep(std::shared_ptr<LegacyKeychainItemStore> store);
    QString id() const override { return QStringLiteral("sweep-a.legacy-ingest-key"); }
    QString displayName() const override { return QStringLiteral("Legacy ingest-key keychain item"); }
    QCoro::Task<QList<PendingReconcileAction>> detect() override;

    static constexpr const char* service = "com.spendlark.ingest-api-key";
    static constexpr const char* account = "session-key";

private:
    std::shared_ptr<LegacyKeychainItemStore> m_store;
};

// --- proxy environment and configurations ----------------------------------------------------

class LaunchctlEnvClient
{
public:
    virtual ~LaunchctlEnvClient() = default;
    virtual std::optional<QString> value(const QString& key) = 0;
    virtual void unsetValue(const QString& key) = 0;
};

// The systemd user manager's environment: systemctl --user show-environment / unset-environment.
class DefaultLaunchctlEnvClient final : public LaunchctlEnvClient
{
public:
    explicit DefaultLaunchctlEnvClient(QString systemctl = {});
    std::optional<QString> value(const QString& key) override;
    void unsetValue(const QString& key) override;

private:
    QString m_systemctl;
};

class LegacyProxyEnvSweep final : public ReconcileSweep
{
public:
    explicit LegacyProxyEnvSweep(std::shared_ptr<LaunchctlEnvClient> client);
    QString id() const override { return QStringLiteral("sweep-a.legacy-proxy-env"); }
    QString displayName() const override { return QStringLiteral("Legacy proxy environment variables"); }
    QCoro::Task<QList<PendingReconcileAction>> detect() override;

    static QString staleValue(); // "http://127.0.0.1:9090"

private:
    std::shared_ptr<LaunchctlEnvClient> m_client;
};

class LegacyCertificateClient
{
public:
    virtual ~LegacyCertificateClient() = default;
    virtual std::optional<QString> onDiskCertSHA1(const QString& path) = 0;
    virtual QStringList systemKeychainSHA1s(const QString& commonName) = 0;
    virtual bool loginKeychainContains(const QString& label) = 0;
    virtual bool systemKeychainContains(const QString& commonName) = 0;
    // The removals throw an exception whose what() describes the failure.
    virtual void removeFromLoginKeychain(const QString& label) = 0;
    virtual void removeSystemKeychainCerts(const QString& commonName) = 0;
    virtual void removeSystemKeychainCert(const QString& sha1) = 0;
};

// The certificate service: the user's NSS database, the system bundle and the trust helper.
class DefaultLegacyCertificateClient final : public LegacyCertificateClient
{
public:
    std::optional<QString> onDiskCertSHA1(const QString& path) override;
    QStringList systemKeychainSHA1s(const QString& commonName) override;
    bool loginKeychainContains(const QString& label) override;
    bool systemKeychainContains(const QString& commonName) override;
    void removeFromLoginKeychain(const QString& label) override;
    void removeSystemKeychainCerts(const QString& commonName) override;
    void removeSystemKeychainCert(const QString& sha1) override;
};

class LegacyCACertificatesSweep final : public ReconcileSweep
{
public:
    LegacyCACertificatesSweep(std::shared_ptr<LegacyCertificateClient> client, QString mitmproxyCertPath);
    QString id() const override { return QStringLiteral("sweep-a.legacy-ca-certificates"); }
    QString displayName() const override { return QStringLiteral("Legacy Spendlark CA certificates"); }
    QCoro::Task<QList<PendingReconcileAction>> detect() override;

private:
    std::shared_ptr<LegacyCertificateClient> m_client;
    QString m_mitmproxyCertPath;
};

class LegacyProxyConfigHandle
{
public:
    virtual ~LegacyProxyConfigHandle() = default;
    virtual QString providerBundleIdentifier() const = 0;
    virtual QCoro::Task<void> remove() = 0; // throws an exception describing the failure
};

class LegacyProxyConfigClient
{
public:
    virtual ~LegacyProxyConfigClient() = default;
    virtual QCoro::Task<QList<std::shared_ptr<LegacyProxyConfigHandle>>> matchingLegacyConfigs() = 0;
};

// The application's own proxy.d folder; the administrator's managed folder is never touched.
class DefaultLegacyProxyConfigClient final : public LegacyProxyConfigClient
{
public:
    explicit DefaultLegacyProxyConfigClient(QString appDir = {});
    QCoro::Task<QList<std::shared_ptr<LegacyProxyConfigHandle>>> matchingLegacyConfigs() override;

private:
    QString m_appDir;
};

class LegacyNetworkExtensionConfigSweep final : public ReconcileSweep
{
public:
    explicit LegacyNetworkExtensionConfigSweep(std::shared_ptr<LegacyProxyConfigClient> client);
    QString id() const override { return QStringLiteral("sweep-a.legacy-ne-config"); }
    QString displayName() const override { return QStringLiteral("Legacy transparent-proxy configuration"); }
    QCoro::Task<QList<PendingReconcileAction>> detect() override;

    static bool isLegacyConfig(const std::optional<QString>& providerBundleIdentifier,
                               const std::optional<QString>& serverAddress,
                               const std::optional<QString>& localizedDescription);

private:
    std::shared_ptr<LegacyProxyConfigClient> m_client;
};
