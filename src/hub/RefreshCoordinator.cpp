#include "RefreshCoordinator.h"

#include "AppError.h"
#include "ClaudeAPIService.h"
#include "ClaudeStatusService.h"
#include "Clock.h"
#include "DecimalText.h"
#include "ErrorLogger.h"
#include "ErrorPresenter.h"
#include "HubLog.h"
#include "HubState.h"
#include "JsonSupport.h"
#include "LocalSpendRefresher.h"
#include "MainThread.h"
#include "NotificationManager.h"
#include "ProfileManager.h"
#include "ProfileRotation.h"
#include "ProfileServices.h"
#include "Scheduler.h"
#include "Settled.h"
#include "SleepWakeMonitor.h"
#include "SpendlarkStatusService.h"
#include "UsageHistoryService.h"

#include <QTimeZone>

#include <cmath>
#include <limits>

using namespace std::chrono;

namespace {

constexpr auto kWakeDelay = milliseconds(3000);
constexpr double kUserTriggerWindow = 5.0;
constexpr double kNetworkSkipWindow = 2.0;
constexpr double kWakeDebounce = 10.0;

QCoro::Task<void> pollChatGPT(ChatGPTUsagePolling* poller, QDateTime now)
{
    try {
        co_await poller->refreshIfDue(now);
    } catch (...) {
        HubLog::logError(QStringLiteral("MenuBarManager: ChatGPT usage poll failed"), localizedDescription(std::current_exception()));
    }
}

QString shortId(const QUuid& id) { return Json::uuidText(id).left(8); }

// Seconds from `then` to `now`; a never-set time lies in the distant past.
double secondsSince(const QDateTime& then, const QDateTime& now)
{
    if (!then.isValid())
        return std::numeric_limits<double>::infinity();
    return then.msecsTo(now) / 1000.0;
}

// Repeats `work` every `every` until it is deleted; the next run is armed before the work runs.
class RepeatingWork final : public QObject
{
public:
    RepeatingWork(Scheduler& scheduler, milliseconds every, std::function<void()> work, QObject* parent)
        : QObject(parent), m_scheduler(scheduler), m_every(every), m_work(std::move(work))
    {
        arm();
    }

private:
    void arm()
    {
        m_scheduler.schedule(m_every, this, [this] {
            auto work = m_work;
            arm();
            work();
        });
    }
    Scheduler& m_scheduler;
    milliseconds m_every;
    std::function<void()> m_work;
};

} // namespace

RefreshCoordinator::RefreshCoordinator(Services services, HubState& state, ProfileRotation& rotation, QObject* parent)
    : QObject(parent), m(std::move(services)), m_state(state), m_rotation(rotation)
{
    if (LocalSpendRefresher* spend = m.spendRefresher) {
        connect(spend, &LocalSpendRefresher::figuresChanged, this, &RefreshCoordinator::publishLocalSpend);
        connect(spend, &LocalSpendRefresher::updatingChanged, this, [this](bool updating) { m_state.setSpendUpdating(updating); });
        m_state.setSpendUpdating(spend->isUpdating());
        if (spend->figures())
            publishLocalSpend(*spend->figures());
    }
}

QDateTime RefreshCoordinator::now() const { return m.clock->now(); }

std::optional<QUuid> RefreshCoordinator::activeProfileId() const
{
    const auto& active = m.profileManager->activeProfile();
    return active ? std::optional<QUuid>(active->id) : std::nullopt;
}

bool RefreshCoordinator::isActive(const std::optional<QUuid>& id) const { return id && activeProfileId() == id; }

void RefreshCoordinator::attach(QObject* run) { m_run = run; }

void RefreshCoordinator::markUserTrigger() { m_lastRefreshTriggerTime = now(); }

void RefreshCoordinator::stopAutoRefresh()
{
    delete m_refreshTimer;
    m_refreshTimer = nullptr;
}

void RefreshCoordinator::startRepeatingRefresh(double interval, bool stampsAutoRefresh)
{
    delete m_refreshTimer;
    QPointer<RefreshCoordinator> self(this);
    m_refreshTimer = new RepeatingWork(*m.scheduler, milliseconds(qint64(std::llround(interval * 1000))),
                                       [self, stampsAutoRefresh] {
                                           if (!self)
                                               return;
                                           if (stampsAutoRefresh)
                                               self->m_lastAutoRefreshTime = self->now();
                                           self->refreshUsage();
                                       },
                                       m_run ? m_run.data() : this);
    m_refreshTimerInterval = interval;
}

