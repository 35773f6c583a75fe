#include "AppRoot.h"

#include "ActivationPolicy.h"
#include "AlertSheetDisplay.h"
#include "AppGroupStore.h"
#include "AppLog.h"
#include "AppPaths.h"
#include "ApplicationRepositories.h"
#include "CertHealthMonitor.h"
#include "CertificateRegistrationCommand.h"
#include "CertificateService.h"
#include "ClaudeCodeSyncService.h"
#include "Clock.h"
#include "ConsoleAuthSheet.h"
#include "DatabaseManager.h"
#include "ErrorPresenter.h"
#include "ForeignProxyDetector.h"
#include "IdentityTaxonomy.h"
#include "InfrastructureStatus.h"
#include "InstallHistoryStore.h"
#include "InstanceStop.h"
#include "LaunchServiceInstallCommand.h"
#include "LegacySettings.h"
#include "LoggingService.h"
#include "MenuBarComposition.h"
#include "MenuBarSeams.h"
#include "MonitorAuthority.h"
#include "MonitorControl.h"
#include "NetworkExtensionActivationCommand.h"
#include "NetworkExtensionManager.h"
#include "NotificationManager.h"
#include "OpenAITokenManager.h"
#include "OpenAIUsageRefresher.h"
#include "PopoverContentView.h"
#include "PopoverHost.h"
#include "PreferenceStore.h"
#include "PrivateFiles.h"
#include "ProfileManager.h"
#include "ProfileServices.h"
#include "ProxyLifecycleCoordinator.h"
#include "ProxyLifecycleLog.h"
#include "ProxyManager.h"
#include "ProxyMonitorControl.h"
#include "ReconcileCommand.h"
#include "SecretService.h"
#include "SettingsPages.h"
#include "SettingsWindow.h"
#include "SetupWizardView.h"
#include "SharedDataStore.h"
#include "Sheet.h"
#include "SilentUninstall.h"
#include "SingleInstance.h"
#include "SleepWakeMonitor.h"
#include "StaleBundleDetector.h"
#include "StaleExtensionDetector.h"
#include "StatuslineService.h"
#include "StorageServices.h"
#include "TerminationSignals.h"
#include "Theme.h"
#include "Translations.h"
#include "TrustSeam.h"
#include "UninstallService.h"
#include "UninstallView.h"
#include "UpdateManager.h"
#include "UpdateWindow.h"
#include "profile/IdentitySettingsView.h"

#include <QApplication>
#include <QPointer>
#include <QSessionManager>
#include <QThreadPool>
#include <QTimer>

#include <cstdio>

namespace {

// The local certificate authority and the detectors around it.
class LiveTrust final : public TrustSeam
{
public:
    std::recursive_mutex& lifecycleLock() override { return CertificateService::lifecycleLock(); }
    CertificateService::CAProvisionAttempt generateCertificateLocked() override { return CertificateService::shared().attemptCertificateLocked(); }
    bool isCertificateTrusted() override { return CertificateService::shared().isCertificateTrusted(); }
    void buildCombinedBundleLocked() override { CertificateService::shared().buildCombinedBundleLocked(); }
    QString caCertPath() override { return CertificateService::shared().caCertPemPath(); }
    QString certDir() override { return CertificateService::shared().certDirectoryPath(); }

    void startForeignProxyDetector() override { ForeignProxyDetector::shared().start(); }
    void stopForeignProxyDetector() override { ForeignProxyDetector::shared().stop(); }
    void startStaleExtensionDetector() override { StaleExtensionDetector::shared().start(); }
    void startCertHealthMonitor() override { CertHealthMonitor::shared().start(); }
};

// The hub's certificate source is the health monitor: its badge and its changes. The re-check
// the popover toggle asks for runs just after the popover has painted, since the probe runs
// the certificate tools on this thread.
class CertHealthMonitorSource final : public CertHealthSource
{
public:
    bool isHealthy() const override { return monitor().health() == CertHealth::healthy; }
    MenuBarBadgeState badgeState() const override { return monitor().badgeState(); }
    void refresh() override
    {
        monitor();
        m_deferredRefresh.start();
    }

private:
    // Reached (and made) on first use, once the application runs.
    CertHealthMonitor& monitor() const
    {
        CertHealthMonitor& monitor = CertHealthMonitor::shared();
        if (!m_connected) {
            m_connected = true;
            auto* self = const_cast<CertHealthMonitorSource*>(this);
            connect(&monitor, &CertHealthMonitor::badgeStateChanged, self, &CertHealthSource::changed);
            connect(&monitor, &CertHealthMonitor::healthChanged, self, &CertHealthSource::changed);
            connect(&monitor, &CertHealthMonitor::lastOutcomeChanged, self, &CertHealthSource::changed);
            m_deferredRefresh.setSingleShot(true);
            m_deferredRefresh.setInterval(150);
            connect(&m_deferredRefresh, &QTimer::timeout, &monitor, [] { CertHealthMonitor::shared().refresh(); });
        }
        return monitor;
    }

