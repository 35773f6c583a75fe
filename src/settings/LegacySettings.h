#pragma once

#include "MenuBarIconConfiguration.h"

#include <QDateTime>

#include <functional>
#include <memory>

class KeychainService;
class PreferenceStore;

// What remains of the single-profile settings layout: the menu-bar configuration of that
// layout (built from its older keys when needed), a few flags, the star-prompt writers and
// the move of a plain-text Console session key into the keyring.
class DataStore
{
public:
    static DataStore& shared();
    DataStore(PreferenceStore& defaults, KeychainService& keychain);

    PreferenceStore& userDefaults() const { return m_defaults; }

    bool loadNotificationsEnabled() const;
    bool loadDebugAPILoggingEnabled() const;
    bool loadMonochromeMode() const;
    void saveLastGitHubStarPromptDate(const QDateTime& date);
    void saveHasStarredGitHub(bool starred);
    void saveNeverShowGitHubPrompt(bool never);

    MenuBarIconStyle loadMenuBarIconStyle() const;
    void saveMenuBarIconConfiguration(const MenuBarIconConfiguration& configuration);
    MenuBarIconConfiguration loadMenuBarIconConfiguration();

    // Moves a Console session key into the legacy keyring item and drops the plain copy.
    void saveAPISessionKey(const QString& key);

private:
    MenuBarIconConfiguration migrateFromLegacySettings();

    PreferenceStore& m_defaults;
    KeychainService& m_keychain;
};

// The one-time import of the older shared suite and the reset of all preferences.
class MigrationService
{
public:
    static constexpr const char* migrationKey = "HasMigratedFromAppGroup";
    static constexpr const char* sourceSuite = "group.com.spendlark.shared";

    // Opens the older suite, or returns null when it cannot be opened.
    using SuiteOpener = std::function<std::unique_ptr<PreferenceStore>()>;

    static MigrationService& shared();
    MigrationService(PreferenceStore& standard, SuiteOpener openSuite);

    bool hasMigrated() const;
    bool shouldShowMigrationOption() const { return !hasMigrated(); }
    // The number of entries copied.
    int migrateFromAppGroup();
    void resetAppData();

    // <config>/Spendlark/group.com.spendlark.shared.conf
    static QString sourceSuitePath();

private:
    PreferenceStore& m_standard;
    SuiteOpener m_openSuite;
};
