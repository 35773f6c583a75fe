#include "ConfigFlag.h"
#include "IniPreferenceStore.h"
#include "InMemoryPreferenceStore.h"
#include "settings/TestPolicyFile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sys/stat.h>

TEST(ConfigFlag, KeysAndDefaultsInDeclarationOrder)
{
    const char* keys[] = {
        "app.ui.about.enabled", "app.ui.dailySpend.enabled", "app.ui.bypass.enabled", "app.ui.profiles.enabled",
        "app.ui.appearance.enabled", "app.ui.general.enabled", "app.ui.history.enabled", "app.ui.appSettings.enabled",
        "app.ui.language.enabled", "app.ui.shortcuts.enabled", "app.ui.updates.enabled", "AllowCheckForUpdates",
        "app.ui.mobileApp.enabled", "app.ui.popoverSettings.enabled", "app.ui.gitHubStarPrompt.enabled",
        "app.ui.feedbackPrompt.enabled", "app.ui.debug.proxyRestart.enabled",
        "app.ui.debug.systemKeychainCert.enabled", "app.ui.debug.retryFailed.enabled",
        "app.ui.debug.legacyCleanup.enabled", "app.ui.gatewayRewrite.enabled",
    };
    ASSERT_EQ(ConfigFlag::allCases().size(), std::size(keys));
    for (size_t i = 0; i < std::size(keys); ++i) {
        const ConfigFlag flag = ConfigFlag::allCases()[i];
        EXPECT_EQ(flag.value(), static_cast<ConfigFlag::Value>(i));
        EXPECT_EQ(flag.rawValue(), QString::fromLatin1(keys[i]));
    }
}

TEST(ConfigFlag, WithNoPolicyOnlyTheUpdateFlagsAreOn)
{
    InMemoryPreferenceStore store;
    for (const ConfigFlag& flag : ConfigFlag::allCases()) {
        SCOPED_TRACE(flag.rawValue().toStdString());
        const bool isUpdateFlag = flag == ConfigFlag::updates || flag == ConfigFlag::allowCheckForUpdates;
        EXPECT_EQ(flag.isEnabled(store), isUpdateFlag);
    }
}

TEST(ConfigFlag, ReadsForcedAndUserValuesAlikeFromThePolicyFile)
{
    QTemporaryDir dir;
    const QString policy = dir.filePath("managed.json");
    const TestPolicyFile named(policy);
    QFile f(policy);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(R"({"AllowCheckForUpdates": false, "app.ui.updates.enabled": false, "app.ui.dailySpend.enabled": true,
                "app.ui.bypass.enabled": "YES", "app.ui.profiles.enabled": 0})");
    f.close();
    ::chmod(QFile::encodeName(policy).constData(), 0644);
    IniPreferenceStore store(dir.filePath("prefs.conf"), policy);
    store.set("app.ui.history.enabled", true);   // the user's own value counts too
    store.set("app.ui.profiles.enabled", true);  // but a forced value wins
    store.set("app.ui.about.enabled", "garbage"); // read through the Boolean accessor

    EXPECT_FALSE(ConfigFlag(ConfigFlag::allowCheckForUpdates).isEnabled(store));
    EXPECT_FALSE(ConfigFlag(ConfigFlag::updates).isEnabled(store));
    EXPECT_TRUE(ConfigFlag(ConfigFlag::dailySpend).isEnabled(store));
    EXPECT_TRUE(ConfigFlag(ConfigFlag::bypass).isEnabled(store));
    EXPECT_FALSE(ConfigFlag(ConfigFlag::profiles).isEnabled(store));
    EXPECT_TRUE(ConfigFlag(ConfigFlag::history).isEnabled(store));
    EXPECT_FALSE(ConfigFlag(ConfigFlag::about).isEnabled(store));
    EXPECT_FALSE(ConfigFlag(ConfigFlag::gatewayRewrite).isEnabled(store));

    // Keys compare exactly: a differently cased key is another preference.
    store.set("app.ui.Gatewayrewrite.enabled", true);
    EXPECT_FALSE(ConfigFlag(ConfigFlag::gatewayRewrite).isEnabled(store));
}

TEST(ConfigFlag, SharedStoreFollowsTheSandboxPreferences)
{
    // The real store under the test HOME: absent keys give the defaults; a later write is
    // seen at the next read, nothing is cached.
    PreferenceStore::shared().remove("app.ui.language.enabled");
    EXPECT_FALSE(ConfigFlag::isEnabled(ConfigFlag::language));
    EXPECT_TRUE(ConfigFlag::isEnabled(ConfigFlag::updates));
    PreferenceStore::shared().set("app.ui.language.enabled", true);
    EXPECT_TRUE(ConfigFlag::isEnabled(ConfigFlag::language));
    PreferenceStore::shared().remove("app.ui.language.enabled");
}