void RefreshCoordinator::startAutoRefresh()
{
    const double interval = refreshIntervalOf(m.profileManager->activeProfile());
    startRepeatingRefresh(interval, true);
    m_refreshTimerTolerance = interval * 0.1;
    HubLog::log(QStringLiteral("Started auto-refresh with interval: ") + shortestDecimalText(interval) + QStringLiteral("s"));
}

void RefreshCoordinator::restartAutoRefreshWithInterval(double interval)
{
    if (!std::isfinite(interval) || interval <= 0)
        interval = defaultRefreshInterval;
    startRepeatingRefresh(interval, false);
    m_refreshTimerTolerance = 0;
    HubLog::log(QStringLiteral("Updated refresh interval to ") + shortestDecimalText(interval) + QStringLiteral("s"));
}

void RefreshCoordinator::handleNetworkAvailable()
{
    if (m_firstRefreshPending) {
        HubLog::log(QStringLiteral("Skipping network-available refresh (the first refresh is due)"));
        return;
    }
    const auto& active = m.profileManager->activeProfile();
    if (active && active->hasUsageCredentials(now())) {
        if (secondsSince(m_lastRefreshTriggerTime, now()) <= kNetworkSkipWindow) {
            HubLog::log(QStringLiteral("Skipping network-available refresh (too soon after last refresh)"));
            return;
        }
        refreshUsage();
        return;
    }
    HubLog::log(QStringLiteral("Network-available refresh: no usage credentials; pulling local telemetry only"));
    QPointer<RefreshCoordinator> self(this);
    MainThread::post(this, [self] {
        if (self)
            self->refreshLocalSpend();
    });
}

void RefreshCoordinator::setupWakeObserver()
{
    if (!m.sleepWake || !m_run)
        return;
    connect(m.sleepWake, &SleepWakeMonitor::didWake, m_run.data(), [this] { handleWake(); });
}

void RefreshCoordinator::handleWake()
{
    if (secondsSince(m_lastAutoRefreshTime, now()) <= kWakeDebounce) {
        HubLog::log(QStringLiteral("MenuBarManager: Skipping wake refresh (debounce)"));
        return;
    }
    HubLog::log(QStringLiteral("MenuBarManager: Wake from sleep detected, refreshing after delay"));
    QPointer<RefreshCoordinator> self(this);
    m.scheduler->schedule(kWakeDelay, m_run ? m_run.data() : this, [self] {
        if (!self)
            return;
        self->m_lastAutoRefreshTime = self->now();
        self->refreshUsage();
    });
}

void RefreshCoordinator::clearRefreshErrorState()
{
    m_state.setConsecutiveRefreshFailures(0);
    m_state.setLastRefreshError(std::optional<QString>());
    m_state.setHasCredentialError(false);
}

void RefreshCoordinator::refreshLocalSpend()
{
    // The figures arrive later (publishLocalSpend): nothing here reads the database.
    if (m.spendRefresher)
        m.spendRefresher->refresh();
}

void RefreshCoordinator::publishLocalSpend(const LocalSpendFigures& figures)
{
    m_state.setLocalSpend(std::optional<LocalSpendUsage>(figures.today));
    m_state.setApiKeyMonthlySpend(std::optional<ApiKeyMonthlySpend>(figures.apiKeys));
    m_state.setSubscriptionSpend(std::optional<SubscriptionMonthlySpend>(figures.subscriptions));
    m_state.setVendorSpends(figures.vendors);
    if (m.redrawStatusItems)
        m.redrawStatusItems();
}

