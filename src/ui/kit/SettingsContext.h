#pragma once

#include <functional>

class PreferenceStore;
class ProfileManager;
class SecretStore;

// The shared services the settings window reads. standard() holds the process-wide ones;
// tests and the gallery build their own with fakes.
struct SettingsContext {
    ProfileManager* profileManager = nullptr;
    SecretStore* secretStore = nullptr;
    const PreferenceStore* preferences = nullptr;
    // Asks the application to end through its normal quit path.
    std::function<void()> quit;

    static SettingsContext standard();
};
