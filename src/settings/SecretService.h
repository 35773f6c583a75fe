#pragma once

#include "SecretStore.h"

#include <QStringList>

#include <optional>

class PreferenceStore;
class MonitorControl;

// The application's one secret store, and the copying of centrally forced secrets into it.
class SecretService
{
public:
    static constexpr const char* storeServiceName = "com.spendlark.secrets";
    static constexpr const char* managedIngestKeyPreference = "SpendlarkIngestApiKey";
    static constexpr const char* managedRewriteSecretPrefix = "SpendlarkGatewayRewriteSecret_";

    // The keyring-backed store every secret of the application lives in.
    static SecretStore& store();
    // Unlocks the keyring behind store(), showing the keyring's own prompt when it is locked.
    // Blocks until the person answers: run it off the main thread (the launch does so before
    // the profiles are loaded). On the main thread the store never prompts and a locked
    // keyring reads as access denied.
    static bool unlockStore();

    static std::optional<QString> managedIngestKey(const PreferenceStore& defaults);
    static std::optional<QString> managedGatewayRewriteSecret(const QString& name, const PreferenceStore& defaults);

    // True when the store was written.
    static bool ingestManagedKey(const std::optional<QString>& value, SecretStore& to);
    static bool ingestManagedGatewayRewriteSecret(const QString& name, const std::optional<QString>& value, SecretStore& to);
    static void reconcileManagedGatewayRewriteSecrets(const QStringList& names, const PreferenceStore& defaults, SecretStore& to);

    // The launch steps, in this order, before the profiles are loaded.
    static void ingestManagedKeyIfNeeded(const PreferenceStore& defaults);
    static void ingestManagedGatewayRewriteSecretsIfNeeded(const PreferenceStore& defaults);
    static void ingestManagedKeyIfNeeded(const PreferenceStore& defaults, SecretStore& to, MonitorControl& monitor);
    static void ingestManagedGatewayRewriteSecretsIfNeeded(const PreferenceStore& defaults, SecretStore& to, MonitorControl& monitor);

private:
    static bool ingest(const QString& secretName, const std::optional<QString>& value, SecretStore& to,
                       const QString& failureMessage, const QString& successMessage);
};
