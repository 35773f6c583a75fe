#pragma once

#include "Profile.h"
#include "ProfileServices.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <utility>

class Clock;
class ProfileStore;

class ClaudeCodeError : public std::exception
{
public:
    enum class Kind { keychainWriteFailed, noCredentialsFound, invalidJSON, noProfileCredentials };

    // The credentials file could not be written; status is the system's errno.
    static ClaudeCodeError keychainWriteFailed(int status, const QString& path) { return {Kind::keychainWriteFailed, status, path}; }
    static ClaudeCodeError noCredentialsFound(const QString& folder) { return {Kind::noCredentialsFound, 0, folder}; }
    static ClaudeCodeError invalidJSON() { return {Kind::invalidJSON, 0, {}}; }
    static ClaudeCodeError noProfileCredentials() { return {Kind::noProfileCredentials, 0, {}}; }

    Kind kind() const { return m_kind; }
    int status() const { return m_status; }
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    ClaudeCodeError(Kind kind, int status, QString where);
    Kind m_kind;
    int m_status;
    QString m_where;
    std::string m_what;
};

// Connects the Claude Code tool's OAuth login with the profiles. On Linux the tool keeps its
// credentials document in ".credentials.json" (else "credentials.json") in its configuration
// folder; that file is what is read, and what a profile switch replaces. The document's text
// is kept and written back exactly as read; the application never mints or refreshes tokens.
// Main thread.
class ClaudeCodeSyncService final : public ClaudeCodeCredentialSync
{
public:
    struct Collaborators {
        ProfileStore* store = nullptr;                // null: ProfileStore::shared()
        const Clock* clock = nullptr;                 // null: the system clock
        std::function<QString()> claudeDirectory;     // empty: Constants::ClaudePaths::claudeDirectory()
    };

    static ClaudeCodeSyncService& shared();
    ClaudeCodeSyncService();
    explicit ClaudeCodeSyncService(Collaborators collaborators);

    // The tool's current document, or none when neither file holds a JSON object.
    std::optional<QString> readSystemCredentials() override;
    // Replaces ".credentials.json" (owner-only) with the document; throws ClaudeCodeError.
    void writeSystemCredentials(const QString& document);

    void syncToProfile(const QUuid& profileId) override;
    void applyProfileCredentials(const QUuid& profileId) override;
    void removeFromProfile(const QUuid& profileId);
    void resyncBeforeSwitching(const QUuid& profileId) override;

    std::optional<std::pair<QString, QStringList>> extractSubscriptionInfo(const QString& credentialsJSON) const;
    std::optional<QDateTime> extractTokenExpiry(const QString& credentialsJSON) const;
    bool isTokenExpired(const QString& credentialsJSON) override;

    QString credentialsFilePath() const; // <folder>/.credentials.json

private:
    ProfileStore& store() const;
    // Stores a profile's credentials; throws the keyring's failure, the profile unchanged.
    void save(const QUuid& profileId, const ProfileCredentials& credentials);
    QString claudeDirectory() const;

    Collaborators m_c;
};
