#pragma once

#include "APIUsage.h"
#include "ClaudeUsage.h"
#include "IdentitySchema.h"
#include "MenuBarIconConfiguration.h"
#include "NotificationSettings.h"
#include "OpenAIUsage.h"
#include "SecretStore.h"

#include <QDateTime>
#include <QMap>
#include <QString>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <optional>

// One tracked account: its credentials per provider, the usage last fetched with them, its
// own display and notification settings and the identity that attributes its traffic.
struct Profile {
    QUuid id = QUuid::createUuid();
    QString name;
    std::optional<QString> claudeSessionKey;     // secret
    std::optional<QString> organizationId;
    std::optional<QString> apiSessionKey;        // secret
    std::optional<QString> apiOrganizationId;
    std::optional<QDateTime> apiSessionKeyExpiry;
    std::optional<QString> cliCredentialsJSON;   // secret
    std::optional<QString> openAITokenSetJSON;   // secret
    std::optional<QString> chatGPTAccountId;
    std::optional<QString> chatGPTPlanType;
    std::optional<QString> chatGPTEmail;
    bool hasCliAccount = false;
    std::optional<QDateTime> cliAccountSyncedAt;
    std::optional<ClaudeUsage> claudeUsage;
    std::optional<APIUsage> apiUsage;
    std::optional<OpenAIUsage> openAIUsage;
    MenuBarIconConfiguration iconConfig;
    double refreshInterval = 30;
    bool autoStartSessionEnabled = false;
    bool checkOverageLimitEnabled = true;
    NotificationSettings notificationSettings;
    bool isSelectedForDisplay = true;
    std::optional<QString> userName;
    std::optional<QString> department;
    std::optional<IdentitySchemaValues> identityValues;
    std::optional<QMap<QString, QString>> staticContext;
    QDateTime createdAt;
    QDateTime lastUsedAt;

    Profile() = default;
    // A new profile: fresh id, created and last used now.
    explicit Profile(QString name, QDateTime now = QDateTime::currentDateTimeUtc());

    bool hasClaudeAI() const { return claudeSessionKey && organizationId; }
    bool hasAPIConsole() const { return apiSessionKey && apiOrganizationId; }
    bool hasChatGPT() const { return openAITokenSetJSON.has_value(); }
    bool hasAnyCredentials() const { return hasClaudeAI() || hasAPIConsole() || cliCredentialsJSON || hasChatGPT(); }
    bool hasValidCLIOAuth(const QDateTime& now = QDateTime::currentDateTimeUtc()) const;
    bool hasUsageCredentials(const QDateTime& now = QDateTime::currentDateTimeUtc()) const
    {
        return hasClaudeAI() || hasAPIConsole() || hasValidCLIOAuth(now);
    }
    // The identity attributes as one flat map (answers first, then the profile's own fields).
    QMap<QString, QString> flatIdentityAttributes() const;

    bool operator==(const Profile&) const = default;
};

// The credential subset of a profile, passed between the credential pages and the store.
struct ProfileCredentials {
    std::optional<QString> claudeSessionKey;
    std::optional<QString> organizationId;
    std::optional<QString> apiSessionKey;
    std::optional<QString> apiOrganizationId;
    std::optional<QDateTime> apiSessionKeyExpiry;
    std::optional<QString> cliCredentialsJSON;
    std::optional<QString> openAITokenSetJSON;

    bool hasClaudeAI() const { return claudeSessionKey && organizationId; }
};

// What a credential save or removal did (ProfileStore::saveProfileCredentials,
// ProfileManager::saveCredentials and the remove…Credentials operations).
//
// The secrets are written to the keyring first, all or none; only then does the profile list
// change. When a secret cannot reach the keyring (a locked keyring, no keyring service),
// `error` holds the keyring's failure, the secrets already written in that call are put back,
// and the profile is exactly as it was: no organisation id is stored without its key, and a
// removed key is not reported gone while the keyring still holds it. The pages show
// error->description() (for example "Access denied (status: -25308)") and keep what the
// person entered, so they can try again once the keyring is unlocked.
struct [[nodiscard]] CredentialWriteResult {
    std::optional<SecretStoreError> error;

    bool succeeded() const { return !error.has_value(); }
    explicit operator bool() const { return succeeded(); }
};

// The Claude Code credential document's expiry test: true only when "claudeAiOauth"
// "expiresAt" (milliseconds above 10^12, else seconds since 1970) lies before now.
// Anything unreadable counts as not expired.
bool isCliTokenExpired(const QString& credentialsJSON, const QDateTime& now = QDateTime::currentDateTimeUtc());
// The document's "claudeAiOauth" object, or none when the text is no JSON object holding one.
std::optional<nlohmann::json> cliOAuthObject(const QString& credentialsJSON);
// Its "expiresAt" in seconds since 1970 (milliseconds above 10^12 converted), or none.
std::optional<double> cliTokenExpirySeconds(const QString& credentialsJSON);

// The JSON object of a profile; absent optional fields are left out, never written as null.
void to_json(nlohmann::ordered_json& j, const Profile& profile);
void to_json(nlohmann::json& j, const Profile& profile);
// Throws nlohmann::json::exception naming the offending key.
void from_json(const nlohmann::json& j, Profile& profile);
