#include "MonitorWiring.h"

#include "AppGroupStore.h"
#include "InfrastructureStatus.h"
#include "MainThread.h"
#include "MonitorBringUp.h"
#include "MonitorControl.h"
#include "MonitorLog.h"
#include "MonitorWatchdog.h"
#include "ProxyLifecycleCoordinator.h"
#include "ProxyLifecycleLog.h"
#include "ProxyManager.h"
#include "ProxyMonitorControl.h"

#include <QCoreApplication>
#include <QMutex>
#include <QThreadPool>

#include <unistd.h>

namespace {

QMutex g_reasonLock;
QString g_pendingQuitReason;

void shutdown()
{
    // Traffic passes straight through from the moment the quit begins.
    if (PreferenceStore* group = AppGroupStore::shared())
        group->set(QStringLiteral("monitorHealthy"), false);
    QString reason = MonitorWiring::pendingQuitReason();
    if (reason.isEmpty())
        reason = QStringLiteral("logout");
    ProxyLifecycleLog::shared().record(QStringLiteral("app-quit"), reason, qint32(::getpid()));
    MonitorLog::log(QStringLiteral("AppDelegate: recorded app-quit reason=") + reason);
    ProxyLifecycleCoordinator::shared().prepareForTermination();
    ProxyManager::shared().beginTermination();
    ProxyManager::shared().stop();
}

} // namespace

void MonitorWiring::setPendingQuitReason(const QString& reason)
{
    QMutexLocker lock(&g_reasonLock);
    g_pendingQuitReason = reason;
}

QString MonitorWiring::pendingQuitReason()
{
    QMutexLocker lock(&g_reasonLock);
    return g_pendingQuitReason;
}

void MonitorWiring::install(QCoreApplication& app)
{
    ProxyLifecycleLog::shared().record(QStringLiteral("app-start"), std::nullopt, qint32(::getpid()));

    // The shared objects are made here, on the main thread, where they live.
    ProxyManager& manager = ProxyManager::shared();
    InfrastructureStatus& board = InfrastructureStatus::shared();
    MonitorWatchdog::shared();
    ProxyLifecycleCoordinator::shared();

    static ProxyMonitorControl control(manager, ProxyLifecycleLog::shared());
    MonitorControl::install(&control);

    manager.installSignalHandlers([] {
        setPendingQuitReason(QStringLiteral("signal"));
        QCoreApplication::quit();
    });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &app, &shutdown);

    QThreadPool::globalInstance()->start([&manager, &board] {
        const auto outcome = MonitorBringUp::startProxy(manager, board);
        MainThread::post([outcome] { MonitorBringUp::startSupervisors(outcome); });
        board.update(InfrastructureStatus::Step::shipper, InfrastructureStatus::State::ok,
                     QStringLiteral("Delivery via sl-monitor (Go shipper)"));
        board.logSummary();
    });
}