void RefreshCoordinator::refreshUsage()
{
    QPointer<RefreshCoordinator> self(this);
    MainThread::post(this, [self] {
        if (self)
            self->refreshLocalSpend();
    });
    QCoro::connect(pollChatGPT(m.chatGPT, now()), this, [] {});

    if (m.profileManager->displayMode() == ProfileDisplayMode::multi) {
        refreshMultiProfileRemoteUsage();
        return;
    }
    const std::optional<Profile> active = m.profileManager->activeProfile();
    if (!active) {
        HubLog::log(QStringLiteral("MenuBarManager.refreshUsage: No active profile"));
        return;
    }
    const bool hasCredentials = active->hasUsageCredentials(now());
    HubLog::log(QStringLiteral("MenuBarManager.refreshUsage called:"));
    HubLog::log(QStringLiteral("  - Profile: '") + active->name + QStringLiteral("'"));
    HubLog::log(QStringLiteral("  - hasUsageCredentials: ") + (hasCredentials ? QStringLiteral("true") : QStringLiteral("false")));
    if (!hasCredentials) {
        HubLog::log(QStringLiteral("MenuBarManager: Skipping refresh - no usage credentials"));
        m.redrawStatusItems();
        return;
    }
    HubLog::log(QStringLiteral("MenuBarManager: Proceeding with refresh"));
    QCoro::connect(runSingleProfilePass(++m_passCounter), this, [] {});
}

void RefreshCoordinator::beginPass()
{
    ++m_runningPasses;
    m_state.setRefreshing(true);
}

void RefreshCoordinator::endPass()
{
    // Passes may overlap; the flag falls with the last one.
    if (m_runningPasses > 0)
        --m_runningPasses;
    if (m_runningPasses == 0)
        m_state.setRefreshing(false);
}

bool RefreshCoordinator::isUserTriggered() const
{
    return std::abs(secondsSince(m_lastRefreshTriggerTime, now())) < kUserTriggerWindow;
}

void RefreshCoordinator::reportUsageFailure(const AppError& error, bool userTriggered)
{
    m_state.setConsecutiveRefreshFailures(m_state.consecutiveRefreshFailures() + 1);
    m_state.setLastRefreshError(std::optional<QString>(error.message));
    const QString code = error.code.rawValue();
    if (code == QLatin1String("E3000") || code == QLatin1String("E1002"))
        m_state.setHasCredentialError(true);
    if (userTriggered && m.errorPresenter)
        m.errorPresenter->showAlert(error, nullptr);
    else
        HubLog::logError(QStringLiteral("MenuBarManager: Failed to fetch usage - [") + code + QStringLiteral("] ") + error.message);
}

bool RefreshCoordinator::isNewestAnswer(QHash<QUuid, quint64>& answeredBy, const QUuid& profileId, quint64 pass)
{
    quint64& newest = answeredBy[profileId];
    if (pass < newest)
        return false;
    newest = pass;
    return true;
}

