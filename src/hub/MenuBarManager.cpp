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
#include "ProfileRotation.h"
#include "RefreshCoordinator.h"
#include "ProfileServices.h"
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

using namespace std::chrono;

namespace {

constexpr auto kFirstRefreshDelay = milliseconds(1000);
constexpr auto kDebounce = milliseconds(150);
constexpr auto kSettingsDelay = milliseconds(150);
constexpr auto kFeedbackCloseDelay = milliseconds(1500);
// A popup closes itself on the press that lands on its own status item; the click that follows
// is the same gesture and must not open it again.
constexpr auto kSameClickWindow = milliseconds(400);

QString idText(const std::optional<QUuid>& id) { return id ? Json::uuidText(*id) : QStringLiteral("nil"); }

} // namespace

MenuBarManager::Services MenuBarManager::Services::standard(CertHealthSource& certHealth)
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
    s.certHealth = &certHealth;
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
    : HubState(services.clock->now(), parent), m(std::move(services))
{
    m_rotation = new ProfileRotation({m.profileManager, m.usageHistory, m.notifications, m.defaults, m.clock}, this);
    QPointer<MenuBarManager> self(this);
    RefreshCoordinator::Services refresh;
    refresh.profileManager = m.profileManager;
    refresh.apiService = m.apiService;
    refresh.statusService = m.statusService;
    refresh.spendLarkStatusService = m.spendLarkStatusService;
    refresh.notifications = m.notifications;
    refresh.usageHistory = m.usageHistory;
    refresh.spendRefresher = m.spendRefresher;
    refresh.errorLogger = m.errorLogger;
    refresh.errorPresenter = m.errorPresenter;
    refresh.cliSync = m.cliSync;
    refresh.sleepWake = m.sleepWake;
    refresh.chatGPT = m.chatGPT;
    refresh.statusline = m.statusline;
    refresh.clock = m.clock;
    refresh.scheduler = m.scheduler;
    refresh.redrawStatusItems = [self] {
        if (self)
            self->updateAllStatusBarIcons();
    };
    refresh.redrawProfileItems = [self] {
        if (self && self->m_statusBar)
            self->m_statusBar->updateMultiProfileButtons(self->m.profileManager->profiles(), self->m.profileManager->multiProfileConfig());
    };
    m_refresh = new RefreshCoordinator(std::move(refresh), *this, *m_rotation, this);
    // An alert's "Open Settings" and the other callers that post the request.
    AppEvents::shared().observe(AppEvents::openSettings, this, [this] { preferencesClicked(); });
}