    mutable bool m_connected = false;
    mutable QTimer m_deferredRefresh;
};

// The update service's window, built on the manager's first change of session, not at start:
// until then it would stay hidden (an idle session shows nothing) and only hold memory.
class UpdateWindowOnDemand
{
public:
    void start()
    {
        UpdateManager& updates = UpdateManager::shared();
        if (m_window || m_firstSession)
            return;
        if (updates.session().stage != UpdateManager::Stage::idle) {
            build();
            return;
        }
        m_firstSession = QObject::connect(&updates, &UpdateManager::sessionChanged, qApp, [this] { build(); });
    }

private:
    void build()
    {
        QObject::disconnect(m_firstSession);
        if (!m_window)
            m_window = new UpdateWindow(UpdateManager::shared()); // lives as long as the program
    }

    QPointer<UpdateWindow> m_window;
    QMetaObject::Connection m_firstSession;
};

QWidget* makeSetupWizardView(std::function<void()> dismiss)
{
    SetupWizardServices services = SetupWizardServices::standard();
    // The credential pages' web sign-in sheet, window-modal over the wizard.
    services.openAuthSheet = [](QWidget* parent, const QString& title, const QUrl& loginURL, const QString& cookieDomain,
                                std::function<void(const QString&)> onSuccess, std::function<void()> onCancel,
                                std::function<void(const QString&)> onFailure) -> QWidget* {
        auto* sheet = new ConsoleAuthSheet(
            title, loginURL, cookieDomain, [onSuccess](const ConsoleCookieResult& result) { onSuccess(result.sessionKey); },
            std::move(onCancel), nullptr, std::move(onFailure));
        return ConsoleAuthSheet::present(parent->window(), sheet);
    };
    return new SetupWizardView(std::move(services), std::move(dismiss));
}

QCoro::Task<StepStatus> runUninstallStep(UninstallStep step)
{
    const UninstallService service;
    co_return (co_await service.runStep(step, false)).status;
}

// "--uninstall": the uninstaller window as the process's application.
int runUninstallApp(int& argc, char** argv)
{
    QApplication app(argc, argv);
    configureApplication();
    // The same language as the tray program, read from the same preferences.
    Translations translations(Translations::defaultDirectory(), PreferenceStore::shared());
    translations.start();
    Theme::shared();
    // A window of its own each time: nothing saves or restores its place or size.
    UninstallView window;
    window.show();
    window.raise();
    window.activateWindow();
    return app.exec();
}

InstanceCheck claimThisUsersInstance()
{
    InstanceLock& lock = InstanceLock::shared();
    switch (lock.claim()) {
    case InstanceLock::Claim::claimed:
        return InstanceCheck::start;
    case InstanceLock::Claim::shownRunning:
        return InstanceCheck::shownRunning;
    case InstanceLock::Claim::notAnswering:
        std::fprintf(stderr, "spendlark: Spendlark is already running (process %lld) but does not answer; not starting a second one\n",
                     static_cast<long long>(lock.holderPID()));
        return InstanceCheck::runningButNotAnswering;
    case InstanceLock::Claim::unreachable:
        std::fprintf(stderr, "spendlark: Spendlark is already running (process %lld), but this start cannot reach it: %s; not starting a second one\n",
                     static_cast<long long>(lock.holderPID()), qPrintable(lock.problem()));
        return InstanceCheck::runningButNotAnswering;
    case InstanceLock::Claim::unguarded:
        std::fprintf(stderr, "spendlark: %s; starting without the one-instance check\n", qPrintable(lock.problem()));
        return InstanceCheck::start;
    }
    return InstanceCheck::start;
}

// The settings layer's services keep the control they were handed for the life of the process,
// so it outlives every root.
ProxyMonitorControl& monitorControl()
{
    static ProxyMonitorControl control;
    return control;
}

} // namespace

