#include "MenuBarManager.h"

#include "ActivationPolicy.h"
#include "AppError.h"
#include "AppEvents.h"
#include "ClaudeAPIService.h"
#include "ClaudeStatusService.h"
#include "Clock.h"
#include "DecimalText.h"
#include "ErrorLogger.h"
#include "ErrorPresenter.h"
#include "HubLog.h"
#include "InfrastructureStatus.h"
#include "JsonSupport.h"
#include "LocalSpendRefresher.h"
#include "MainThread.h"
#include "NetworkMonitor.h"
#include "NotificationManager.h"
#include "PreferenceStore.h"
#include "ProfileManager.h"
#include "ProfileServices.h"
#include "Settled.h"
#include "RawValueEnum.h"
#include "Scheduler.h"
#include "SharedDataStore.h"
#include "ShortcutManager.h"
#include "SleepWakeMonitor.h"
#include "SpendlarkStatusService.h"
#include "UsageHistoryService.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTimeZone>

#include <cmath>
#include <limits>

using namespace std::chrono;

namespace {

constexpr auto kFirstRefreshDelay = milliseconds(1000);
constexpr auto kWakeDelay = milliseconds(3000);
constexpr auto kDebounce = milliseconds(150);
constexpr auto kSettingsDelay = milliseconds(150);
constexpr auto kFeedbackCloseDelay = milliseconds(1500);
constexpr double kUserTriggerWindow = 5.0;
constexpr double kNetworkSkipWindow = 2.0;
constexpr double kWakeDebounce = 10.0;
// A popup closes itself on the press that lands on its own status item; the click that follows
// is the same gesture and must not open it again.
constexpr auto kSameClickWindow = milliseconds(400);

const QString kAutoSwitchKey = QStringLiteral("autoSwitchProfileEnabled");

QCoro::Task<void> pollChatGPT(ChatGPTUsagePolling* poller, QDateTime now)
{
    try {
        co_await poller->refreshIfDue(now);
    } catch (...) {
        HubLog::logError(QStringLiteral("MenuBarManager: ChatGPT usage poll failed"), localizedDescription(std::current_exception()));
    }
}

QString idText(const std::optional<QUuid>& id) { return id ? Json::uuidText(*id) : QStringLiteral("nil"); }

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

MenuBarManager::Services MenuBarManager::Services::standard()
{
    Services s;
    s.profileManager = &ProfileManager::shared();
    s.apiService = std::make_shared<ClaudeAPIService>();
    s.statusService = std::make_shared<ClaudeStatusService>();
    s.spendLarkStatusService = std::make_shared<SpendlarkStatusService>();
    s.networkMonitor = &NetworkMonitor::shared();
    s.notifications = &NotificationManager::shared();
    s.usageHistory = &UsageHistoryService::shared();
    s.spendRefresher = &LocalSpendRefresher::shared();
    s.errorLogger = &ErrorLogger::shared();
    s.errorPresenter = &ErrorPresenter::shared();
    s.defaults = &PreferenceStore::shared();
    s.sharedData = &SharedDataStore::shared();
    s.cliSync = &ClaudeCodeCredentialSync::shared();
    s.infrastructure = &InfrastructureStatus::shared();
    s.sleepWake = &SleepWakeMonitor::shared();
    s.shortcuts = &ShortcutManager::shared();
    s.activation = &ActivationPolicy::shared();
    s.certHealth = &CertHealthSource::shared();
    s.chatGPT = &ChatGPTUsagePolling::shared();
    s.autoStartService = &IdleSessionStarting::shared();
    s.statusline = &StatuslineUsageCache::shared();
    s.clock = &Clock::system();
    s.scheduler = &Scheduler::system();
    s.screenCount = [] { return int(QGuiApplication::screens().size()); };
    s.repositoryURL = QUrl(QStringLiteral(SL_REPOSITORY_PAGE));
    return s;
}

MenuBarManager::MenuBarManager(Services services, QObject* parent)
    : QObject(parent), m(std::move(services))
{
    m_usage = ClaudeUsage::empty(now(), QTimeZone::systemTimeZone());
    m_status.indicator = ClaudeStatus::StatusIndicator::unknown;
    //% "Status Unknown"
    m_status.description = qtTrId("popover.status.unknown_description");
    m_spendLarkStatus.indicator = SpendlarkStatus::StatusIndicator::unknown;
    // An alert's "Open Settings" and the other callers that post the request.
    AppEvents::shared().observe(AppEvents::openSettings, this, [this] { preferencesClicked(); });
    if (LocalSpendRefresher* spend = m.spendRefresher) {
        connect(spend, &LocalSpendRefresher::figuresChanged, this, &MenuBarManager::publishLocalSpend);
        connect(spend, &LocalSpendRefresher::updatingChanged, this,
                [this](bool updating) { assign(m_spendUpdating, updating, &MenuBarManager::spendUpdatingChanged); });
        m_spendUpdating = spend->isUpdating();
        if (spend->figures())
            publishLocalSpend(*spend->figures());
    }
}

MenuBarManager::~MenuBarManager()
{
    delete m_registrations;
    m_windows.reset();
}

template <typename T>
void MenuBarManager::assign(T& field, const T& value, void (MenuBarManager::*changed)())
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(this->*changed)();
}

QDateTime MenuBarManager::now() const { return m.clock->now(); }

void MenuBarManager::schedule(milliseconds delay, QObject* context, std::function<void()> work)
{
    m.scheduler->schedule(delay, context, std::move(work));
}

std::optional<QUuid> MenuBarManager::activeProfileId() const
{
    const auto& active = m.profileManager->activeProfile();
    return active ? std::optional<QUuid>(active->id) : std::nullopt;
}

bool MenuBarManager::isActive(const std::optional<QUuid>& id) const { return id && activeProfileId() == id; }

double MenuBarManager::refreshIntervalOf(const std::optional<Profile>& profile) const
{
    if (!profile)
        return defaultRefreshInterval;
    const double interval = profile->refreshInterval;
    // A zero, negative or non-numeric interval would make the timer fire without pause.
    if (!std::isfinite(interval) || interval <= 0)
        return defaultRefreshInterval;
    return interval;
}

bool MenuBarManager::autoSwitchEnabled() const { return m.defaults && m.defaults->boolean(kAutoSwitchKey); }

StatusBarUI::Action MenuBarManager::toggleAction()
{
    QPointer<MenuBarManager> self(this);
    return [self](StatusButton* sender) {
        if (self)
            self->togglePopover(sender);
    };
}

