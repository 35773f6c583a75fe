#pragma once

#include "APIUsage.h"
#include "ClaudeStatus.h"
#include "ClaudeUsage.h"
#include "LocalSpendUsage.h"
#include "MenuBarIconConfiguration.h"
#include "MenuBarSeams.h"
#include "Profile.h"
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
struct LocalSpendFigures;
class NetworkMonitor;
class NotificationManager;
class PreferenceStore;
class ProfileManager;
class Scheduler;
class SharedDataStore;
class ShortcutManager;
class SleepWakeMonitor;
class SpendlarkStatusService;
class UsageHistoryService;

// The hub of the menu-bar application: the published usage, spend, status and error state that
// the status items and the popover render, the refresh passes that fill it, the triggers that
// start them, and the status items, popover and windows it drives through the menu-bar UI.
// One instance between set-up and teardown; main thread only.
class MenuBarManager : public QObject
{
    Q_OBJECT
public:
    // Everything the hub works with; standard() gives the shared instances.
    struct Services {
        ProfileManager* profileManager = nullptr;
        std::shared_ptr<ClaudeAPIService> apiService;
        std::shared_ptr<ClaudeStatusService> statusService;
        std::shared_ptr<SpendlarkStatusService> spendLarkStatusService;
        NetworkMonitor* networkMonitor = nullptr;
        NotificationManager* notifications = nullptr;
        UsageHistoryService* usageHistory = nullptr;
        // Reads the local spend figures off the main thread; none: no local spend.
        LocalSpendRefresher* spendRefresher = nullptr;
        ErrorLogger* errorLogger = nullptr;
        ErrorPresenter* errorPresenter = nullptr;
        PreferenceStore* defaults = nullptr;
        SharedDataStore* sharedData = nullptr;
        ClaudeCodeCredentialSync* cliSync = nullptr;
        InfrastructureStatus* infrastructure = nullptr;
        SleepWakeMonitor* sleepWake = nullptr;
        ShortcutManager* shortcuts = nullptr;
        ActivationPolicy* activation = nullptr;
        CertHealthSource* certHealth = nullptr;
        ChatGPTUsagePolling* chatGPT = nullptr;
        IdleSessionStarting* autoStartService = nullptr;
        StatuslineUsageCache* statusline = nullptr;
        const Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        std::function<std::unique_ptr<StatusBarUI>()> makeStatusBarUI;
        std::function<std::unique_ptr<MenuBarWindows>(MenuBarManager&)> makeWindows;
        // Screens attached now; the screen observer also listens for new ones.
        std::function<int()> screenCount;
        // Where the star prompt sends the user (the build's repository page); without a valid
        // address the prompt is not offered.
        QUrl repositoryURL;

        static Services standard();
    };

    static constexpr double defaultRefreshInterval = 30;

    explicit MenuBarManager(Services services, QObject* parent = nullptr);
    ~MenuBarManager() override;

    // Published state.
    const ClaudeUsage& usage() const { return m_usage; }
    const ClaudeStatus& status() const { return m_status; }
    const SpendlarkStatus& spendLarkStatus() const { return m_spendLarkStatus; }
    const std::optional<QDateTime>& lastStatusCheckTime() const { return m_lastStatusCheckTime; }
    const std::optional<APIUsage>& apiUsage() const { return m_apiUsage; }
    const std::optional<LocalSpendUsage>& localSpend() const { return m_localSpend; }
    const std::optional<ApiKeyMonthlySpend>& apiKeyMonthlySpend() const { return m_apiKeyMonthlySpend; }
    const std::optional<SubscriptionMonthlySpend>& subscriptionSpend() const { return m_subscriptionSpend; }
    const std::vector<VendorSpend>& vendorSpends() const { return m_vendorSpends; }
    // The spend figures above are the last ones while newer ones are being made (the spend
    // summaries are being built).
    bool isSpendUpdating() const { return m_spendUpdating; }
    bool isRefreshing() const { return m_isRefreshing; }
    bool hasCredentialError() const { return m_hasCredentialError; }
    bool hasProxyStartupError() const { return m_hasProxyStartupError; }
    bool hasCertHealthIssue() const { return m_hasCertHealthIssue; }
    int consecutiveRefreshFailures() const { return m_consecutiveRefreshFailures; }
    const std::optional<QString>& lastRefreshError() const { return m_lastRefreshError; }
    const std::optional<QDateTime>& lastSuccessfulRefreshTime() const { return m_lastSuccessfulRefreshTime; }
    const std::optional<QUuid>& clickedProfileId() const { return m_clickedProfileId; }
    const std::optional<ClaudeUsage>& clickedProfileUsage() const { return m_clickedProfileUsage; }
    const std::optional<APIUsage>& clickedProfileAPIUsage() const { return m_clickedProfileAPIUsage; }

