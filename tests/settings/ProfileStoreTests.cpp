#include "IniPreferenceStore.h"
#include "InMemoryPreferenceStore.h"
#include "JsonSupport.h"
#include "KeychainSecretStore.h"
#include "ProfileStore.h"

#include "settings/FakeSecretStores.h"
#include "settings/LogCapture.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

namespace {

Profile withAllSecrets(const QString& name)
{
    Profile p(name);
    p.claudeSessionKey = QStringLiteral("sk-claude-") + name;
    p.organizationId = QStringLiteral("org-1");
    p.apiSessionKey = QStringLiteral("sk-api-") + name;
    p.apiOrganizationId = QStringLiteral("api-org");
    p.apiSessionKeyExpiry = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    p.cliCredentialsJSON = QStringLiteral(R"({"claudeAiOauth":{"accessToken":"cli-)") + name + QStringLiteral(R"("}})");
    p.openAITokenSetJSON = QStringLiteral(R"({"accessToken":"oa-)") + name + QStringLiteral(R"("})");
    return p;
}

QStringList secretNames(const QUuid& id)
{
    return {SecretIdentifier::claudeSessionKey(id), SecretIdentifier::apiSessionKey(id), SecretIdentifier::cliCredentialsJSON(id),
            SecretIdentifier::openAITokenSet(id)};
}

nlohmann::json storedList(const PreferenceStore& defaults)
{
    const auto bytes = defaults.data(QStringLiteral("profiles_v3"));
    return nlohmann::json::parse(bytes->toStdString());
}

struct Fixture {
    InMemoryPreferenceStore defaults;
    ScriptedSecretStore secrets;
    ProfileStore store{defaults, secrets};
};

} // namespace

TEST(ProfileStore, PreferenceFileHoldsNoSecretAndEachSecretSitsUnderItsName)
{
    QTemporaryDir dir;
    IniPreferenceStore defaults(dir.filePath(QStringLiteral("com.spendlark.Proxy.conf")));
    const QString service = QStringLiteral("com.spendlark.test.") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    KeychainSecretStore secrets(service);
    ProfileStore store(defaults, secrets);
    const Profile a = withAllSecrets(QStringLiteral("a"));
    const Profile b = withAllSecrets(QStringLiteral("b"));
    LogCapture log;

    store.saveProfiles({a, b});

    QFile file(defaults.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray onDisk = file.readAll();
    for (const Profile& p : {a, b}) {
        for (const auto& secret : {*p.claudeSessionKey, *p.apiSessionKey, QStringLiteral("cli-") + p.name, QStringLiteral("oa-") + p.name})
            EXPECT_FALSE(onDisk.contains(secret.toUtf8())) << secret.toStdString();
        EXPECT_TRUE(onDisk.contains(Json::uuidText(p.id).toUtf8()));
    }
    for (const auto& entry : storedList(defaults))
        for (const char* key : {"claudeSessionKey", "apiSessionKey", "cliCredentialsJSON", "openAITokenSetJSON"})
            EXPECT_FALSE(entry.contains(key)) << key;

    // each secret under its own name, visible to any Secret Service client
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"), {QStringLiteral("lookup"), QStringLiteral("service"), service, QStringLiteral("account"),
                                                QStringLiteral("claude-session-key.") + Json::uuidText(a.id)});
    ASSERT_TRUE(tool.waitForFinished(20000));
    EXPECT_EQ(QString::fromUtf8(tool.readAllStandardOutput()), *a.claudeSessionKey);
    EXPECT_EQ(secrets.read(SecretIdentifier::openAITokenSet(b.id)), *b.openAITokenSetJSON);

    const auto loaded = store.loadProfiles();
    ASSERT_EQ(loaded.size(), 2);
    EXPECT_EQ(loaded[0], a);
    EXPECT_EQ(loaded[1], b);
    EXPECT_TRUE(log.contains(QStringLiteral("ProfileStore: Loaded 2 profiles from storage")));
    for (const auto& line : log.lines())
        EXPECT_FALSE(line.message.contains(QStringLiteral("sk-"))) << line.message.toStdString();
    secrets.deleteAll();
}

