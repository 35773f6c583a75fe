#include "CredentialServices.h"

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
    s.statuslineInstalled = [] { return StatuslineService::shared().isInstalled(); };
    s.installStatusline = [](bool inject) { StatuslineService::shared().installScripts(inject); };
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

namespace {
std::function<CredentialServices()>& source()
{
    static std::function<CredentialServices()> factory;
    return factory;
}
} // namespace

CredentialServices CredentialServices::current() { return source() ? source()() : standard(); }

void CredentialServices::install(std::function<CredentialServices()> factory) { source() = std::move(factory); }
