#include "Clock.h"
#include "InMemoryPreferenceStore.h"
#include "KeychainService.h"
#include "LegacySettings.h"
#include "IniPreferenceStore.h"
#include "JsonSupport.h"
#include "ProfileStore.h"
#include "SharedDataStore.h"

#include <QFile>
#include <QTemporaryDir>

#include "settings/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class FakeKeychain final : public KeychainService
{
public:
    bool fail = false;
    std::optional<QString> saved;       // the Console item
    std::optional<QString> savedClaude; // the Claude item
    void save(const QString& value, Key key) override
    {
        if (fail)
            throw KeychainError::saveFailed(-25308);
        (key == Key::apiSessionKey ? saved : savedClaude) = value;
    }
    std::optional<QString> load(Key key) override { return key == Key::apiSessionKey ? saved : savedClaude; }
    void remove(Key key) override { (key == Key::apiSessionKey ? saved : savedClaude).reset(); }
    bool exists(Key key) override { return load(key).has_value(); }
};

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(DataStore, IconConfigurationIsBuiltFromTheOlderKeysOnce)
{
    InMemoryPreferenceStore defaults;
    FakeKeychain keychain;
    DataStore store(defaults, keychain);

    auto built = store.loadMenuBarIconConfiguration();
    auto expected = MenuBarIconConfiguration::defaultValue();
    EXPECT_EQ(built, expected); // session already enabled in battery style
    EXPECT_TRUE(defaults.data(QStringLiteral("menuBarIconConfiguration")).has_value());
    EXPECT_EQ(store.loadMenuBarIconConfiguration(), built);

    InMemoryPreferenceStore older;
    older.set(QStringLiteral("menuBarIconStyle"), QStringLiteral("compact"));
    older.set(QStringLiteral("monochromeMode"), true);
    DataStore fromOlder(older, keychain);
    built = fromOlder.loadMenuBarIconConfiguration();
    EXPECT_TRUE(built.monochromeMode);
    EXPECT_EQ(built.config(MenuBarMetricType::session)->iconStyle, MenuBarIconStyle::compact);
    EXPECT_TRUE(built.config(MenuBarMetricType::session)->isEnabled);
    EXPECT_EQ(built.config(MenuBarMetricType::week), expected.config(MenuBarMetricType::week));
    EXPECT_TRUE(older.contains(QStringLiteral("menuBarIconStyle"))); // the older keys stay

    older.set(QStringLiteral("menuBarIconStyle"), QStringLiteral("sparkles"));
    EXPECT_EQ(fromOlder.loadMenuBarIconStyle(), MenuBarIconStyle::battery);
}

TEST(DataStore, UnreadableStoredConfigurationIsLoggedAndRebuilt)
{
    InMemoryPreferenceStore defaults;
    FakeKeychain keychain;
    DataStore store(defaults, keychain);
    LogCapture log;

    defaults.set(QStringLiteral("menuBarIconConfiguration"), QStringLiteral("{}")); // text, not data
    EXPECT_EQ(store.loadMenuBarIconConfiguration(), MenuBarIconConfiguration::defaultValue());
    EXPECT_TRUE(log.lines().empty());

    defaults.set(QStringLiteral("menuBarIconConfiguration"), QByteArray("{not json"));
    EXPECT_EQ(store.loadMenuBarIconConfiguration(), MenuBarIconConfiguration::defaultValue());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].operation, QStringLiteral("loadMenuBarIconConfiguration"));
}

TEST(DataStore, ConsoleKeyMovesOutOfThePlainPreferencesOnlyWhenStored)
{
    InMemoryPreferenceStore defaults;
    FakeKeychain keychain;
    DataStore store(defaults, keychain);
    LogCapture log;
    defaults.set(QStringLiteral("apiSessionKey"), QStringLiteral("sk-ant-plain"));

    keychain.fail = true;
    store.saveAPISessionKey(QStringLiteral("sk-ant-plain"));
    EXPECT_EQ(defaults.string(QStringLiteral("apiSessionKey")), QStringLiteral("sk-ant-plain"));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].operation, QStringLiteral("saveAPISessionKey"));

    keychain.fail = false;
    store.saveAPISessionKey(QStringLiteral("sk-ant-plain"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("apiSessionKey")));
    EXPECT_EQ(keychain.saved, QStringLiteral("sk-ant-plain"));
    EXPECT_TRUE(log.contains(QStringLiteral("Migrated API session key from UserDefaults to Keychain")));
    EXPECT_FALSE(log.anyContains(QStringLiteral("sk-ant")));
}