TEST(ProfileStore, SaveWritesPresentSecretsAndDeletesAbsentOnes)
{
    Fixture f;
    Profile p = withAllSecrets(QStringLiteral("p"));
    Profile gone = withAllSecrets(QStringLiteral("gone"));
    f.store.saveProfiles({p, gone});
    p.claudeSessionKey.reset();
    f.store.saveProfiles({p});
    EXPECT_FALSE(f.secrets.exists(SecretIdentifier::claudeSessionKey(p.id)));
    EXPECT_TRUE(f.secrets.exists(SecretIdentifier::apiSessionKey(p.id)));
    // a profile left out of the list keeps its secrets; only a deletion removes them
    for (const auto& name : secretNames(gone.id))
        EXPECT_TRUE(f.secrets.exists(name)) << name.toStdString();
    f.store.deleteSecrets(gone.id);
    for (const auto& name : secretNames(gone.id))
        EXPECT_FALSE(f.secrets.exists(name)) << name.toStdString();
}

TEST(ProfileStore, SecretFieldsComeFromTheSecretStoreNotTheList)
{
    Fixture f;
    Profile p(QStringLiteral("p"));
    f.store.saveProfiles({p});
    auto list = storedList(f.defaults);
    list[0]["claudeSessionKey"] = "planted-in-json";
    list[0]["apiSessionKey"] = "also-planted";
    f.defaults.set(QStringLiteral("profiles_v3"), QByteArray::fromStdString(list.dump()));
    f.secrets.memory.write(SecretIdentifier::claudeSessionKey(p.id), QStringLiteral("from-store"));

    const auto loaded = f.store.loadProfiles();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded[0].claudeSessionKey, QStringLiteral("from-store"));
    EXPECT_FALSE(loaded[0].apiSessionKey.has_value());
}

TEST(ProfileStore, SecretsThatCouldNotBeReadSurviveTheNextSave)
{
    Fixture f;
    Profile p = withAllSecrets(QStringLiteral("p"));
    f.store.saveProfiles({p});

    // The keyring is locked at load: every read is refused, nothing is found missing.
    f.secrets.readFailures.insert(QString(), SecretStoreError::accessDenied(KeychainStatus::interactionNotAllowed));
    auto loaded = f.store.loadProfiles();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_FALSE(loaded[0].hasAnyCredentials());
    loaded[0].name = QStringLiteral("renamed while locked");
    f.store.saveProfiles(loaded);

    f.secrets.readFailures.clear();
    const auto unlocked = f.store.loadProfiles();
    ASSERT_EQ(unlocked.size(), 1);
    EXPECT_EQ(unlocked[0].name, QStringLiteral("renamed while locked"));
    EXPECT_EQ(unlocked[0].claudeSessionKey, p.claudeSessionKey);
    EXPECT_EQ(unlocked[0].cliCredentialsJSON, p.cliCredentialsJSON);
    EXPECT_EQ(unlocked[0].openAITokenSetJSON, p.openAITokenSetJSON);

    // Once read normally, clearing a field deletes its secret again.
    Profile cleared = unlocked[0];
    cleared.apiSessionKey.reset();
    f.store.saveProfiles({cleared});
    EXPECT_FALSE(f.secrets.exists(SecretIdentifier::apiSessionKey(p.id)));
}

TEST(ProfileStore, UndecodableListIsKeptAsideAndLeftInPlace)
{
    Fixture f;
    LogCapture log;
    StoredProfileList found = StoredProfileList::decoded;
    EXPECT_TRUE(f.store.loadProfiles(&found).isEmpty());
    EXPECT_EQ(found, StoredProfileList::absent);
    EXPECT_TRUE(log.contains(QStringLiteral("ProfileStore: No profiles found in storage")));

    Profile good(QStringLiteral("good"));
    f.store.saveProfiles({good});
    auto list = storedList(f.defaults);
    list.push_back(list[0]);
    list[1].erase("hasCliAccount");
    const QByteArray broken = QByteArray::fromStdString(list.dump(2));
    f.defaults.set(QStringLiteral("profiles_v3"), broken);
    log.clear();

    EXPECT_TRUE(f.store.loadProfiles(&found).isEmpty());
    EXPECT_EQ(found, StoredProfileList::undecodable);
    EXPECT_EQ(f.defaults.data(QStringLiteral("profiles_v3")), broken);
    EXPECT_EQ(f.defaults.data(QStringLiteral("profiles_v3.unreadable")), broken);
    ASSERT_GE(log.lines().size(), 3u);
    EXPECT_EQ(log.lines()[0].kind, SettingsLog::Kind::StorageError);
    EXPECT_EQ(log.lines()[0].operation, QStringLiteral("loadProfiles"));
    EXPECT_TRUE(log.contains(QStringLiteral("ProfileStore: Failed to decode profiles, returning empty array")));
    EXPECT_TRUE(log.contains(QStringLiteral("ProfileStore: Kept the undecodable profile list under 'profiles_v3.unreadable'")));

    // Loading again neither duplicates nor replaces the copy.
    f.store.loadProfiles();
    int copies = 0;
    for (const auto& key : f.defaults.keys())
        copies += key.startsWith(QStringLiteral("profiles_v3.unreadable"));
    EXPECT_EQ(copies, 1);
}

