#include "GenericPasswordKeychain.h"
#include "InMemoryPreferenceStore.h"
#include "KeychainSecretStore.h"
#include "ProfileStore.h"

#include "settings/PrivateKeyring.h"
#include "settings/ProfileManagerFixture.h"

#include <gtest/gtest.h>

#include <QProcess>

#include <thread>

namespace {

SecretStoreError errorOf(const std::function<void()>& call)
{
    try {
        call();
    } catch (const SecretStoreError& e) {
        return e;
    }
    ADD_FAILURE() << "no SecretStoreError thrown";
    return SecretStoreError::storeUnavailable(0);
}

} // namespace

TEST(LockedKeyring, MainThreadCallsFailFastInsteadOfPrompting)
{
    if (!PrivateKeyring::inside()) {
        QByteArray output;
        EXPECT_EQ(PrivateKeyring::run(QStringLiteral("LockedKeyring.MainThreadCallsFailFastInsteadOfPrompting"), &output), 0)
            << output.toStdString();
        return;
    }
    KeychainSecretStore store(QStringLiteral("com.spendlark.secrets"));
    store.write(QStringLiteral("kept"), QStringLiteral("value"));
    ASSERT_EQ(GenericPasswordKeychain::lockDefaultCollection(), KeychainStatus::success);

    const auto onRead = errorOf([&] { store.read(QStringLiteral("kept")); });
    EXPECT_EQ(onRead.kind(), SecretStoreError::Case::accessDenied);
    EXPECT_EQ(onRead.status(), KeychainStatus::interactionNotAllowed);
    EXPECT_TRUE(store.exists(QStringLiteral("kept")));

    const auto onUpdate = errorOf([&] { store.write(QStringLiteral("kept"), QStringLiteral("other")); });
    EXPECT_EQ(onUpdate.kind(), SecretStoreError::Case::accessDenied);
    EXPECT_EQ(onUpdate.status(), KeychainStatus::interactionNotAllowed);
    const auto onAdd = errorOf([&] { store.write(QStringLiteral("new"), QStringLiteral("v")); });
    EXPECT_EQ(onAdd.kind(), SecretStoreError::Case::accessDenied);

    // Off the main thread the store may ask for the password; nobody answers here, so the
    // prompt fails and the read is denied rather than hanging.
    std::optional<SecretStoreError> background;
    bool unlocked = true;
    std::thread t([&] {
        background = errorOf([&] { store.read(QStringLiteral("kept")); });
        unlocked = store.unlock();
    });
    t.join();
    EXPECT_FALSE(unlocked);
    ASSERT_TRUE(background.has_value());
    EXPECT_EQ(background->kind(), SecretStoreError::Case::accessDenied) << background->description().toStdString();
}

TEST(LockedKeyring, ProfileCredentialsSurviveASaveWhileTheKeyringIsLocked)
{
    if (!PrivateKeyring::inside()) {
        QByteArray output;
        EXPECT_EQ(PrivateKeyring::run(QStringLiteral("LockedKeyring.ProfileCredentialsSurviveASaveWhileTheKeyringIsLocked"), &output), 0)
            << output.toStdString();
        return;
    }
    InMemoryPreferenceStore defaults;
    KeychainSecretStore secrets(QStringLiteral("com.spendlark.secrets"));
    ProfileStore store(defaults, secrets);
    Profile p(QStringLiteral("work"));
    p.claudeSessionKey = QStringLiteral("sk-claude");
    p.organizationId = QStringLiteral("org");
    p.cliCredentialsJSON = QStringLiteral("{}");
    store.saveProfiles({p});
    ASSERT_EQ(GenericPasswordKeychain::lockDefaultCollection(), KeychainStatus::success);

    auto loaded = store.loadProfiles();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_FALSE(loaded[0].claudeSessionKey.has_value());
    loaded[0].refreshInterval = 60;
    store.saveProfiles(loaded); // must not take the unread secrets for deleted ones

    EXPECT_TRUE(secrets.exists(SecretIdentifier::claudeSessionKey(p.id)));
    EXPECT_TRUE(secrets.exists(SecretIdentifier::cliCredentialsJSON(p.id)));
}

