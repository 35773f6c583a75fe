#include "AppDelegate.h"

#include "ActivationPolicy.h"
#include "AppEvents.h"
#include "AppLog.h"
#include "ApplicationRepositories.h"
#include "BuildInfo.h"
#include "Clock.h"
#include "ConfigFlag.h"
#include "DatabaseManager.h"
#include "ExtensionControl.h"
#include "IdentitySchema.h"
#include "IdentityTaxonomy.h"
#include "InfrastructureBringUp.h"
#include "InstallHistoryStore.h"
#include "LegacySettings.h"
#include "MainThread.h"
#include "MenuBarManager.h"
#include "MonitorControl.h"
#include "PreferenceStore.h"
#include "ProfileManager.h"
#include "ProfileServices.h"
#include "ProxyLifecycleCoordinator.h"
#include "ProxyLifecycleLog.h"
#include "ProxyManaging.h"
#include "QuitReason.h"
#include "SecretService.h"
#include "SetupWindow.h"
#include "SharedDataStore.h"
#include "SleepWakeMonitor.h"
#include "TrustSeam.h"
#include "profile/IdentitySettingsView.h"

#include "extension/SharedStoreKeys.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QIcon>
#include <QScreen>
#include <QThreadPool>
#include <QTimer>

#include <malloc.h>

#include <thread>
#include <unistd.h>

namespace StoreKeys = slne::SharedStoreKeys;

namespace {

const QString kTaxonomyKey = QStringLiteral("taxonomy");
const QString kMonitorPortKey = QStringLiteral("SpendlarkMonitorPort");
const QString kCertHealthPrefix = QStringLiteral("com.spendlark.CertHealth.");

constexpr qint64 kStarPromptBackdate = 172800;     // 2 days
constexpr qint64 kFeedbackPromptBackdate = 691200; // 8 days

// What the wait for the proxy disable shares with the disable, which may outlive the wait.
struct DisableWait {
    QPointer<QEventLoop> loop;
    bool done = false;
};

QCoro::Task<void> disableProxyAndSignal(ExtensionControl& extension, std::shared_ptr<DisableWait> wait)
{
    try {
        co_await extension.disableProxy();
    } catch (...) {
        // The quit goes on whether or not the proxy could be switched off.
    }
    wait->done = true;
    if (wait->loop)
        wait->loop->quit();
}

} // namespace

AppDelegate::AppDelegate(Services services, QObject* parent)
    : QObject(parent)
    , m(std::move(services))
{
}

AppDelegate::~AppDelegate()
{
    for (const auto& window : std::as_const(m_setupWindows))
        delete window.data();
}

QWidget* AppDelegate::setupWindow() const { return m_setupWindow.data(); }

// MARK: launch

void AppDelegate::applicationDidFinishLaunching()
{
    m.monitor.journal.record(QStringLiteral("app-start"), std::nullopt, std::int32_t(::getpid()), std::nullopt);
    AppLog::log(QStringLiteral("AppDelegate: recorded app-start lifecycle event"));

    if (auto* gui = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        if (!m.appIconPath.isEmpty() && QFileInfo::exists(m.appIconPath))
            gui->setWindowIcon(QIcon(m.appIconPath));
    }
    m.activation.setPolicy(ActivationPolicy::Policy::accessory);

    // The secret store is reached from here on. Unlocking the keyring may wait for the person
    // to answer its prompt, so it runs on a worker while the event loop goes on; the rest of the
    // launch waits for it, and goes on also when the unlock was declined.
    if (m.installStorageServices)
        m.installStorageServices();
    QPointer<AppDelegate> self(this);
    auto unlock = m.unlockSecretStore;
    std::thread([self, unlock] {
        if (unlock)
            unlock();
        MainThread::post([self] {
            if (self)
                self->continueLaunch();
        });
    }).detach();
}