MenuBarManager::~MenuBarManager()
{
    delete m_registrations;
    m_windows.reset();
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
    }
    m_registrations = new QObject(this);
    m_refresh->attach(m_registrations);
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
            setUsage(ClaudeUsage::empty(now(), QTimeZone::systemTimeZone()));
            setApiUsage(std::optional<APIUsage>());
            HubLog::log(QStringLiteral("MenuBarManager: Profile has no usage credentials, showing default logo"));
        } else {
            if (active->claudeUsage)
                setUsage(*active->claudeUsage);
            if (active->apiUsage)
                setApiUsage(active->apiUsage);
        }
        updateAllStatusBarIcons();
    }

    // 6. Network trigger.
    m.networkMonitor->onNetworkAvailable = [self] {
        if (self)
            self->m_refresh->handleNetworkAvailable();
    };
    m.networkMonitor->startMonitoring();

    // 7. First refresh. It is the start's one pass: the network's first report does not add
    // another before it.
    m_refresh->setFirstRefreshPending(true);
    schedule(kFirstRefreshDelay, m_registrations, [self] {
        if (!self)
            return;
        self->m_refresh->setFirstRefreshPending(false);
        self->refreshUsage();
    });

    // 8–11.
    m_refresh->startAutoRefresh();
    m.autoStartService->start();
    observeIconConfigChanges();
    observeCredentialChanges();
    observeDisplayModeChanges();
    setupHeadlessModeObserver();
    m_refresh->setupWakeObserver();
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
    m_refresh->stopAutoRefresh();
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
    m_rotation->clearResetTracking();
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
            run, [this, current] { setHasProxyStartupError(current); },
            Qt::QueuedConnection);
        connect(infrastructure, &InfrastructureStatus::proxyStartupFailedChanged, run,
                [this](bool failed) { setHasProxyStartupError(failed); },
                Qt::QueuedConnection);
    }

    CertHealthSource* health = m.certHealth;
    auto onHealth = [this, health] {
        setHasCertHealthIssue(!health->isHealthy());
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
    setUsage(profile.claudeUsage.value_or(ClaudeUsage::empty(now(), QTimeZone::systemTimeZone())));
    setApiUsage(profile.apiUsage);
    m_refresh->restartAutoRefreshWithInterval(RefreshCoordinator::refreshIntervalOf(profile));
    if (m.profileManager->displayMode() == ProfileDisplayMode::multi)
        setupMultiProfileMode();
    else
        updateMenuBarDisplay(profile.iconConfig);
    recreatePopover();
    if (profile.hasUsageCredentials(now())) {
        m_refresh->markUserTrigger();
        refreshUsage();
    } else {
        HubLog::log(QStringLiteral("MenuBarManager: Skipping refresh for profile without usage credentials"));
    }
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
        setUsage(ClaudeUsage::empty(now(), QTimeZone::systemTimeZone()));
    if (!active || !active->hasAPIConsole())
        setApiUsage(std::optional<APIUsage>());
    if (active && active->hasUsageCredentials(now())) {
        HubLog::logInfo(QStringLiteral("Credentials changed - triggering immediate refresh"));
        updateMenuBarDisplay(active->iconConfig);
        m_refresh->markUserTrigger();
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
        m_statusBar->updateAllButtons(usage(), apiUsage(), localSpend(), apiKeyMonthlySpend());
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










// MARK: - Multi-profile pass





// MARK: - Refresh

void MenuBarManager::refreshUsage() { m_refresh->refreshUsage(); }

void MenuBarManager::refreshLocalSpend() { m_refresh->refreshLocalSpend(); }

void MenuBarManager::refreshMultiProfileRemoteUsage() { m_refresh->refreshMultiProfileRemoteUsage(); }

void MenuBarManager::clearRefreshErrorState() { m_refresh->clearRefreshErrorState(); }

void MenuBarManager::notifyIfStatusChanged(const ClaudeStatus& status) { m_refresh->notifyIfStatusChanged(status); }

bool MenuBarManager::hasRefreshTimer() const { return m_refresh->hasRefreshTimer(); }

double MenuBarManager::refreshTimerInterval() const { return m_refresh->refreshTimerInterval(); }

double MenuBarManager::refreshTimerTolerance() const { return m_refresh->refreshTimerTolerance(); }

// MARK: - Reset tracking and profile switching

QDateTime MenuBarManager::normalizeToMinute(const QDateTime& date) { return ProfileRotation::normalizeToMinute(date); }

void MenuBarManager::checkAndRecordSessionReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage,
                                                const ClaudeUsage& newUsage)
{
    m_rotation->checkAndRecordSessionReset(profileId, previousUsage, newUsage);
}

void MenuBarManager::checkAndRecordWeeklyReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage,
                                               const ClaudeUsage& newUsage)
{
    m_rotation->checkAndRecordWeeklyReset(profileId, previousUsage, newUsage);
}

void MenuBarManager::checkAndRecordBillingCycleReset(const QUuid& profileId, const std::optional<APIUsage>& previousUsage,
                                                     const APIUsage& newUsage)
{
    m_rotation->checkAndRecordBillingCycleReset(profileId, previousUsage, newUsage);
}

void MenuBarManager::checkAutoSwitchIfNeeded(const ClaudeUsage& usage, const Profile& currentProfile)
{
    m_rotation->checkAutoSwitchIfNeeded(usage, currentProfile);
}

std::optional<Profile> MenuBarManager::findNextAvailableProfile(const Profile& after) const
{
    return m_rotation->findNextAvailableProfile(after);
}

void MenuBarManager::switchToNextProfile() { m_rotation->switchToNextProfile(); }

QSet<QUuid> MenuBarManager::autoSwitchedProfileIds() const { return m_rotation->autoSwitchedProfileIds(); }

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
        setClickedProfileId(std::optional<QUuid>(clicked->id));
        setClickedProfileUsage(std::optional<ClaudeUsage>(clicked->claudeUsage.value_or(ClaudeUsage::empty(now(), QTimeZone::systemTimeZone()))));
        setClickedProfileAPIUsage(clicked->apiUsage);
        HubLog::log(QStringLiteral("Multi-profile popover: showing data for '") + clicked->name + QStringLiteral("'"));
    } else {
        setClickedProfileId(activeProfileId());
        setClickedProfileUsage(std::optional<ClaudeUsage>());
        setClickedProfileAPIUsage(std::optional<APIUsage>());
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
