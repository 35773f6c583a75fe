#pragma once

#include "AppDelegate.h"
#include "Entry.h"

#include <functional>
#include <memory>

class TrustSeam;

// Builds the program: the monitor's control, the shell's view of certificate trust and
// extension control, the hub, the setup wizard and the identity editor, in that order, and hands
// them to the settings layer, the hub's popover and the page factory. Nothing long-lived is made until it is
// first used, so the one-shot modes never touch the monitor or the extension. One per process,
// made in main() (or in a test program) before the entry picks a run mode, and kept until exit.
class AppRoot
{
public:
    // What a test program builds differently from the shipped one.
    struct Overrides {
        // Given the live certificate trust and extension control, what the shell uses instead.
        std::function<std::unique_ptr<TrustSeam>(TrustSeam& live)> trust;
    };

    explicit AppRoot(Overrides overrides = {});
    ~AppRoot();
    AppRoot(const AppRoot&) = delete;
    AppRoot& operator=(const AppRoot&) = delete;

    // The run modes' work, for runEntry().
    RunModeCommands commands();
    // What the menu-bar application's delegate works with.
    AppDelegate::Services delegateServices(const QStringList& arguments);
    // The menu-bar application: the tray, the launch, the event loop and the shutdown.
    int runApplication(int& argc, char** argv);
    // From now on, the update window is built when the updater first has something to show.
    void startUpdateWindow();

private:
    struct Parts;
    std::unique_ptr<Parts> d;
};