    ProfileManager& profileManager() const { return *m.profileManager; }

    // Set-up and teardown.
    void setup();
    void cleanup();
    void cleanupProfile(const QUuid&) {}
    bool hasValidStatusBar() const;

    // Refresh.
    void refreshUsage();
    // Waits (once) for the start-up's database step when that is still under way.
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
    std::optional<Profile> findNextAvailableProfile(const Profile& after) const;
    void switchToNextProfile();

    // Reset tracking.
    void checkAndRecordSessionReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage, const ClaudeUsage& newUsage);
    void checkAndRecordWeeklyReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage, const ClaudeUsage& newUsage);
    void checkAndRecordBillingCycleReset(const QUuid& profileId, const std::optional<APIUsage>& previousUsage, const APIUsage& newUsage);
    static QDateTime normalizeToMinute(const QDateTime& date);

    void notifyIfStatusChanged(const ClaudeStatus& status);

    // Display.
    void updateMenuBarDisplay(const MenuBarIconConfiguration& config);
    void setupMultiProfileMode();
    void setupSingleProfileMode();
    void handleDisplayModeChange();
    void handleScreenChange();
    static MenuBarIconConfiguration credentialLessForm(const MenuBarIconConfiguration& config);

    // For tests and the popover host.
    StatusBarUI* statusBarUIManager() const { return m_statusBar.get(); }
    MenuBarWindows* windows() const { return m_windows.get(); }
    StatusButton* currentPopoverButton() const { return m_currentPopoverButton; }
    bool hasRefreshTimer() const { return m_refreshTimer != nullptr; }
    double refreshTimerInterval() const { return m_refreshTimerInterval; }
    double refreshTimerTolerance() const { return m_refreshTimerTolerance; }
    bool isMonitoringPopoverDismissal() const { return m_dismissalMonitors; }
    QSet<QUuid> autoSwitchedProfileIds() const { return m_autoSwitchedProfileIds; }

Q_SIGNALS:
    void usageChanged();
    void statusChanged();
    void spendLarkStatusChanged();
    void lastStatusCheckTimeChanged();
    void apiUsageChanged();
    void localSpendChanged();
    void apiKeyMonthlySpendChanged();
    void subscriptionSpendChanged();
    void vendorSpendsChanged();
    void spendUpdatingChanged();
    void isRefreshingChanged();
    void hasCredentialErrorChanged();
    void hasProxyStartupErrorChanged();
    void hasCertHealthIssueChanged();
    void consecutiveRefreshFailuresChanged();
    void lastRefreshErrorChanged();
    void lastSuccessfulRefreshTimeChanged();
    void clickedProfileIdChanged();
    void clickedProfileUsageChanged();
    void clickedProfileAPIUsageChanged();

