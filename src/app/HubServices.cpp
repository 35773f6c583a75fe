#include "HubServices.h"

#include "HubSeam.h"
#include "MenuBarComposition.h"
#include "NotificationManager.h"
#include "UpdateManager.h"
#include "UpdateWindow.h"

#include <QApplication>
#include <QPointer>


namespace {

// The shell drives the hub through its seam.
class HubMenuBar final : public MenuBarManaging
{
public:
    HubMenuBar() : m_hub(::makeMenuBarManager()) {}
    void setup() override { m_hub->setup(); }
    bool hasValidStatusBar() const override { return m_hub->hasValidStatusBar(); }
    void showGitHubStarPrompt() override { m_hub->showGitHubStarPrompt(); }
    void showFeedbackPrompt() override { m_hub->showFeedbackPrompt(); }
    void openPopoverFromNotification() override { m_hub->openPopoverFromNotification(); }
    void showForAnotherStart() override { m_hub->showForAnotherStart(); }
    void cleanup() override { m_hub->cleanup(); }

private:
    std::unique_ptr<MenuBarManager> m_hub;
};

class HubServices final : public HubSeam
{
public:
    std::unique_ptr<MenuBarManaging> makeMenuBarManager() override { return std::make_unique<HubMenuBar>(); }

    // The window is built on the manager's first change of session, not at start: until then
    // it would stay hidden (an idle session shows nothing) and only hold memory.
    void ensureUpdateManager() override
    {
        UpdateManager& updates = UpdateManager::shared();
        if (m_updateWindow || m_firstSession)
            return;
        if (updates.session().stage != UpdateManager::Stage::idle) {
            buildUpdateWindow();
            return;
        }
        m_firstSession = QObject::connect(&updates, &UpdateManager::sessionChanged, qApp, [this] { buildUpdateWindow(); });
    }

    // Linux has no permission step: the notification server shows what it is sent.
    void requestNotificationPermissions(std::function<void(const QString&)> onResponse) override
    {
        NotificationManager& notifications = NotificationManager::shared();
        notifications.beep = [] { QApplication::beep(); };
        QObject::disconnect(m_responses);
        m_responses = QObject::connect(&notifications, &NotificationManager::responded, qApp,
                                       [onResponse = std::move(onResponse)](const QString& identifier) {
                                           if (onResponse)
                                               onResponse(identifier);
                                       });
    }

private:
    void buildUpdateWindow()
    {
        QObject::disconnect(m_firstSession);
        if (!m_updateWindow)
            m_updateWindow = new UpdateWindow(UpdateManager::shared()); // lives as long as the program
    }

    QPointer<UpdateWindow> m_updateWindow;
    QMetaObject::Connection m_firstSession;
    QMetaObject::Connection m_responses;
};

} // namespace

void installHubServices()
{
    static HubServices services;
    HubSeam::install(&services);
}
