#pragma once

#include "ClaudeUsage.h"
#include "Profile.h"
#include "ProfileServices.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>
#include <string>

class Clock;

class StatuslineError : public std::exception
{
public:
    enum class Kind { noActiveProfile, sessionKeyNotFound, organizationNotConfigured };

    explicit StatuslineError(Kind kind);
    Kind kind() const { return m_kind; }
    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    Kind m_kind;
    std::string m_what;
};

// Installs and maintains the Claude Code status line: the status-line script, the usage
// fetcher (naming the keyring item of the active profile's session key, and its organization;
// owner-only; the key itself is read from the keyring when the fetcher runs), the
// segment settings, the usage cache the refresh writes, and the "statusLine" member of the
// tool's settings.json. Every file lies in the Claude configuration folder; the scripts find
// each other there. Main thread; file operations are synchronous and throw on failure.
class StatuslineService final : public StatuslineControl
{
public:
    // File names in the Claude configuration folder (the uninstaller removes them).
    static constexpr const char* fetcherScriptName = "fetch-claude-usage.sh";
    static constexpr const char* statuslineScriptName = "statusline-command.sh";
    static constexpr const char* configFileName = "statusline-config.txt";
    static constexpr const char* usageCacheFileName = ".statusline-usage-cache";
    static constexpr const char* settingsFileName = "settings.json";

    struct Collaborators {
        std::function<std::optional<Profile>()> activeProfile; // empty: ProfileManager::shared()
        std::function<QString()> claudeDirectory;            // empty: Constants::ClaudePaths::claudeDirectory()
        QString webBaseURL;                                   // empty: ClaudeEndpoints' production base
        const Clock* clock = nullptr;
    };

    static StatuslineService& shared();
    StatuslineService();
    explicit StatuslineService(Collaborators collaborators);

    const QString placeholderFetcherScript;
    const QString bashScript;

    // Throws StatuslineError, or AtomicFileError and std::runtime_error for file failures.
    void installScripts(bool injectSessionKey);
    void removeSessionKeyFromScript();
    void updateConfiguration(bool showModel, bool showDirectory, bool showBranch, bool showContext, bool contextAsTokens,
                             bool showUsage, bool showProgressBar, bool showResetTime, bool showProfile,
                             const QString& profileName);
    void updateProfileNameInConfig(const QString& name) override;
    void updateClaudeCodeSettings(bool enabled);
    bool isInstalled() const;
    // Failures are dropped: the script falls back to its fetcher.
    void writeUsageCache(const ClaudeUsage& usage, const std::optional<QString>& profileName);
    // When installed: the fetcher for the active profile, or the placeholder when that profile
    // has no session key or organization. Throws file errors.
    void updateScriptsIfInstalled() override;
    void discardUsageCache() override;
    bool hasValidSessionKey() const;

    // "bash <folder>/statusline-command.sh", the folder quoted only when it needs it.
    QString statusLineCommand() const;
    QString filePath(const char* name) const;

private:
    std::optional<Profile> activeProfile() const;
    QString claudeDirectory() const;
    QString generatedFetcher(const QUuid& profileId, const QString& organizationId) const;

    Collaborators m_c;
};