TEST(MigrationService, ImportsTheOlderSuiteOnceAndResetClearsPreferencesOnly)
{
    InMemoryPreferenceStore standard;
    LogCapture log;
    InMemorySecretStore secrets;
    FakeKeychain keychain;
    MigrationService missing(standard, [] { return nullptr; }, secrets, keychain);
    EXPECT_TRUE(missing.shouldShowMigrationOption());
    EXPECT_EQ(missing.migrateFromAppGroup(), 0);
    EXPECT_TRUE(log.contains(QStringLiteral("MigrationService: No App Group data found")));
    EXPECT_FALSE(missing.shouldShowMigrationOption());

    InMemoryPreferenceStore other;
    standard.set(QStringLiteral("statuslineShowModel"), true);
    MigrationService service(other, [] {
        auto suite = std::make_unique<InMemoryPreferenceStore>();
        suite->set(QStringLiteral("statuslineShowModel"), false);
        suite->set(QStringLiteral("profiles_v3"), QByteArray("[]"));
        suite->set(QStringLiteral("firstLaunchDate"), QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));
        return suite;
    }, secrets, keychain);
    other.set(QStringLiteral("statuslineShowModel"), true);
    EXPECT_EQ(service.migrateFromAppGroup(), 3);
    EXPECT_FALSE(other.boolean(QStringLiteral("statuslineShowModel")));
    EXPECT_EQ(other.date(QStringLiteral("firstLaunchDate")), QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC));
    EXPECT_TRUE(service.hasMigrated());
    EXPECT_TRUE(log.contains(QStringLiteral("MigrationService: \u2705 Successfully migrated 3 keys from App Group")));

    InMemoryPreferenceStore toReset;
    toReset.set(QStringLiteral("HasMigratedFromAppGroup"), true);
    toReset.set(QStringLiteral("statuslineShowModel"), false);
    toReset.set(QStringLiteral("departments"), QVariantMap{{QStringLiteral("eng"), QVariantMap{}}});
    MigrationService resetter(toReset, {}, secrets, keychain);
    log.clear();
    resetter.resetAppData();
    EXPECT_FALSE(resetter.hasMigrated());
    ManualClock clock;
    EXPECT_TRUE(SharedDataStore(toReset, clock).loadStatuslineShowModel());
    EXPECT_TRUE(toReset.keys().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("MigrationService: \u2705 App data reset complete (3 keys removed)")));
}

TEST(MigrationService, ImportKeepsSecretsOutOfThePreferencesFileAndTheListInUseAside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("com.spendlark.Proxy.conf"));
    IniPreferenceStore standard(path);
    InMemorySecretStore secrets;
    FakeKeychain keychain;
    ProfileStore profiles(standard, secrets);

    // Two profiles in use, with their secrets in the keyring.
    Profile work(QStringLiteral("work")), home(QStringLiteral("home"));
    work.claudeSessionKey = QStringLiteral("sk-in-use-work");
    home.apiSessionKey = QStringLiteral("sk-in-use-home");
    profiles.saveProfiles({work, home});
    profiles.saveActiveProfileId(home.id);
    const QVariant listInUse = standard.value(QStringLiteral("profiles_v3"));

    // The older suite: its session keys in the clear, one profile carrying its key inline.
    Profile old(QStringLiteral("old"));
    old.claudeSessionKey = QStringLiteral("canary-inline");
    old.organizationId = QStringLiteral("org-old");
    const QUuid imported = old.id;
    const QByteArray suiteList = Json::dumpBytes(nlohmann::ordered_json::array({nlohmann::ordered_json(old)}));
    ASSERT_TRUE(suiteList.contains("canary-inline"));
    const auto openSuite = [&] {
        auto suite = std::make_unique<InMemoryPreferenceStore>();
        suite->set(QStringLiteral("apiSessionKey"), QStringLiteral("canary-console"));
        suite->set(QStringLiteral("claudeSessionKey"), QStringLiteral("canary-claude"));
        suite->set(QStringLiteral("profiles_v3"), suiteList);
        suite->set(QStringLiteral("activeProfileId"), Json::uuidText(imported));
        suite->set(QStringLiteral("oauthRefreshToken"), QStringLiteral("canary-unknown-key"));
        suite->set(QStringLiteral("statuslineShowModel"), false);
        return suite;
    };

    // A keyring that refuses: nothing is imported and the import stays on offer.
    keychain.fail = true;
    MigrationService refused(standard, openSuite, secrets, keychain);
    EXPECT_THROW(refused.migrateFromAppGroup(), KeychainError);
    EXPECT_FALSE(refused.hasMigrated());
    EXPECT_EQ(standard.value(QStringLiteral("profiles_v3")), listInUse);

    keychain.fail = false;
    MigrationService service(standard, openSuite, secrets, keychain);
    EXPECT_EQ(service.migrateFromAppGroup(), 5); // two keys, the list, its active id, one flag
    standard.sync();
    EXPECT_FALSE(fileBytes(path).contains("canary")) << fileBytes(path).toStdString();
    EXPECT_EQ(keychain.saved, QStringLiteral("canary-console"));
    EXPECT_EQ(keychain.savedClaude, QStringLiteral("canary-claude"));

    // The imported list is in use with its key from the keyring; the old one is kept aside,
    // its secrets still in the keyring.
    const auto loaded = profiles.loadProfiles();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].id, imported);
    EXPECT_EQ(loaded[0].claudeSessionKey, QStringLiteral("canary-inline"));
    EXPECT_EQ(loaded[0].organizationId, QStringLiteral("org-old"));
    EXPECT_EQ(profiles.loadActiveProfileId(), imported);
    EXPECT_EQ(standard.value(QStringLiteral("profiles_v3.replaced")), listInUse);
    EXPECT_EQ(secrets.read(SecretIdentifier::claudeSessionKey(work.id)), QStringLiteral("sk-in-use-work"));
    EXPECT_EQ(secrets.read(SecretIdentifier::apiSessionKey(home.id)), QStringLiteral("sk-in-use-home"));
    EXPECT_FALSE(standard.contains(QStringLiteral("oauthRefreshToken")));
}

