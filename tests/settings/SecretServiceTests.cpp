#include "InMemoryPreferenceStore.h"
#include "KeychainService.h"
#include "SecretService.h"

#include "settings/FakeMonitor.h"
#include "settings/FakeSecretStores.h"
#include "settings/LogCapture.h"

#include <gtest/gtest.h>

#include <QProcess>

TEST(SecretService, ForcedIngestKeyIsTrimmedStoredOnceAndRestartsTheMonitorOnce)
{
    InMemoryPreferenceStore defaults;
    InMemorySecretStore store;
    FakeMonitor monitor;
    LogCapture log;
    defaults.setForced(QStringLiteral("SpendlarkIngestApiKey"), QStringLiteral(" sk-ingest-123\n"));

    SecretService::ingestManagedKeyIfNeeded(defaults, store, monitor);
    EXPECT_EQ(store.read(QStringLiteral("ingest-api-key")), QStringLiteral("sk-ingest-123"));
    EXPECT_EQ(monitor.ingestKeyChanges, 1);
    EXPECT_TRUE(log.contains(QStringLiteral("SecretService: Ingested managed ingest key into SecretStore")));
    EXPECT_FALSE(log.anyContains(QStringLiteral("sk-ingest-123")));

    // A second launch with the same forced value writes nothing and restarts nothing.
    SecretService::ingestManagedKeyIfNeeded(defaults, store, monitor);
    EXPECT_EQ(monitor.ingestKeyChanges, 1);
}

TEST(SecretService, OnlyForcedNonBlankValuesCount)
{
    InMemoryPreferenceStore defaults;
    defaults.set(QStringLiteral("SpendlarkIngestApiKey"), QStringLiteral("user-typed"));
    EXPECT_FALSE(SecretService::managedIngestKey(defaults).has_value());

    defaults.setForced(QStringLiteral("SpendlarkGatewayRewriteSecret_blank"), QStringLiteral(" \n\t"));
    defaults.setForced(QStringLiteral("SpendlarkGatewayRewriteSecret_number"), 42);
    defaults.setForced(QStringLiteral("SpendlarkGatewayRewriteSecret_ok"), QStringLiteral("\tv "));
    EXPECT_FALSE(SecretService::managedGatewayRewriteSecret(QStringLiteral("blank"), defaults).has_value());
    EXPECT_FALSE(SecretService::managedGatewayRewriteSecret(QStringLiteral("number"), defaults).has_value());
    EXPECT_EQ(SecretService::managedGatewayRewriteSecret(QStringLiteral("ok"), defaults), QStringLiteral("v"));

    InMemorySecretStore store;
    EXPECT_FALSE(SecretService::ingestManagedKey(std::nullopt, store));
    EXPECT_FALSE(SecretService::ingestManagedKey(QStringLiteral("  "), store));
    EXPECT_TRUE(store.contents().isEmpty());
}

TEST(SecretService, ReconcileOnlyAddsAndChangesListedNames)
{
    InMemoryPreferenceStore defaults;
    InMemorySecretStore store;
    FakeMonitor monitor;
    monitor.rewriteSecretNames = {QStringLiteral("alpha"), QStringLiteral("beta")};
    store.write(QStringLiteral("gateway-rewrite-secret.unlisted"), QStringLiteral("u"));
    store.write(QStringLiteral("gateway-rewrite-secret.beta"), QStringLiteral("user-entered"));
    defaults.setForced(QStringLiteral("SpendlarkGatewayRewriteSecret_alpha"), QStringLiteral("A1"));
    defaults.setForced(QStringLiteral("SpendlarkGatewayRewriteSecret_unlisted"), QStringLiteral("ignored"));

    SecretService::ingestManagedGatewayRewriteSecretsIfNeeded(defaults, store, monitor);
    EXPECT_EQ(store.read(QStringLiteral("gateway-rewrite-secret.alpha")), QStringLiteral("A1"));
    EXPECT_EQ(store.read(QStringLiteral("gateway-rewrite-secret.beta")), QStringLiteral("user-entered"));
    EXPECT_EQ(store.read(QStringLiteral("gateway-rewrite-secret.unlisted")), QStringLiteral("u"));
    EXPECT_EQ(monitor.restarts.size(), 0);
    EXPECT_EQ(monitor.ingestKeyChanges, 0);

    // Management withdraws the value: what was stored stays.
    defaults.removeForced(QStringLiteral("SpendlarkGatewayRewriteSecret_alpha"));
    SecretService::ingestManagedGatewayRewriteSecretsIfNeeded(defaults, store, monitor);
    EXPECT_EQ(store.read(QStringLiteral("gateway-rewrite-secret.alpha")), QStringLiteral("A1"));
}