void AppDelegate::continueLaunch()
{
    if (m_terminating)
        return;
    if (m.installErrorDisplay)
        m.installErrorDisplay();

    SecretService::ingestManagedKeyIfNeeded(m.defaults, m.secrets, m.monitorControl);
    SecretService::ingestManagedGatewayRewriteSecretsIfNeeded(m.defaults, m.secrets, m.monitorControl);
    if (m.moveLegacySessionKeys)
        m.moveLegacySessionKeys();

    initializeInfrastructure();
    m.profiles.loadProfiles();
    if (m.startChatGPTUsage)
        m.startChatGPTUsage();
    wireTaxonomySyncTriggers();
    wireSleepWakeObservers();
    AppEvents::shared().observe(AppEvents::showSetupWizard, this, [this] { handleShowSetupWizard(); });

    if (shouldShowSetupWizard()) {
        showSetupWizardManually();
        m.sharedData.markWizardShown();
    } else {
        makeMenuBar();
    }

    const QDateTime now = m.clock.now();
    if (!m.sharedData.loadFirstLaunchDate())
        m.sharedData.saveFirstLaunchDate(now);
    m.installHistory.recordLaunchIfNeeded(BuildInfo::version());

    if (m.arguments.contains(QStringLiteral("--show-github-prompt"))) {
        m.sharedData.resetGitHubStarPromptForTesting();
        m.sharedData.saveFirstLaunchDate(now.addSecs(-kStarPromptBackdate));
    }
    if (m.arguments.contains(QStringLiteral("--show-feedback-prompt"))) {
        m.sharedData.resetFeedbackPromptForTesting();
        m.sharedData.saveFirstLaunchDate(now.addSecs(-kFeedbackPromptBackdate));
    }

    using std::chrono::milliseconds;
    if (ConfigFlag(ConfigFlag::gitHubStarPrompt).isEnabled(m.defaults))
        scheduleTask(milliseconds(2000), &AppDelegate::runStarPromptTask);
    if (ConfigFlag(ConfigFlag::feedbackPrompt).isEnabled(m.defaults))
        scheduleTask(milliseconds(4000), &AppDelegate::runFeedbackPromptTask);
    scheduleTask(milliseconds(3000), &AppDelegate::runStatusBarRetryTask);
    scheduleTask(milliseconds(5000), &AppDelegate::runMemoryTrimTask);

    m_launchComplete = true;
    Q_EMIT launchCompleted();
    if (m_showWhenLaunched) {
        m_showWhenLaunched = false;
        showForAnotherStart();
    }
}

void AppDelegate::showForAnotherStart()
{
    if (m_terminating)
        return;
    AppLog::log(QStringLiteral("AppDelegate: another start asked this instance to show itself"));
    if (!m_launchComplete) {
        m_showWhenLaunched = true;
        return;
    }
    if (m_setupWindow) {
        m.activation.activate();
        m_setupWindow->show();
        m_setupWindow->raise();
        m_setupWindow->activateWindow();
        return;
    }
    if (m_menuBarManager)
        m_menuBarManager->showForAnotherStart();
}

void AppDelegate::scheduleTask(std::chrono::milliseconds delay, void (AppDelegate::*task)())
{
    QPointer<AppDelegate> self(this);
    m.schedule(delay, [self, task] {
        if (self && !self->m_terminating)
            (self.data()->*task)();
    });
}

void AppDelegate::makeMenuBar()
{
    m_menuBarManager = m.makeMenuBar();
    m_menuBarManager->setup();
}

void AppDelegate::runStarPromptTask()
{
    if (m_setupWindow)
        return;
    if (m.sharedData.shouldShowGitHubStarPrompt() && m_menuBarManager)
        m_menuBarManager->showGitHubStarPrompt();
}

void AppDelegate::runFeedbackPromptTask()
{
    if (m_setupWindow)
        return;
    if (m.sharedData.shouldShowFeedbackPrompt() && m_menuBarManager)
        m_menuBarManager->showFeedbackPrompt();
}