TEST(ProfileStore, AnUndecodableListKeepsItsTextOutOfTheLog)
{
    // Older lists kept secrets inline; a damaged one must not echo them into the log.
    const QByteArray head = R"([{"id":"6B0E9A52-3C1D-4F43-9B8E-2A1D5C7E9F01","name":"old","claudeSessionKey":"sk-ant-LEAKME)";
    const QByteArray cases[] = {
        head,                        // cut off inside the string
        head + "\n" + R"(rest"}])", // a raw line break inside the string
        head + R"(\u00zz"}])",       // a broken escape
    };
    for (const QByteArray& stored : cases) {
        SCOPED_TRACE(stored.toStdString());
        QTemporaryDir dir;
        IniPreferenceStore defaults(dir.filePath(QStringLiteral("com.spendlark.Proxy.conf")));
        ScriptedSecretStore secrets;
        ProfileStore store(defaults, secrets);
        defaults.set(QStringLiteral("profiles_v3"), stored);
        LogCapture log;
        StoredProfileList found = StoredProfileList::decoded;
        EXPECT_TRUE(store.loadProfiles(&found).isEmpty());
        EXPECT_EQ(found, StoredProfileList::undecodable);
        ASSERT_FALSE(log.lines().empty());
        EXPECT_EQ(log.lines()[0].kind, SettingsLog::Kind::StorageError);
        EXPECT_TRUE(log.lines()[0].error && log.lines()[0].error->contains(QStringLiteral("parse error")));
        EXPECT_FALSE(log.anyContains(QStringLiteral("LEAKME")));
    }
}

TEST(ProfileStore, AListThatReadsBackAsTextIsUndecodableNotAbsent)
{
    // A hand-edited line loses its data marker: INI then reads the list back as text (or, with
    // its commas, as a list of texts). It is still the person's list, not a first run.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("com.spendlark.Proxy.conf"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\nprofiles_v3=[{\"id\":\"6B0E9A52-3C1D-4F43-9B8E-2A1D5C7E9F01\", \"name\":\"work\"}]\n");
    file.close();
    IniPreferenceStore defaults(path);
    ScriptedSecretStore secrets;
    ProfileStore store(defaults, secrets);
    const QVariant stored = defaults.value(QStringLiteral("profiles_v3"));
    ASSERT_TRUE(stored.isValid());

    LogCapture log;
    StoredProfileList found = StoredProfileList::absent;
    EXPECT_TRUE(store.loadProfiles(&found).isEmpty());
    EXPECT_EQ(found, StoredProfileList::undecodable);
    EXPECT_TRUE(log.contains(QStringLiteral("ProfileStore: Failed to decode profiles, returning empty array")));
    EXPECT_EQ(defaults.value(QStringLiteral("profiles_v3")), stored);
    EXPECT_EQ(defaults.value(QStringLiteral("profiles_v3.unreadable")), stored);
}

