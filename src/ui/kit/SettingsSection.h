#pragma once

#include <QList>
#include <QString>

#include <array>
#include <optional>

class PreferenceStore;

// The closed list of settings pages, in their canonical order.
enum class SettingsSection {
    claudeAI,
    apiConsole,
    cliAccount,
    chatGPT,
    spendLarkKey,
    appearance,
    general,
    identity,
    privacy,
    history,
    gatewayRewrite,
    appSettings,
    manageProfiles,
    language,
    claudeCode,
    shortcuts,
    updates,
    mobileApp,
    popover,
    debug,
    about,
};

namespace SettingsSections {

const std::array<SettingsSection, 21>& allCases();
QString rawValue(SettingsSection section);
// Exact, case-sensitive match of the whole text.
std::optional<SettingsSection> fromRawValue(const QString& text);

QString icon(SettingsSection section);        // symbol name
QString title(SettingsSection section);       // localised at each call, or a fixed literal
QString description(SettingsSection section); // the same
// "Debug" and "About" (fixed English) for the bottom bar, the title otherwise.
QString shortLabel(SettingsSection section);

bool isCredential(SettingsSection section);
bool isProfileSetting(SettingsSection section);
bool isBottomBarItem(SettingsSection section);
// Reads the section's managed flag afresh from the store; sections without a flag are enabled.
bool isEnabled(SettingsSection section, const PreferenceStore& store);

// The sidebar's lists, each one pass over allCases() in order, computed afresh.
QList<SettingsSection> profileSections();
QList<SettingsSection> visibleProfileSections(const PreferenceStore& store);
QList<SettingsSection> sharedSections(const PreferenceStore& store);
QList<SettingsSection> bottomBarItems(const PreferenceStore& store);
// The active-profile picker shows with "app.ui.profiles.enabled".
bool showsProfilePicker(const PreferenceStore& store);
// The first section of a new settings root: appearance when its flag is on, else claudeAI.
SettingsSection firstSection(const PreferenceStore& store);

} // namespace SettingsSections