QCoro::Task<void> RefreshCoordinator::runSingleProfilePass(quint64 pass)
{
    QPointer<RefreshCoordinator> self(this);
    const std::shared_ptr<ClaudeAPIService> api = m.apiService;
    const std::shared_ptr<ClaudeStatusService> statusService = m.statusService;
    const std::shared_ptr<SpendlarkStatusService> makerService = m.spendLarkStatusService;

    beginPass();
    // What the pass stores reaches the preference file in one write when it ends (the batch is
    // dropped last), and the profile list is written once, whatever it stores.
    const auto heldWrites = m.usageHistory->batchWrites();
    const auto deferredSaves = m.profileManager->deferUsageSaves();
    const std::optional<ClaudeUsage> previousUsage = m_state.usage();
    const std::optional<APIUsage> previousAPI = m_state.apiUsage();
    // Results belong to the profile active when the pass began, whatever happens meanwhile.
    const std::optional<Profile> startProfile = m.profileManager->activeProfile();
    const std::optional<QUuid> startId = startProfile ? std::optional<QUuid>(startProfile->id) : std::nullopt;

    // The pass names its profile: the client never looks up which one is active.
    auto usageTask = settle(startProfile ? api->fetchUsageData(*startProfile) : api->fetchUsageData());
    auto statusTask = settle(statusService->fetchStatus());
    auto makerTask = settle(makerService->fetchStatus());

    const Settled<ClaudeUsage> usageResult = co_await std::move(usageTask);
    bool usageSucceeded = false;
    // A newer pass for the same profile answered first: this answer is outdated.
    const bool usageOutdated = self && startId && !isNewestAnswer(m_usageAnsweredBy, *startId, pass);
    if (usageOutdated) {
        HubLog::log(QStringLiteral("MenuBarManager: Dropping the usage answer of an outdated pass for profile ") + shortId(*startId));
    } else if (self) {
        if (usageResult.value) {
            usageSucceeded = true;
            const ClaudeUsage& usage = *usageResult.value;
            if (startId) {
                m_rotation.checkAndRecordSessionReset(*startId, previousUsage, usage);
                m_rotation.checkAndRecordWeeklyReset(*startId, previousUsage, usage);
                m.usageHistory->recordSessionPeriodic(*startId, usage);
                m.usageHistory->recordWeeklyPeriodic(*startId, usage);
            }
            const bool stillActive = isActive(startId);
            if (stillActive && pass >= m_usagePublishedBy) {
                m_usagePublishedBy = pass;
                m_state.setUsage(usage);
            }
            if (startId)
                m.profileManager->saveClaudeUsage(usage, *startId);
            // The status line shows the active profile: a pass that outlived a switch leaves
            // its cache alone.
            if (stillActive && m.statusline->isInstalled())
                m.statusline->writeUsageCache(usage, startProfile ? std::optional<QString>(startProfile->name) : std::nullopt);
            m.redrawStatusItems();
            if (startProfile) {
                m.notifications->checkAndNotify(usage, startProfile->name, startProfile->notificationSettings);
                if (stillActive)
                    m_rotation.checkAutoSwitchIfNeeded(usage, *startProfile);
            }
            if (stillActive) {
                clearRefreshErrorState();
                m_state.setLastSuccessfulRefreshTime(std::optional<QDateTime>(now()));
            }
        } else {
            const AppError error = AppError::wrap(usageResult.error);
            m.errorLogger->log(error, ErrorSeverity::error);
            if (isActive(startId))
                reportUsageFailure(error, isUserTriggered());
            else
                HubLog::logError(QStringLiteral("MenuBarManager: Failed to fetch usage - [") + error.code.rawValue()
                                 + QStringLiteral("] ") + error.message);
        }
    }

    const Settled<ClaudeStatus> statusResult = co_await std::move(statusTask);
    if (self) {
        if (statusResult.value) {
            // An older status must not announce a change back to what a newer one replaced.
            if (pass >= m_statusPublishedBy) {
                m_statusPublishedBy = pass;
                notifyIfStatusChanged(*statusResult.value);
                m_state.setStatus(*statusResult.value);
                m_state.setLastStatusCheckTime(std::optional<QDateTime>(now()));
            }
        } else {
            const AppError error = AppError::wrap(statusResult.error);
            m.errorLogger->log(error, ErrorSeverity::info);
            HubLog::log(QStringLiteral("MenuBarManager: Failed to fetch status - [") + error.code.rawValue() + QStringLiteral("] ")
                        + error.message);
        }
    }

    const Settled<SpendlarkStatus> makerResult = co_await std::move(makerTask);
    if (!self) {
        co_return;
    }
    if (makerResult.value && pass >= m_spendLarkPublishedBy) {
        m_spendLarkPublishedBy = pass;
        m_state.setSpendLarkStatus(*makerResult.value);
    }

    std::optional<Profile> consoleProfile;
    for (const Profile& p : m.profileManager->profiles())
        if (startId && p.id == *startId)
            consoleProfile = p;
    if (consoleProfile && consoleProfile->hasAPIConsole()) {
        const Settled<APIUsage> apiResult
            = co_await settle(api->fetchAPIUsageData(*consoleProfile->apiOrganizationId, *consoleProfile->apiSessionKey));
        if (!self)
            co_return;
        if (!isNewestAnswer(m_billingAnsweredBy, *startId, pass)) {
            HubLog::log(QStringLiteral("MenuBarManager: Dropping the API usage answer of an outdated pass for profile ")
                        + shortId(*startId));
        } else if (apiResult.value) {
            m_rotation.checkAndRecordBillingCycleReset(*startId, previousAPI, *apiResult.value);
            if (isActive(startId) && pass >= m_apiPublishedBy) {
                m_apiPublishedBy = pass;
                m_state.setApiUsage(apiResult.value);
            }
            m.profileManager->saveAPIUsage(*apiResult.value, *startId);
        } else {
            const AppError error = AppError::wrap(apiResult.error);
            m.errorLogger->log(error, ErrorSeverity::info);
            HubLog::log(QStringLiteral("MenuBarManager: Failed to fetch API usage - [") + error.code.rawValue()
                        + QStringLiteral("] ") + error.message);
        }
    }

    m.redrawStatusItems();
    const bool userTriggered = isUserTriggered();
    endPass();
    if (usageSucceeded && userTriggered)
        m.notifications->sendSuccessNotification();
}

