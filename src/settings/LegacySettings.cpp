#include "LegacySettings.h"

#include "AppPaths.h"
#include "IniPreferenceStore.h"
#include "JsonSupport.h"
#include "KeychainService.h"
#include "PreferenceReads.h"
#include "PreferenceStore.h"
#include "ProfileStore.h"
#include "SecretService.h"
#include "SettingsLog.h"

#include <QFileInfo>
#include <QSet>

namespace {
const QString kIconConfiguration = QStringLiteral("menuBarIconConfiguration");
const QString kApiSessionKey = QStringLiteral("apiSessionKey");
const QString kClaudeSessionKey = QStringLiteral("claudeSessionKey");
const QString kProfiles = QString::fromLatin1(ProfileStore::profilesKey);
const QString kActiveProfileId = QStringLiteral("activeProfileId");

// Every preference key of this application that the older suite may hold, secrets aside.
const QSet<QString>& allowedImportKeys()
{
    static const QSet<QString> keys = {
        // the single-profile settings
        QStringLiteral("menuBarIconConfiguration"), QStringLiteral("menuBarIconStyle"), QStringLiteral("monochromeMode"),
        QStringLiteral("notificationsEnabled"), QStringLiteral("debugAPILoggingEnabled"),
        // the profiles
        kProfiles, kActiveProfileId, QStringLiteral("profileDisplayMode"), QStringLiteral("multiProfileDisplayConfig"),
        // the shared preferences
        QStringLiteral("statuslineShowModel"), QStringLiteral("statuslineShowDirectory"), QStringLiteral("statuslineShowBranch"),
        QStringLiteral("statuslineShowUsage"), QStringLiteral("statuslineShowProgressBar"), QStringLiteral("statuslineShowResetTime"),
        QStringLiteral("statuslineShowContext"), QStringLiteral("statuslineContextAsTokens"), QStringLiteral("statuslineShowProfile"),
        QStringLiteral("hasCompletedSetup"), QStringLiteral("hasShownWizardOnce"), QStringLiteral("firstLaunchDate"),
        QStringLiteral("lastGitHubStarPromptDate"), QStringLiteral("hasStarredGitHub"), QStringLiteral("neverShowGitHubPrompt"),
        QStringLiteral("lastFeedbackPromptDate"), QStringLiteral("hasSubmittedFeedback"), QStringLiteral("neverShowFeedbackPrompt"),
        QStringLiteral("shortcutTogglePopover"), QStringLiteral("shortcutRefresh"), QStringLiteral("shortcutOpenSettings"),
        QStringLiteral("shortcutNextProfile"), QStringLiteral("hasSeededShortcutDefaults"), QStringLiteral("autoSwitchProfileEnabled"),
        QStringLiteral("popoverTimeDisplay"), QStringLiteral("popoverShowRemainingTime"), QStringLiteral("timeFormatPreference"),
        QStringLiteral("app.contextEnhancement.enabled"),
    };
    return keys;
}

// Keys of one profile's usage history: a prefix and the profile's id.
bool isProfileHistoryKey(const QString& key)
{
    for (const char* prefix : {"usageHistory_", "lastSessionRecordTime_", "lastWeeklyRecordTime_"}) {
        const QLatin1String p(prefix);
        if (key.startsWith(p))
            return !QUuid::fromString(QStringView(key).mid(p.size())).isNull();
    }
    return false;
}

std::optional<KeychainService::Key> legacySecretKey(const QString& key)
{
    if (key == kApiSessionKey)
        return KeychainService::Key::apiSessionKey;
    if (key == kClaudeSessionKey)
        return KeychainService::Key::claudeSessionKey;
    return std::nullopt;
}

// A value as the preference store reads it back: data, or the text an INI line holds.
std::optional<QByteArray> bytesOf(const QVariant& v)
{
    if (v.typeId() == QMetaType::QByteArray)
        return v.toByteArray();
    if (v.typeId() == QMetaType::QString)
        return v.toString().toUtf8();
    return std::nullopt;
}
// Whether the list decodes as the profile store decodes the list in use: a JSON array of
// profiles. One that does not would leave no profiles at all once it is in use.
bool decodesAsProfileList(const QVariant& stored)
{
    const auto bytes = bytesOf(stored);
    const auto list = bytes ? Json::parse(*bytes) : std::nullopt;
    if (!list || !list->is_array())
        return false;
    try {
        for (const auto& element : *list)
            (void)element.get<Profile>();
    } catch (const std::exception&) {
        return false;
    }
    return true;
}
} // namespace

MigrationError::MigrationError()
    : std::runtime_error("The profile list of the earlier installation could not be read, so nothing was imported; your profiles are unchanged.")
{
}

DataStore& DataStore::shared()
{
    static DataStore store(PreferenceStore::shared(), KeychainService::shared());
    return store;
}