struct AppRoot::Parts {
    // In dependency order: certificate trust, then what the hub and the update window need of it.
    LiveTrust liveTrust;
    std::unique_ptr<TrustSeam> trustOverride;
    TrustSeam* trust = &liveTrust;
    CertHealthMonitorSource certHealth;
    UpdateWindowOnDemand updateWindow;
};

AppRoot::AppRoot(Overrides overrides)
    : d(std::make_unique<Parts>())
{
    if (overrides.trust) {
        d->trustOverride = overrides.trust(d->liveTrust);
        d->trust = d->trustOverride.get();
    }

    // The settings layer reaches the monitor, the Claude provider's credential sync and status
    // line through these; the monitor layer reaches the certificate authority and the extension.
    MonitorControl::install(&monitorControl());
    ClaudeCodeCredentialSync::install(&ClaudeCodeSyncService::shared());
    StatuslineControl::install(&StatuslineService::shared());
    MonitorAuthority::install(&CertificateService::shared());
    ProxyLifecycleCoordinator::setSharedExtensionToggle([]() -> NetworkExtensionToggling* { return &NetworkExtensionManager::shared(); });

    // Certificate health reaches the person through the hub's notifications.
    CertHealthMonitor::setNotificationSink([](CertHealthNotification notification) {
        NotificationManager& notifications = NotificationManager::shared();
        if (notification == CertHealthNotification::attention)
            notifications.sendCertHealthAttentionNotification();
        else
            notifications.sendCertHealthRecoveredNotification();
    });

    // The hub's settings pages.
    SettingsWindowBuilder::setPageFactory(&SettingsPages::makePage);
}

AppRoot::~AppRoot()
{
    // What outlives the root (the shared services, until the process ends) finds the
    // defaults again, never a part that is gone.
    MonitorControl::install(nullptr);
    MonitorAuthority::install(nullptr);
}

RunModeCommands AppRoot::commands()
{
    RunModeCommands c;
    c.registerCertificate = [](bool force) { return int(CertificateRegistrationCommand::run(force)); };
    c.activateNetworkExtension = [](bool force) -> QCoro::Task<int> { co_return int(co_await NetworkExtensionActivationCommand::run(force)); };
    c.installLaunchServices = [](bool force) { return LaunchServiceInstallCommand().run(force); };
    c.reconcile = [] { return ReconcileCommand::run(); };
    c.uninstallUserPhase = [] { return SilentUninstallRunner::runUserPhase(); };
    c.runUninstallStep = runUninstallStep;
    c.stopOtherInstances = [] { ::stopOtherInstances(AppPaths::executablePath()); };
    c.silentUninstall = [](bool force) { return SilentUninstallRunner::run(force); };
    c.uninstallApp = runUninstallApp;
    c.checkInstance = claimThisUsersInstance;
    c.relaunchViaLaunchd = [] { return LaunchServiceInstallCommand().relaunchViaLaunchd(); };
    c.runApplication = [this](int& argc, char** argv) { return runApplication(argc, argv); };
    return c;
}

