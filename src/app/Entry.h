#pragma once

#include "UninstallStep.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Where the entry looks to decide whether a start is handed over to the launch agent.
struct EntryEnvironment {
    static inline const QString agentLabel = QStringLiteral("com.spendlark.Proxy.agent");

    QString installedExecutable;           // only a process started from exactly this path hands over
    QString agentUnitFile;                 // its presence means the launch agent is installed
    std::optional<QString> xpcServiceName; // "XPC_SERVICE_NAME", set by the agent's unit

    // <install prefix>/bin/spendlark, the agent's user unit, and this process's environment.
    static EntryEnvironment standard();
};

// What a default start does once it has looked for the running instance of its user.
enum class InstanceCheck {
    start,                  // no other instance runs (or none can be told apart): start here
    shownRunning,           // the running instance was asked to show itself: leave with 0
    runningButNotAnswering, // one holds the claim but never answered: leave with 1
};

// The work behind each run mode. The entry only chooses; each command does its mode's work and
// gives the process status. Commands that need an application of their own (the menu-bar
// application, the uninstaller window) make it from argc and argv; the asynchronous ones run on
// the event loop of a QCoreApplication the entry makes, which never opens a display.
struct RunModeCommands {
    std::function<int(bool force)> registerCertificate;
    std::function<QCoro::Task<int>(bool force)> activateNetworkExtension;
    std::function<int(bool force)> installLaunchServices;
    std::function<QCoro::Task<int>()> reconcile;
    std::function<QCoro::Task<int>()> uninstallUserPhase;
    std::function<QCoro::Task<StepStatus>(UninstallStep step)> runUninstallStep;
    std::function<void()> stopOtherInstances;
    std::function<QCoro::Task<int>(bool force)> silentUninstall;
    std::function<int(int& argc, char** argv)> uninstallApp;
    // Default start, before anything else: makes this process the user's one instance, or
    // asks the running one to show itself. Unset: every start runs.
    std::function<InstanceCheck()> checkInstance;
    std::function<bool()> relaunchViaLaunchd;
    std::function<int(int& argc, char** argv)> runApplication;
};

// Names the application object just made: its name and organisation, which place its files.
void configureApplication();

// The process entry: picks exactly one run mode from the command line (the first present
// switch, in a fixed order; a switch matches only as a whole argument), runs it and gives the
// process status.
int runEntry(int& argc, char** argv, const EntryEnvironment& environment, const RunModeCommands& commands);

// The single-step result line, without its line feed: "<title>: OK" (done or skipped) or
// "<title>: FAILED — <message>".
QByteArray stepResultLine(UninstallStep step, const StepStatus& status);