void RefreshCoordinator::refreshMultiProfileRemoteUsage()
{
    const QDateTime at = now();
    QList<Profile> selected;
    for (const Profile& p : m.profileManager->profiles())
        if (p.isSelectedForDisplay && p.hasUsageCredentials(at))
            selected << p;
    if (selected.isEmpty()) {
        HubLog::log(QStringLiteral("MenuBarManager: No selected profiles with usage credentials to refresh"));
        m.redrawStatusItems();
        return;
    }
    HubLog::log(QStringLiteral("MenuBarManager: Refreshing ") + QString::number(selected.size())
                + QStringLiteral(" selected profiles for multi-profile mode"));
    QCoro::connect(runMultiProfilePass(++m_passCounter, selected), this, [] {});
}

QCoro::Task<void> RefreshCoordinator::runMultiProfilePass(quint64 pass, QList<Profile> selected)
{
    QPointer<RefreshCoordinator> self(this);
    const std::shared_ptr<ClaudeAPIService> api = m.apiService;
    const std::shared_ptr<ClaudeStatusService> statusService = m.statusService;
    const std::shared_ptr<SpendlarkStatusService> makerService = m.spendLarkStatusService;

    beginPass();
    // What the pass stores reaches the preference file in one write when it ends (the batch is
    // dropped last); the profile list is written once, not once for each profile's usage.
    const auto heldWrites = m.usageHistory->batchWrites();
    const auto deferredSaves = m.profileManager->deferUsageSaves();
    auto statusTask = settle(statusService->fetchStatus());
    auto makerTask = settle(makerService->fetchStatus());
    const Settled<ClaudeStatus> statusResult = co_await std::move(statusTask);
    const Settled<SpendlarkStatus> makerResult = co_await std::move(makerTask);
    if (!self)
        co_return;
    if (statusResult.value) {
        if (pass >= m_statusPublishedBy) {
            m_statusPublishedBy = pass;
            notifyIfStatusChanged(*statusResult.value);
            m_state.setStatus(*statusResult.value);
            m_state.setLastStatusCheckTime(std::optional<QDateTime>(now()));
        }
        if (makerResult.value && pass >= m_spendLarkPublishedBy) {
            m_spendLarkPublishedBy = pass;
            m_state.setSpendLarkStatus(*makerResult.value);
        }
    } else {
        const AppError error = AppError::wrap(statusResult.error);
        HubLog::log(QStringLiteral("MenuBarManager: Failed to fetch status - [") + error.code.rawValue() + QStringLiteral("] ")
                    + error.message);
    }

    int arrived = 0;
    for (const Profile& profile : selected) {
        HubLog::log(QStringLiteral("MenuBarManager: Fetching usage for profile '") + profile.name + QStringLiteral("'"));
        const std::optional<ClaudeUsage> previous = profile.claudeUsage;
        const Settled<ClaudeUsage> result = co_await settle(fetchUsageForProfile(profile));
        if (!self)
            co_return;
        if (!isNewestAnswer(m_usageAnsweredBy, profile.id, pass)) {
            HubLog::log(QStringLiteral("MenuBarManager: Dropping the usage answer of an outdated pass for profile ") + shortId(profile.id));
        } else if (result.value) {
            ++arrived;
            const ClaudeUsage& usage = *result.value;
            m_rotation.checkAndRecordSessionReset(profile.id, previous, usage);
            m_rotation.checkAndRecordWeeklyReset(profile.id, previous, usage);
            const ProfileRotation::ResetFlags flags = m_rotation.takeResetFlags(profile.id);
            if (!flags.session)
                m.usageHistory->recordSessionPeriodic(profile.id, usage);
            if (!flags.weekly)
                m.usageHistory->recordWeeklyPeriodic(profile.id, usage);
            m.profileManager->saveClaudeUsage(usage, profile.id);
            HubLog::log(QStringLiteral("MenuBarManager: Saved usage for profile '") + profile.name + QStringLiteral("' - session: ")
                        + shortestDecimalText(usage.sessionPercentage) + QStringLiteral("%"));
            if (isActive(profile.id) && pass >= m_usagePublishedBy) {
                m_usagePublishedBy = pass;
                m_state.setUsage(usage);
            }
        } else {
            HubLog::logError(QStringLiteral("Failed to refresh profile '") + profile.name + QStringLiteral("': ")
                             + localizedDescription(result.error));
        }

        if (profile.hasAPIConsole()) {
            const std::optional<APIUsage> previousAPI = profile.apiUsage;
            const Settled<APIUsage> apiResult
                = co_await settle(api->fetchAPIUsageData(*profile.apiOrganizationId, *profile.apiSessionKey));
            if (!self)
                co_return;
            if (!isNewestAnswer(m_billingAnsweredBy, profile.id, pass)) {
                HubLog::log(QStringLiteral("MenuBarManager: Dropping the API usage answer of an outdated pass for profile ")
                            + shortId(profile.id));
            } else if (apiResult.value) {
                m_rotation.checkAndRecordBillingCycleReset(profile.id, previousAPI, *apiResult.value);
                m.profileManager->saveAPIUsage(*apiResult.value, profile.id);
                if (isActive(profile.id) && pass >= m_apiPublishedBy) {
                    m_apiPublishedBy = pass;
                    m_state.setApiUsage(apiResult.value);
                }
            } else {
                HubLog::logError(QStringLiteral("Failed to refresh API usage for profile '") + profile.name + QStringLiteral("': ")
                                 + localizedDescription(apiResult.error));
            }
        }
    }

    m.redrawProfileItems();
    // Only a pass that brought usage counts as a success.
    if (arrived > 0) {
        clearRefreshErrorState();
        m_state.setLastSuccessfulRefreshTime(std::optional<QDateTime>(now()));
    }
    endPass();
    const std::optional<Profile> active = m.profileManager->activeProfile();
    if (active && active->claudeUsage)
        m_rotation.checkAutoSwitchIfNeeded(*active->claudeUsage, *active);
}