void AppDelegate::runStatusBarRetryTask()
{
    if (QGuiApplication::screens().isEmpty() || !m_menuBarManager)
        return;
    if (!m_menuBarManager->hasValidStatusBar()) {
        AppLog::log(QStringLiteral("AppDelegate: Delayed retry of status bar setup (headless support)"));
        m_menuBarManager->setup();
    }
}

void AppDelegate::runMemoryTrimTask()
{
    // Start-up (the keyring, the database, the first pass, building the icon) frees most of
    // what it allocated, but the allocator keeps the freed pages; an idle tray program should
    // not hold on to them.
    ::malloc_trim(0);
}

// MARK: infrastructure bring-up

void AppDelegate::initializeInfrastructure()
{
    BringUpContext context{m.monitor, m.trust, m.extension, m.database, {}, {}, {}};
    QPointer<AppDelegate> self(this);
    context.syncIdentity = [self] {
        if (self)
            self->syncIdentityTaxonomy();
    };
    PreferenceStore* defaults = &m.defaults;
    auto appGroup = m.appGroup;
    context.bridgeManagedPort = [defaults, appGroup] { bridgeManagedPortToSharedDefaults(*defaults, appGroup ? appGroup() : nullptr); };
    context.mainContext = this;
    m.bringUpPool.start([context] { runInfrastructureBody(context); });
}

// MARK: managed preferences, identity, sleep and wake

void AppDelegate::wireTaxonomySyncTriggers()
{
    // Reported on whatever thread changed the value (the policy watcher's, or a writer's).
    m_preferenceObservers << connect(
        &m.defaults, &PreferenceStore::valueChanged, this, [this](const QString& key) { observeValue(key); }, Qt::DirectConnection);
}

void AppDelegate::observeValue(const QString& keyPath)
{
    if (keyPath == kTaxonomyKey) {
        QPointer<AppDelegate> self(this);
        MainThread::post([self] {
            if (self)
                self->syncIdentityTaxonomy();
        });
    } else if (keyPath == kMonitorPortKey) {
        bridgeManagedPortToSharedDefaults(m.defaults, m.appGroup ? m.appGroup() : nullptr);
    }
}

void AppDelegate::bridgeManagedPortToSharedDefaults(PreferenceStore& defaults, PreferenceStore* appGroup)
{
    if (!defaults.isForced(kMonitorPortKey))
        return;
    const qint64 port = defaults.integer(kMonitorPortKey);
    if (port <= 0)
        return;
    if (port > 65535) {
        AppLog::logWarning(QStringLiteral("AppDelegate: MDM monitor port %1 is not a TCP port; not applied").arg(port));
        return;
    }
    if (appGroup)
        appGroup->set(QLatin1StringView(StoreKeys::monitorPort), port);
    AppLog::logInfo(QStringLiteral("AppDelegate: MDM monitor port override: %1").arg(port));
}

void AppDelegate::syncIdentityTaxonomy()
{
    ingestManagedIdentity();
    const std::optional<Profile> profile = m.profiles.activeProfile();
    try {
        IdentityTaxonomyRepository rules(m.database);
        ActiveProfileIdentityRepository identity(m.database);
        m.taxonomy.syncEverything(profile, rules, identity);
    } catch (const std::exception& e) {
        AppLog::logError(QStringLiteral("AppDelegate: Identity taxonomy sync failed"), e);
        return;
    }
    recordIdentityRewrite(profile);
}

void AppDelegate::ingestManagedIdentity()
{
    const auto& active = m.profiles.activeProfile();
    if (!active)
        return;
    const auto changed = ManagedIdentityIngest(m.defaults).apply(*active);
    if (!changed)
        return;
    m.profiles.updateProfile(*changed);
    AppLog::log(QStringLiteral("AppDelegate: ingested managed identity into profile '") + changed->name + QLatin1Char('\''));
}

