#include "GenericPasswordKeychain.h"
#include "InMemoryPreferenceStore.h"
#include "KeychainSecretStore.h"
#include "ProfileStore.h"

#include "settings/PrivateKeyring.h"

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
