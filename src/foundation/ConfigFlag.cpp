#include "ConfigFlag.h"

#include "PreferenceStore.h"

namespace {

constexpr const char* kKeys[ConfigFlag::count] = {
    "app.ui.about.enabled",
    "app.ui.dailySpend.enabled",
    "app.ui.bypass.enabled",
    "app.ui.profiles.enabled",
    "app.ui.appearance.enabled",
    "app.ui.general.enabled",
    "app.ui.history.enabled",
    "app.ui.appSettings.enabled",
    "app.ui.language.enabled",
    "app.ui.shortcuts.enabled",
    "app.ui.updates.enabled",
    "AllowCheckForUpdates",
    "app.ui.mobileApp.enabled",
    "app.ui.popoverSettings.enabled",
    "app.ui.gitHubStarPrompt.enabled",
    "app.ui.feedbackPrompt.enabled",
    "app.ui.debug.proxyRestart.enabled",
    "app.ui.debug.systemKeychainCert.enabled",
    "app.ui.debug.retryFailed.enabled",
    "app.ui.debug.legacyCleanup.enabled",
    "app.ui.gatewayRewrite.enabled",
};

} // namespace

QString ConfigFlag::rawValue() const { return QString::fromLatin1(kKeys[m_value]); }

bool ConfigFlag::defaultValue() const { return m_value == updates || m_value == allowCheckForUpdates; }

bool ConfigFlag::isEnabled() const { return isEnabled(PreferenceStore::shared()); }

bool ConfigFlag::isEnabled(const PreferenceStore& store) const
{
    const QString key = rawValue();
    if (!store.contains(key))
        return defaultValue();
    return store.boolean(key);
}

const std::array<ConfigFlag, ConfigFlag::count>& ConfigFlag::allCases()
{
    static const std::array<ConfigFlag, count> cases = [] {
        std::array<ConfigFlag, count> all {about, about, about, about, about, about, about, about, about, about, about,
                                           about, about, about, about, about, about, about, about, about, about};
        for (int i = 0; i < count; ++i)
            all[size_t(i)] = ConfigFlag(static_cast<Value>(i));
        return all;
    }();
    return cases;
}
