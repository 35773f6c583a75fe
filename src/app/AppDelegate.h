#pragma once

#include "InfrastructureBringUp.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class ActivationPolicy;
class ClaudeCodeCredentialSync;
class Clock;
class DatabaseManager;
class ExtensionControl;
class IdentityFieldEditor;
class IdentityTaxonomyService;
class InstallHistoryStore;
class MenuBarManager;
class MonitorControl;
class PreferenceStore;
class Profile;
class ProfileManager;
class QThreadPool;
class QWidget;
class SecretStore;
class SetupWindow;
class SharedDataStore;
class SleepWakeMonitor;
class TrustSeam;

// The menu-bar application's delegate: its launch, the infrastructure bring-up, the bridges
// from managed preferences, the setup-wizard window, the answers to notifications and the
// shutdown. One instance per process, on the main thread.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    // Everything the delegate works with; the composition root (AppRoot) fills it, tests
    // fill it with fakes. Every neighbour is a reference: one left out does not compile.
    struct Services {
        PreferenceStore& defaults;
        SharedDataStore& sharedData;
        ProfileManager& profiles;
        DatabaseManager& database;
        InstallHistoryStore& installHistory;
        IdentityTaxonomyService& taxonomy;
        SecretStore& secrets;
        MonitorControl& monitorControl;
        ClaudeCodeCredentialSync& cliCredentials;
        MonitorParts monitor;
        TrustSeam& trust;
        ExtensionControl& extension;
        // Its pending edits are committed before the monitor stops at quit.
        IdentityFieldEditor& identityEditor;
        ActivationPolicy& activation;
        SleepWakeMonitor& sleepWake;
        QThreadPool& bringUpPool;
        const Clock& clock;
        // The hub with its status items and windows; made once, when the tray first shows.
        std::function<std::unique_ptr<MenuBarManager>()> makeMenuBar;
        // The setup wizard's root view, hosted by the "Spendlark Setup" window; `dismiss`
        // closes that window (and so runs the delegate's close hook).
        std::function<QWidget*(std::function<void()> dismiss)> makeSetupWizardView;
        // The App Group store, or null when it cannot be opened.
        std::function<PreferenceStore*()> appGroup;
        // Run before the secret store is first used, on the main thread.
        std::function<void()> installStorageServices;
        // Unlocks the keyring; runs on a worker thread and may wait for the person.
        std::function<bool()> unlockSecretStore;
        // Moves session keys an earlier version left in the plain preferences into the keyring.
        std::function<void()> moveLegacySessionKeys;
        // Puts error alerts on screen from here on.
        std::function<void()> installErrorDisplay;
        // Makes the ChatGPT token manager and usage refresher, so credential changes reach them.
        std::function<void()> startChatGPTUsage;
        // Runs `task` on the main loop after `delay`.
        std::function<void(std::chrono::milliseconds delay, std::function<void()> task)> schedule;
        std::function<void()> quitApplication;
        std::optional<QString> demoSchemaPath;
        QString appIconPath;
        QStringList arguments;
        std::chrono::milliseconds disableProxyTimeout{4000};
    };

    explicit AppDelegate(Services services, QObject* parent = nullptr);
    ~AppDelegate() override;

    // Launch.
    void applicationDidFinishLaunching();
    bool isLaunchComplete() const { return m_launchComplete; }

    // Infrastructure bring-up: returns at once; the body runs on the bring-up pool.
    void initializeInfrastructure();

    // Managed preferences, identity, sleep and wake.
    void wireTaxonomySyncTriggers();
    void observeValue(const QString& keyPath);
    static void bridgeManagedPortToSharedDefaults(PreferenceStore& defaults, PreferenceStore* appGroup);
    void syncIdentityTaxonomy();
    void wireSleepWakeObservers();
    void handleMachineWillSleep();
    void handleMachineDidWake();

    // Setup wizard and notifications.
    bool shouldShowSetupWizard();
    bool hasValidSystemCLICredentials();
    void showSetupWizardManually();
    void handleShowSetupWizard();
    void didReceiveNotificationResponse(const QString& identifier);

    // Another start of this user asked the application to show itself: the setup window when
    // it is open, otherwise the popover (the settings window where no tray shows the icon).
    // Asked during the launch, it happens once the launch is done; ignored once quitting.
    void showForAnotherStart();

    // Shutdown: once, whatever asks for it.
    void applicationWillTerminate();
    // A termination signal: records "signal" (unless a reason is already set) and quits.
    void handleTerminationSignal(int signalNumber);
    // The session manager is ending the session: the quit that follows is a log-out.
    void handleSessionEnding();

    QWidget* setupWindow() const;
    int openSetupWindowCount() const { return int(m_setupWindows.size()); }
    bool observingTaxonomyKey() const { return !m_preferenceObservers.isEmpty(); }

Q_SIGNALS:
    // After the last launch step (the delayed tasks are scheduled, not yet run).
    void launchCompleted();
    void terminated();

private:
    void continueLaunch();
    void ingestManagedIdentity();
    void recordIdentityRewrite(const std::optional<Profile>& profile);
    void onSetupWindowClosed(SetupWindow* window);
    void makeMenuBar();
    void scheduleTask(std::chrono::milliseconds delay, void (AppDelegate::*task)());
    void runStarPromptTask();
    void runStatusBarRetryTask();
    void runMemoryTrimTask();
    void runFeedbackPromptTask();
    void waitForProxyDisable();

    Services m;
    std::unique_ptr<MenuBarManager> m_menuBarManager;
    QPointer<SetupWindow> m_setupWindow;
    QList<QPointer<SetupWindow>> m_setupWindows;
    QList<QMetaObject::Connection> m_preferenceObservers;
    bool m_launchComplete = false;
    bool m_showWhenLaunched = false;
    bool m_terminating = false;
};
