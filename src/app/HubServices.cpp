#include "HubServices.h"

#include "ClaudeStatusService.h"
#include "LoggingService.h"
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

// Stand-in for the application delegate's pending quit reason.
QString& pendingQuitReason()
{
    static QString reason;
    return reason;
}

// Stand-in for the hub's refresh on network return: reads both status pages and logs them.
QCoro::Task<void> readStatusPages()
{
    static ClaudeStatusService claude;
    static SpendlarkStatusService spendlark;
    try {
        const ClaudeStatus status = co_await claude.fetchStatus();
        LoggingService::shared().logInfo(QStringLiteral("Claude status: ") + rawValue(status.indicator));
    } catch (const StatusPageError& e) {
        LoggingService::shared().logError(QStringLiteral("Failed to fetch Claude status"), e.description());
    }
    try {
        const SpendlarkStatus status = co_await spendlark.fetchStatus();
        LoggingService::shared().logInfo(QStringLiteral("Spendlark status: ") + rawValue(status.indicator));
    } catch (const StatusPageError&) {
        // The hub drops this failure without a line.
    }
}

} // namespace

void startHubServices()
{
    UpdateManager& updates = UpdateManager::shared();
    updates.setPendingQuitReasonHandler([](const QString& reason) { pendingQuitReason() = reason; });
    new UpdateWindow(updates); // lives as long as the program
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, qApp, [] {
        if (!pendingQuitReason().isEmpty())
            LoggingService::shared().logInfo(QStringLiteral("Application quitting (reason=") + pendingQuitReason()
                                             + QLatin1Char(')'));
    });

    NotificationManager& notifications = NotificationManager::shared();
    notifications.beep = [] { QApplication::beep(); };
    QObject::connect(&notifications, &NotificationManager::responded, qApp, [](const QString& identifier) {
        if (identifier.startsWith(QLatin1String("com.spendlark.CertHealth.")))
            LoggingService::shared().logInfo(QStringLiteral("Certificate-health notification answered; no popover to open yet"));
    });

    NetworkMonitor& network = NetworkMonitor::shared();
    network.onNetworkAvailable = [] { QCoro::connect(readStatusPages(), qApp, [] {}); };
    network.startMonitoring();
}
