#pragma once

#include "MenuBarIconConfiguration.h"
#include "MenuBarSeams.h"

#include <QObject>
#include <QPointer>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>

class ActivationPolicy;
class Clock;
class HubState;
class ProfileManager;
class Scheduler;
class SharedDataStore;

// What the hub shows: the status items and what they draw, the popover (when it opens, for
// which profile, and what closes it) and the settings window and prompts with what their
// answers store. It reads the published values from the hub's state and draws nothing itself:
// the menu-bar UI does, through StatusBarUI and MenuBarWindows. Main thread only.
class MenuBarController : public QObject
{
    Q_OBJECT
public:
    struct Services {
        ProfileManager* profileManager = nullptr;
        SharedDataStore* sharedData = nullptr;
        ActivationPolicy* activation = nullptr;
        CertHealthSource* certHealth = nullptr;
        const Clock* clock = nullptr;
        Scheduler* scheduler = nullptr;
        std::function<std::unique_ptr<StatusBarUI>()> makeStatusBarUI;
        std::function<std::unique_ptr<MenuBarWindows>()> makeWindows;
        // Where the star prompt sends the user; an invalid address opens nothing.
        QUrl repositoryURL;
    };

    MenuBarController(Services services, HubState& state, QObject* parent = nullptr);
    ~MenuBarController() override;

    // Status items.
    // New status items in place of any earlier ones, with their appearance and badge hooks.
    void createStatusItems();
    // Takes the status items down (the hub's teardown), and any torn-off popover with them.
    void removeStatusItems();
    bool hasValidStatusBar() const;
    void setupSingleProfileItems(const MenuBarIconConfiguration& config);
    // One item for each selected profile, drawn right after.
    void setupMultiProfileItems();
    void setupSingleProfileMode();
    void updateMenuBarDisplay(const MenuBarIconConfiguration& config);
    void updateAllStatusBarIcons();
    void redrawProfileItems();
    void statusBarAppearanceDidChange();
    static MenuBarIconConfiguration credentialLessForm(const MenuBarIconConfiguration& config);

    // Popover.
    // The popover, made ready (with the windows, the first time).
    void setupPopover();
    void togglePopover(StatusButton* sender = nullptr);
    void openPopoverFromNotification();
    void showForAnotherStart();
    void closePopover();
    void closePopoverOrWindow();
    void recreatePopover();
    void popoverDismissedByOutsideClick();
    bool popoverEscapePressed();
    void popoverWillDetach();

    // Windows and prompts.
    void preferencesClicked();
    void showGitHubStarPrompt();
    void showFeedbackPrompt();
    // Drops the windows (before the hub they show goes away).
    void releaseWindows();

    StatusBarUI* statusBarUI() const { return m_statusBar.get(); }
    MenuBarWindows* windows() const { return m_windows.get(); }
    StatusButton* currentPopoverButton() const { return m_currentPopoverButton; }
    bool isMonitoringPopoverDismissal() const { return m_dismissalMonitors; }

private:
    StatusBarUI::Action toggleAction();
    void showPopoverUnder(StatusButton* button);
    void startMonitoringForPopoverDismissal() { m_dismissalMonitors = true; }
    void stopMonitoringForPopoverDismissal() { m_dismissalMonitors = false; }
    std::optional<QUuid> activeProfileId() const;
    bool activeHasUsageCredentials() const;
    void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> work);
    QDateTime now() const;

    Services m;
    HubState& m_state;

    std::unique_ptr<StatusBarUI> m_statusBar;
    std::unique_ptr<MenuBarWindows> m_windows;
    QObject* m_updateDebounceTimer = nullptr;

    QPointer<StatusButton> m_currentPopoverButton;
    bool m_dismissalMonitors = false;
    QPointer<StatusButton> m_lastDismissedAnchor;
    std::chrono::steady_clock::time_point m_lastDismissedAt{};
    bool m_settingsPending = false;
};