QCoro::Task<ClaudeUsage> RefreshCoordinator::fetchUsageForProfile(Profile profile)
{
    const std::shared_ptr<ClaudeAPIService> api = m.apiService;
    ClaudeCodeCredentialSync* cli = m.cliSync;
    if (profile.claudeSessionKey && profile.organizationId)
        co_return co_await api->fetchUsageData(*profile.claudeSessionKey, *profile.organizationId);
    if (profile.cliCredentialsJSON && !cli->isTokenExpired(*profile.cliCredentialsJSON)) {
        if (const auto token = cli->extractAccessToken(*profile.cliCredentialsJSON))
            co_return co_await api->fetchUsageData(*token);
    }
    std::optional<QString> system;
    try {
        system = cli->readSystemCredentials();
    } catch (...) {
        system.reset();
    }
    if (system && !cli->isTokenExpired(*system)) {
        if (const auto token = cli->extractAccessToken(*system))
            co_return co_await api->fetchUsageData(*token);
    }
    throw AppError(ErrorCode::sessionKeyNotFound, QStringLiteral("Missing credentials for profile '") + profile.name + QStringLiteral("'"),
                   std::nullopt, nullptr, false, std::nullopt);
}

void RefreshCoordinator::notifyIfStatusChanged(const ClaudeStatus& status)
{
    const auto previous = m_previousStatusIndicator;
    m_previousStatusIndicator = status.indicator;
    if (!previous || *previous == status.indicator)
        return;
    if (*previous == ClaudeStatus::StatusIndicator::unknown || status.indicator == ClaudeStatus::StatusIndicator::unknown)
        return;
    m.notifications->sendStatusChangeNotification(status, *previous == ClaudeStatus::StatusIndicator::none);
}

double RefreshCoordinator::refreshIntervalOf(const std::optional<Profile>& profile)
{
    if (!profile)
        return defaultRefreshInterval;
    const double interval = profile->refreshInterval;
    // A zero, negative or non-numeric interval would make the timer fire without pause.
    if (!std::isfinite(interval) || interval <= 0)
        return defaultRefreshInterval;
    return interval;
}
