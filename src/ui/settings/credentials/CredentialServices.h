#pragma once

#include "LocalSpendUsage.h"
#include "Profile.h"

#include <QDateTime>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>

class ChatGPTSignInCoordinator;
class ClaudeAPIService;
class ClaudeCodeSyncService;
class Clock;
class ErrorLogger;
class ErrorPresenter;
class MonitorControl;
class OpenAIUsageRefresher;
class PreferenceStore;
class ProfileManager;
class QUuid;
class QWidget;
class SecretStore;
struct ConsoleCookieResult;

// Where the two web sign-ins go: the login page and the host whose "sessionKey" cookie counts.
struct WebSignInSite {
    QUrl loginURL;
    QString cookieDomain;

    static WebSignInSite claudeWeb();      // https://claude.ai/login, claude.ai
    static WebSignInSite anthropicConsole(); // https://console.anthropic.com/login, anthropic.com
};

// Opens a web sign-in over a page and reports its end: the sheet in the running program, a
// scripted answer in tests. The returned object closes the sign-in when deleted.
struct WebSignInRequest {
    QWidget* window = nullptr;
    QString title;
    WebSignInSite site;
    std::function<void(const ConsoleCookieResult&)> onSuccess;
    std::function<void()> onCancel;
    // The sheet could not show the site (its helper is missing or failed); the text says so.
    std::function<void(const QString&)> onFailure;
};
using WebSignInPresenter = std::function<QObject*(const WebSignInRequest&)>;

// A key as a credential wizard saves it.
struct SavedCredential {
    QString key;
    std::optional<QString> organization;
    std::optional<QDateTime> expiry; // kept for the Console key only
    bool changed = false;            // key or organisation differ from what was stored
};

// Everything the credential pages work with. The pages change stored state only through these:
// the profile manager for credentials, the secret store for the ingest key.
struct CredentialServices {
    ProfileManager* profiles = nullptr;
    // A new Claude client for a page (each page keeps its own).
    std::function<std::shared_ptr<ClaudeAPIService>()> makeAPIService;
    const Clock* clock = nullptr;
    ErrorLogger* errorLogger = nullptr;
    ErrorPresenter* errorPresenter = nullptr;
    std::function<void()> postCredentialsChanged;

    // The Console key's expiry reminder, and taking it back.
    std::function<void(const QDateTime&)> scheduleExpiryReminder;
    std::function<void()> cancelExpiryReminder;

    // The Claude Code status line, when installed: its scripts rewritten for the active profile,
    // with its key or keyless when it has none. Throws.
    std::function<void()> updateStatusline;

    // Marks a Claude web organisation active in the database for a key; throws.
    std::function<void(const QString& uuid, const QString& sessionKey)> setActiveOrganization;

    WebSignInSite claudeWebSite = WebSignInSite::claudeWeb();
    WebSignInSite consoleSite = WebSignInSite::anthropicConsole();
    WebSignInPresenter presentWebSignIn;

    // The ingest key page.
    SecretStore* secrets = nullptr;
    const PreferenceStore* defaults = nullptr;
    MonitorControl* monitor = nullptr;
    std::function<DeliveryHealth()> deliveryHealth;

    // The Claude Code page.
    ClaudeCodeSyncService* cliSync = nullptr;

    // The ChatGPT page: its own sign-in coordinator, and the shared usage refresher.
    std::function<std::unique_ptr<ChatGPTSignInCoordinator>()> makeSignInCoordinator;
    OpenAIUsageRefresher* usageRefresher = nullptr;

    // The settings call of each wizard's credential: the profile manager writes it once (the
    // keyring, then the profile), and only then come its side effects. A refused write is
    // returned with nothing else done; an unknown profile throws ProfileStoreError.
    CredentialWriteResult saveClaudeWeb(const QUuid& profile, const SavedCredential& credential) const;
    CredentialWriteResult removeClaudeWeb(const QUuid& profile) const;
    CredentialWriteResult saveConsole(const QUuid& profile, const SavedCredential& credential) const;
    CredentialWriteResult removeConsole(const QUuid& profile) const;

    static CredentialServices standard();
};