private:
    struct ResetFlags {
        bool session = false;
        bool weekly = false;
    };

    // Registrations.
    void observeProfileChanges();
    void handleActiveProfileValue(const std::optional<Profile>& profile);
    void handleProfileSwitch(const Profile& profile);
    void startAutoRefresh();
    void restartAutoRefreshWithInterval(double interval);
    void startRepeatingRefresh(double interval, bool stampsAutoRefresh);
    void setupWakeObserver();
    void handleWake();
    void observeCredentialChanges();
    void observeIconConfigChanges();
    void observeDisplayModeChanges();
    void setupHeadlessModeObserver();
    void setupShortcuts();
    void handleNetworkAvailable();
    void handleCredentialsChanged();
    void handleIconConfigChanged();

    // Passes.
    QCoro::Task<void> runSingleProfilePass(quint64 pass);
    QCoro::Task<void> runMultiProfilePass(quint64 pass, QList<Profile> selected);
    QCoro::Task<ClaudeUsage> fetchUsageForProfile(Profile profile);
    void beginPass();
    void endPass();
    bool isUserTriggered() const;
    bool isActive(const std::optional<QUuid>& id) const;
    std::optional<QUuid> activeProfileId() const;
    void reportUsageFailure(const AppError& error, bool userTriggered);
    void publishLocalSpend(const LocalSpendFigures& figures);

    // Popover.
    void showPopoverUnder(StatusButton* button);
    void startMonitoringForPopoverDismissal();
    void stopMonitoringForPopoverDismissal();

    bool autoSwitchEnabled() const;
    double refreshIntervalOf(const std::optional<Profile>& profile) const;
    StatusBarUI::Action toggleAction();
    void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> work);
    QDateTime now() const;

    template <typename T>
    void assign(T& field, const T& value, void (MenuBarManager::*changed)());

    Services m;

    // Published.
    ClaudeUsage m_usage;
    ClaudeStatus m_status;
    SpendlarkStatus m_spendLarkStatus;
    std::optional<QDateTime> m_lastStatusCheckTime;
    std::optional<APIUsage> m_apiUsage;
    std::optional<LocalSpendUsage> m_localSpend;
    std::optional<ApiKeyMonthlySpend> m_apiKeyMonthlySpend;
    std::optional<SubscriptionMonthlySpend> m_subscriptionSpend;
    std::vector<VendorSpend> m_vendorSpends;
    bool m_spendUpdating = false;
    bool m_isRefreshing = false;
    bool m_hasCredentialError = false;
    bool m_hasProxyStartupError = false;
    bool m_hasCertHealthIssue = false;
    int m_consecutiveRefreshFailures = 0;
    std::optional<QString> m_lastRefreshError;
    std::optional<QDateTime> m_lastSuccessfulRefreshTime;
    std::optional<QUuid> m_clickedProfileId;
    std::optional<ClaudeUsage> m_clickedProfileUsage;
    std::optional<APIUsage> m_clickedProfileAPIUsage;

    // Plain state.
    std::unique_ptr<StatusBarUI> m_statusBar;
    std::unique_ptr<MenuBarWindows> m_windows;
    std::optional<ClaudeStatus::StatusIndicator> m_previousStatusIndicator;
    QDateTime m_lastRefreshTriggerTime;
    QDateTime m_lastAutoRefreshTime;
    QHash<QUuid, QDateTime> m_lastKnownSessionResetTime;
    QHash<QUuid, QDateTime> m_lastKnownWeeklyResetTime;
    QHash<QUuid, QDateTime> m_lastKnownAPIResetTime;
    QHash<QUuid, ResetFlags> m_resetJustRecorded;
    QSet<QUuid> m_autoSwitchedProfileIds;
    bool m_hasHandledFirstProfileSwitch = false;
    // Set-up has scheduled the first refresh and it has not run yet.
    bool m_firstRefreshPending = false;
    std::optional<QUuid> m_initialProfileId;
    std::optional<QUuid> m_lastSeenActiveId;

    // Everything one set-up registered hangs off this object; deleting it unregisters.
    QObject* m_registrations = nullptr;
    QObject* m_refreshTimer = nullptr;
    double m_refreshTimerInterval = 0;
    double m_refreshTimerTolerance = 0;
    QObject* m_updateDebounceTimer = nullptr;

    QPointer<StatusButton> m_currentPopoverButton;
    bool m_dismissalMonitors = false;
    QPointer<StatusButton> m_lastDismissedAnchor;
    std::chrono::steady_clock::time_point m_lastDismissedAt{};
    bool m_settingsPending = false;

    // Passes: a sequence number each, the newest that published each group, and how many run.
    quint64 m_passCounter = 0;
    quint64 m_usagePublishedBy = 0;
    quint64 m_statusPublishedBy = 0;
    quint64 m_spendLarkPublishedBy = 0;
    quint64 m_apiPublishedBy = 0;
    int m_runningPasses = 0;
};
