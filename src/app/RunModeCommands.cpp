#include "AppPaths.h"
#include "Entry.h"
#include "InstanceStop.h"
#include "MenuBarApplication.h"
#include "MonitorSeam.h"
#include "TrustSeam.h"
#include "UninstallSeam.h"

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
    c.relaunchViaLaunchd = [] { return MonitorSeam::shared().relaunchViaLaunchd(); };
    c.runApplication = [](int& argc, char** argv) { return runMenuBarApplication(argc, argv); };
    return c;
}