TEST(NoKeyring, WithoutASecretServiceTheStoreIsUnavailable)
{
    if (qEnvironmentVariable("SPENDLARK_NO_KEYRING") != QLatin1String("1")) {
        QProcess p;
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("SPENDLARK_NO_KEYRING"), QStringLiteral("1"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=/nonexistent/spendlark-bus"));
        p.setProcessEnvironment(env);
        p.setProcessChannelMode(QProcess::MergedChannels);
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=NoKeyring.*")});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAll().toStdString();
        return;
    }
    KeychainSecretStore store(QStringLiteral("com.spendlark.secrets"));
    const auto onRead = errorOf([&] { store.read(QStringLiteral("x")); });
    EXPECT_EQ(onRead.kind(), SecretStoreError::Case::storeUnavailable);
    EXPECT_EQ(onRead.status(), KeychainStatus::notAvailable);
    const auto onWrite = errorOf([&] { store.write(QStringLiteral("x"), QStringLiteral("v")); });
    EXPECT_EQ(onWrite.kind(), SecretStoreError::Case::storeUnavailable);
    EXPECT_FALSE(store.exists(QStringLiteral("x")));
}

TEST(LockedKeyring, ACredentialWriteThatCannotReachTheKeyringIsReportedAndChangesNothing)
{
    if (!PrivateKeyring::inside()) {
        QByteArray output;
        EXPECT_EQ(PrivateKeyring::run(QStringLiteral("LockedKeyring.ACredentialWriteThatCannotReachTheKeyringIsReportedAndChangesNothing"),
                                      &output),
                  0)
            << output.toStdString();
        return;
    }
    const QString service = QStringLiteral("com.spendlark.secrets");
    KeychainSecretStore keyring(service);
    ProfileManagerFixture f([](const Profile& p) { return p; }, &keyring);
    Profile p(QStringLiteral("work"));
    p.claudeSessionKey = QStringLiteral("claude-old");
    p.organizationId = QStringLiteral("org-old");
    f.seed({p}, p.id);
    ASSERT_EQ(GenericPasswordKeychain::lockDefaultCollection(), KeychainStatus::success);
    f.manager->loadProfiles();

    ProfileCredentials entered = f.manager->loadCredentials(p.id);
    entered.claudeSessionKey = QStringLiteral("claude-new");
    entered.organizationId = QStringLiteral("org-new");
    entered.apiSessionKey = QStringLiteral("console-new");
    entered.apiOrganizationId = QStringLiteral("console-org");

    // The manager's road, the pages' road through the store, and the removal of the key.
    const CredentialWriteResult results[] = {
        f.manager->saveCredentials(p.id, entered),
        f.store.saveProfileCredentials(p.id, entered),
        f.manager->removeClaudeAICredentials(p.id),
    };
    for (const auto& result : results) {
        ASSERT_FALSE(result.succeeded());
        EXPECT_EQ(result.error->kind(), SecretStoreError::Case::accessDenied);
        EXPECT_EQ(result.error->description(), QStringLiteral("Access denied (status: -25308)"));
    }
    EXPECT_EQ(f.manager->profiles()[0].organizationId, QStringLiteral("org-old"));
    EXPECT_FALSE(f.manager->profiles()[0].apiOrganizationId.has_value());
    EXPECT_EQ(f.credentialsChangedPosts, 0);

    // After the next login the profile is whole: its old key with its old organisation.
    ASSERT_TRUE(PrivateKeyring::nextLogin());
    const Profile stored = f.store.ProfileStore::loadProfiles().at(0);
    EXPECT_EQ(stored.organizationId, QStringLiteral("org-old"));
    EXPECT_FALSE(stored.apiOrganizationId.has_value());
    EXPECT_EQ(PrivateKeyring::lookup(service, SecretIdentifier::claudeSessionKey(p.id)), QStringLiteral("claude-old"));
    EXPECT_EQ(PrivateKeyring::lookup(service, SecretIdentifier::apiSessionKey(p.id)), std::nullopt);
}