TEST(SecretService, FailedWritesAreLoggedAndReportNothingWritten)
{
    ScriptedSecretStore store;
    store.readFailures.insert(QString(), SecretStoreError::accessDenied(-25308));
    store.writeFailures.insert(QString(), SecretStoreError::storeUnavailable(-25291));
    LogCapture log;
    EXPECT_FALSE(SecretService::ingestManagedKey(QStringLiteral("k"), store));
    EXPECT_FALSE(SecretService::ingestManagedGatewayRewriteSecret(QStringLiteral("r"), QStringLiteral("v"), store));
    ASSERT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.lines()[0].message, QStringLiteral("SecretService: Failed to ingest managed ingest key"));
    EXPECT_EQ(log.lines()[0].error, QStringLiteral("Secret store unavailable (status: -25291)"));
    EXPECT_EQ(log.lines()[1].message, QStringLiteral("SecretService: Failed to ingest managed gateway_rewrite secret 'r'"));
    // an unreadable current value counted as different, so a write was tried
    EXPECT_EQ(store.writes, 2);
}

TEST(SecretService, SharedStoreWritesWhereOtherSecretServiceClientsFindIt)
{
    InMemoryPreferenceStore defaults;
    FakeMonitor monitor;
    const QString key = QStringLiteral("sl-ingest-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    defaults.setForced(QStringLiteral("SpendlarkIngestApiKey"), key);
    SecretService::ingestManagedKeyIfNeeded(defaults, SecretService::store(), monitor);

    QProcess p;
    p.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("service"), QStringLiteral("com.spendlark.secrets"),
                                             QStringLiteral("account"), QStringLiteral("ingest-api-key")});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), key);
    EXPECT_EQ(monitor.ingestKeyChanges, 1);
    SecretService::store().remove(QStringLiteral("ingest-api-key"));
}

TEST(KeychainService, LegacyItemsSaveUpdateAndDelete)
{
    using Key = KeychainService::Key;
    auto& legacy = KeychainService::shared();
    LogCapture log;
    legacy.remove(Key::apiSessionKey);
    log.clear();

    EXPECT_FALSE(legacy.exists(Key::apiSessionKey));
    legacy.save(QStringLiteral("sk-ant-old"), Key::apiSessionKey);
    legacy.save(QStringLiteral("sk-ant-new"), Key::apiSessionKey);
    EXPECT_TRUE(legacy.exists(Key::apiSessionKey));
    EXPECT_FALSE(legacy.exists(Key::claudeSessionKey));
    EXPECT_EQ(legacy.load(Key::apiSessionKey), QStringLiteral("sk-ant-new"));

    QProcess p;
    p.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("service"), QStringLiteral("com.burnwatch.api-session-key"),
                                             QStringLiteral("account"), QStringLiteral("session-key")});
    ASSERT_TRUE(p.waitForFinished(20000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()), QStringLiteral("sk-ant-new"));

    legacy.remove(Key::apiSessionKey);
    legacy.remove(Key::apiSessionKey);
    EXPECT_EQ(log.messages(), (QStringList{QStringLiteral("Keychain: Added com.burnwatch.api-session-key"),
                                           QStringLiteral("Keychain: Updated com.burnwatch.api-session-key"),
                                           QStringLiteral("Keychain: Deleted com.burnwatch.api-session-key"),
                                           QStringLiteral("Keychain: Item not found for deletion com.burnwatch.api-session-key")}));
    EXPECT_EQ(KeychainError::saveFailed(-25308).description(), QStringLiteral("Failed to save to Keychain (status: -25308)"));
    EXPECT_EQ(KeychainError::invalidData().description(), QStringLiteral("Invalid data format for Keychain storage"));
}

