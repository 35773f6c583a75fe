#include "LegacyArtifactSweeps.h"

#include "AppPaths.h"
#include "CertificateService.h"
#include "FileIdentity.h"
#include "GenericPasswordKeychain.h"
#include "KeychainService.h"
#include "ProcessRunner.h"
#include "ProxyConfiguration.h"
#include "RegularFile.h"
#include "SafeRemove.h"
#include "SecretStore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStringDecoder>

#include <exception>

namespace {

using Status = ReconcileActionStatus;

QString errorText(const std::exception& e) { return QString::fromUtf8(e.what()); }

QCoro::Task<Status> done(Status status) { co_return status; }

} // namespace

// --- places ---------------------------------------------------------------------------------

namespace LegacyArtifacts {

QStringList preferenceDomains()
{
    return {QStringLiteral("com.spendlark.Spendlark"), QStringLiteral("group.com.spendlark.Spendlark"),
            QStringLiteral("group.com.burnwatch.shared")};
}

QList<CleanupPlace> libraryPlaces()
{
    const CleanupPlace cache = CleanupPlaces::cacheHome();
    const CleanupPlace data = CleanupPlaces::dataHome();
    const CleanupPlace config = CleanupPlaces::configHome();
    return {
        cache.child(QStringLiteral("com.spendlark.Spendlark")),
        data.child(QStringLiteral("HTTPStorages/com.spendlark.Spendlark")),
        data.child(QStringLiteral("HTTPStorages/com.spendlark.Spendlark.binarycookies")),
        data.child(QStringLiteral("WebKit/com.spendlark.Spendlark")),
        data.child(QStringLiteral("group.com.spendlark.Spendlark")),
        config.child(QStringLiteral("com.spendlark.Spendlark.savedState")),
        data.child(QStringLiteral("group.com.burnwatch.shared")),
    };
}

QStringList proxyEnvironmentKeys() { return {QStringLiteral("HTTP_PROXY"), QStringLiteral("HTTPS_PROXY")}; }

CleanupPlace mitmproxyCACertPath()
{
    return CleanupPlaces::dataHome().child(QStringLiteral("Spendlark/certs/mitmproxy-ca-cert.pem"));
}

} // namespace LegacyArtifacts

namespace LegacyArtifactSweeps {

ReconcileSweeps all()
{
    const CleanupPlace home = CleanupPlaces::home();
    return {
        std::make_shared<LegacyPreferenceDomainsSweep>(std::make_shared<DefaultPreferenceDomainClient>()),
        std::make_shared<LegacyLibraryArtifactsSweep>(),
        std::make_shared<LegacyMonitorCertsDirSweep>(home),
        std::make_shared<LegacyClaudeSessionKeySweep>(home, std::make_shared<DefaultClaudeSessionKeyStore>()),
        std::make_shared<LegacyIngestKeySweep>(std::make_shared<DefaultLegacyKeychainItemStore>()),
        std::make_shared<LegacyProxyEnvSweep>(std::make_shared<DefaultLaunchctlEnvClient>()),
        std::make_shared<LegacyCACertificatesSweep>(std::make_shared<DefaultLegacyCertificateClient>(),
                                                    LegacyArtifacts::mitmproxyCACertPath().path),
        std::make_shared<LegacyNetworkExtensionConfigSweep>(std::make_shared<DefaultLegacyProxyConfigClient>()),
    };
}

} // namespace LegacyArtifactSweeps

PendingReconcileAction removalAction(const QString& description, const QString& path)
{
    return PendingReconcileAction(description, FileIdentity::unchanged(path), {}, [path]() {
        const QString error = SafeRemove::removeItem(path);
        return done(error.isEmpty() ? Status::removed() : Status::failed(error));
    });
}

// --- preference domains -------------------------------------------------------------------

bool DefaultPreferenceDomainClient::domainExists(const QString& domain)
{
    // Only a regular file is opened: QSettings would wait for ever on a FIFO.
    const CleanupPlace file = plistURL(domain);
    if (!file.ok() || !RegularFile::isRegular(file.path))
        return false;
    return !QSettings(file.path, QSettings::IniFormat).allKeys().isEmpty();
}

CleanupPlace DefaultPreferenceDomainClient::plistURL(const QString& domain)
{
    return CleanupPlaces::configDir().child(domain + QStringLiteral(".conf"));
}

