#include "CredentialServices.h"

#include "AppError.h"
#include "AppEvents.h"
#include "ApplicationRepositories.h"
#include "ChatGPTSignInCoordinator.h"
#include "ClaudeAPIService.h"
#include "ClaudeCodeSyncService.h"
#include "Clock.h"
#include "ConsoleAuthSheet.h"
#include "DatabaseManager.h"
#include "ErrorLogger.h"
#include "ErrorPresenter.h"
#include "LocalSpendRefresher.h"
#include "LoggingService.h"
#include "MonitorControl.h"
#include "NotificationManager.h"
#include "OpenAIUsageRefresher.h"
#include "PreferenceStore.h"
#include "ProfileManager.h"
#include "SecretService.h"
#include "Sheet.h"
#include "StatuslineService.h"

WebSignInSite WebSignInSite::claudeWeb()
{
    return {QUrl(QStringLiteral("https://claude.ai/login")), QStringLiteral("claude.ai")};
}

WebSignInSite WebSignInSite::anthropicConsole()
{
    // The Console's session cookie may be set for the parent domain; its API shares it.
    return {QUrl(QStringLiteral("https://console.anthropic.com/login")), QStringLiteral("anthropic.com")};
}

namespace {

// The status line follows the active profile's key, whichever profile's key changed; a failure
// leaves its scripts be.
void rewriteStatusline(const CredentialServices& s)
{
    if (!s.updateStatusline)
        return;
    try {
        s.updateStatusline();
    } catch (const std::exception&) {
    }
}

} // namespace

CredentialWriteResult CredentialServices::saveClaudeWeb(const QUuid& profile, const SavedCredential& c) const
{
    if (auto result = profiles->saveClaudeAICredentials(profile, c.key, c.organization); !result)
        return result;
    if (c.organization) {
        try {
            setActiveOrganization(*c.organization, c.key);
        } catch (...) {
            LoggingService::shared().logInfo(QStringLiteral("AnthropicOrganizationRepository setActive failed (non-fatal): ")
                                             + localizedDescription(std::current_exception()));
        }
    }
    if (c.changed) {
        rewriteStatusline(*this);
        if (postCredentialsChanged)
            postCredentialsChanged();
    }
    return {};
}

CredentialWriteResult CredentialServices::removeClaudeWeb(const QUuid& profile) const
{
    if (auto result = profiles->removeClaudeAICredentials(profile); !result)
        return result;
    // Installed status-line scripts go back to the form that holds no key when it was the
    // active profile's.
    rewriteStatusline(*this);
    return {};
}

CredentialWriteResult CredentialServices::saveConsole(const QUuid& profile, const SavedCredential& c) const
{
    if (auto result = profiles->saveAPICredentials(profile, c.key, c.organization, c.expiry); !result)
        return result;
    if (c.expiry) {
        if (scheduleExpiryReminder)
            scheduleExpiryReminder(*c.expiry);
    } else if (cancelExpiryReminder) {
        cancelExpiryReminder(); // the reminder of an earlier key no longer applies
    }
    if (c.changed && postCredentialsChanged)
        postCredentialsChanged();
    return {};
}

CredentialWriteResult CredentialServices::removeConsole(const QUuid& profile) const
{
    if (auto result = profiles->removeAPICredentials(profile); !result)
        return result;
    // A reminder for a key that is gone would only mislead.
    if (cancelExpiryReminder)
        cancelExpiryReminder();
    return {};
}

CredentialServices CredentialServices::standard()
{
    CredentialServices s;
    s.profiles = &ProfileManager::shared();
    s.makeAPIService = [] { return std::make_shared<ClaudeAPIService>(); };
    s.clock = &Clock::system();
    s.errorLogger = &ErrorLogger::shared();
    s.errorPresenter = &ErrorPresenter::shared();
    s.postCredentialsChanged = [] { AppEvents::shared().post(AppEvents::credentialsChanged); };
    s.scheduleExpiryReminder = [](const QDateTime& expiry) { NotificationManager::shared().scheduleSessionKeyExpiryNotification(expiry); };
    s.cancelExpiryReminder = [] { NotificationManager::shared().cancelSessionKeyExpiryNotification(); };
    s.updateStatusline = [] { StatuslineService::shared().updateScriptsIfInstalled(); };
    s.setActiveOrganization = [](const QString& uuid, const QString& key) {
        DatabaseManager& db = DatabaseManager::shared();
        db.open();
        AnthropicOrganizationRepository(db).setActive(uuid, key);
    };
    s.presentWebSignIn = [](const WebSignInRequest& r) -> QObject* {
        auto* sheet = new ConsoleAuthSheet(r.title, r.site.loginURL, r.site.cookieDomain, r.onSuccess, r.onCancel, nullptr, r.onFailure);
        return ConsoleAuthSheet::present(r.window, sheet);
    };
    s.secrets = &SecretService::store();
    s.defaults = &PreferenceStore::shared();
    s.monitor = &MonitorControl::shared();
    s.deliveryHealth = [] {
        // The counts of the menu bar's last reading: the page never reads the database on the
        // main thread. A fresh reading is asked for, for the next time.
        LocalSpendRefresher& spend = LocalSpendRefresher::shared();
        const DeliveryHealth last = spend.figures() ? spend.figures()->today.deliveryHealth : DeliveryHealth{};
        spend.refresh();
        return last;
    };
    s.cliSync = &ClaudeCodeSyncService::shared();
    s.makeSignInCoordinator = [] { return std::make_unique<ChatGPTSignInCoordinator>(); };
    s.usageRefresher = &OpenAIUsageRefresher::shared();
    return s;
}
