#include "ClaudeProviderServices.h"
#include "CleanupServices.h"
#include "Entry.h"
#include "ExtensionControlServices.h"
#include "HubServices.h"
#include "MonitorServices.h"
#include "PopoverComposition.h"
#include "ProfilePageServices.h"
#include "SettingsPages.h"
#include "SettingsWindow.h"
#include "TrustServices.h"
#include "WizardServices.h"

#include <csignal>

int main(int argc, char** argv)
{
    // A tool or peer that closes its end of a pipe must not kill the whole program.
    std::signal(SIGPIPE, SIG_IGN);
    // The subsystems install their services here, before the entry picks a run mode.
    installMonitorServices();
    SettingsWindowBuilder::setPageFactory(&SettingsPages::makePage);
    installClaudeProviderServices();
    installHubServices();
    installTrustServices();
    installExtensionControlServices(); // wraps the trust seam installed just before it
    installCleanupServices();
    installPopoverContent();
    installWizardServices();
    installProfilePageServices();

    return runEntry(argc, argv, EntryEnvironment::standard(), RunModeCommands::standard());
}