void DefaultPreferenceDomainClient::removeDomain(const QString& domain)
{
    const CleanupPlace file = plistURL(domain);
    if (!file.ok() || !RegularFile::isRegular(file.path))
        return;
    QSettings settings(file.path, QSettings::IniFormat);
    settings.clear();
}

void DefaultPreferenceDomainClient::synchronize(const QString& domain)
{
    const CleanupPlace file = plistURL(domain);
    if (file.ok() && RegularFile::isRegular(file.path))
        QSettings(file.path, QSettings::IniFormat).sync();
}

LegacyPreferenceDomainsSweep::LegacyPreferenceDomainsSweep(std::shared_ptr<PreferenceDomainClient> client)
    : m_client(std::move(client))
{
}

QCoro::Task<QList<PendingReconcileAction>> LegacyPreferenceDomainsSweep::detect()
{
    QList<PendingReconcileAction> found;
    const auto client = m_client;
    for (const QString& domain : LegacyArtifacts::preferenceDomains()) {
        const CleanupPlace file = client->plistURL(domain);
        const bool residual = file.ok() && SafeRemove::exists(file.path);
        if (!client->domainExists(domain) && !residual)
            continue;
        found << PendingReconcileAction(QStringLiteral("Legacy preference domain: ") + domain,
                                        [client, domain]() { return done(remove(*client, domain)); });
    }
    co_return found;
}

Status LegacyPreferenceDomainsSweep::remove(PreferenceDomainClient& client, const QString& domain)
{
    client.removeDomain(domain);
    client.synchronize(domain);
    const CleanupPlace file = client.plistURL(domain);
    if (!file.ok())
        return Status::failed(QStringLiteral("domain cleared but its file cannot be located: ") + file.error);
    const QString name = QFileInfo(file.path).fileName();
    if (SafeRemove::exists(file.path)) {
        const QString error = SafeRemove::removeItem(file.path);
        if (!error.isEmpty())
            return Status::failed(QStringLiteral("domain cleared but ") + name + QStringLiteral(" remains: ") + error);
        client.synchronize(domain);
    }
    if (SafeRemove::exists(file.path))
        return Status::failed(name + QStringLiteral(" was rewritten after removal"));
    return Status::removed();
}

// --- files and folders ----------------------------------------------------------------------

LegacyLibraryArtifactsSweep::LegacyLibraryArtifactsSweep(QList<CleanupPlace> places)
    : m_places(std::move(places))
{
}

QCoro::Task<QList<PendingReconcileAction>> LegacyLibraryArtifactsSweep::detect()
{
    QList<PendingReconcileAction> found;
    for (const auto& place : m_places)
        if (place.ok() && SafeRemove::exists(place.path))
            found << removalAction(QStringLiteral("Legacy Library artifact: ") + place.path, place.path);
    co_return found;
}

LegacyMonitorCertsDirSweep::LegacyMonitorCertsDirSweep(const CleanupPlace& homeDirectory)
    : m_directory(homeDirectory.child(QStringLiteral(".sl-monitor-certs")))
{
}

QCoro::Task<QList<PendingReconcileAction>> LegacyMonitorCertsDirSweep::detect()
{
    QList<PendingReconcileAction> found;
    if (m_directory.ok() && SafeRemove::exists(m_directory.path))
        found << removalAction(QStringLiteral("Legacy CA directory: ") + m_directory.path, m_directory.path);
    co_return found;
}

// --- secrets --------------------------------------------------------------------------------

bool DefaultClaudeSessionKeyStore::hasClaudeSessionKey()
{
    return KeychainService::shared().exists(KeychainService::Key::claudeSessionKey);
}

void DefaultClaudeSessionKeyStore::saveClaudeSessionKey(const QString& key)
{
    KeychainService::shared().save(key, KeychainService::Key::claudeSessionKey);
}

LegacyClaudeSessionKeySweep::LegacyClaudeSessionKeySweep(const CleanupPlace& homeDirectory,
                                                         std::shared_ptr<ClaudeSessionKeyStore> keychain)
    : m_file(homeDirectory.child(QStringLiteral(".claude-session-key")))
    , m_keychain(std::move(keychain))
{
}

