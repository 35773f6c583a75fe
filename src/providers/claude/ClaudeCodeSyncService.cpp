#include "ClaudeCodeSyncService.h"

#include "AppPaths.h"
#include "AtomicFile.h"
#include "ClaudeLog.h"
#include "Clock.h"
#include "Constants.h"
#include "JsonSupport.h"
#include "Profile.h"
#include "ProfileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char* const kCredentialFiles[] = {".credentials.json", "credentials.json"};

bool isJSONObject(const QString& text)
{
    const auto doc = Json::parse(text.toUtf8());
    return doc && doc->is_object();
}

} // namespace

ClaudeCodeError::ClaudeCodeError(Kind kind, int status, QString where)
    : m_kind(kind)
    , m_status(status)
    , m_where(std::move(where))
    , m_what(errorDescription().toStdString())
{
}

QString ClaudeCodeError::errorDescription() const
{
    switch (m_kind) {
    case Kind::keychainWriteFailed:
        //% "Failed to write credentials to %1 (status: %2)."
        return qtTrId("cli.error.write_failed").arg(m_where).arg(m_status);
    case Kind::noCredentialsFound:
        //% "No Claude Code credentials found in %1. Please log in to Claude Code first."
        return qtTrId("cli.error.no_credentials").arg(m_where);
    case Kind::invalidJSON:
        //% "Claude Code credentials are corrupted or invalid."
        return qtTrId("cli.error.invalid_json");
    case Kind::noProfileCredentials:
        //% "This profile has no synced CLI account."
        return qtTrId("cli.error.no_profile_credentials");
    }
    return {};
}

ClaudeCodeSyncService& ClaudeCodeSyncService::shared()
{
    static ClaudeCodeSyncService* service = new ClaudeCodeSyncService();
    return *service;
}

ClaudeCodeSyncService::ClaudeCodeSyncService() : ClaudeCodeSyncService(Collaborators{}) {}
ClaudeCodeSyncService::ClaudeCodeSyncService(Collaborators collaborators) : m_c(std::move(collaborators)) {}

void ClaudeCodeSyncService::save(const QUuid& profileId, const ProfileCredentials& credentials)
{
    if (const CredentialWriteResult result = store().saveProfileCredentials(profileId, credentials); !result)
        throw *result.error;
}

ProfileStore& ClaudeCodeSyncService::store() const { return m_c.store ? *m_c.store : ProfileStore::shared(); }
QString ClaudeCodeSyncService::claudeDirectory() const
{
    return m_c.claudeDirectory ? m_c.claudeDirectory() : Constants::ClaudePaths::claudeDirectory();
}
QString ClaudeCodeSyncService::credentialsFilePath() const { return claudeDirectory() + QStringLiteral("/.credentials.json"); }

std::optional<QString> ClaudeCodeSyncService::readSystemCredentials()
{
    const QDir folder(claudeDirectory());
    for (const char* name : kCredentialFiles) {
        const QString fileName = QString::fromLatin1(name);
        QFile file(folder.filePath(fileName));
        if (!file.exists())
            continue;
        std::optional<QString> text;
        if (file.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = file.readAll();
            if (QUtf8StringView(bytes).isValidUtf8())
                text = QString::fromUtf8(bytes).trimmed();
        }
        if (!text || text->isEmpty()) {
            ClaudeLog::log(QStringLiteral("credentials file exists but could not be read: ") + fileName);
            continue;
        }
        if (!isJSONObject(*text)) {
            ClaudeLog::log(QStringLiteral("credentials file contains invalid JSON: ") + fileName);
            continue;
        }
        ClaudeLog::log(QStringLiteral("Read credentials from ") + fileName);
        return text;
    }
    return std::nullopt;
}

void ClaudeCodeSyncService::writeSystemCredentials(const QString& document)
{
    const QString path = credentialsFilePath();
    ClaudeLog::log(QStringLiteral("Writing credentials to ") + path);
    const QString folder = claudeDirectory();
    if (!QFileInfo::exists(folder) && !AppPaths::ensurePrivateDir(folder))
        throw ClaudeCodeError::keychainWriteFailed(errno ? errno : EIO, path);
    try {
        AtomicFile::write(path, document.toUtf8(), 0600);
    } catch (const AtomicFileError& e) {
        ClaudeLog::log(QStringLiteral("Failed to write credentials: ") + QString::fromUtf8(e.what()));
        throw ClaudeCodeError::keychainWriteFailed(e.errorNumber(), path);
    }
    ClaudeLog::log(QStringLiteral("Wrote Claude Code credentials to ") + path);
}

