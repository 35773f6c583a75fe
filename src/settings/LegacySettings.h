#pragma once

#include "MenuBarIconConfiguration.h"

#include <QDateTime>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class KeychainService;
class PreferenceStore;
class SecretStore;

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
    // Moves the session keys that an earlier version left in the plain preferences
    // ("apiSessionKey", "claudeSessionKey") into their keyring items; each plain copy goes once
    // its item is written, and stays for the next launch when the keyring refuses. At launch.
    void moveSessionKeysToKeychain();

private:
    MenuBarIconConfiguration migrateFromLegacySettings();

    PreferenceStore& m_defaults;
    KeychainService& m_keychain;
};

// The import was refused: the older suite's profile list does not decode.
class MigrationError : public std::runtime_error
{
public:
    MigrationError();
};

// The one-time import of the older shared suite and the reset of all preferences.
//
// The import takes only the preference keys this application knows (allowedKeys()): a secret
// never lands in the preferences file. The suite's session keys go to their keyring items, and
// session keys held inline in its profile list go to the secret store under that profile's
// names. A profile list already in use is not lost: it is kept aside under
// "profiles_v3.replaced" (its secrets stay in the keyring with it) before the imported one
// takes its place.
class MigrationService
{
public:
    static constexpr const char* migrationKey = "HasMigratedFromAppGroup";
    static constexpr const char* sourceSuite = "group.com.spendlark.shared";
    static constexpr const char* replacedProfilesKey = "profiles_v3.replaced";

    // Opens the older suite, or returns null when it cannot be opened.
    using SuiteOpener = std::function<std::unique_ptr<PreferenceStore>()>;

    static MigrationService& shared();
    MigrationService(PreferenceStore& standard, SuiteOpener openSuite, SecretStore& secrets, KeychainService& legacyKeychain);

    bool hasMigrated() const;
    bool shouldShowMigrationOption() const { return !hasMigrated(); }
    // The number of entries imported. Throws the keyring's error (KeychainError or
    // SecretStoreError) when a secret of the suite cannot be stored there, and MigrationError
    // when the suite's profile list does not decode as profiles; nothing is imported then and
    // the import stays on offer.
    int migrateFromAppGroup();
    void resetAppData();

    // Whether the import copies the key into the preferences.
    static bool isAllowedKey(const QString& key);

    // <config>/Spendlark/group.com.spendlark.shared.conf
    static QString sourceSuitePath();

private:
    // The suite's list with its inline secrets moved into the secret store, or none when it
    // cannot be read (it is not imported then: it may hold secrets in a form not seen here).
    std::optional<QByteArray> importableProfileList(const QVariant& stored);

    PreferenceStore& m_standard;
    SuiteOpener m_openSuite;
    SecretStore& m_secrets;
    KeychainService& m_keychain;
};