void AppDelegate::recordIdentityRewrite(const std::optional<Profile>& profile)
{
    const int count = profile ? int(profile->flatIdentityAttributes().size()) : 0;
    m.monitor.journal.record(QStringLiteral("identity-rewritten"), QStringLiteral("identity rewritten: %1 attributes").arg(count),
                             std::nullopt, std::nullopt);
    AppLog::log(QStringLiteral("AppDelegate: active_profile_identity rewritten (%1 attributes)").arg(count));
}

void AppDelegate::wireSleepWakeObservers()
{
    connect(&m.sleepWake, &SleepWakeMonitor::willSleep, this, &AppDelegate::handleMachineWillSleep);
    connect(&m.sleepWake, &SleepWakeMonitor::didWake, this, &AppDelegate::handleMachineDidWake);
    AppLog::log(QStringLiteral("AppDelegate: Sleep/wake lifecycle observers registered"));
}

void AppDelegate::handleMachineWillSleep()
{
    AppLog::log(QStringLiteral("AppDelegate: willSleepNotification — recording sleep"));
    m.monitor.journal.record(QStringLiteral("sleep"), std::nullopt, std::nullopt, std::nullopt);
}

void AppDelegate::handleMachineDidWake()
{
    AppLog::log(QStringLiteral("AppDelegate: didWakeNotification — recording wake"));
    m.monitor.journal.record(QStringLiteral("wake"), std::nullopt, std::nullopt, std::nullopt);
}

// MARK: setup wizard and notifications

bool AppDelegate::shouldShowSetupWizard()
{
    if (!m.sharedData.hasShownWizardOnce()) {
        AppLog::log(QStringLiteral("AppDelegate: First launch - forcing wizard to show migration option"));
        return true;
    }
    if (m.sharedData.hasCompletedSetup()) {
        AppLog::log(QStringLiteral("AppDelegate: Setup already completed, skipping wizard"));
        return false;
    }
    const auto& profile = m.profiles.activeProfile();
    if (!profile)
        return true;
    if ((profile->claudeSessionKey && profile->organizationId) || (profile->apiSessionKey && profile->apiOrganizationId)
        || profile->cliCredentialsJSON || profile->openAITokenSetJSON)
        return false;
    if (hasValidSystemCLICredentials()) {
        AppLog::log(QStringLiteral("AppDelegate: Found valid CLI credentials, skipping wizard"));
        return false;
    }
    return true;
}

bool AppDelegate::hasValidSystemCLICredentials()
{
    std::optional<QString> credentials;
    try {
        credentials = m.cliCredentials.readSystemCredentials();
    } catch (const std::exception& e) {
        AppLog::logError(QStringLiteral("AppDelegate: Failed to check CLI credentials"), e);
        return false;
    }
    if (!credentials) {
        AppLog::log(QStringLiteral("AppDelegate: No CLI credentials found in system Keychain"));
        return false;
    }
    if (m.cliCredentials.isTokenExpired(*credentials)) {
        AppLog::log(QStringLiteral("AppDelegate: CLI credentials found but expired"));
        return false;
    }
    if (!m.cliCredentials.extractAccessToken(*credentials)) {
        AppLog::log(QStringLiteral("AppDelegate: CLI credentials found but missing access token"));
        return false;
    }
    AppLog::log(QStringLiteral("AppDelegate: Valid CLI credentials found in system Keychain"));
    return true;
}

void AppDelegate::showSetupWizardManually()
{
    AppLog::log(QStringLiteral("AppDelegate: showSetupWizardManually called"));
    DemoSchemaSeeder::seed(m.defaults, m.demoSchemaPath);

    m.activation.setPolicy(ActivationPolicy::Policy::regular);
    m.activation.activate();
    AppLog::log(QStringLiteral("AppDelegate: Set activation policy to regular"));

    auto* window = new SetupWindow;
    QPointer<SetupWindow> weakWindow(window);
    QWidget* view = m.makeSetupWizardView([weakWindow] {
        if (weakWindow)
            weakWindow->close();
    });
    AppLog::log(QStringLiteral("AppDelegate: Created hosting controller"));

    window->setContent(view);
    window->showCentered();
    AppLog::log(QStringLiteral("AppDelegate: Window created and made key"));

    connect(window, &SetupWindow::willClose, this, [this, weakWindow] {
        if (weakWindow)
            onSetupWindowClosed(weakWindow.data());
    });
    m_setupWindows << weakWindow;
    m_setupWindow = window;
}