QCoro::Task<QList<PendingReconcileAction>> LegacyClaudeSessionKeySweep::detect()
{
    QList<PendingReconcileAction> found;
    if (!m_file.ok() || !SafeRemove::exists(m_file.path))
        co_return found;
    const QString path = m_file.path;
    const auto deleteFile = [path]() {
        if (!SafeRemove::exists(path))
            return Status::failed(QStringLiteral("The file ") + path + QStringLiteral(" doesn't exist."));
        const QString error = SafeRemove::removeItem(path);
        return error.isEmpty() ? Status::removed() : Status::failed(error);
    };
    if (m_keychain->hasClaudeSessionKey()) {
        found << PendingReconcileAction(QStringLiteral("Legacy plaintext session key: ") + path
                                            + QStringLiteral(" (already in keychain)"),
                                        [deleteFile]() { return done(deleteFile()); });
        co_return found;
    }
    const auto keychain = m_keychain;
    found << PendingReconcileAction(
        QStringLiteral("Legacy plaintext session key: ") + path + QStringLiteral(" (migrated to keychain first)"),
        [path, keychain, deleteFile]() {
            // Not through a link: a link planted in its place is never read into the keychain.
            QByteArray bytes;
            const bool read = SafeRemove::readNoFollow(path, &bytes);
            QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
            const QString text = decoder.decode(bytes);
            if (!read || decoder.hasError())
                return done(Status::skipped(QStringLiteral("could not read file to migrate \u2014 preserving it")));
            const QString key = text.trimmed();
            if (!key.isEmpty()) {
                try {
                    keychain->saveClaudeSessionKey(key);
                } catch (const std::exception& e) {
                    return done(Status::skipped(QStringLiteral("could not migrate to keychain: ") + errorText(e)));
                }
            }
            return done(deleteFile());
        });
    co_return found;
}

bool DefaultLegacyKeychainItemStore::itemExists(const QString& service, const QString& account)
{
    return GenericPasswordKeychain::lookup(KeychainQuery{service, account, std::nullopt}) == 0;
}

void DefaultLegacyKeychainItemStore::deleteItem(const QString& service, const QString& account)
{
    const auto status = GenericPasswordKeychain::remove(KeychainQuery{service, account, std::nullopt});
    if (status != 0 && status != KeychainStatus::itemNotFound)
        throw KeychainError::deleteFailed(status);
}

LegacyIngestKeySweep::LegacyIngestKeySweep(std::shared_ptr<LegacyKeychainItemStore> store)
    : m_store(std::move(store))
{
}

QCoro::Task<QList<PendingReconcileAction>> LegacyIngestKeySweep::detect()
{
    QList<PendingReconcileAction> found;
    const QString svc = QString::fromLatin1(service);
    const QString acc = QString::fromLatin1(account);
    if (!m_store->itemExists(svc, acc))
        co_return found;
    const auto store = m_store;
    found << PendingReconcileAction(QStringLiteral("Legacy keychain item: ") + svc, [store, svc, acc]() {
        try {
            store->deleteItem(svc, acc);
            return done(Status::removed());
        } catch (const std::exception& e) {
            return done(Status::failed(errorText(e)));
        }
    });
    co_return found;
}

// --- proxy environment ----------------------------------------------------------------------

DefaultLaunchctlEnvClient::DefaultLaunchctlEnvClient(QString systemctl)
    : m_systemctl(systemctl.isEmpty() ? AppPaths::systemctlPath() : std::move(systemctl))
{
}

std::optional<QString> DefaultLaunchctlEnvClient::value(const QString& key)
{
    try {
        const auto result = ProcessRunner::runWithTimeout(
            m_systemctl, {QStringLiteral("--user"), QStringLiteral("show-environment")}, 10);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder.decode(result.stdout);
        if (decoder.hasError())
            return std::nullopt;
        const QString prefix = key + u'=';
        for (const QString& line : text.split(u'\n')) {
            if (line.startsWith(prefix)) {
                const QString v = line.mid(prefix.size()).trimmed();
                return v.isEmpty() ? std::nullopt : std::optional<QString>(v);
            }
        }
    } catch (const ProcessRunError&) {
    }
    return std::nullopt;
}

