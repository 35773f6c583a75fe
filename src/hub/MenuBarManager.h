#pragma once

#include "APIUsage.h"
#include "ClaudeStatus.h"
#include "ClaudeUsage.h"
#include "HubState.h"
#include "LocalSpendUsage.h"
#include "MenuBarIconConfiguration.h"
#include "MenuBarSeams.h"
#include "Profile.h"
#include "RefreshCoordinator.h"
#include "SpendlarkStatus.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QUrl>
#include <QUuid>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ActivationPolicy;
class AppError;
class ClaudeAPIService;
class ClaudeCodeCredentialSync;
class ClaudeStatusService;
class Clock;
class ErrorLogger;
class ErrorPresenter;
class InfrastructureStatus;
class LocalSpendRefresher;
class MenuBarController;
class NetworkMonitor;
class NotificationManager;
class PreferenceStore;
class ProfileManager;
class ProfileRotation;
class RefreshCoordinator;
class Scheduler;
class SharedDataStore;
class ShortcutManager;
class SleepWakeMonitor;
class SpendlarkStatusService;
class UsageHistoryService;

// The hub of the menu-bar application: the published state (its base) that the status items
// and the popover render, and the set-up, teardown and observers that tie its parts together:
// the refresh coordinator (timers, triggers and passes), the profile rotation (reset tracking,
// auto-switch) and the menu-bar controller (status items, popover, windows and prompts).
// One instance between set-up and teardown; main thread only.
class MenuBarManager : public HubState
{
    Q_OBJECT
public:
    // Everything the hub works with (the refresh passes' services first); standard() gives the
    // shared instances.
    struct Services : RefreshServices {
        NetworkMonitor* networkMonitor = nullptr;
        PreferenceStore* defaults = nullptr;
        SharedDataStore* sharedData = nullptr;
        InfrastructureStatus* infrastructure = nullptr;
        ShortcutManager* shortcuts = nullptr;
        ActivationPolicy* activation = nullptr;
        CertHealthSource* certHealth = nullptr;
        IdleSessionStarting* autoStartService = nullptr;
        std::function<std::unique_ptr<StatusBarUI>()> makeStatusBarUI;
        std::function<std::unique_ptr<MenuBarWindows>(MenuBarManager&)> makeWindows;
        // Screens attached now; the screen observer also listens for new ones.
        std::function<int()> screenCount;
        // Where the star prompt sends the user; an invalid address opens nothing.
        QUrl repositoryURL;

        static Services standard(CertHealthSource& certHealth);
    };

    static constexpr double defaultRefreshInterval = 30;

    explicit MenuBarManager(Services services, QObject* parent = nullptr);
    ~MenuBarManager() override;

    ProfileManager& profileManager() const { return *m.profileManager; }

    // Set-up and teardown.
    void setup();
    void cleanup();
    bool hasValidStatusBar() const;

    // Refresh.
    void refreshUsage();
    void refreshLocalSpend();
    void refreshMultiProfileRemoteUsage();
    void clearRefreshErrorState();
    void updateAllStatusBarIcons();

    // Popover.
    void togglePopover(StatusButton* sender = nullptr);
    void openPopoverFromNotification();
    // Another start of the program asked it to show itself: the popover at the status item,
    // or, when no tray shows the item, the settings window.
    void showForAnotherStart();
    void closePopover();
    void closePopoverOrWindow();
    void recreatePopover();
    // The popover host's reports: an outside click or Escape while shown (Escape answers
    // whether it was consumed), and a drag that tears the popover off.
    void popoverDismissedByOutsideClick();
    bool popoverEscapePressed();
    void popoverWillDetach();

    // Windows.
    void preferencesClicked();
    void showGitHubStarPrompt();
    void showFeedbackPrompt();
    void statusBarAppearanceDidChange();

    // Profiles.
    void checkAutoSwitchIfNeeded(const ClaudeUsage& usage, const Profile& currentProfile);
    void switchToNextProfile();

    // Reset tracking.
    void checkAndRecordSessionReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage, const ClaudeUsage& newUsage);
    void checkAndRecordWeeklyReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage, const ClaudeUsage& newUsage);
    void checkAndRecordBillingCycleReset(const QUuid& profileId, const std::optional<APIUsage>& previousUsage, const APIUsage& newUsage);

    void notifyIfStatusChanged(const ClaudeStatus& status);

    // Display.
    void updateMenuBarDisplay(const MenuBarIconConfiguration& config);
    void setupMultiProfileMode();
    void setupSingleProfileMode();
    void handleDisplayModeChange();
    void handleScreenChange();
    static MenuBarIconConfiguration credentialLessForm(const MenuBarIconConfiguration& config);

    // For tests and the popover host.
    StatusBarUI* statusBarUIManager() const;
    MenuBarWindows* windows() const;
    StatusButton* currentPopoverButton() const;
    double refreshTimerInterval() const;
    double refreshTimerTolerance() const;
    bool isMonitoringPopoverDismissal() const;
    QSet<QUuid> autoSwitchedProfileIds() const;

private:
    // Registrations.
    void observeProfileChanges();
    void handleActiveProfileValue(const std::optional<Profile>& profile);
    void handleProfileSwitch(const Profile& profile);
    void observeCredentialChanges();
    void observeIconConfigChanges();
    void observeDisplayModeChanges();
    void setupHeadlessModeObserver();
    void setupShortcuts();
    void handleCredentialsChanged();
    void handleIconConfigChanged();

    std::optional<QUuid> activeProfileId() const;

    void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> work);
    QDateTime now() const;

    Services m;

    // Status items, popover, windows and prompts (a child object).
    MenuBarController* m_controller = nullptr;
    // Reset tracking and auto-switch (a child object).
    ProfileRotation* m_rotation = nullptr;
    // Timers, triggers and passes (a child object).
    RefreshCoordinator* m_refresh = nullptr;
    bool m_hasHandledFirstProfileSwitch = false;
    std::optional<QUuid> m_initialProfileId;
    std::optional<QUuid> m_lastSeenActiveId;

    // Everything one set-up registered hangs off this object; deleting it unregisters.
    QObject* m_registrations = nullptr;
};
