#pragma once

#include <QString>

#include <functional>
#include <memory>

// The menu-bar hub as the application delegate drives it: made on the main thread, set up,
// retried when its status items did not come up, asked for the prompts and for the popover,
// and cleaned up at quit.
class MenuBarManaging
{
public:
    virtual ~MenuBarManaging() = default;
    virtual void setup() = 0;
    virtual bool hasValidStatusBar() const = 0;
    virtual void showGitHubStarPrompt() = 0;
    virtual void showFeedbackPrompt() = 0;
    virtual void openPopoverFromNotification() = 0;
    // Another start asked the application to show itself: the popover, or the settings
    // window when no tray shows the status item.
    virtual void showForAnotherStart() = 0;
    virtual void cleanup() = 0;
};

// What the application shell asks of the menu-bar hub and its background services.
class HubSeam
{
public:
    virtual ~HubSeam() = default;

    virtual std::unique_ptr<MenuBarManaging> makeMenuBarManager() = 0;
    // Makes sure the update service exists.
    virtual void ensureUpdateManager() = 0;
    // Makes the shell the receiver of the person's answers to notifications (called with the
    // answered notification's identifier, on the main thread) and asks for permission to
    // notify; the answer is not awaited.
    virtual void requestNotificationPermissions(std::function<void(const QString& identifier)> onResponse) = 0;
};
