#include "SettingsSection.h"

#include "ConfigFlag.h"
#include "PreferenceStore.h"

namespace SettingsSections {

namespace {

constexpr std::array<const char*, 21> kRaw{
    "claudeAI", "apiConsole", "cliAccount", "chatGPT", "spendLarkKey", "appearance", "general",
    "identity", "privacy", "history", "gatewayRewrite", "appSettings", "manageProfiles", "language",
    "claudeCode", "shortcuts", "updates", "mobileApp", "popover", "debug", "about",
};

constexpr std::array<const char*, 21> kIcons{
    "key.fill",
    "dollarsign.circle.fill",
    "terminal.fill",
    "bubble.left.and.text.bubble.right.fill",
    "cloud.fill",
    "paintbrush.fill",
    "gearshape.fill",
    "person.text.rectangle",
    "lock.shield",
    "chart.bar.xaxis",
    "arrow.triangle.swap",
    "gearshape.2.fill",
    "person.2.fill",
    "globe",
    "chevron.left.forwardslash.chevron.right",
    "keyboard",
    "arrow.down.circle.fill",
    "iphone",
    "rectangle.topthird.inset.filled",
    "ladybug.fill",
    "info.circle.fill",
};

std::optional<ConfigFlag> flag(SettingsSection section)
{
    switch (section) {
    case SettingsSection::appearance: return ConfigFlag::appearance;
    case SettingsSection::general: return ConfigFlag::general;
    case SettingsSection::history: return ConfigFlag::history;
    case SettingsSection::gatewayRewrite: return ConfigFlag::gatewayRewrite;
    case SettingsSection::appSettings: return ConfigFlag::appSettings;
    case SettingsSection::manageProfiles: return ConfigFlag::profiles;
    case SettingsSection::language: return ConfigFlag::language;
    case SettingsSection::shortcuts: return ConfigFlag::shortcuts;
    case SettingsSection::updates: return ConfigFlag::updates;
    case SettingsSection::mobileApp: return ConfigFlag::mobileApp;
    case SettingsSection::popover: return ConfigFlag::popoverSettings;
    case SettingsSection::about: return ConfigFlag::about;
    case SettingsSection::claudeAI:
    case SettingsSection::apiConsole:
    case SettingsSection::cliAccount:
    case SettingsSection::chatGPT:
    case SettingsSection::spendLarkKey:
    case SettingsSection::identity:
    case SettingsSection::privacy:
    case SettingsSection::claudeCode:
    case SettingsSection::debug:
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

const std::array<SettingsSection, 21>& allCases()
{
    static const std::array<SettingsSection, 21> cases = [] {
        std::array<SettingsSection, 21> all{};
        for (size_t i = 0; i < all.size(); ++i)
            all[i] = static_cast<SettingsSection>(i);
        return all;
    }();
    return cases;
}

QString rawValue(SettingsSection section) { return QString::fromLatin1(kRaw[size_t(section)]); }

std::optional<SettingsSection> fromRawValue(const QString& text)
{
    for (size_t i = 0; i < kRaw.size(); ++i)
        if (text == QLatin1String(kRaw[i]))
            return static_cast<SettingsSection>(i);
    return std::nullopt;
}

QString icon(SettingsSection section) { return QString::fromLatin1(kIcons[size_t(section)]); }

QString title(SettingsSection section)
{
    switch (section) {
    //% "Claude.ai"
    case SettingsSection::claudeAI: return qtTrId("section.claudeai_title");
    //% "API Console"
    case SettingsSection::apiConsole: return qtTrId("section.api_console_title");
    //% "CLI Account"
    case SettingsSection::cliAccount: return qtTrId("section.cli_account_title");
    //% "ChatGPT"
    case SettingsSection::chatGPT: return qtTrId("section.chatgpt_title");
    //% "Spendlark"
    case SettingsSection::spendLarkKey: return qtTrId("section.spendlark_key_title");
    //% "Appearance"
    case SettingsSection::appearance: return qtTrId("section.appearance_title");
    //% "General"
    case SettingsSection::general: return qtTrId("section.general_title");
    //% "Identity"
    case SettingsSection::identity: return qtTrId("section.identity_title");
    //% "Privacy"
    case SettingsSection::privacy: return qtTrId("section.privacy_title");
    //% "Usage History"
    case SettingsSection::history: return qtTrId("section.history_title");
    //% "Rewrite"
    case SettingsSection::gatewayRewrite: return qtTrId("section.gateway_rewrite_title");
    //% "App Settings"
    case SettingsSection::appSettings: return qtTrId("section.app_settings_title");
    //% "Profiles"
    case SettingsSection::manageProfiles: return qtTrId("section.manage_profiles_title");
    //% "Language"
    case SettingsSection::language: return qtTrId("language.title");
    //% "Claude Code"
    case SettingsSection::claudeCode: return qtTrId("settings.claude_cli");
    //% "Shortcuts"
    case SettingsSection::shortcuts: return qtTrId("section.shortcuts_title");
    //% "Updates"
    case SettingsSection::updates: return qtTrId("settings.updates");
    //% "Mobile App"
    case SettingsSection::mobileApp: return qtTrId("section.mobile_app_title");
    //% "Popover"
    case SettingsSection::popover: return qtTrId("section.popover_title");
    //% "Debug"
    case SettingsSection::debug: return qtTrId("section.debug_title");
    //% "About"
    case SettingsSection::about: return qtTrId("settings.about");
    }
    return {};
}

QString description(SettingsSection section)
{
    switch (section) {
    //% "Claude.ai session key and organization"
    case SettingsSection::claudeAI: return qtTrId("section.claudeai_desc");
    //% "Anthropic Console billing and API keys"
    case SettingsSection::apiConsole: return qtTrId("section.api_console_desc");
    //% "Claude Code command-line account"
    case SettingsSection::cliAccount: return qtTrId("section.cli_account_desc");
    //% "ChatGPT Enterprise or Business credit balance and usage"
    case SettingsSection::chatGPT: return qtTrId("section.chatgpt_desc");
    //% "Spendlark ingest API key for telemetry delivery"
    case SettingsSection::spendLarkKey: return qtTrId("section.spendlark_key_desc");
    //% "Tray icons and styles"
    case SettingsSection::appearance: return qtTrId("section.appearance_desc");
    //% "Refresh, notifications and daily budget"
    case SettingsSection::general: return qtTrId("section.general_desc");
    //% "Your name and department for attribution"
    case SettingsSection::identity: return qtTrId("section.identity_desc");
    //% "Control the work context attached to your AI prompts."
    case SettingsSection::privacy: return qtTrId("section.privacy_desc");
    //% "Usage history charts and export"
    case SettingsSection::history: return qtTrId("section.history_desc");
    //% "Redirect AI provider traffic and manage the secrets your rules reference"
    case SettingsSection::gatewayRewrite: return qtTrId("section.gateway_rewrite_desc");
    //% "Launch at login, network extension and monitor"
    case SettingsSection::appSettings: return qtTrId("section.app_settings_desc");
    //% "Create, switch and manage profiles"
    case SettingsSection::manageProfiles: return qtTrId("section.manage_profiles_desc");
    //% "Choose the app's language"
    case SettingsSection::language: return qtTrId("language.subtitle");
    //% "Status line for the Claude Code command-line tool"
    case SettingsSection::claudeCode: return qtTrId("settings.claude_cli.description");
    //% "Global keyboard shortcuts"
    case SettingsSection::shortcuts: return qtTrId("section.shortcuts_desc");
    //% "Check for and install updates"
    case SettingsSection::updates: return qtTrId("settings.updates.description");
    //% "Get Spendlark on your phone"
    case SettingsSection::mobileApp: return qtTrId("section.mobile_app_desc");
    //% "Popover time display and format"
    case SettingsSection::popover: return qtTrId("section.popover_desc");
    //% "Diagnostics, logs and maintenance"
    case SettingsSection::debug: return qtTrId("section.debug_desc");
    //% "Version, contributors and links"
    case SettingsSection::about: return qtTrId("settings.about.description");
    }
    return {};
}

QString shortLabel(SettingsSection section)
{
    if (section == SettingsSection::debug)
        //: The Debug page's name on the narrow button at the bottom of the sidebar.
        //% "Debug"
        return qtTrId("section.debug_short");
    if (section == SettingsSection::about)
        //: The About page's name on the narrow button at the bottom of the sidebar.
        //% "About"
        return qtTrId("section.about_short");
    return title(section);
}

bool isCredential(SettingsSection section) { return int(section) <= int(SettingsSection::spendLarkKey); }

bool isProfileSetting(SettingsSection section)
{
    return int(section) >= int(SettingsSection::appearance) && int(section) <= int(SettingsSection::history);
}

bool isBottomBarItem(SettingsSection section) { return section == SettingsSection::debug || section == SettingsSection::about; }

bool isEnabled(SettingsSection section, const PreferenceStore& store)
{
    const auto f = flag(section);
    return !f || f->isEnabled(store);
}

QList<SettingsSection> profileSections()
{
    QList<SettingsSection> list;
    for (auto s : allCases())
        if (isProfileSetting(s) && !isCredential(s))
            list << s;
    return list;
}

QList<SettingsSection> visibleProfileSections(const PreferenceStore& store)
{
    QList<SettingsSection> list;
    for (auto s : profileSections())
        if (isEnabled(s, store))
            list << s;
    return list;
}

QList<SettingsSection> sharedSections(const PreferenceStore& store)
{
    QList<SettingsSection> list;
    for (auto s : allCases()) {
        if (isProfileSetting(s) || isCredential(s) || isBottomBarItem(s))
            continue;
        if (isEnabled(s, store))
            list << s;
    }
    return list;
}

QList<SettingsSection> bottomBarItems(const PreferenceStore& store)
{
    QList<SettingsSection> list;
    for (auto s : allCases())
        if (isBottomBarItem(s) && isEnabled(s, store))
            list << s;
    return list;
}

bool showsProfilePicker(const PreferenceStore& store) { return ConfigFlag(ConfigFlag::profiles).isEnabled(store); }

SettingsSection firstSection(const PreferenceStore& store)
{
    return ConfigFlag(ConfigFlag::appearance).isEnabled(store) ? SettingsSection::appearance : SettingsSection::claudeAI;
}

} // namespace SettingsSections
