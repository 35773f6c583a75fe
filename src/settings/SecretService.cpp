#include "SecretService.h"

#include "KeychainSecretStore.h"
#include "MonitorControl.h"
#include "PreferenceReads.h"
#include "SettingsLog.h"

namespace {

std::optional<QString> forcedTrimmed(const PreferenceStore& defaults, const QString& key)
{
    // Only a value that management forces counts; one the person stored is ignored.
    const QVariant value = PreferenceReads::forced(defaults, key);
    if (value.typeId() != QMetaType::QString)
        return std::nullopt;
    const QString trimmed = value.toString().trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    return trimmed;
}

} // namespace

SecretStore& SecretService::store()
{
    static KeychainSecretStore s(QString::fromLatin1(storeServiceName));
    return s;
}

bool SecretService::unlockStore()
{
    return static_cast<KeychainSecretStore&>(store()).unlock();
}

std::optional<QString> SecretService::managedIngestKey(const PreferenceStore& defaults)
{
    return forcedTrimmed(defaults, QString::fromLatin1(managedIngestKeyPreference));
}

std::optional<QString> SecretService::managedGatewayRewriteSecret(const QString& name, const PreferenceStore& defaults)
{
    return forcedTrimmed(defaults, QString::fromLatin1(managedRewriteSecretPrefix) + name);
}

bool SecretService::ingest(const QString& secretName, const std::optional<QString>& value, SecretStore& to,
                           const QString& failureMessage, const QString& successMessage)
{
    if (!value)
        return false;
    const QString trimmed = value->trimmed();
    if (trimmed.isEmpty())
        return false;
    try {
        if (to.read(secretName) == trimmed)
            return false;
    } catch (const SecretStoreError&) {
        // Unreadable counts as different.
    }
    try {
        to.write(secretName, trimmed);
    } catch (const SecretStoreError& e) {
        SettingsLog::logError(failureMessage, e);
        return false;
    }
    SettingsLog::log(successMessage);
    return true;
}

bool SecretService::ingestManagedKey(const std::optional<QString>& value, SecretStore& to)
{
    return ingest(SecretIdentifier::ingestApiKey(), value, to,
                  QStringLiteral("SecretService: Failed to ingest managed ingest key"),
                  QStringLiteral("SecretService: Ingested managed ingest key into SecretStore"));
}

bool SecretService::ingestManagedGatewayRewriteSecret(const QString& name, const std::optional<QString>& value, SecretStore& to)
{
    return ingest(SecretIdentifier::gatewayRewriteSecret(name), value, to,
                  QStringLiteral("SecretService: Failed to ingest managed gateway_rewrite secret '") + name + QStringLiteral("'"),
                  QStringLiteral("SecretService: Ingested managed gateway_rewrite secret '") + name + QStringLiteral("' into SecretStore"));
}

void SecretService::reconcileManagedGatewayRewriteSecrets(const QStringList& names, const PreferenceStore& defaults, SecretStore& to)
{
    for (const QString& name : names)
        ingestManagedGatewayRewriteSecret(name, managedGatewayRewriteSecret(name, defaults), to);
}

void SecretService::ingestManagedKeyIfNeeded(const PreferenceStore& defaults)
{
    ingestManagedKeyIfNeeded(defaults, store(), MonitorControl::shared());
}

void SecretService::ingestManagedGatewayRewriteSecretsIfNeeded(const PreferenceStore& defaults)
{
    ingestManagedGatewayRewriteSecretsIfNeeded(defaults, store(), MonitorControl::shared());
}

void SecretService::ingestManagedKeyIfNeeded(const PreferenceStore& defaults, SecretStore& to, MonitorControl& monitor)
{
    if (ingestManagedKey(managedIngestKey(defaults), to))
        monitor.applyIngestKeyChange();
}

void SecretService::ingestManagedGatewayRewriteSecretsIfNeeded(const PreferenceStore& defaults, SecretStore& to, MonitorControl& monitor)
{
    reconcileManagedGatewayRewriteSecrets(monitor.effectiveGatewayRewriteSecretNames(), defaults, to);
}