void DefaultLaunchctlEnvClient::unsetValue(const QString& key)
{
    try {
        ProcessRunner::runWithTimeout(m_systemctl, {QStringLiteral("--user"), QStringLiteral("unset-environment"), key}, 10);
    } catch (const ProcessRunError&) {
    }
}

LegacyProxyEnvSweep::LegacyProxyEnvSweep(std::shared_ptr<LaunchctlEnvClient> client)
    : m_client(std::move(client))
{
}

QString LegacyProxyEnvSweep::staleValue() { return QStringLiteral("http://127.0.0.1:9090"); }

QCoro::Task<QList<PendingReconcileAction>> LegacyProxyEnvSweep::detect()
{
    QList<PendingReconcileAction> found;
    const auto client = m_client;
    QStringList stale;
    for (const QString& key : LegacyArtifacts::proxyEnvironmentKeys())
        if (client->value(key) == staleValue())
            stale << key;
    for (const QString& key : stale) {
        const QString now = client->value(key).value_or(QString());
        found << PendingReconcileAction(
            QStringLiteral("Unset ") + key + QStringLiteral(" (was ") + now + u')',
            [client, key]() { return client->value(key) == staleValue(); }, {},
            [client, key]() {
                client->unsetValue(key);
                // The tool's status says little; what counts is whether the value went.
                if (client->value(key) == staleValue())
                    return done(Status::failed(key + QStringLiteral(" is still set after unsetting it")));
                return done(Status::removed());
            });
    }
    co_return found;
}

// --- certificates ---------------------------------------------------------------------------

std::optional<QString> DefaultLegacyCertificateClient::onDiskCertSHA1(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    return CertificateService::sha1(path);
}

QStringList DefaultLegacyCertificateClient::systemKeychainSHA1s(const QString& commonName)
{
    return CertificateService::shared().systemKeychainSHA1s(commonName);
}

bool DefaultLegacyCertificateClient::loginKeychainContains(const QString& label)
{
    return CertificateService::shared().loginKeychainContainsCertificate(label);
}

bool DefaultLegacyCertificateClient::systemKeychainContains(const QString& commonName)
{
    // Only what this user registered there is ours to remove: a certificate of the same name
    // that another user or another program put in the store stays, unmentioned.
    return CertificateService::shared().systemStoreHoldsOwnCopy(commonName);
}

void DefaultLegacyCertificateClient::removeFromLoginKeychain(const QString& label)
{
    CertificateService::shared().removeCertificatesFromLoginKeychain(label);
}

void DefaultLegacyCertificateClient::removeSystemKeychainCerts(const QString& commonName)
{
    CertificateService::shared().removeSystemKeychainCerts(commonName);
}

void DefaultLegacyCertificateClient::removeSystemKeychainCert(const QString& sha1)
{
    CertificateService::shared().removeSystemKeychainCert(sha1);
}

LegacyCACertificatesSweep::LegacyCACertificatesSweep(std::shared_ptr<LegacyCertificateClient> client, QString mitmproxyCertPath)
    : m_client(std::move(client))
    , m_mitmproxyCertPath(std::move(mitmproxyCertPath))
{
}

QCoro::Task<QList<PendingReconcileAction>> LegacyCACertificatesSweep::detect()
{
    const auto client = m_client;
    // stillThere: asked after a removal that reported no error; the certificate must be gone.
    const auto attempt = [](const QString& description, bool adminDenialSkips, std::function<void()> body,
                            std::function<bool()> stillThere = {}) {
        return PendingReconcileAction(description, [adminDenialSkips, body, stillThere]() {
            try {
                body();
            } catch (const std::exception& e) {
                if (adminDenialSkips)
                    return done(Status::skipped(QStringLiteral("requires admin privileges: ") + errorText(e)));
                return done(Status::failed(errorText(e)));
            }
            if (stillThere && stillThere())
                return done(Status::failed(QStringLiteral("the certificate is still in the system store after its removal")));
            return done(Status::removed());
        });
    };
    const QString monitorCA = QStringLiteral("Spendlark Monitor CA");
    QList<PendingReconcileAction> found;
    if (client->loginKeychainContains(monitorCA))
        found << attempt(QStringLiteral("Legacy CA (login keychain): ") + monitorCA, false,
                         [client, monitorCA] { client->removeFromLoginKeychain(monitorCA); });
    if (client->systemKeychainContains(monitorCA))
        found << attempt(QStringLiteral("Legacy CA (System keychain): ") + monitorCA, true,
                         [client, monitorCA] { client->removeSystemKeychainCerts(monitorCA); },
                         [client, monitorCA] { return client->systemKeychainContains(monitorCA); });
    if (const auto onDisk = client->onDiskCertSHA1(m_mitmproxyCertPath)) {
        for (const QString& sha1 : client->systemKeychainSHA1s(QStringLiteral("mitmproxy"))) {
            if (sha1 != *onDisk)
                continue;
            found << attempt(QStringLiteral("Legacy mitmproxy CA (System keychain) SHA-1=") + sha1, true,
                             [client, sha1] { client->removeSystemKeychainCert(sha1); },
                             [client, sha1] { return client->systemKeychainSHA1s(QStringLiteral("mitmproxy")).contains(sha1); });
        }
    }
    co_return found;
}

