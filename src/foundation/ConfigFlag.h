#pragma once

#include <QString>

#include <array>

class PreferenceStore;

// A managed feature flag: a Boolean preference, normally forced by the organisation's
// policy, that decides whether a page, popover element, prompt or debug action appears.
// The application never writes these keys. Every read goes to the store afresh.
class ConfigFlag
{
public:
    enum Value {
        about,
        dailySpend,
        bypass,
        profiles,
        appearance,
        general,
        history,
        appSettings,
        language,
        shortcuts,
        updates,
        allowCheckForUpdates,
        mobileApp,
        popoverSettings,
        gitHubStarPrompt,
        feedbackPrompt,
        debugProxyRestart,
        debugSystemKeychainCert,
        debugRetryFailed,
        debugLegacyCleanup,
        gatewayRewrite,
    };
    static constexpr int count = 21;

    constexpr ConfigFlag(Value value) : m_value(value) {}
    constexpr Value value() const { return m_value; }
    constexpr bool operator==(const ConfigFlag&) const = default;

    // The preference key, e.g. "app.ui.about.enabled" or "AllowCheckForUpdates".
    QString rawValue() const;
    // The value when nothing is stored: true only for the two update flags.
    bool defaultValue() const;

    // A stored value of any kind is read through the store's Boolean accessor; an absent
    // key gives defaultValue(). Managed and user-set values count alike.
    bool isEnabled() const;
    bool isEnabled(const PreferenceStore& store) const;
    static bool isEnabled(Value value) { return ConfigFlag(value).isEnabled(); }

    static const std::array<ConfigFlag, count>& allCases();

private:
    Value m_value;
};
