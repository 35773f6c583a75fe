#include "SettingsPages.h"

#include "DebugDashboardView.h"
#include "SettingsView.h"
#include "app/AboutView.h"
#include "app/AppSettingsView.h"
#include "app/ClaudeCodeView.h"
#include "app/LanguageSettingsView.h"
#include "app/MobileAppView.h"
#include "app/PopoverSettingsView.h"
#include "app/ShortcutsSettingsView.h"
#include "app/UpdatesSettingsView.h"
#include "profile/AppearanceSettingsView.h"
#include "profile/ContextEnhancementSettingsView.h"
#include "profile/GeneralSettingsView.h"
#include "profile/IdentitySettingsView.h"
#include "profile/ManageProfilesView.h"
#include "profile/UsageHistoryView.h"
#include "credentials/APIBillingView.h"
#include "credentials/CLIAccountView.h"
#include "credentials/ChatGPTAccountView.h"
#include "credentials/PersonalUsageView.h"
#include "credentials/SpendlarkKeyView.h"
#include "gateway/GatewayRewriteView.h"

QWidget* SettingsPages::makePage(SettingsSection section)
{
    switch (section) {
    case SettingsSection::claudeAI: return new PersonalUsageView;
    case SettingsSection::apiConsole: return new APIBillingView;
    case SettingsSection::cliAccount: return new CLIAccountView;
    case SettingsSection::chatGPT: return new ChatGPTAccountView;
    case SettingsSection::spendLarkKey: return new SpendlarkKeyView;
    case SettingsSection::appearance: return new AppearanceSettingsView;
    case SettingsSection::general: return new GeneralSettingsView;
    case SettingsSection::identity: return new IdentitySettingsView;
    case SettingsSection::privacy: return new ContextEnhancementSettingsView;
    case SettingsSection::history: return new UsageHistoryView;
    case SettingsSection::gatewayRewrite: return new GatewayRewriteView;
    case SettingsSection::appSettings: return new AppSettingsView;
    case SettingsSection::manageProfiles: return new ManageProfilesView;
    case SettingsSection::language: return new LanguageSettingsView;
    case SettingsSection::claudeCode: return new ClaudeCodeView;
    case SettingsSection::shortcuts: return new ShortcutsSettingsView;
    case SettingsSection::updates: return new UpdatesSettingsView;
    case SettingsSection::mobileApp: return new MobileAppView;
    case SettingsSection::popover: return new PopoverSettingsView;
    case SettingsSection::debug: return new DebugDashboardView;
    case SettingsSection::about: return new AboutView;
    }
    return nullptr;
}