AppDelegate::Services AppRoot::delegateServices(const QStringList& arguments)
{
    AppDelegate::Services s{
        .defaults = PreferenceStore::shared(),
        .sharedData = SharedDataStore::shared(),
        .profiles = ProfileManager::shared(),
        .database = DatabaseManager::shared(),
        .installHistory = InstallHistoryStore::shared(),
        .taxonomy = IdentityTaxonomyService::shared(),
        .secrets = SecretService::store(),
        .monitorControl = monitorControl(),
        .cliCredentials = ClaudeCodeSyncService::shared(),
        .monitor =
            {
                .owner = ProxyManager::shared(),
                .journal = ProxyLifecycleLog::shared(),
                .board = InfrastructureStatus::shared(),
                .staleBundle = StaleBundleDetector::shared(),
                .coordinator = []() -> ProxyLifecycleCoordinator& { return ProxyLifecycleCoordinator::shared(); },
            },
        .trust = *d->trust,
        .extension = NetworkExtensionManager::shared(),
        .identityEditor = IdentityFieldEditor::shared(),
        .activation = ActivationPolicy::shared(),
        .sleepWake = SleepWakeMonitor::shared(),
        .bringUpPool = *QThreadPool::globalInstance(),
        .clock = Clock::system(),
    };
    s.makeMenuBar = [this] {
        return ::makeMenuBarManager(MenuBarManager::Services::standard(d->certHealth),
                                    [](MenuBarManager& hub, std::function<void()> onRefresh, std::function<void()> onPreferences) {
                                        auto* model = new PopoverViewModel(PopoverViewModel::Sources::standard(hub), std::move(onRefresh),
                                                                           std::move(onPreferences));
                                        return new PopoverContentView(model);
                                    });
    };
    s.makeSetupWizardView = makeSetupWizardView;
    s.appGroup = [] { return AppGroupStore::shared(); };
    s.installStorageServices = [] { ::installStorageServices(); };
    s.unlockSecretStore = [] { return SecretService::unlockStore(); };
    s.moveLegacySessionKeys = [] { DataStore::shared().moveSessionKeysToKeychain(); };
    s.installErrorDisplay = [] { ErrorPresenter::shared().setDisplay(std::make_shared<AlertSheetDisplay>()); };
    s.startChatGPTUsage = [] {
        OpenAITokenManager::shared();
        OpenAIUsageRefresher::shared();
    };
    s.schedule = [](std::chrono::milliseconds delay, std::function<void()> task) {
        QTimer::singleShot(delay, QCoreApplication::instance(), std::move(task));
    };
    s.quitApplication = [] { QCoreApplication::quit(); };
    s.demoSchemaPath = DemoSchemaSeeder::bundledSchemaPath();
    s.appIconPath = AppPaths::shareDir() + QStringLiteral("/icons/AppIcon.svg");
    s.arguments = arguments;
    return s;
}

int AppRoot::runApplication(int& argc, char** argv)
{
    QApplication app(argc, argv);
    configureApplication();
    QApplication::setQuitOnLastWindowClosed(false);
    // Later starts of this user reach this instance from here on; their requests wait in the
    // socket until the event loop runs.
    InstanceServer instanceServer(InstanceLock::shared());
    if (!instanceServer.errorString().isEmpty())
        AppLog::logError(QStringLiteral("SingleInstance: cannot answer later starts on ") + InstanceLock::shared().places().socketFile(),
                         instanceServer.errorString());
    // The start's own line on the terminal is lost to a start from the desktop; the log keeps it.
    if (!InstanceLock::shared().isHeld() && !InstanceLock::shared().problem().isEmpty())
        AppLog::logWarning(QStringLiteral("SingleInstance: ") + InstanceLock::shared().problem()
                           + QStringLiteral("; started without the one-instance check"));

    // Folders and files an earlier version left readable by other users are made owner-only.
    PrivateFiles::tightenOurFolders();

    // The first use of the logging service sets up the file log for the whole process.
    LoggingService::shared().log(LogLevel::Info, QStringLiteral("app"), QStringLiteral("Spendlark starting"));

    AppDelegate delegate(delegateServices(QApplication::arguments()));
    QObject::connect(&TerminationSignals::shared(), &TerminationSignals::received, &delegate, &AppDelegate::handleTerminationSignal);
    QObject::connect(&instanceServer, &InstanceServer::showRequested, &delegate, &AppDelegate::showForAnotherStart);
    // From the quit on, a later start waits for this process to end instead.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &instanceServer, &InstanceServer::close);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &delegate, [&delegate](QSessionManager&) { delegate.handleSessionEnding(); });
    // The session never restarts the application with restored windows.
    QObject::connect(&app, &QGuiApplication::saveStateRequest, &delegate,
                     [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });
    // Once the launch is through: the update window follows the updater, and the person's
    // answers to notifications reach the delegate (there is no permission step to ask for).
    QObject::connect(&delegate, &AppDelegate::launchCompleted, &delegate, [this, &delegate] {
        startUpdateWindow();
        NotificationManager& notifications = NotificationManager::shared();
        notifications.beep = [] { QApplication::beep(); };
        QObject::connect(&notifications, &NotificationManager::responded, &delegate, &AppDelegate::didReceiveNotificationResponse);
    });

    // Settings last: the language and the theme, once everything that follows them is wired.
    Translations translations(Translations::defaultDirectory(), PreferenceStore::shared());
    translations.start();
    Theme::shared().start();

    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    app.exec();
    // A quit that did not come through the event loop (none should) still shuts down in order.
    delegate.applicationWillTerminate();
    return 0;
}

void AppRoot::startUpdateWindow() { d->updateWindow.start(); }
