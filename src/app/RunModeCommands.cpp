#include "AppPaths.h"
#include "Entry.h"
#include "InstanceStop.h"
#include "MenuBarApplication.h"
#include "MonitorSeam.h"
#include "SingleInstance.h"
#include "TrustSeam.h"
#include "UninstallSeam.h"

#include <cstdio>

namespace {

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
    case InstanceLock::Claim::unguarded:
        std::fprintf(stderr, "spendlark: %s is not a private folder of this user; starting without the one-instance check\n",
                     qPrintable(lock.places().folder));
        return InstanceCheck::start;
    }
    return InstanceCheck::start;
}

} // namespace

RunModeCommands RunModeCommands::standard()
{
    RunModeCommands c;
    c.registerCertificate = [](bool force) { return TrustSeam::shared().registerCertificate(force); };
    c.activateNetworkExtension = [](bool force) { return TrustSeam::shared().activateNetworkExtension(force); };
    c.installLaunchServices = [](bool force) { return MonitorSeam::shared().installLaunchServices(force); };
    c.reconcile = [] { return UninstallSeam::shared().reconcile(); };
    c.uninstallUserPhase = [] { return UninstallSeam::shared().runUserPhase(); };
    c.uninstallStepFromCLI = [](const QStringList& arguments) { return UninstallSeam::shared().stepFromCLI(arguments); };
    c.runUninstallStep = [](int rawValue) { return UninstallSeam::shared().runStep(rawValue); };
    c.stopOtherInstances = [] { ::stopOtherInstances(AppPaths::executablePath()); };
    c.silentUninstall = [](bool force) { return UninstallSeam::shared().runSilent(force); };
    c.uninstallApp = [](int& argc, char** argv) { return UninstallSeam::shared().runUninstallApp(argc, argv); };
    c.checkInstance = claimThisUsersInstance;
    c.relaunchViaLaunchd = [] { return MonitorSeam::shared().relaunchViaLaunchd(); };
    c.runApplication = [](int& argc, char** argv) { return runMenuBarApplication(argc, argv); };
    return c;
}