MenuBarIconConfiguration MenuBarManager::credentialLessForm(const MenuBarIconConfiguration& config)
{
    MenuBarIconConfiguration form = config;
    form.showRemainingPercentage = false;
    form.showTimeMarker = true;
    form.usePaceColoring = true;
    for (auto& metric : form.metrics)
        metric.isEnabled = false;
    return form;
}

bool MenuBarManager::hasValidStatusBar() const { return m_statusBar && m_statusBar->hasValidStatusBar(); }

// MARK: - Set-up and teardown

void MenuBarManager::setup()
{
    // A repeated set-up (no display at launch) first takes down what the earlier one put up,
    // so timers, observers and handlers never run twice.
    if (m_registrations) {
        m.shortcuts->stopListening();
        m.networkMonitor->stopMonitoring();
        m.networkMonitor->onNetworkAvailable = nullptr;
        m.autoStartService->stop();
        delete m_registrations;
        m_registrations = nullptr;
        m_refreshTimer = nullptr;
    }
    m_registrations = new QObject(this);
    QPointer<MenuBarManager> self(this);

    // 1. Subscriptions.
    observeProfileChanges();

    // 2. Status items.
    if (m_statusBar)
        m_statusBar->cleanup();
    m_statusBar = m.makeStatusBarUI();
    m_statusBar->appearanceDidChange = [self] {
        if (self)
            self->statusBarAppearanceDidChange();
    };
    CertHealthSource* health = m.certHealth;
    m_statusBar->badgeProvider = [health] { return health->badgeState(); };

    // 3. Items for the display mode.
    const std::optional<Profile> active = m.profileManager->activeProfile();
    if (m.profileManager->displayMode() == ProfileDisplayMode::multi) {
        setupMultiProfileMode();
    } else {
        MenuBarIconConfiguration config = active ? active->iconConfig : MenuBarIconConfiguration::defaultValue();
        if (!active || !active->hasUsageCredentials(now()))
            config = credentialLessForm(config);
        m_statusBar->setup(toggleAction(), config);
    }

    // 4. Popover.
    if (!m_windows)
        m_windows = m.makeWindows(*this);
    m_windows->setupPopover();

    // 5. Seed the published usage.
    if (active) {
        if (!active->hasUsageCredentials(now())) {
            assign(m_usage, ClaudeUsage::empty(now(), QTimeZone::systemTimeZone()), &MenuBarManager::usageChanged);
            assign(m_apiUsage, std::optional<APIUsage>(), &MenuBarManager::apiUsageChanged);
            HubLog::log(QStringLiteral("MenuBarManager: Profile has no usage credentials, showing default logo"));
        } else {
            if (active->claudeUsage)
                assign(m_usage, *active->claudeUsage, &MenuBarManager::usageChanged);
            if (active->apiUsage)
                assign(m_apiUsage, active->apiUsage, &MenuBarManager::apiUsageChanged);
        }
        updateAllStatusBarIcons();
    }

    // 6. Network trigger.
    m.networkMonitor->onNetworkAvailable = [self] {
        if (self)
            self->handleNetworkAvailable();
    };
    m.networkMonitor->startMonitoring();

    // 7. First refresh. It is the start's one pass: the network's first report does not add
    // another before it.
    m_firstRefreshPending = true;
    schedule(kFirstRefreshDelay, m_registrations, [self] {
        if (!self)
            return;
        self->m_firstRefreshPending = false;
        self->refreshUsage();
    });

    // 8–11.
    startAutoRefresh();
    m.autoStartService->start();
    observeIconConfigChanges();
    observeCredentialChanges();
    observeDisplayModeChanges();
    setupHeadlessModeObserver();
    setupWakeObserver();
    setupShortcuts();
}

void MenuBarManager::setupShortcuts()
{
    QPointer<MenuBarManager> self(this);
    ShortcutManager& shortcuts = *m.shortcuts;
    shortcuts.onTogglePopover = [self] {
        if (self)
            self->togglePopover(nullptr);
    };
    shortcuts.onRefresh = [self] {
        if (self)
            self->refreshUsage();
    };
    shortcuts.onOpenSettings = [self] {
        if (self)
            self->preferencesClicked();
    };
    shortcuts.onNextProfile = [self] {
        if (self)
            self->switchToNextProfile();
    };
    shortcuts.startListening();
}

void MenuBarManager::cleanup()
{
    m.shortcuts->stopListening();
    delete m_refreshTimer;
    m_refreshTimer = nullptr;
    m.networkMonitor->stopMonitoring();
    m.autoStartService->stop();
    // Subscriptions, observers and the wake registration all hang off the run's object.
    delete m_registrations;
    m_registrations = nullptr;
    m_dismissalMonitors = false;
    if (m_windows && m_windows->hasDetachedWindow())
        m_windows->closeDetachedWindow();
    if (m_statusBar) {
        m_statusBar->cleanup();
        m_statusBar.reset();
    }
    m_lastKnownSessionResetTime.clear();
    m_lastKnownWeeklyResetTime.clear();
    m_lastKnownAPIResetTime.clear();
    m_resetJustRecorded.clear();
}

// MARK: - Observers and timers

void MenuBarManager::observeProfileChanges()
{
    m_initialProfileId = activeProfileId();
    m_lastSeenActiveId = m_initialProfileId;
    QObject* run = m_registrations;
    ProfileManager* profiles = m.profileManager;

    connect(profiles, &ProfileManager::activeProfileChanged, run, [this, run, profiles] {
        const std::optional<Profile> profile = profiles->activeProfile();
        const std::optional<QUuid> id = profile ? std::optional<QUuid>(profile->id) : std::nullopt;
        if (id == m_lastSeenActiveId)
            return;
        HubLog::log(QStringLiteral("MenuBarManager: Profile ID changed from ") + idText(m_lastSeenActiveId) + QStringLiteral(" to ")
                    + idText(id));
        m_lastSeenActiveId = id;
        QMetaObject::invokeMethod(run, [this, profile] { handleActiveProfileValue(profile); }, Qt::QueuedConnection);
    });

    InfrastructureStatus* infrastructure = m.infrastructure;
    if (infrastructure) {
        const bool current = infrastructure->proxyStartupFailed();
        QMetaObject::invokeMethod(
            run, [this, current] { assign(m_hasProxyStartupError, current, &MenuBarManager::hasProxyStartupErrorChanged); },
            Qt::QueuedConnection);
        connect(infrastructure, &InfrastructureStatus::proxyStartupFailedChanged, run,
                [this](bool failed) { assign(m_hasProxyStartupError, failed, &MenuBarManager::hasProxyStartupErrorChanged); },
                Qt::QueuedConnection);
    }

    CertHealthSource* health = m.certHealth;
    auto onHealth = [this, health] {
        assign(m_hasCertHealthIssue, !health->isHealthy(), &MenuBarManager::hasCertHealthIssueChanged);
        updateAllStatusBarIcons();
    };
    QMetaObject::invokeMethod(run, onHealth, Qt::QueuedConnection);
    connect(health, &CertHealthSource::changed, run, onHealth, Qt::QueuedConnection);

    HubLog::log(QStringLiteral("MenuBarManager: Observing profile changes (initial: ") + idText(m_initialProfileId)
                + QStringLiteral(")"));
}

