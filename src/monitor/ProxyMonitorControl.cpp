#include "ProxyMonitorControl.h"

#include "ProxyLifecycleLog.h"
#include "ProxyManager.h"

bool ProxyMonitorControl::isRunning() { return ProxyManager::shared().isRunning(); }
bool ProxyMonitorControl::restart(const QString& reason) { return ProxyManager::shared().restart(reason); }
void ProxyMonitorControl::applyIngestKeyChange() { ProxyManager::shared().applyIngestKeyChange(); }
QStringList ProxyMonitorControl::effectiveGatewayRewriteSecretNames() { return ProxyManager::shared().effectiveGatewayRewriteSecretNames(); }

void ProxyMonitorControl::recordLifecycleEvent(const QString& event, const QString& reason)
{
    ProxyLifecycleLog::shared().record(event, reason.isEmpty() ? std::nullopt : std::optional<QString>(reason));
}
