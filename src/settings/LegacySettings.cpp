#include "LegacySettings.h"

#include "AppPaths.h"
#include "IniPreferenceStore.h"
#include "KeychainService.h"
#include "PreferenceReads.h"
#include "PreferenceStore.h"
#include "SettingsLog.h"

#include <QFileInfo>

namespace {
const QString kIconConfiguration = QStringLiteral("menuBarIconConfiguration");
const QString kApiSessionKey = QStringLiteral("apiSessionKey");
} // namespace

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

QString MigrationService::sourceSuitePath()
{
    return AppPaths::configDir() + QLatin1Char('/') + QString::fromLatin1(sourceSuite) + QStringLiteral(".conf");
}

MigrationService& MigrationService::shared()
{
    static MigrationService service(PreferenceStore::shared(), []() -> std::unique_ptr<PreferenceStore> {
        const QString path = sourceSuitePath();
        if (!QFileInfo(path).isFile())
            return nullptr;
        return std::make_unique<IniPreferenceStore>(path);
    });
    return service;
}

MigrationService::MigrationService(PreferenceStore& standard, SuiteOpener openSuite)
    : m_standard(standard)
    , m_openSuite(std::move(openSuite))
{
}

bool MigrationService::hasMigrated() const { return PreferenceReads::flag(m_standard, QString::fromLatin1(migrationKey), false); }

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
    for (const QString& key : keys)
        m_standard.set(key, suite->value(key));
    m_standard.sync();
    m_standard.set(QString::fromLatin1(migrationKey), true);
    SettingsLog::log(QStringLiteral("MigrationService: \u2705 Successfully migrated ") + QString::number(keys.size())
                     + QStringLiteral(" keys from App Group"));
    return int(keys.size());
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