void ClaudeCodeSyncService::syncToProfile(const QUuid& profileId)
{
    const auto document = readSystemCredentials();
    if (!document)
        throw ClaudeCodeError::noCredentialsFound(claudeDirectory());
    if (!nlohmann::json::parse(document->toStdString()).is_object()) // a parse error passes on as it is
        throw ClaudeCodeError::invalidJSON();
    ProfileCredentials credentials;
    try {
        credentials = store().loadProfileCredentials(profileId);
    } catch (const ProfileStoreError&) {
        throw ClaudeCodeError::noProfileCredentials();
    }
    credentials.cliCredentialsJSON = *document;
    save(profileId, credentials);
    ClaudeLog::log(QStringLiteral("Synced CLI credentials to profile: ") + Json::uuidText(profileId));
}

void ClaudeCodeSyncService::applyProfileCredentials(const QUuid& profileId)
{
    const QString id = Json::uuidText(profileId);
    ClaudeLog::log(QStringLiteral("\U0001F504 Applying CLI credentials for profile: ") + id);
    std::optional<QString> copy;
    for (const Profile& p : store().loadProfiles())
        if (p.id == profileId)
            copy = p.cliCredentialsJSON;
    if (!copy) {
        ClaudeLog::log(QStringLiteral("\u274C No CLI credentials found for profile: ") + id);
        throw ClaudeCodeError::noProfileCredentials();
    }
    ClaudeLog::log(QStringLiteral("\U0001F4E6 Found CLI credentials, writing to keychain..."));
    writeSystemCredentials(*copy);
    ClaudeLog::log(QStringLiteral("\u2705 Applied profile CLI credentials to system: ") + id);
}

void ClaudeCodeSyncService::removeFromProfile(const QUuid& profileId)
{
    ProfileCredentials credentials;
    try {
        credentials = store().loadProfileCredentials(profileId);
    } catch (const ProfileStoreError&) {
        throw ClaudeCodeError::noProfileCredentials();
    }
    credentials.cliCredentialsJSON.reset();
    save(profileId, credentials);
    ClaudeLog::log(QStringLiteral("Removed CLI credentials from profile: ") + Json::uuidText(profileId));
}

void ClaudeCodeSyncService::resyncBeforeSwitching(const QUuid& profileId)
{
    ClaudeLog::log(QStringLiteral("Re-syncing CLI credentials before profile switch: ") + Json::uuidText(profileId));
    const auto document = readSystemCredentials();
    if (!document) {
        ClaudeLog::log(QStringLiteral("No system credentials found - skipping re-sync"));
        return;
    }
    if (!isJSONObject(*document)) {
        ClaudeLog::log(QStringLiteral("Re-synced credentials contain invalid JSON - skipping save"));
        return;
    }
    ProfileCredentials credentials;
    try {
        credentials = store().loadProfileCredentials(profileId);
    } catch (const ProfileStoreError&) {
        return;
    }
    // The document goes through the credential path, which tells the profile manager, so its
    // copy in memory cannot write the old document back later; the time stamp follows.
    credentials.cliCredentialsJSON = *document;
    save(profileId, credentials);
    QList<Profile> profiles = store().loadProfiles();
    for (Profile& p : profiles)
        if (p.id == profileId)
            p.cliAccountSyncedAt = (m_c.clock ? *m_c.clock : Clock::system()).now();
    store().saveProfiles(profiles);
    ClaudeLog::log(QStringLiteral("\u2713 Re-synced CLI credentials from system and updated timestamp"));
}

std::optional<std::pair<QString, QStringList>> ClaudeCodeSyncService::extractSubscriptionInfo(const QString& credentialsJSON) const
{
    const auto oauth = cliOAuthObject(credentialsJSON);
    if (!oauth)
        return std::nullopt;
    QString type = QStringLiteral("unknown");
    if (auto it = oauth->find("subscriptionType"); it != oauth->end() && it->is_string())
        type = QString::fromStdString(it->get<std::string>());
    QStringList scopes;
    if (auto it = oauth->find("scopes"); it != oauth->end() && it->is_array()
        && std::all_of(it->begin(), it->end(), [](const auto& s) { return s.is_string(); })) {
        for (const auto& s : *it)
            scopes << QString::fromStdString(s.template get<std::string>());
    }
    return std::make_pair(type, scopes);
}

std::optional<QDateTime> ClaudeCodeSyncService::extractTokenExpiry(const QString& credentialsJSON) const
{
    const auto seconds = cliTokenExpirySeconds(credentialsJSON);
    if (!seconds || !std::isfinite(*seconds) || std::abs(*seconds) > 9.2e15) // beyond what a date holds in milliseconds
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(*seconds * 1000.0)), QTimeZone::utc());
}

bool ClaudeCodeSyncService::isTokenExpired(const QString& credentialsJSON)
{
    return isCliTokenExpired(credentialsJSON, (m_c.clock ? *m_c.clock : Clock::system()).now());
}
