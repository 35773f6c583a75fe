#pragma once

#include "ClaudeStatus.h"
#include "ClaudeUsage.h"
#include "MenuBarSeams.h"
#include "Profile.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <QCoroTask>

#include <functional>
#include <memory>
#include <optional>

class AppError;
class ClaudeAPIService;
class ClaudeCodeCredentialSync;
class ClaudeStatusService;
class Clock;
class ErrorLogger;
class ErrorPresenter;
class HubState;
class LocalSpendRefresher;
struct LocalSpendFigures;
class NotificationManager;
class ProfileManager;
class ProfileRotation;
class Scheduler;
class SleepWakeMonitor;
class SpendlarkStatusService;
class UsageHistoryService;

// What the refresh passes work with; the hub's own services start with the same.
struct RefreshServices {
    ProfileManager* profileManager = nullptr;
    std::shared_ptr<ClaudeAPIService> apiService;
    std::shared_ptr<ClaudeStatusService> statusService;
    std::shared_ptr<SpendlarkStatusService> spendLarkStatusService;
    NotificationManager* notifications = nullptr;
    UsageHistoryService* usageHistory = nullptr;
    // Reads the local spend figures off the main thread; none: no local spend.
    LocalSpendRefresher* spendRefresher = nullptr;
    ErrorLogger* errorLogger = nullptr;
    ErrorPresenter* errorPresenter = nullptr;
    ClaudeCodeCredentialSync* cliSync = nullptr;
    SleepWakeMonitor* sleepWake = nullptr;
    ChatGPTUsagePolling* chatGPT = nullptr;
    StatuslineUsageCache* statusline = nullptr;
    const Clock* clock = nullptr;
    Scheduler* scheduler = nullptr;
};

// When and how the hub's usage is refreshed: the auto-refresh timer, the network and wake
// triggers, and the passes that fetch usage, status and billing, store and record them and
// publish them into the hub's state. Passes may overlap; each answer is taken only while its
// pass is the newest to answer for its profile. Main thread only.
class RefreshCoordinator : public QObject
{
    Q_OBJECT
public:
    struct Services : RefreshServices {
        // Redraw the status items from the published state, and the per-profile items.
        std::function<void()> redrawStatusItems;
        std::function<void()> redrawProfileItems;
    };

    static constexpr double defaultRefreshInterval = 30;

    RefreshCoordinator(Services services, HubState& state, ProfileRotation& rotation, QObject* parent = nullptr);

    // Passes.
    void refreshUsage();
    void refreshLocalSpend();
    void refreshMultiProfileRemoteUsage();
    void clearRefreshErrorState();
    void notifyIfStatusChanged(const ClaudeStatus& status);
    // A credential change or profile switch starts the next pass: a failure within a few
    // seconds alerts, a success is announced.
    void markUserTrigger();

    // Timers and triggers. `run` holds what one set-up registered; deleting it unregisters.
    void attach(QObject* run);
    void startAutoRefresh();
    void restartAutoRefreshWithInterval(double interval);
    void stopAutoRefresh();
    void setupWakeObserver();
    void handleNetworkAvailable();
    // Set-up has scheduled the start's first pass: the network's first report adds none before it.
    void setFirstRefreshPending(bool pending) { m_firstRefreshPending = pending; }
    void handleWake();

    static double refreshIntervalOf(const std::optional<Profile>& profile);
    double refreshTimerInterval() const { return m_refreshTimerInterval; }
    double refreshTimerTolerance() const { return m_refreshTimerTolerance; }

private:
    void startRepeatingRefresh(double interval, bool stampsAutoRefresh);
    void publishLocalSpend(const LocalSpendFigures& figures);
    QCoro::Task<void> runSingleProfilePass(quint64 pass);
    QCoro::Task<void> runMultiProfilePass(quint64 pass, QList<Profile> selected);
    QCoro::Task<ClaudeUsage> fetchUsageForProfile(Profile profile);
    void beginPass();
    void endPass();
    bool isUserTriggered() const;
    bool isActive(const std::optional<QUuid>& id) const;
    std::optional<QUuid> activeProfileId() const;
    void reportUsageFailure(const AppError& error, bool userTriggered);
    // True when no newer pass answered for the profile yet, and marks this one as the newest.
    // An outdated answer is dropped whole: it stores, records and notifies nothing.
    static bool isNewestAnswer(QHash<QUuid, quint64>& answeredBy, const QUuid& profileId, quint64 pass);
    QDateTime now() const;

    Services m;
    HubState& m_state;
    ProfileRotation& m_rotation;

    QPointer<QObject> m_run;
    QPointer<QObject> m_refreshTimer;
    double m_refreshTimerInterval = 0;
    double m_refreshTimerTolerance = 0;
    std::optional<ClaudeStatus::StatusIndicator> m_previousStatusIndicator;
    QDateTime m_lastRefreshTriggerTime;
    QDateTime m_lastAutoRefreshTime;
    bool m_firstRefreshPending = false;

    // Passes: a sequence number each, the newest that published each group, and how many run.
    quint64 m_passCounter = 0;
    quint64 m_usagePublishedBy = 0;
    quint64 m_statusPublishedBy = 0;
    quint64 m_spendLarkPublishedBy = 0;
    quint64 m_apiPublishedBy = 0;
    int m_runningPasses = 0;
    // Per profile, the newest pass whose usage or billing answer came back (success or failure).
    QHash<QUuid, quint64> m_usageAnsweredBy;
    QHash<QUuid, quint64> m_billingAnsweredBy;
};