void MenuBarManager::handleActiveProfileValue(const std::optional<Profile>& profile)
{
    if (!profile)
        return;
    if (!m_hasHandledFirstProfileSwitch && m_initialProfileId == profile->id) {
        HubLog::log(QStringLiteral("MenuBarManager: Skipping initial startup profile update to: ") + profile->name);
        m_hasHandledFirstProfileSwitch = true;
        return;
    }
    m_hasHandledFirstProfileSwitch = true;
    handleProfileSwitch(*profile);
}

void MenuBarManager::handleProfileSwitch(const Profile& profile)
{
    HubLog::log(QStringLiteral("MenuBarManager: Handling profile switch to: ") + profile.name);
    clearRefreshErrorState();
    assign(m_usage, profile.claudeUsage.value_or(ClaudeUsage::empty(now(), QTimeZone::systemTimeZone())),
           &MenuBarManager::usageChanged);
    assign(m_apiUsage, profile.apiUsage, &MenuBarManager::apiUsageChanged);
    restartAutoRefreshWithInterval(refreshIntervalOf(profile));
    if (m.profileManager->displayMode() == ProfileDisplayMode::multi)
        setupMultiProfileMode();
    else
        updateMenuBarDisplay(profile.iconConfig);
    recreatePopover();
    if (profile.hasUsageCredentials(now())) {
        m_lastRefreshTriggerTime = now();
        refreshUsage();
    } else {
        HubLog::log(QStringLiteral("MenuBarManager: Skipping refresh for profile without usage credentials"));
    }
}

void MenuBarManager::startRepeatingRefresh(double interval, bool stampsAutoRefresh)
{
    delete m_refreshTimer;
    QPointer<MenuBarManager> self(this);
    m_refreshTimer = new RepeatingWork(*m.scheduler, milliseconds(qint64(std::llround(interval * 1000))),
                                       [self, stampsAutoRefresh] {
                                           if (!self)
                                               return;
                                           if (stampsAutoRefresh)
                                               self->m_lastAutoRefreshTime = self->now();
                                           self->refreshUsage();
                                       },
                                       m_registrations ? m_registrations : this);
    m_refreshTimerInterval = interval;
}

void MenuBarManager::startAutoRefresh()
{
    const double interval = refreshIntervalOf(m.profileManager->activeProfile());
    startRepeatingRefresh(interval, true);
    m_refreshTimerTolerance = interval * 0.1;
    HubLog::log(QStringLiteral("Started auto-refresh with interval: ") + shortestDecimalText(interval) + QStringLiteral("s"));
}

void MenuBarManager::restartAutoRefreshWithInterval(double interval)
{
    if (!std::isfinite(interval) || interval <= 0)
        interval = defaultRefreshInterval;
    startRepeatingRefresh(interval, false);
    m_refreshTimerTolerance = 0;
    HubLog::log(QStringLiteral("Updated refresh interval to ") + shortestDecimalText(interval) + QStringLiteral("s"));
}

void MenuBarManager::handleNetworkAvailable()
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
    QPointer<MenuBarManager> self(this);
    MainThread::post(this, [self] {
        if (self)
            self->refreshLocalSpend();
    });
}

void MenuBarManager::setupWakeObserver()
{
    if (!m.sleepWake)
        return;
    connect(m.sleepWake, &SleepWakeMonitor::didWake, m_registrations, [this] { handleWake(); });
}

void MenuBarManager::handleWake()
{
    if (secondsSince(m_lastAutoRefreshTime, now()) <= kWakeDebounce) {
        HubLog::log(QStringLiteral("MenuBarManager: Skipping wake refresh (debounce)"));
        return;
    }
    HubLog::log(QStringLiteral("MenuBarManager: Wake from sleep detected, refreshing after delay"));
    QPointer<MenuBarManager> self(this);
    schedule(kWakeDelay, m_registrations, [self] {
        if (!self)
            return;
        self->m_lastAutoRefreshTime = self->now();
        self->refreshUsage();
    });
}

void MenuBarManager::observeCredentialChanges()
{
    AppEvents::shared().observe(AppEvents::credentialsChanged, m_registrations, [this] {
        QPointer<MenuBarManager> self(this);
        MainThread::post(this, [self] {
            if (self)
                self->handleCredentialsChanged();
        });
    });
}

void MenuBarManager::handleCredentialsChanged()
{
    clearRefreshErrorState();
    const std::optional<Profile> active = m.profileManager->activeProfile();
    if (!active || !active->hasClaudeAI())
        assign(m_usage, ClaudeUsage::empty(now(), QTimeZone::systemTimeZone()), &MenuBarManager::usageChanged);
    if (!active || !active->hasAPIConsole())
        assign(m_apiUsage, std::optional<APIUsage>(), &MenuBarManager::apiUsageChanged);
    if (active && active->hasUsageCredentials(now())) {
        HubLog::logInfo(QStringLiteral("Credentials changed - triggering immediate refresh"));
        updateMenuBarDisplay(active->iconConfig);
        m_lastRefreshTriggerTime = now();
        refreshUsage();
    } else {
        HubLog::logInfo(QStringLiteral("Credentials changed but no usage credentials - showing default logo"));
        updateMenuBarDisplay(active ? active->iconConfig : MenuBarIconConfiguration::defaultValue());
    }
}

void MenuBarManager::observeIconConfigChanges()
{
    AppEvents::shared().observe(AppEvents::menuBarIconConfigChanged, m_registrations, [this] {
        QPointer<MenuBarManager> self(this);
        MainThread::post(this, [self] {
            if (self)
                self->handleIconConfigChanged();
        });
    });
}

void MenuBarManager::handleIconConfigChanged()
{
    if (m.profileManager->displayMode() == ProfileDisplayMode::multi) {
        setupMultiProfileMode();
        return;
    }
    const auto& active = m.profileManager->activeProfile();
    updateMenuBarDisplay(active ? active->iconConfig : MenuBarIconConfiguration::defaultValue());
}

