#pragma once

#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class ActiveIdentityWriter;

// What the profile manager asks of parts that live above the settings layer. The application
// installs the real ones at start. Before that, shared() gives an object that forwards to
// whatever is installed at each call (and does nothing while none is), so early holders
// are not left with a stand-in.

// The Claude Code command-line tool's login, copied between its credential store and profiles.
class ClaudeCodeCredentialSync
{
public:
    virtual ~ClaudeCodeCredentialSync() = default;
    // The tool's credential document, or none; throws when reading fails otherwise.
    virtual std::optional<QString> readSystemCredentials() = 0;
    virtual bool isTokenExpired(const QString& credentialsJSON);
    virtual std::optional<QString> extractAccessToken(const QString& credentialsJSON);
    // Each throws on failure.
    virtual void syncToProfile(const QUuid& profileId) = 0;
    virtual void resyncBeforeSwitching(const QUuid& profileId) = 0;
    virtual void applyProfileCredentials(const QUuid& profileId) = 0;

    static ClaudeCodeCredentialSync& shared();
    static void install(ClaudeCodeCredentialSync* sync);
};

// The Claude Code status line scripts.
class StatuslineControl
{
public:
    virtual ~StatuslineControl() = default;
    // An installed fetcher is written anew for the active profile: with its key, or as the
    // placeholder when it cannot have one. Throws file errors.
    virtual void updateScriptsIfInstalled() = 0;
    virtual void updateProfileNameInConfig(const QString& name) = 0; // throws
    // The usage cache, which belongs to the profile it was written for. Never throws.
    virtual void discardUsageCache() = 0;

    static StatuslineControl& shared();
    static void install(StatuslineControl* control);
};

// A profile's stored usage history.
class UsageHistoryEraser
{
public:
    virtual ~UsageHistoryEraser() = default;
    virtual void deleteHistory(const QUuid& profileId) = 0;

    static UsageHistoryEraser& shared();
    static void install(UsageHistoryEraser* eraser);
};

// Makes a writer of the database's active-identity table over the shared connection; the
// database layer installs it once the database is open.
namespace IdentityDatabase {
using WriterFactory = std::function<std::unique_ptr<ActiveIdentityWriter>()>;
void installActiveIdentityWriterFactory(WriterFactory factory);
// Null when none is installed.
std::unique_ptr<ActiveIdentityWriter> makeActiveIdentityWriter();
} // namespace IdentityDatabase