void AppDelegate::onSetupWindowClosed(SetupWindow* window)
{
    m_setupWindows.removeAll(QPointer<SetupWindow>(window));
    m_setupWindows.removeAll(QPointer<SetupWindow>());
    // Only the window that closed is forgotten; a newer one stays the current wizard.
    if (m_setupWindow == window)
        m_setupWindow = m_setupWindows.isEmpty() ? nullptr : m_setupWindows.constLast().data();
    // On the next turn: when the window closed because the application is quitting, the
    // loop ends first and no menu bar is made only to be torn down.
    QPointer<AppDelegate> self(this);
    MainThread::post([self] {
        if (self && !self->m_menuBarManager && !self->m_terminating)
            self->makeMenuBar();
    });
    if (m_setupWindows.isEmpty())
        m.activation.setPolicy(ActivationPolicy::Policy::accessory);
    window->deleteLater();
}

void AppDelegate::handleShowSetupWizard()
{
    AppLog::log(QStringLiteral("AppDelegate: Received showSetupWizard notification"));
    showSetupWizardManually();
}

void AppDelegate::didReceiveNotificationResponse(const QString& identifier)
{
    if (!identifier.startsWith(kCertHealthPrefix))
        return;
    QPointer<AppDelegate> self(this);
    MainThread::post([self] {
        if (self && self->m_menuBarManager)
            self->m_menuBarManager->openPopoverFromNotification();
    });
}

// MARK: shutdown

void AppDelegate::handleTerminationSignal(int)
{
    QuitReason::setPendingIfUnset(QuitReason::signal);
    if (m.quitApplication)
        m.quitApplication();
}

void AppDelegate::handleSessionEnding() { QuitReason::setPendingIfUnset(QuitReason::logout); }

void AppDelegate::applicationWillTerminate()
{
    if (m_terminating)
        return;
    m_terminating = true;

    if (PreferenceStore* group = m.appGroup ? m.appGroup() : nullptr)
        group->set(QLatin1StringView(StoreKeys::monitorHealthy), false);

    const QString reason = QuitReason::pending().value_or(QuitReason::logout);
    m.monitor.journal.record(QStringLiteral("app-quit"), reason, std::int32_t(::getpid()), std::nullopt);
    AppLog::log(QStringLiteral("AppDelegate: recorded app-quit reason=") + reason);

    for (const auto& connection : std::as_const(m_preferenceObservers))
        disconnect(connection);
    m_preferenceObservers.clear();
    m.identityEditor.flush();
    m.trust.stopForeignProxyDetector();
    m.monitor.coordinator().prepareForTermination();
    // A restart still in flight must not leave a monitor behind after the stop that follows.
    m.monitor.owner.beginTermination();
    waitForProxyDisable();
    m.monitor.owner.stop();
    if (m_menuBarManager)
        m_menuBarManager->cleanup();
    if (m.database.isOpen())
        m.database.close();
    Q_EMIT terminated();
}

void AppDelegate::waitForProxyDisable()
{
    auto wait = std::make_shared<DisableWait>();
    QEventLoop loop;
    wait->loop = &loop;
    // The disable's own steps run on this thread, so the wait keeps the event loop turning.
    disableProxyAndSignal(m.extension, wait);
    if (!wait->done) {
        QTimer deadline;
        deadline.setSingleShot(true);
        // A coarse timer may fire up to 5% early; the deadline is a promise to the proxy helper.
        deadline.setTimerType(Qt::PreciseTimer);
        connect(&deadline, &QTimer::timeout, &loop, &QEventLoop::quit);
        deadline.start(m.disableProxyTimeout);
        loop.exec();
    }
    wait->loop = nullptr;
}