void MenuBarManager::observeDisplayModeChanges()
{
    AppEvents::shared().observe(AppEvents::displayModeChanged, m_registrations, [this] {
        QPointer<MenuBarManager> self(this);
        MainThread::post(this, [self] {
            if (self)
                self->handleDisplayModeChange();
        });
    });
}

void MenuBarManager::handleDisplayModeChange()
{
    const ProfileDisplayMode mode = m.profileManager->displayMode();
    HubLog::log(QStringLiteral("MenuBarManager: Display mode changed to ") + rawValue(mode));
    if (mode == ProfileDisplayMode::multi)
        setupMultiProfileMode();
    else
        setupSingleProfileMode();
}

void MenuBarManager::setupHeadlessModeObserver()
{
    HubLog::log(QStringLiteral("MenuBarManager: Setting up screen change observer for headless support"));
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Queued: the set-up it may run replaces the object this connection hangs off.
        connect(app, &QGuiApplication::screenAdded, m_registrations, [this] { handleScreenChange(); }, Qt::QueuedConnection);
    }
}

void MenuBarManager::handleScreenChange()
{
    const int screens = m.screenCount ? m.screenCount() : 0;
    if (screens == 0 || !m_statusBar || m_statusBar->hasValidStatusBar())
        return;
    HubLog::log(QStringLiteral("MenuBarManager: Headless mode - display connected, retrying status bar setup (screens: ")
                + QString::number(screens) + QStringLiteral(")"));
    setup();
}

void MenuBarManager::updateMenuBarDisplay(const MenuBarIconConfiguration& config)
{
    if (m.profileManager->displayMode() == ProfileDisplayMode::multi) {
        HubLog::log(QStringLiteral("MenuBarManager: Skipping updateMenuBarDisplay (in multi-profile mode)"));
        return;
    }
    const auto& active = m.profileManager->activeProfile();
    const MenuBarIconConfiguration applied = (active && active->hasUsageCredentials(now())) ? config : credentialLessForm(config);
    if (m_statusBar)
        m_statusBar->updateConfiguration(toggleAction(), applied);
    QPointer<MenuBarManager> self(this);
    MainThread::post(this, [self] {
        if (self)
            self->updateAllStatusBarIcons();
    });
}

void MenuBarManager::setupMultiProfileMode()
{
    const QList<Profile> selected = m.profileManager->getSelectedProfiles();
    const MultiProfileDisplayConfig config = m.profileManager->multiProfileConfig();
    if (m_statusBar)
        m_statusBar->setupMultiProfile(m.profileManager->profiles(), toggleAction());
    QPointer<MenuBarManager> self(this);
    MainThread::post(this, [self, config] {
        if (self && self->m_statusBar)
            self->m_statusBar->updateMultiProfileButtons(self->m.profileManager->profiles(), config);
    });
    HubLog::log(QStringLiteral("MenuBarManager: Multi-profile mode enabled with ") + QString::number(selected.size())
                + QStringLiteral(" profiles, style=") + rawValue(config.iconStyle));
    MainThread::post(this, [self] {
        if (self)
            self->refreshLocalSpend();
    });
    refreshMultiProfileRemoteUsage();
}

void MenuBarManager::setupSingleProfileMode()
{
    const auto& active = m.profileManager->activeProfile();
    if (!active)
        return;
    const MenuBarIconConfiguration config
        = active->hasUsageCredentials(now()) ? active->iconConfig : credentialLessForm(active->iconConfig);
    if (m_statusBar)
        m_statusBar->setup(toggleAction(), config);
    QPointer<MenuBarManager> self(this);
    MainThread::post(this, [self] {
        if (self)
            self->updateAllStatusBarIcons();
    });
    HubLog::log(QStringLiteral("MenuBarManager: Single profile mode enabled"));
}

void MenuBarManager::updateAllStatusBarIcons()
{
    if (!m_statusBar)
        return;
    if (m.profileManager->displayMode() == ProfileDisplayMode::multi)
        m_statusBar->updateMultiProfileButtons(m.profileManager->profiles(), m.profileManager->multiProfileConfig());
    else
        m_statusBar->updateAllButtons(m_usage, m_apiUsage, m_localSpend, m_apiKeyMonthlySpend);
}

void MenuBarManager::statusBarAppearanceDidChange()
{
    delete m_updateDebounceTimer;
    m_updateDebounceTimer = new QObject(this);
    QPointer<MenuBarManager> self(this);
    schedule(kDebounce, m_updateDebounceTimer, [self] {
        if (self)
            self->updateAllStatusBarIcons();
    });
}

// MARK: - Refresh pass

void MenuBarManager::clearRefreshErrorState()
{
    assign(m_consecutiveRefreshFailures, 0, &MenuBarManager::consecutiveRefreshFailuresChanged);
    assign(m_lastRefreshError, std::optional<QString>(), &MenuBarManager::lastRefreshErrorChanged);
    assign(m_hasCredentialError, false, &MenuBarManager::hasCredentialErrorChanged);
}

void MenuBarManager::refreshLocalSpend()
{
    // The figures arrive later (publishLocalSpend): nothing here reads the database.
    if (m.spendRefresher)
        m.spendRefresher->refresh();
}

void MenuBarManager::publishLocalSpend(const LocalSpendFigures& figures)
{
    assign(m_localSpend, std::optional<LocalSpendUsage>(figures.today), &MenuBarManager::localSpendChanged);
    assign(m_apiKeyMonthlySpend, std::optional<ApiKeyMonthlySpend>(figures.apiKeys), &MenuBarManager::apiKeyMonthlySpendChanged);
    assign(m_subscriptionSpend, std::optional<SubscriptionMonthlySpend>(figures.subscriptions),
           &MenuBarManager::subscriptionSpendChanged);
    m_vendorSpends = figures.vendors;
    Q_EMIT vendorSpendsChanged();
    updateAllStatusBarIcons();
}

void MenuBarManager::refreshUsage()
{
    QPointer<MenuBarManager> self(this);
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
        updateAllStatusBarIcons();
        return;
    }
    HubLog::log(QStringLiteral("MenuBarManager: Proceeding with refresh"));
    QCoro::connect(runSingleProfilePass(++m_passCounter), this, [] {});
}

void MenuBarManager::beginPass()
{
    ++m_runningPasses;
    assign(m_isRefreshing, true, &MenuBarManager::isRefreshingChanged);
}

void MenuBarManager::endPass()
{
    // Passes may overlap; the flag falls with the last one.
    if (m_runningPasses > 0)
        --m_runningPasses;
    if (m_runningPasses == 0)
        assign(m_isRefreshing, false, &MenuBarManager::isRefreshingChanged);
}

