#include "SettingsPages.h"

#include "SettingsView.h"

QWidget* SettingsPages::makePage(SettingsSection section)
{
    switch (section) {
    case SettingsSection::claudeAI: return new SettingsPlaceholderPage(section);
    case SettingsSection::apiConsole: return new SettingsPlaceholderPage(section);
    case SettingsSection::cliAccount: return new SettingsPlaceholderPage(section);
    case SettingsSection::chatGPT: return new SettingsPlaceholderPage(section);
    case SettingsSection::spendLarkKey: return new SettingsPlaceholderPage(section);
    case SettingsSection::appearance: return new SettingsPlaceholderPage(section);
    case SettingsSection::general: return new SettingsPlaceholderPage(section);
    case SettingsSection::identity: return new SettingsPlaceholderPage(section);
    case SettingsSection::privacy: return new SettingsPlaceholderPage(section);
    case SettingsSection::history: return new SettingsPlaceholderPage(section);
    case SettingsSection::gatewayRewrite: return new SettingsPlaceholderPage(section);
    case SettingsSection::appSettings: return new SettingsPlaceholderPage(section);
    case SettingsSection::manageProfiles: return new SettingsPlaceholderPage(section);
    case SettingsSection::language: return new SettingsPlaceholderPage(section);
    case SettingsSection::claudeCode: return new SettingsPlaceholderPage(section);
    case SettingsSection::shortcuts: return new SettingsPlaceholderPage(section);
    case SettingsSection::updates: return new SettingsPlaceholderPage(section);
    case SettingsSection::mobileApp: return new SettingsPlaceholderPage(section);
    case SettingsSection::popover: return new SettingsPlaceholderPage(section);
    case SettingsSection::debug: return new SettingsPlaceholderPage(section);
    case SettingsSection::about: return new SettingsPlaceholderPage(section);
    }
    return nullptr;
}
