#include "Clock.h"
#include "InMemoryPreferenceStore.h"
#include "KeychainService.h"
#include "LegacySettings.h"
#include "SharedDataStore.h"

#include "settings/LogCapture.h"

#include <gtest/gtest.h>

namespace {

class FakeKeychain final : public KeychainService
{
public:
    bool fail = false;
    std::optional<QString> saved;
    void save(const QString& value, Key key) override
    {
        if (fail)
            throw KeychainError::saveFailed(-25308);
        if (key == Key::apiSessionKey)
            saved = value;
    }
    std::optional<QString> load(Key) override { return saved; }
    void remove(Key) override { saved.reset(); }
    bool exists(Key) override { return saved.has_value(); }
};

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
    MigrationService missing(standard, [] { return nullptr; });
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
    });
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
    MigrationService resetter(toReset, {});
    log.clear();
    resetter.resetAppData();
    EXPECT_FALSE(resetter.hasMigrated());
    ManualClock clock;
    EXPECT_TRUE(SharedDataStore(toReset, clock).loadStatuslineShowModel());
    EXPECT_TRUE(toReset.keys().isEmpty());
    EXPECT_TRUE(log.contains(QStringLiteral("MigrationService: \u2705 App data reset complete (3 keys removed)")));
}