bool MenuBarManager::isUserTriggered() const
{
    return std::abs(secondsSince(m_lastRefreshTriggerTime, now())) < kUserTriggerWindow;
}

void MenuBarManager::reportUsageFailure(const AppError& error, bool userTriggered)
{
    assign(m_consecutiveRefreshFailures, m_consecutiveRefreshFailures + 1, &MenuBarManager::consecutiveRefreshFailuresChanged);
    assign(m_lastRefreshError, std::optional<QString>(error.message), &MenuBarManager::lastRefreshErrorChanged);
    const QString code = error.code.rawValue();
    if (code == QLatin1String("E3000") || code == QLatin1String("E1002"))
        assign(m_hasCredentialError, true, &MenuBarManager::hasCredentialErrorChanged);
    if (userTriggered && m.errorPresenter)
        m.errorPresenter->showAlert(error, nullptr);
    else
        HubLog::logError(QStringLiteral("MenuBarManager: Failed to fetch usage - [") + code + QStringLiteral("] ") + error.message);
}

QCoro::Task<void> MenuBarManager::runSingleProfilePass(quint64 pass)
{
    QPointer<MenuBarManager> self(this);
    const std::shared_ptr<ClaudeAPIService> api = m.apiService;
    const std::shared_ptr<ClaudeStatusService> statusService = m.statusService;
    const std::shared_ptr<SpendlarkStatusService> makerService = m.spendLarkStatusService;

    beginPass();
    // The profile list is written once for the pass, whatever it stores.
    const auto deferredSaves = m.profileManager->deferUsageSaves();
    const std::optional<ClaudeUsage> previousUsage = m_usage;
    const std::optional<APIUsage> previousAPI = m_apiUsage;
    // Results belong to the profile active when the pass began, whatever happens meanwhile.
    const std::optional<Profile> startProfile = m.profileManager->activeProfile();
    const std::optional<QUuid> startId = startProfile ? std::optional<QUuid>(startProfile->id) : std::nullopt;

    auto usageTask = settle(api->fetchUsageData());
    auto statusTask = settle(statusService->fetchStatus());
    auto makerTask = settle(makerService->fetchStatus());

    const Settled<ClaudeUsage> usageResult = co_await std::move(usageTask);
    bool usageSucceeded = false;
    if (self) {
        if (usageResult.value) {
            usageSucceeded = true;
            const ClaudeUsage& usage = *usageResult.value;
            if (startId) {
                checkAndRecordSessionReset(*startId, previousUsage, usage);
                checkAndRecordWeeklyReset(*startId, previousUsage, usage);
                m.usageHistory->recordSessionPeriodic(*startId, usage);
                m.usageHistory->recordWeeklyPeriodic(*startId, usage);
            }
            const bool stillActive = isActive(startId);
            if (stillActive && pass >= m_usagePublishedBy) {
                m_usagePublishedBy = pass;
                assign(m_usage, usage, &MenuBarManager::usageChanged);
            }
            if (startId)
                m.profileManager->saveClaudeUsage(usage, *startId);
            if (m.statusline->isInstalled())
                m.statusline->writeUsageCache(usage, startProfile ? std::optional<QString>(startProfile->name) : std::nullopt);
            updateAllStatusBarIcons();
            if (startProfile) {
                m.notifications->checkAndNotify(usage, startProfile->name, startProfile->notificationSettings);
                if (stillActive)
                    checkAutoSwitchIfNeeded(usage, *startProfile);
            }
            if (stillActive) {
                clearRefreshErrorState();
                assign(m_lastSuccessfulRefreshTime, std::optional<QDateTime>(now()), &MenuBarManager::lastSuccessfulRefreshTimeChanged);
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
            notifyIfStatusChanged(*statusResult.value);
            if (pass >= m_statusPublishedBy) {
                m_statusPublishedBy = pass;
                assign(m_status, *statusResult.value, &MenuBarManager::statusChanged);
                assign(m_lastStatusCheckTime, std::optional<QDateTime>(now()), &MenuBarManager::lastStatusCheckTimeChanged);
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
        assign(m_spendLarkStatus, *makerResult.value, &MenuBarManager::spendLarkStatusChanged);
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
        if (apiResult.value) {
            checkAndRecordBillingCycleReset(*startId, previousAPI, *apiResult.value);
            if (isActive(startId) && pass >= m_apiPublishedBy) {
                m_apiPublishedBy = pass;
                assign(m_apiUsage, apiResult.value, &MenuBarManager::apiUsageChanged);
            }
            m.profileManager->saveAPIUsage(*apiResult.value, *startId);
        } else {
            const AppError error = AppError::wrap(apiResult.error);
            m.errorLogger->log(error, ErrorSeverity::info);
            HubLog::log(QStringLiteral("MenuBarManager: Failed to fetch API usage - [") + error.code.rawValue()
                        + QStringLiteral("] ") + error.message);
        }
    }

    updateAllStatusBarIcons();
    const bool userTriggered = isUserTriggered();
    endPass();
    if (usageSucceeded && userTriggered)
        m.notifications->sendSuccessNotification();
}

// MARK: - Multi-profile pass

void MenuBarManager::refreshMultiProfileRemoteUsage()
{
    const QDateTime at = now();
    QList<Profile> selected;
    for (const Profile& p : m.profileManager->profiles())
        if (p.isSelectedForDisplay && p.hasUsageCredentials(at))
            selected << p;
    if (selected.isEmpty()) {
        HubLog::log(QStringLiteral("MenuBarManager: No selected profiles with usage credentials to refresh"));
        updateAllStatusBarIcons();
        return;
    }
    HubLog::log(QStringLiteral("MenuBarManager: Refreshing ") + QString::number(selected.size())
                + QStringLiteral(" selected profiles for multi-profile mode"));
    QCoro::connect(runMultiProfilePass(++m_passCounter, selected), this, [] {});
}

QCoro::Task<void> MenuBarManager::runMultiProfilePass(quint64 pass, QList<Profile> selected)
{
    QPointer<MenuBarManager> self(this);
    const std::shared_ptr<ClaudeAPIService> api = m.apiService;
    const std::shared_ptr<ClaudeStatusService> statusService = m.statusService;
    const std::shared_ptr<SpendlarkStatusService> makerService = m.spendLarkStatusService;

    beginPass();
    // The profile list is written once for the pass, not once for each profile's usage.
    const auto deferredSaves = m.profileManager->deferUsageSaves();
    auto statusTask = settle(statusService->fetchStatus());
    auto makerTask = settle(makerService->fetchStatus());
    const Settled<ClaudeStatus> statusResult = co_await std::move(statusTask);
    const Settled<SpendlarkStatus> makerResult = co_await std::move(makerTask);
    if (!self)
        co_return;
    if (statusResult.value) {
        notifyIfStatusChanged(*statusResult.value);
        if (pass >= m_statusPublishedBy) {
            m_statusPublishedBy = pass;
            assign(m_status, *statusResult.value, &MenuBarManager::statusChanged);
            assign(m_lastStatusCheckTime, std::optional<QDateTime>(now()), &MenuBarManager::lastStatusCheckTimeChanged);
        }
        if (makerResult.value && pass >= m_spendLarkPublishedBy) {
            m_spendLarkPublishedBy = pass;
            assign(m_spendLarkStatus, *makerResult.value, &MenuBarManager::spendLarkStatusChanged);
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
        if (result.value) {
            ++arrived;
            const ClaudeUsage& usage = *result.value;
            checkAndRecordSessionReset(profile.id, previous, usage);
            checkAndRecordWeeklyReset(profile.id, previous, usage);
            const ResetFlags flags = m_resetJustRecorded.value(profile.id);
            if (!flags.session)
                m.usageHistory->recordSessionPeriodic(profile.id, usage);
            if (!flags.weekly)
                m.usageHistory->recordWeeklyPeriodic(profile.id, usage);
            m_resetJustRecorded[profile.id] = ResetFlags{};
            m.profileManager->saveClaudeUsage(usage, profile.id);
            HubLog::log(QStringLiteral("MenuBarManager: Saved usage for profile '") + profile.name + QStringLiteral("' - session: ")
                        + shortestDecimalText(usage.sessionPercentage) + QStringLiteral("%"));
            if (isActive(profile.id) && pass >= m_usagePublishedBy) {
                m_usagePublishedBy = pass;
                assign(m_usage, usage, &MenuBarManager::usageChanged);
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
            if (apiResult.value) {
                checkAndRecordBillingCycleReset(profile.id, previousAPI, *apiResult.value);
                m.profileManager->saveAPIUsage(*apiResult.value, profile.id);
                if (isActive(profile.id) && pass >= m_apiPublishedBy) {
                    m_apiPublishedBy = pass;
                    assign(m_apiUsage, apiResult.value, &MenuBarManager::apiUsageChanged);
                }
            } else {
                HubLog::logError(QStringLiteral("Failed to refresh API usage for profile '") + profile.name + QStringLiteral("': ")
                                 + localizedDescription(apiResult.error));
            }
        }
    }

    if (m_statusBar)
        m_statusBar->updateMultiProfileButtons(m.profileManager->profiles(), m.profileManager->multiProfileConfig());
    // Only a pass that brought usage counts as a success.
    if (arrived > 0) {
        clearRefreshErrorState();
        assign(m_lastSuccessfulRefreshTime, std::optional<QDateTime>(now()), &MenuBarManager::lastSuccessfulRefreshTimeChanged);
    }
    endPass();
    const std::optional<Profile> active = m.profileManager->activeProfile();
    if (active && active->claudeUsage)
        checkAutoSwitchIfNeeded(*active->claudeUsage, *active);
}

QCoro::Task<ClaudeUsage> MenuBarManager::fetchUsageForProfile(Profile profile)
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

void MenuBarManager::notifyIfStatusChanged(const ClaudeStatus& status)
{
    const auto previous = m_previousStatusIndicator;
    m_previousStatusIndicator = status.indicator;
    if (!previous || *previous == status.indicator)
        return;
    if (*previous == ClaudeStatus::StatusIndicator::unknown || status.indicator == ClaudeStatus::StatusIndicator::unknown)
        return;
    m.notifications->sendStatusChangeNotification(status, *previous == ClaudeStatus::StatusIndicator::none);
}

// MARK: - Reset tracking

QDateTime MenuBarManager::normalizeToMinute(const QDateTime& date)
{
    if (!date.isValid())
        return date;
    const QDateTime local = date.toLocalTime();
    QDateTime truncated(local.date(), QTime(local.time().hour(), local.time().minute()), local.timeZone());
    return truncated.isValid() ? truncated : date;
}

namespace {

// One window's reset check: true when the reset time moved to another minute since the last
// fetch of the profile. The first sight only primes the map (logging `initialLog` if given).
bool resetTimeMoved(QHash<QUuid, QDateTime>& lastKnown, const QUuid& profileId, const QDateTime& resetTime,
                    const QString& initialLog, const QString& changeLog)
{
    const QDateTime fresh = MenuBarManager::normalizeToMinute(resetTime);
    const auto known = lastKnown.constFind(profileId);
    if (known == lastKnown.constEnd()) {
        if (!initialLog.isEmpty())
            HubLog::log(initialLog + shortId(profileId) + QStringLiteral(": ") + fresh.toString(Qt::ISODate));
        lastKnown.insert(profileId, fresh);
        return false;
    }
    const QDateTime old = MenuBarManager::normalizeToMinute(*known);
    lastKnown.insert(profileId, fresh);
    if (fresh == old)
        return false;
    HubLog::log(changeLog + shortId(profileId) + QStringLiteral(". Old: ") + old.toString(Qt::ISODate) + QStringLiteral(", New: ")
                + fresh.toString(Qt::ISODate));
    return true;
}

} // namespace

void MenuBarManager::checkAndRecordSessionReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage,
                                                const ClaudeUsage& newUsage)
{
    if (!resetTimeMoved(m_lastKnownSessionResetTime, profileId, newUsage.sessionResetTime, {},
                        QStringLiteral("History: Session reset detected for profile ")))
        return;
    if (previousUsage) {
        UsageHistoryService* history = m.usageHistory;
        const ClaudeUsage previous = *previousUsage;
        MainThread::post(this, [history, profileId, previous] { history->recordSessionReset(profileId, previous, previous.sessionResetTime); });
    }
    m_resetJustRecorded[profileId].session = true;
}

void MenuBarManager::checkAndRecordWeeklyReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage,
                                               const ClaudeUsage& newUsage)
{
    if (!resetTimeMoved(m_lastKnownWeeklyResetTime, profileId, newUsage.weeklyResetTime,
                        QStringLiteral("History: Initial weekly reset time for profile "),
                        QStringLiteral("History: Weekly reset detected for profile ")))
        return;
    if (previousUsage) {
        UsageHistoryService* history = m.usageHistory;
        const ClaudeUsage previous = *previousUsage;
        MainThread::post(this, [history, profileId, previous] { history->recordWeeklyReset(profileId, previous, previous.weeklyResetTime); });
    }
    m_resetJustRecorded[profileId].weekly = true;
}

void MenuBarManager::checkAndRecordBillingCycleReset(const QUuid& profileId, const std::optional<APIUsage>& previousUsage,
                                                     const APIUsage& newUsage)
{
    if (!resetTimeMoved(m_lastKnownAPIResetTime, profileId, newUsage.resetsAt, QStringLiteral("History: Initial API reset time for profile "),
                        QStringLiteral("History: Billing cycle reset detected for profile ")))
        return;
    if (previousUsage) {
        UsageHistoryService* history = m.usageHistory;
        const APIUsage previous = *previousUsage;
        MainThread::post(this, [history, profileId, previous] { history->recordBillingCycleReset(profileId, previous, previous.resetsAt); });
    }
}

// MARK: - Profile switching

void MenuBarManager::checkAutoSwitchIfNeeded(const ClaudeUsage& usage, const Profile& currentProfile)
{
    if (!autoSwitchEnabled())
        return;
    if (m.profileManager->profiles().size() < 2)
        return;
    if (usage.sessionResetTime < now() || usage.sessionPercentage < 100.0) {
        m_autoSwitchedProfileIds.remove(currentProfile.id);
        return;
    }
    if (m_autoSwitchedProfileIds.contains(currentProfile.id))
        return;
    m_autoSwitchedProfileIds.insert(currentProfile.id);
    const std::optional<Profile> target = findNextAvailableProfile(currentProfile);
    if (!target) {
        HubLog::log(QStringLiteral("AutoSwitch: All profiles at 100% or unavailable, staying on '") + currentProfile.name
                    + QStringLiteral("'"));
        return;
    }
    HubLog::log(QStringLiteral("AutoSwitch: Switching from '") + currentProfile.name + QStringLiteral("' to '") + target->name
                + QStringLiteral("'"));
    QPointer<MenuBarManager> self(this);
    const QUuid targetId = target->id;
    const QString from = currentProfile.name;
    const QString to = target->name;
    MainThread::post(this, [self, targetId, from, to] {
        if (!self)
            return;
        self->m.profileManager->activateProfile(targetId);
        // The profile manager may have refused (a switch already running): only a switch that
        // happened is announced.
        if (self->activeProfileId() != targetId)
            return;
        self->m.notifications->sendAutoSwitchNotification(from, to);
        AppEvents::shared().post(AppEvents::autoSwitchProfileTriggered);
    });
}

std::optional<Profile> MenuBarManager::findNextAvailableProfile(const Profile& after) const
{
    const QList<Profile>& profiles = m.profileManager->profiles();
    const int n = int(profiles.size());
    int index = -1;
    for (int i = 0; i < n; ++i)
        if (profiles[i].id == after.id)
            index = i;
    if (index < 0)
        return std::nullopt;
    const QDateTime at = now();
    for (int k = 1; k < n; ++k) {
        const Profile& candidate = profiles[(index + k) % n];
        const bool usable = candidate.hasClaudeAI() || candidate.hasAPIConsole()
                            || (candidate.cliCredentialsJSON && !isCliTokenExpired(*candidate.cliCredentialsJSON, at));
        if (!usable)
            continue;
        if (!candidate.claudeUsage || candidate.claudeUsage->sessionResetTime < at
            || candidate.claudeUsage->sessionPercentage < 100.0)
            return candidate;
    }
    return std::nullopt;
}

void MenuBarManager::switchToNextProfile()
{
    const QList<Profile>& profiles = m.profileManager->profiles();
    const auto active = activeProfileId();
    if (profiles.size() < 2 || !active)
        return;
    int index = -1;
    for (int i = 0; i < profiles.size(); ++i)
        if (profiles[i].id == *active)
            index = i;
    if (index < 0)
        return;
    const QUuid next = profiles[(index + 1) % profiles.size()].id;
    QPointer<MenuBarManager> self(this);
    MainThread::post(this, [self, next] {
        if (self)
            self->m.profileManager->activateProfile(next);
    });
}

// MARK: - Popover

void MenuBarManager::recreatePopover()
{
    if (!m_windows)
        return;
    if (m_windows->hasPopover() && m_windows->isPopoverShown())
        closePopover();
    m_windows->setupPopover();
    HubLog::log(QStringLiteral("MenuBarManager: Popover recreated for profile switch"));
}

void MenuBarManager::togglePopover(StatusButton* sender)
{
    StatusButton* anchor = sender;
    if (!anchor) {
        if (!m_statusBar)
            return;
        if (m_statusBar->isInMultiProfileMode()) {
            if (const auto active = activeProfileId())
                anchor = m_statusBar->button(*active);
        }
        if (!anchor)
            anchor = m_statusBar->primaryButton();
        if (!anchor)
            return;
    }

    m.certHealth->refresh();

    std::optional<Profile> clicked;
    if (m_statusBar && m_statusBar->isInMultiProfileMode()) {
        if (const auto id = m_statusBar->profileId(anchor)) {
            for (const Profile& p : m.profileManager->profiles())
                if (p.id == *id) {
                    clicked = p;
                    break;
                }
        }
    }
    if (clicked) {
        assign(m_clickedProfileId, std::optional<QUuid>(clicked->id), &MenuBarManager::clickedProfileIdChanged);
        assign(m_clickedProfileUsage,
               std::optional<ClaudeUsage>(clicked->claudeUsage.value_or(ClaudeUsage::empty(now(), QTimeZone::systemTimeZone()))),
               &MenuBarManager::clickedProfileUsageChanged);
        assign(m_clickedProfileAPIUsage, clicked->apiUsage, &MenuBarManager::clickedProfileAPIUsageChanged);
        HubLog::log(QStringLiteral("Multi-profile popover: showing data for '") + clicked->name + QStringLiteral("'"));
    } else {
        assign(m_clickedProfileId, activeProfileId(), &MenuBarManager::clickedProfileIdChanged);
        assign(m_clickedProfileUsage, std::optional<ClaudeUsage>(), &MenuBarManager::clickedProfileUsageChanged);
        assign(m_clickedProfileAPIUsage, std::optional<APIUsage>(), &MenuBarManager::clickedProfileAPIUsageChanged);
    }

    if (m_windows && m_windows->hasDetachedWindow()) {
        m_windows->closeDetachedWindow();
        m_currentPopoverButton = nullptr;
        return;
    }
    if (!m_windows || !m_windows->hasPopover())
        return;
    if (!m_windows->isPopoverShown()) {
        // The press that closed the popup was this item's own click.
        const bool sameGesture = m_lastDismissedAnchor == anchor && m.clock->steadyNow() - m_lastDismissedAt < kSameClickWindow;
        m_lastDismissedAnchor = nullptr;
        if (sameGesture)
            return;
        showPopoverUnder(anchor);
        return;
    }
    if (m_currentPopoverButton == anchor) {
        closePopover();
        return;
    }
    m_windows->performClosePopover();
    showPopoverUnder(anchor);
}

void MenuBarManager::showPopoverUnder(StatusButton* button)
{
    stopMonitoringForPopoverDismissal();
    m_windows->showPopover(button);
    m_currentPopoverButton = button;
    startMonitoringForPopoverDismissal();
}

void MenuBarManager::closePopover()
{
    if (m_windows && m_windows->hasPopover())
        m_windows->performClosePopover();
    stopMonitoringForPopoverDismissal();
    m_currentPopoverButton = nullptr;
}

void MenuBarManager::openPopoverFromNotification()
{
    if (!m_windows || !m_windows->hasPopover() || m_windows->isPopoverShown())
        return;
    m.activation->activate();
    togglePopover(nullptr);
}

void MenuBarManager::showForAnotherStart()
{
    if (!hasValidStatusBar() || !m_windows || !m_windows->hasPopover()) {
        preferencesClicked();
        return;
    }
    m.activation->activate();
    // Already on screen, attached or torn off: nothing to open.
    if (m_windows->isPopoverShown() || m_windows->hasDetachedWindow())
        return;
    togglePopover(nullptr);
}

void MenuBarManager::startMonitoringForPopoverDismissal() { m_dismissalMonitors = true; }

void MenuBarManager::stopMonitoringForPopoverDismissal() { m_dismissalMonitors = false; }

void MenuBarManager::popoverDismissedByOutsideClick()
{
    if (!m_dismissalMonitors || !m_windows || m_windows->hasDetachedWindow())
        return;
    m_lastDismissedAnchor = m_currentPopoverButton;
    m_lastDismissedAt = m.clock->steadyNow();
    closePopover();
}

bool MenuBarManager::popoverEscapePressed()
{
    if (!m_dismissalMonitors || !m_windows || !m_windows->hasPopover() || !m_windows->isPopoverShown()
        || m_windows->hasDetachedWindow())
        return false;
    closePopover();
    return true;
}

void MenuBarManager::popoverWillDetach() { stopMonitoringForPopoverDismissal(); }

void MenuBarManager::closePopoverOrWindow()
{
    if (!m_windows)
        return;
    if (m_windows->hasDetachedWindow())
        m_windows->closeDetachedWindow();
    else if (m_windows->hasPopover())
        m_windows->performClosePopover();
}

// MARK: - Windows

void MenuBarManager::preferencesClicked()
{
    closePopoverOrWindow();
    if (!m_windows)
        return;
    if (m_windows->isSettingsWindowVisible()) {
        m_windows->frontSettingsWindow();
        m.activation->activate();
        return;
    }
    // A second request inside the delay would build a second window.
    if (m_settingsPending)
        return;
    m_settingsPending = true;
    QPointer<MenuBarManager> self(this);
    schedule(kSettingsDelay, this, [self] {
        if (!self)
            return;
        self->m_settingsPending = false;
        if (!self->m_windows)
            return;
        self->m.activation->setPolicy(ActivationPolicy::Policy::regular);
        self->m_windows->openSettingsWindow([self] {
            if (self)
                self->m.activation->setPolicy(ActivationPolicy::Policy::accessory);
        });
        self->m.activation->activate();
    });
}

void MenuBarManager::showGitHubStarPrompt()
{
    // Without a repository to send the person to, there is nothing to ask for.
    if (!m.repositoryURL.isValid() || m.repositoryURL.isEmpty()) {
        HubLog::log(QStringLiteral("MenuBarManager: No repository address configured; the star prompt is not offered"));
        return;
    }
    if (!m_windows)
        m_windows = m.makeWindows(*this);
    if (m_windows->isStarPromptVisible()) {
        m_windows->frontStarPrompt();
        m.activation->activate();
        return;
    }
    m.activation->setPolicy(ActivationPolicy::Policy::regular);
    QPointer<MenuBarManager> self(this);
    MenuBarWindows::StarPromptActions actions;
    actions.star = [self] {
        if (!self)
            return;
        // Recorded only once the browser has been asked to open the page.
        if (self->m_windows->openURL(self->m.repositoryURL))
            self->m.sharedData->saveHasStarredGitHub(true);
        else
            HubLog::log(QStringLiteral("MenuBarManager: The repository page could not be opened; the star is not recorded"));
        self->m_windows->closeStarPrompt();
    };
    actions.maybeLater = [self] {
        if (self)
            self->m_windows->closeStarPrompt();
    };
    actions.dontAskAgain = [self] {
        if (!self)
            return;
        self->m.sharedData->saveNeverShowGitHubPrompt(true);
        self->m_windows->closeStarPrompt();
    };
    actions.closed = [self] {
        if (self)
            self->m.activation->setPolicy(ActivationPolicy::Policy::accessory);
    };
    m_windows->showStarPrompt(std::move(actions));
    m.sharedData->saveLastGitHubStarPromptDate(now());
    m.activation->activate();
}

void MenuBarManager::showFeedbackPrompt()
{
    if (!m_windows)
        m_windows = m.makeWindows(*this);
    if (m_windows->isFeedbackPromptVisible()) {
        m_windows->frontFeedbackPrompt();
        m.activation->activate();
        return;
    }
    m.activation->setPolicy(ActivationPolicy::Policy::regular);
    QPointer<MenuBarManager> self(this);
    MenuBarWindows::FeedbackPromptActions actions;
    // The form reports only an answer the feedback service accepted.
    actions.submitted = [self] {
        if (!self)
            return;
        self->m.sharedData->saveHasSubmittedFeedback(true);
        self->schedule(kFeedbackCloseDelay, self, [self] {
            if (self)
                self->m_windows->closeFeedbackPrompt();
        });
    };
    actions.remindLater = [self] {
        if (!self)
            return;
        self->m.sharedData->saveLastFeedbackPromptDate(self->now());
        self->m_windows->closeFeedbackPrompt();
    };
    actions.dontAskAgain = [self] {
        if (!self)
            return;
        self->m.sharedData->saveNeverShowFeedbackPrompt(true);
        self->m_windows->closeFeedbackPrompt();
    };
    actions.closed = [self] {
        if (self)
            self->m.activation->setPolicy(ActivationPolicy::Policy::accessory);
    };
    m_windows->showFeedbackPrompt(std::move(actions));
    m.sharedData->saveLastFeedbackPromptDate(now());
    m.activation->activate();
}
