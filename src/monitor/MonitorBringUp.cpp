#include "MonitorBringUp.h"

#include "InfrastructureStatus.h"
#include "MainThread.h"
#include "MonitorLog.h"
#include "ProxyLifecycleCoordinator.h"
#include "ProxyManager.h"

#include <QPointer>

using Step = InfrastructureStatus::Step;
using State = InfrastructureStatus::State;

MonitorBringUp::ProxyStartOutcome MonitorBringUp::startProxy(ProxyManager& manager, InfrastructureStatus& board)
{
    const auto setStartupFailed = [&board](bool failed) {
        QPointer<InfrastructureStatus> guard(&board);
        MainThread::post([guard, failed] {
            if (guard)
                guard->setProxyStartupFailed(failed);
        });
    };

    manager.killOrphanedMonitor();
    board.update(Step::proxy, State::inProgress, QStringLiteral("Starting proxy..."));
    try {
        manager.start();
    } catch (const std::exception& e) {
        MonitorLog::logError(QStringLiteral("AppDelegate: Proxy start failed"), e);
        board.update(Step::proxy, State::failed, QString::fromUtf8(e.what()));
        setStartupFailed(true);
        return ProxyStartOutcome::threw;
    }

    const QString port = QString::number(manager.proxyPort());
    QString detail;
    if (manager.waitForPort(5)) {
        // Ours only when the monitor we launched holds every listener on the port.
        if (manager.verifyOwnership()) {
            board.update(Step::proxy, State::ok, QStringLiteral("Proxy running on port ") + port);
            setStartupFailed(false);
            return ProxyStartOutcome::verified;
        }
        detail = QStringLiteral("Port %1 owned by a stale sl-monitor — current build did not take over").arg(port);
    } else {
        detail = QStringLiteral("Port %1 not responding — possible port collision (see docs/operations/debugging.md)").arg(port);
    }
    MonitorLog::logWarning(QStringLiteral("AppDelegate: ") + detail);
    board.update(Step::proxy, State::failed, detail);
    setStartupFailed(true);
    return ProxyStartOutcome::portCheckFailed;
}

void MonitorBringUp::startSupervisors(ProxyStartOutcome outcome)
{
    if (outcome == ProxyStartOutcome::verified || outcome == ProxyStartOutcome::portCheckFailed)
        ProxyLifecycleCoordinator::shared().start();
}