TEST(ProfileStore, EachDistinctUndecodableListIsKeptOnceHoweverOftenItLoads)
{
    Fixture f;
    const QByteArray first("[{\"id\":\"first\"}]");
    const QByteArray second("[{\"id\":\"second\"}]");
    f.defaults.set(QStringLiteral("profiles_v3"), first);
    f.store.loadProfiles();
    f.defaults.set(QStringLiteral("profiles_v3"), second);
    for (int launch = 0; launch < 3; ++launch) {
        QThread::msleep(2); // launches happen at different times
        f.store.loadProfiles();
    }

    QList<QVariant> kept;
    for (const auto& key : f.defaults.keys())
        if (key.startsWith(QStringLiteral("profiles_v3.unreadable")))
            kept << f.defaults.value(key);
    EXPECT_EQ(kept.size(), 2);
    EXPECT_TRUE(kept.contains(QVariant(first)));
    EXPECT_TRUE(kept.contains(QVariant(second)));
}

TEST(ProfileStore, ActiveIdDisplayModeAndMultiProfileSettings)
{
    Fixture f;
    EXPECT_FALSE(f.store.loadActiveProfileId().has_value());
    f.defaults.set(QStringLiteral("activeProfileId"), QStringLiteral("not-a-uuid"));
    EXPECT_FALSE(f.store.loadActiveProfileId().has_value());
    const QUuid id = QUuid::createUuid();
    f.store.saveActiveProfileId(id);
    EXPECT_EQ(f.defaults.string(QStringLiteral("activeProfileId")), Json::uuidText(id));
    EXPECT_EQ(f.store.loadActiveProfileId(), id);

    EXPECT_EQ(f.store.loadDisplayMode(), ProfileDisplayMode::single);
    f.defaults.set(QStringLiteral("profileDisplayMode"), QStringLiteral("Multi"));
    EXPECT_EQ(f.store.loadDisplayMode(), ProfileDisplayMode::single);
    f.store.saveDisplayMode(ProfileDisplayMode::multi);
    EXPECT_EQ(f.defaults.string(QStringLiteral("profileDisplayMode")), QStringLiteral("multi"));
    EXPECT_EQ(f.store.loadDisplayMode(), ProfileDisplayMode::multi);

    LogCapture log;
    EXPECT_EQ(f.store.loadMultiProfileConfig(), MultiProfileDisplayConfig::defaultValue());
    f.defaults.set(QStringLiteral("multiProfileDisplayConfig"), QByteArray("{\"showWeek\":true}"));
    EXPECT_EQ(f.store.loadMultiProfileConfig(), MultiProfileDisplayConfig::defaultValue());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].operation, QStringLiteral("loadMultiProfileConfig"));
    MultiProfileDisplayConfig config;
    config.iconStyle = MultiProfileIconStyle::compact;
    config.showWeek = false;
    f.store.saveMultiProfileConfig(config);
    EXPECT_EQ(f.store.loadMultiProfileConfig(), config);
}

TEST(ProfileStore, StoredSecretMatches)
{
    Fixture f;
    EXPECT_TRUE(f.store.storedSecretMatches(QStringLiteral("absent"), std::nullopt));
    EXPECT_FALSE(f.store.storedSecretMatches(QStringLiteral("absent"), QString()));
    f.secrets.memory.write(QStringLiteral("present"), QStringLiteral("v"));
    EXPECT_TRUE(f.store.storedSecretMatches(QStringLiteral("present"), QStringLiteral("v")));
    EXPECT_FALSE(f.store.storedSecretMatches(QStringLiteral("present"), QStringLiteral("V")));
    EXPECT_FALSE(f.store.storedSecretMatches(QStringLiteral("present"), std::nullopt));
}

TEST(ProfileStore, CredentialRecordsKeepTheConsoleKeyExpiry)
{
    Fixture f;
    Profile p = withAllSecrets(QStringLiteral("p"));
    f.store.saveProfiles({p});

    auto credentials = f.store.loadProfileCredentials(p.id);
    EXPECT_EQ(credentials.apiSessionKeyExpiry, p.apiSessionKeyExpiry);
    EXPECT_EQ(credentials.cliCredentialsJSON, p.cliCredentialsJSON);

    credentials.claudeSessionKey = QStringLiteral("new-key");
    credentials.apiSessionKeyExpiry = QDateTime::fromSecsSinceEpoch(1, Qt::UTC);
    credentials.openAITokenSetJSON.reset();
    EXPECT_TRUE(f.store.saveProfileCredentials(p.id, credentials).succeeded());
    const auto stored = f.store.loadProfiles().at(0);
    EXPECT_EQ(stored.claudeSessionKey, QStringLiteral("new-key"));
    EXPECT_EQ(stored.apiSessionKeyExpiry, p.apiSessionKeyExpiry);
    EXPECT_FALSE(f.secrets.exists(SecretIdentifier::openAITokenSet(p.id)));

    const auto before = f.defaults.data(QStringLiteral("profiles_v3"));
    const int writesBefore = f.secrets.writes;
    try {
        (void)f.store.saveProfileCredentials(QUuid::createUuid(), credentials);
        FAIL() << "no error";
    } catch (const ProfileStoreError& e) {
        EXPECT_STREQ(e.what(), "Profile not found");
    }
    EXPECT_THROW(f.store.loadProfileCredentials(QUuid::createUuid()), ProfileStoreError);
    EXPECT_EQ(f.defaults.data(QStringLiteral("profiles_v3")), before);
    EXPECT_EQ(f.secrets.writes, writesBefore);
}

