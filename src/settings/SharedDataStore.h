#pragma once

#include "DisplayPreferences.h"
#include "KeyCombo.h"

#include <QDateTime>
#include <QLocale>

#include <optional>

class Clock;
class PreferenceStore;

// Typed access to the application-wide per-user preferences. Keeps nothing in memory: every
// read goes to the preferences, where a forced value wins.
class SharedDataStore
{
public:
    static SharedDataStore& shared();
    SharedDataStore(PreferenceStore& defaults, const Clock& clock);

    void saveStatuslineShowModel(bool v);
    bool loadStatuslineShowModel() const;
    void saveStatuslineShowDirectory(bool v);
    bool loadStatuslineShowDirectory() const;
    void saveStatuslineShowBranch(bool v);
    bool loadStatuslineShowBranch() const;
    void saveStatuslineShowUsage(bool v);
    bool loadStatuslineShowUsage() const;
    void saveStatuslineShowProgressBar(bool v);
    bool loadStatuslineShowProgressBar() const;
    void saveStatuslineShowResetTime(bool v);
    bool loadStatuslineShowResetTime() const;
    void saveStatuslineShowContext(bool v);
    bool loadStatuslineShowContext() const;
    void saveStatuslineContextAsTokens(bool v);
    bool loadStatuslineContextAsTokens() const;
    void saveStatuslineShowProfile(bool v);
    bool loadStatuslineShowProfile() const;

    void saveHasCompletedSetup(bool v);
    // True when stored, or when an old ".claude-session-key" file sits in the home folder
    // (then stored as true).
    bool hasCompletedSetup();
    bool hasShownWizardOnce() const;
    void markWizardShown();

    void saveFirstLaunchDate(const QDateTime& date);
    std::optional<QDateTime> loadFirstLaunchDate() const;
    void saveLastGitHubStarPromptDate(const QDateTime& date);
    std::optional<QDateTime> loadLastGitHubStarPromptDate() const;
    void saveHasStarredGitHub(bool v);
    bool loadHasStarredGitHub() const;
    void saveNeverShowGitHubPrompt(bool v);
    bool loadNeverShowGitHubPrompt() const;
    bool shouldShowGitHubStarPrompt();
    void resetGitHubStarPromptForTesting();

    void saveLastFeedbackPromptDate(const QDateTime& date);
    std::optional<QDateTime> loadLastFeedbackPromptDate() const;
    void saveHasSubmittedFeedback(bool v);
    bool loadHasSubmittedFeedback() const;
    void saveNeverShowFeedbackPrompt(bool v);
    bool loadNeverShowFeedbackPrompt() const;
    bool shouldShowFeedbackPrompt() const;
    void resetFeedbackPromptForTesting();

    void saveShortcut(const std::optional<KeyCombo>& combo, ShortcutAction action);
    std::optional<KeyCombo> loadShortcut(ShortcutAction action) const;
    bool hasSeededShortcutDefaults() const;
    void markShortcutDefaultsSeeded();

    void saveAutoSwitchProfileEnabled(bool v);
    bool loadAutoSwitchProfileEnabled() const;

    void savePopoverTimeDisplay(PopoverTimeDisplay display);
    // Converts the older "popoverShowRemainingTime" flag once when no valid value is stored.
    PopoverTimeDisplay loadPopoverTimeDisplay();
    void saveTimeFormatPreference(TimeFormatPreference preference);
    TimeFormatPreference loadTimeFormatPreference() const;
    bool uses24HourTime(const QLocale& locale = QLocale::system()) const;

    static QString shortcutKey(ShortcutAction action);

    // "mobileApp.notifyMe": interest in the mobile app was registered.
    void saveMobileAppNotifyMe(bool v);
    bool loadMobileAppNotifyMe() const;

    // True when the organisation's policy forces the key: a write there changes nothing read.
    bool isForced(const QString& key) const;

private:
    void setFlag(const char* key, bool v);
    bool flag(const char* key, bool whenAbsent) const;

    PreferenceStore& m_defaults;
    const Clock& m_clock;
};

// The one switch of prompt context enhancement, read when the monitor starts.
class ContextEnhancementManager
{
public:
    static ContextEnhancementManager& shared();
    explicit ContextEnhancementManager(PreferenceStore& defaults);

    bool isEnabled() const;
    void setEnabled(bool enabled);
    // Forced by management: the settings page shows the switch locked.
    bool isManaged() const;

private:
    PreferenceStore& m_defaults;
};