DataStore::DataStore(PreferenceStore& defaults, KeychainService& keychain)
    : m_defaults(defaults)
    , m_keychain(keychain)
{
    SettingsLog::log(QStringLiteral("DataStore: Using standard app container storage"));
}

bool DataStore::loadNotificationsEnabled() const { return PreferenceReads::flag(m_defaults, QStringLiteral("notificationsEnabled"), false); }
bool DataStore::loadDebugAPILoggingEnabled() const { return PreferenceReads::flag(m_defaults, QStringLiteral("debugAPILoggingEnabled"), false); }
bool DataStore::loadMonochromeMode() const { return PreferenceReads::flag(m_defaults, QStringLiteral("monochromeMode"), false); }

void DataStore::saveLastGitHubStarPromptDate(const QDateTime& date) { m_defaults.set(QStringLiteral("lastGitHubStarPromptDate"), date); }
void DataStore::saveHasStarredGitHub(bool starred) { m_defaults.set(QStringLiteral("hasStarredGitHub"), starred); }
void DataStore::saveNeverShowGitHubPrompt(bool never) { m_defaults.set(QStringLiteral("neverShowGitHubPrompt"), never); }

MenuBarIconStyle DataStore::loadMenuBarIconStyle() const
{
    return fromStoredValue<MenuBarIconStyle>(PreferenceReads::text(m_defaults, QStringLiteral("menuBarIconStyle")));
}

void DataStore::saveMenuBarIconConfiguration(const MenuBarIconConfiguration& configuration)
{
    try {
        const nlohmann::json j = configuration;
        m_defaults.set(kIconConfiguration, QByteArray::fromStdString(j.dump()));
    } catch (const std::exception& e) {
        SettingsLog::logStorageError(QStringLiteral("saveMenuBarIconConfiguration"), SettingsLog::describe(e));
    }
}

MenuBarIconConfiguration DataStore::loadMenuBarIconConfiguration()
{
    if (const auto bytes = m_defaults.data(kIconConfiguration)) {
        try {
            return nlohmann::json::parse(bytes->toStdString()).get<MenuBarIconConfiguration>();
        } catch (const std::exception& e) {
            SettingsLog::logStorageError(QStringLiteral("loadMenuBarIconConfiguration"), SettingsLog::describe(e));
        }
    }
    return migrateFromLegacySettings();
}

MenuBarIconConfiguration DataStore::migrateFromLegacySettings()
{
    MenuBarIconConfiguration configuration = MenuBarIconConfiguration::defaultValue();
    configuration.monochromeMode = loadMonochromeMode();
    const MenuBarIconStyle style = loadMenuBarIconStyle();
    if (auto session = configuration.config(MenuBarMetricType::session)) {
        session->isEnabled = true;
        session->iconStyle = style;
        configuration.updateConfig(*session);
    }
    saveMenuBarIconConfiguration(configuration);
    return configuration;
}

void DataStore::saveAPISessionKey(const QString& key)
{
    try {
        m_keychain.save(key, KeychainService::Key::apiSessionKey);
    } catch (const std::exception& e) {
        SettingsLog::logStorageError(QStringLiteral("saveAPISessionKey"), SettingsLog::describe(e));
        return;
    }
    if (PreferenceReads::text(m_defaults, kApiSessionKey)) {
        m_defaults.remove(kApiSessionKey);
        SettingsLog::log(QStringLiteral("Migrated API session key from UserDefaults to Keychain"));
    }
}

void DataStore::moveSessionKeysToKeychain()
{
    if (const auto key = PreferenceReads::text(m_defaults, kApiSessionKey))
        saveAPISessionKey(*key);
    if (const auto key = PreferenceReads::text(m_defaults, kClaudeSessionKey)) {
        try {
            m_keychain.save(*key, KeychainService::Key::claudeSessionKey);
        } catch (const std::exception& e) {
            SettingsLog::logStorageError(QStringLiteral("saveClaudeSessionKey"), SettingsLog::describe(e));
            return;
        }
        m_defaults.remove(kClaudeSessionKey);
        SettingsLog::log(QStringLiteral("Migrated Claude session key from UserDefaults to Keychain"));
    }
}

QString MigrationService::sourceSuitePath()
{
    return AppPaths::configDir() + QLatin1Char('/') + QString::fromLatin1(sourceSuite) + QStringLiteral(".conf");
}

MigrationService& MigrationService::shared()
{
    static MigrationService service(
        PreferenceStore::shared(),
        []() -> std::unique_ptr<PreferenceStore> {
            const QString path = sourceSuitePath();
            if (!QFileInfo(path).isFile())
                return nullptr;
            return std::make_unique<IniPreferenceStore>(path);
        },
        SecretService::store(), KeychainService::shared());
    return service;
}

MigrationService::MigrationService(PreferenceStore& standard, SuiteOpener openSuite, SecretStore& secrets, KeychainService& legacyKeychain)
    : m_standard(standard)
    , m_openSuite(std::move(openSuite))
    , m_secrets(secrets)
    , m_keychain(legacyKeychain)
{
}

