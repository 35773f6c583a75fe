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
#include "MenuBarController.h"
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
    MenuBarController::Services ui;
    ui.profileManager = m.profileManager;
    ui.sharedData = m.sharedData;
    ui.activation = m.activation;
    ui.certHealth = m.certHealth;
    ui.clock = m.clock;
    ui.scheduler = m.scheduler;
    ui.makeStatusBarUI = m.makeStatusBarUI;
    ui.makeWindows = [this, make = m.makeWindows] { return make(*this); };
    ui.repositoryURL = m.repositoryURL;
    m_controller = new MenuBarController(std::move(ui), *this, this);
    RefreshCoordinator::Services refresh;
    static_cast<RefreshServices&>(refresh) = m;
    QPointer<MenuBarController> controller(m_controller);
    refresh.redrawStatusItems = [controller] {
        if (controller)
            controller->updateAllStatusBarIcons();
    };
    refresh.redrawProfileItems = [controller] {
        if (controller)
            controller->redrawProfileItems();
    };
    m_refresh = new RefreshCoordinator(std::move(refresh), *this, *m_rotation, this);
    // An alert's "Open Settings" and the other callers that post the request.
    AppEvents::shared().observe(AppEvents::openSettings, this, [this] { preferencesClicked(); });
}

MenuBarManager::~MenuBarManager()
{
    delete m_registrations;
    // The windows show this hub: they go while it is still whole.
    m_controller->releaseWindows();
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


MenuBarIconConfiguration MenuBarManager::credentialLessForm(const MenuBarIconConfiguration& config)
{
    return MenuBarController::credentialLessForm(config);
}

bool MenuBarManager::hasValidStatusBar() const { return m_controller->hasValidStatusBar(); }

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
    m_controller->createStatusItems();

    // 3. Items for the display mode.
    const std::optional<Profile> active = m.profileManager->activeProfile();
    if (m.profileManager->displayMode() == ProfileDisplayMode::multi) {
        setupMultiProfileMode();
    } else {
        MenuBarIconConfiguration config = active ? active->iconConfig : MenuBarIconConfiguration::defaultValue();
        if (!active || !active->hasUsageCredentials(now()))
            config = credentialLessForm(config);
        m_controller->setupSingleProfileItems(config);
    }

    // 4. Popover.
    m_controller->setupPopover();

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
    m_controller->removeStatusItems();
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
    const StatusBarUI* statusBar = m_controller->statusBarUI();
    if (screens == 0 || !statusBar || statusBar->hasValidStatusBar())
        return;
    HubLog::log(QStringLiteral("MenuBarManager: Headless mode - display connected, retrying status bar setup (screens: ")
                + QString::number(screens) + QStringLiteral(")"));
    setup();
}

void MenuBarManager::updateMenuBarDisplay(const MenuBarIconConfiguration& config) { m_controller->updateMenuBarDisplay(config); }

void MenuBarManager::setupMultiProfileMode()
{
    const QList<Profile> selected = m.profileManager->getSelectedProfiles();
    const MultiProfileDisplayConfig config = m.profileManager->multiProfileConfig();
    m_controller->setupMultiProfileItems();
    HubLog::log(QStringLiteral("MenuBarManager: Multi-profile mode enabled with ") + QString::number(selected.size())
                + QStringLiteral(" profiles, style=") + rawValue(config.iconStyle));
    QPointer<MenuBarManager> self(this);
    MainThread::post(this, [self] {
        if (self)
            self->refreshLocalSpend();
    });
    refreshMultiProfileRemoteUsage();
}

void MenuBarManager::setupSingleProfileMode() { m_controller->setupSingleProfileMode(); }

void MenuBarManager::updateAllStatusBarIcons() { m_controller->updateAllStatusBarIcons(); }

void MenuBarManager::statusBarAppearanceDidChange() { m_controller->statusBarAppearanceDidChange(); }

// MARK: - Refresh

void MenuBarManager::refreshUsage() { m_refresh->refreshUsage(); }

void MenuBarManager::refreshLocalSpend() { m_refresh->refreshLocalSpend(); }

void MenuBarManager::refreshMultiProfileRemoteUsage() { m_refresh->refreshMultiProfileRemoteUsage(); }

void MenuBarManager::clearRefreshErrorState() { m_refresh->clearRefreshErrorState(); }

void MenuBarManager::notifyIfStatusChanged(const ClaudeStatus& status) { m_refresh->notifyIfStatusChanged(status); }

double MenuBarManager::refreshTimerInterval() const { return m_refresh->refreshTimerInterval(); }

double MenuBarManager::refreshTimerTolerance() const { return m_refresh->refreshTimerTolerance(); }

// MARK: - Reset tracking and profile switching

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

void MenuBarManager::switchToNextProfile() { m_rotation->switchToNextProfile(); }

QSet<QUuid> MenuBarManager::autoSwitchedProfileIds() const { return m_rotation->autoSwitchedProfileIds(); }

// MARK: - Popover and windows

void MenuBarManager::recreatePopover() { m_controller->recreatePopover(); }
void MenuBarManager::togglePopover(StatusButton* sender) { m_controller->togglePopover(sender); }
void MenuBarManager::closePopover() { m_controller->closePopover(); }
void MenuBarManager::openPopoverFromNotification() { m_controller->openPopoverFromNotification(); }
void MenuBarManager::showForAnotherStart() { m_controller->showForAnotherStart(); }
void MenuBarManager::popoverDismissedByOutsideClick() { m_controller->popoverDismissedByOutsideClick(); }
bool MenuBarManager::popoverEscapePressed() { return m_controller->popoverEscapePressed(); }
void MenuBarManager::popoverWillDetach() { m_controller->popoverWillDetach(); }
void MenuBarManager::closePopoverOrWindow() { m_controller->closePopoverOrWindow(); }
void MenuBarManager::preferencesClicked() { m_controller->preferencesClicked(); }
void MenuBarManager::showGitHubStarPrompt() { m_controller->showGitHubStarPrompt(); }
void MenuBarManager::showFeedbackPrompt() { m_controller->showFeedbackPrompt(); }

StatusBarUI* MenuBarManager::statusBarUIManager() const { return m_controller->statusBarUI(); }
MenuBarWindows* MenuBarManager::windows() const { return m_controller->windows(); }
StatusButton* MenuBarManager::currentPopoverButton() const { return m_controller->currentPopoverButton(); }
bool MenuBarManager::isMonitoringPopoverDismissal() const { return m_controller->isMonitoringPopoverDismissal(); }
