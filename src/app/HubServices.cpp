#include "HubServices.h"

#include "AppLog.h"
#include "ClaudeStatusService.h"
#include "HubSeam.h"
#include "MenuBarStandIn.h"
#include "NetworkMonitor.h"
#include "NotificationManager.h"
#include "RawValueEnum.h"
#include "SpendlarkStatusService.h"
#include "UpdateManager.h"
#include "UpdateWindow.h"

#include <QApplication>
#include <QPointer>

#include <QCoroTask>

namespace {

// Until the hub's refresh pass exists: on each return of the network, read both status pages
// and log what they say.
QCoro::Task<void> readStatusPages()
{
    static ClaudeStatusService claude;
    static SpendlarkStatusService spendlark;
    try {
        const ClaudeStatus status = co_await claude.fetchStatus();
        AppLog::logInfo(QStringLiteral("Claude status: ") + rawValue(status.indicator));
    } catch (const StatusPageError& e) {
        AppLog::logError(QStringLiteral("Failed to fetch Claude status"), e.description());
    }
    try {
        const SpendlarkStatus status = co_await spendlark.fetchStatus();
        AppLog::logInfo(QStringLiteral("Spendlark status: ") + rawValue(status.indicator));
    } catch (const StatusPageError&) {
        // The refresh pass drops this failure without a line.
    }
}

// The shell's menu-bar stand-in, plus what the hub's set-up does with the network monitor.
class MenuBarWithReachability final : public MenuBarManaging
{
public:
    void setup() override
    {
        m_menuBar.setup();
        NetworkMonitor& network = NetworkMonitor::shared();
        network.onNetworkAvailable = [] { QCoro::connect(readStatusPages(), qApp, [] {}); };
        network.startMonitoring();
    }
    bool hasValidStatusBar() const override { return m_menuBar.hasValidStatusBar(); }
    void showGitHubStarPrompt() override { m_menuBar.showGitHubStarPrompt(); }
    void showFeedbackPrompt() override { m_menuBar.showFeedbackPrompt(); }
    void openPopoverFromNotification() override { m_menuBar.openPopoverFromNotification(); }
    void cleanup() override { m_menuBar.cleanup(); }

private:
    MenuBarStandIn m_menuBar;
};

class HubServices final : public HubSeam
{
public:
    std::unique_ptr<MenuBarManaging> makeMenuBarManager() override { return std::make_unique<MenuBarWithReachability>(); }

    void ensureUpdateManager() override
    {
        UpdateManager& updates = UpdateManager::shared();
        if (!m_updateWindow)
            m_updateWindow = new UpdateWindow(updates); // lives as long as the program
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
    QPointer<UpdateWindow> m_updateWindow;
    QMetaObject::Connection m_responses;
};

} // namespace

void installHubServices()
{
    static HubServices services;
    HubSeam::install(&services);
}