bool MigrationService::hasMigrated() const { return PreferenceReads::flag(m_standard, QString::fromLatin1(migrationKey), false); }

bool MigrationService::isAllowedKey(const QString& key) { return allowedImportKeys().contains(key) || isProfileHistoryKey(key); }

std::optional<QByteArray> MigrationService::importableProfileList(const QVariant& stored)
{
    const auto bytes = bytesOf(stored);
    auto list = bytes ? Json::parseOrdered(*bytes) : std::nullopt;
    if (!list || !list->is_array()) {
        SettingsLog::logError(QStringLiteral("MigrationService: The imported profile list could not be read; it was not imported"));
        return std::nullopt;
    }
    for (auto& profile : *list) {
        if (!profile.is_object())
            continue;
        const auto id = profile.contains("id") && profile["id"].is_string()
                            ? QUuid::fromString(QString::fromStdString(profile["id"].get<std::string>()))
                            : QUuid();
        for (const auto& [field, secretName] : ProfileStore::secretFieldNames(id)) {
            const auto it = profile.find(field.toStdString());
            if (it == profile.end())
                continue;
            // A secret the keyring already holds for this profile is the newer one.
            if (it->is_string() && !id.isNull() && !m_secrets.exists(secretName))
                m_secrets.write(secretName, QString::fromStdString(it->get<std::string>()));
            profile.erase(it);
        }
    }
    return Json::dumpBytes(*list, Json::WriteOptions{false, 2});
}

int MigrationService::migrateFromAppGroup()
{
    SettingsLog::log(QStringLiteral("MigrationService: Starting App Group to standard container migration..."));
    const auto suite = m_openSuite ? m_openSuite() : nullptr;
    if (!suite) {
        SettingsLog::log(QStringLiteral("MigrationService: No App Group data found"));
        m_standard.set(QString::fromLatin1(migrationKey), true);
        return 0;
    }
    const QStringList keys = suite->keys();
    SettingsLog::log(QStringLiteral("MigrationService: Found ") + QString::number(keys.size()) + QStringLiteral(" keys to migrate"));

    // The list is checked before anything is stored: one that does not decode refuses the
    // whole import, and the list in use stays.
    if (suite->contains(kProfiles) && !decodesAsProfileList(suite->value(kProfiles))) {
        SettingsLog::logError(QStringLiteral("MigrationService: The imported profile list could not be decoded; nothing was imported"));
        throw MigrationError();
    }

    // Secrets first, into the keyring: when one cannot go there, nothing is imported.
    int imported = 0;
    std::optional<QByteArray> profiles;
    try {
        for (const QString& key : keys) {
            if (const auto legacy = legacySecretKey(key)) {
                if (const auto text = PreferenceReads::text(*suite, key)) {
                    m_keychain.save(*text, *legacy);
                    ++imported;
                }
            }
        }
        if (suite->contains(kProfiles))
            profiles = importableProfileList(suite->value(kProfiles));
    } catch (const std::exception& e) {
        SettingsLog::logError(QStringLiteral("MigrationService: A secret of the App Group could not be stored in the keychain; nothing was imported"),
                              SettingsLog::describe(e));
        throw;
    }

    if (profiles) {
        const QVariant current = m_standard.value(kProfiles);
        if (current.isValid() && bytesOf(current) != profiles) {
            const QString keptAt = m_standard.keepAside(QString::fromLatin1(replacedProfilesKey), current);
            SettingsLog::log(QStringLiteral("MigrationService: Kept the profile list in use under '") + keptAt + QStringLiteral("'"));
        }
        m_standard.set(kProfiles, *profiles);
        ++imported;
    }
    int skipped = 0;
    for (const QString& key : keys) {
        if (key == kProfiles || legacySecretKey(key))
            continue;
        // The active id belongs to the list it came with.
        if (!isAllowedKey(key) || (key == kActiveProfileId && !profiles)) {
            ++skipped;
            continue;
        }
        m_standard.set(key, suite->value(key));
        ++imported;
    }
    if (skipped > 0)
        SettingsLog::log(QStringLiteral("MigrationService: Skipped ") + QString::number(skipped) + QStringLiteral(" keys that this version does not use"));
    m_standard.sync();
    m_standard.set(QString::fromLatin1(migrationKey), true);
    SettingsLog::log(QStringLiteral("MigrationService: \u2705 Successfully migrated ") + QString::number(imported)
                     + QStringLiteral(" keys from App Group"));
    return imported;
}

void MigrationService::resetAppData()
{
    SettingsLog::log(QStringLiteral("MigrationService: Resetting app data..."));
    const QStringList keys = m_standard.keys();
    for (const QString& key : keys)
        m_standard.remove(key);
    m_standard.sync();
    SettingsLog::log(QStringLiteral("MigrationService: \u2705 App data reset complete (") + QString::number(keys.size())
                     + QStringLiteral(" keys removed)"));
}
