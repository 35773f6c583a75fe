#pragma once

#include "HubSeam.h"

#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>


// The menu bar until the hub is part of the build: one tray icon with the application's logo
// and a Quit item, and the global shortcuts registered. It has no popover and shows no prompts.
class MenuBarStandIn final : public MenuBarManaging
{
public:
    MenuBarStandIn();
    ~MenuBarStandIn() override;

    void setup() override;
    bool hasValidStatusBar() const override;
    void showGitHubStarPrompt() override {}
    void showFeedbackPrompt() override {}
    void openPopoverFromNotification() override {}
    void showForAnotherStart() override {}
    void cleanup() override;

    QSystemTrayIcon* trayIcon() const { return m_tray; }
    QMenu* menu() const { return m_menu; }

private:
    void retranslate();

    QPointer<QSystemTrayIcon> m_tray;
    QPointer<QMenu> m_menu;
    QPointer<QObject> m_languageWatcher;
};