// --- transparent-proxy configurations -------------------------------------------------------

namespace {

class FileProxyConfigHandle final : public LegacyProxyConfigHandle
{
public:
    FileProxyConfigHandle(QString appDir, ProxyConfigurationRef configuration)
        : m_appDir(std::move(appDir)), m_configuration(std::move(configuration))
    {
    }
    QString providerBundleIdentifier() const override
    {
        return m_configuration->providerBundleIdentifier.value_or(QStringLiteral("com.spendlark.Spendlark.network-extension"));
    }
    QCoro::Task<void> remove() override
    {
        ProxyConfigurationFiles(QString(), m_appDir).remove(*m_configuration);
        co_return;
    }

private:
    QString m_appDir;
    ProxyConfigurationRef m_configuration;
};

} // namespace

DefaultLegacyProxyConfigClient::DefaultLegacyProxyConfigClient(QString appDir)
    : m_appDir(std::move(appDir))
{
}

QCoro::Task<QList<std::shared_ptr<LegacyProxyConfigHandle>>> DefaultLegacyProxyConfigClient::matchingLegacyConfigs()
{
    QList<std::shared_ptr<LegacyProxyConfigHandle>> found;
    QString dir = m_appDir;
    if (dir.isEmpty()) {
        const CleanupPlace place = CleanupPlaces::configDir().child(QStringLiteral("proxy.d"));
        if (!place.ok())
            co_return found;
        dir = place.path;
    }
    QList<ProxyConfigurationRef> all;
    try {
        // Only the application's own folder: the administrator's configurations are not ours.
        all = ProxyConfigurationFiles(QString(), dir).loadAll();
    } catch (const std::exception&) {
        co_return found;
    }
    for (const auto& c : all)
        if (!c->managed
            && LegacyNetworkExtensionConfigSweep::isLegacyConfig(c->providerBundleIdentifier, c->serverAddress,
                                                                 c->localizedDescription))
            found << std::make_shared<FileProxyConfigHandle>(dir, c);
    co_return found;
}

LegacyNetworkExtensionConfigSweep::LegacyNetworkExtensionConfigSweep(std::shared_ptr<LegacyProxyConfigClient> client)
    : m_client(std::move(client))
{
}

bool LegacyNetworkExtensionConfigSweep::isLegacyConfig(const std::optional<QString>& provider,
                                                        const std::optional<QString>& server,
                                                        const std::optional<QString>& description)
{
    return provider && server && description
        && *provider == QStringLiteral("com.spendlark.Spendlark.network-extension")
        && *server == QStringLiteral("127.0.0.1")
        && (*description == QStringLiteral("Spendlark AI Monitor")
            || *description == QStringLiteral("Unmanaged Spendlark AI Monitor"));
}

QCoro::Task<QList<PendingReconcileAction>> LegacyNetworkExtensionConfigSweep::detect()
{
    QList<PendingReconcileAction> found;
    const auto handles = co_await m_client->matchingLegacyConfigs();
    for (const auto& handle : handles) {
        found << PendingReconcileAction(
            QStringLiteral("Legacy transparent-proxy config (provider ") + handle->providerBundleIdentifier() + u')',
            [handle]() -> QCoro::Task<Status> {
                try {
                    co_await handle->remove();
                } catch (const std::exception& e) {
                    co_return Status::failed(errorText(e));
                }
                co_return Status::removed();
            });
    }
    co_return found;
}