TEST(ProfileStore, ACredentialSaveIsAllOrNothingWhenOneSecretIsRefused)
{
    Fixture f;
    Profile p(QStringLiteral("work"));
    p.claudeSessionKey = QStringLiteral("claude-old");
    p.organizationId = QStringLiteral("org-old");
    f.store.saveProfiles({p});
    const auto listBefore = f.defaults.data(QStringLiteral("profiles_v3"));

    ProfileCredentials entered = f.store.loadProfileCredentials(p.id);
    entered.claudeSessionKey = QStringLiteral("claude-new"); // written first, then put back
    entered.organizationId = QStringLiteral("org-new");
    entered.apiSessionKey = QStringLiteral("console-new"); // refused
    entered.apiOrganizationId = QStringLiteral("console-org");
    f.secrets.writeFailures.insert(SecretIdentifier::apiSessionKey(p.id), SecretStoreError::storeUnavailable(KeychainStatus::notAvailable));

    const CredentialWriteResult result = f.store.saveProfileCredentials(p.id, entered);
    ASSERT_FALSE(result.succeeded());
    EXPECT_EQ(result.error->status(), KeychainStatus::notAvailable);
    EXPECT_EQ(f.secrets.memory.read(SecretIdentifier::claudeSessionKey(p.id)), QStringLiteral("claude-old"));
    EXPECT_FALSE(f.secrets.memory.exists(SecretIdentifier::apiSessionKey(p.id)));
    EXPECT_EQ(f.defaults.data(QStringLiteral("profiles_v3")), listBefore);

    f.secrets.writeFailures.clear();
    EXPECT_TRUE(f.store.saveProfileCredentials(p.id, entered).succeeded());
    const Profile stored = f.store.loadProfiles().at(0);
    EXPECT_EQ(stored.claudeSessionKey, QStringLiteral("claude-new"));
    EXPECT_EQ(stored.apiOrganizationId, QStringLiteral("console-org"));
}

// A refresh pass saves the list it holds again and again: what did not change is not written,
// neither the list into the preference file nor a secret into the keyring, also after a restart.
TEST(ProfileStore, AnUnchangedListWritesNeitherThePreferencesNorTheKeyring)
{
    Fixture f;
    Profile p = withAllSecrets(QStringLiteral("p"));
    f.store.saveProfiles({p});
    ProfileStore restarted(f.defaults, f.secrets);
    const QList<Profile> loaded = restarted.loadProfiles();
    ASSERT_EQ(loaded.size(), 1);

    int listWrites = 0;
    QObject::connect(&f.defaults, &PreferenceStore::valueChanged, &f.defaults, [&](const QString& key) {
        listWrites += key == QLatin1String("profiles_v3");
    });
    const int secretWrites = f.secrets.writes;
    restarted.saveProfiles(loaded);
    EXPECT_EQ(listWrites, 0);
    EXPECT_EQ(f.secrets.writes, secretWrites);

    QList<Profile> changed = loaded;
    changed[0].name = QStringLiteral("renamed");
    restarted.saveProfiles(changed);
    EXPECT_EQ(listWrites, 1) << "a change is written";
    EXPECT_EQ(f.secrets.writes, secretWrites) << "the secrets did not change";
    EXPECT_EQ(restarted.loadProfiles().at(0).name, QStringLiteral("renamed"));
}