TEST(MigrationService, AnImportedListThatDoesNotDecodeIsRefusedAndTheListInUseStays)
{
    QTemporaryDir dir;
    IniPreferenceStore standard(dir.filePath(QStringLiteral("com.spendlark.Proxy.conf")));
    InMemorySecretStore secrets;
    FakeKeychain keychain;
    ProfileStore profiles(standard, secrets);
    Profile work(QStringLiteral("work"));
    work.claudeSessionKey = QStringLiteral("sk-in-use");
    profiles.saveProfiles({work});
    profiles.saveActiveProfileId(work.id);
    const QVariant listInUse = standard.value(QStringLiteral("profiles_v3"));

    Profile fine(QStringLiteral("fine"));
    const nlohmann::ordered_json good = fine;
    nlohmann::ordered_json noName = good;
    noName.erase("name");
    nlohmann::ordered_json badId = good;
    badId["id"] = "not-a-uuid";
    // Each an array (the only check there was), none of them profiles the store can read.
    const QList<QByteArray> undecodable = {
        Json::dumpBytes(nlohmann::ordered_json::array({good, noName})),
        Json::dumpBytes(nlohmann::ordered_json::array({badId})),
        QByteArray("[1, 2]"),
        QByteArray("[\"work\"]"),
        QByteArray("{\"profiles\": []}"),
        QByteArray("not json"),
    };
    for (const QByteArray& list : undecodable) {
        SCOPED_TRACE(list.toStdString());
        MigrationService service(standard, [&] {
            auto suite = std::make_unique<InMemoryPreferenceStore>();
            suite->set(QStringLiteral("apiSessionKey"), QStringLiteral("canary-console"));
            suite->set(QStringLiteral("profiles_v3"), list);
            suite->set(QStringLiteral("activeProfileId"), Json::uuidText(fine.id));
            suite->set(QStringLiteral("statuslineShowModel"), false);
            return suite;
        }, secrets, keychain);
        EXPECT_THROW(service.migrateFromAppGroup(), MigrationError);
        EXPECT_EQ(standard.value(QStringLiteral("profiles_v3")), listInUse);
        EXPECT_FALSE(standard.contains(QStringLiteral("profiles_v3.replaced")));
        EXPECT_EQ(profiles.loadActiveProfileId(), work.id);
        EXPECT_FALSE(standard.contains(QStringLiteral("statuslineShowModel")));
        EXPECT_FALSE(keychain.saved.has_value());
        EXPECT_TRUE(service.shouldShowMigrationOption());
        const auto loaded = profiles.loadProfiles();
        ASSERT_EQ(loaded.size(), 1);
        EXPECT_EQ(loaded[0].claudeSessionKey, QStringLiteral("sk-in-use"));
    }
}

TEST(DataStore, SessionKeysLeftInThePreferencesMoveToTheKeychainAtLaunch)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("com.spendlark.Proxy.conf"));
    IniPreferenceStore defaults(path);
    defaults.set(QStringLiteral("apiSessionKey"), QStringLiteral("canary-console"));
    defaults.set(QStringLiteral("claudeSessionKey"), QStringLiteral("canary-claude"));
    FakeKeychain keychain;
    DataStore store(defaults, keychain);

    keychain.fail = true; // stays for the next launch
    store.moveSessionKeysToKeychain();
    EXPECT_TRUE(defaults.contains(QStringLiteral("apiSessionKey")));
    EXPECT_TRUE(defaults.contains(QStringLiteral("claudeSessionKey")));

    keychain.fail = false;
    store.moveSessionKeysToKeychain();
    EXPECT_EQ(keychain.saved, QStringLiteral("canary-console"));
    EXPECT_EQ(keychain.savedClaude, QStringLiteral("canary-claude"));
    defaults.sync();
    EXPECT_FALSE(fileBytes(path).contains("canary"));
}
