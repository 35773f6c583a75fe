#include "ProxyMonitorControl.h"

#include "ProxyLifecycleLog.h"
#include "ProxyManager.h"

ProxyMonitorControl::ProxyMonitorControl(ProxyManager& manager, ProxyLifecycleLog& lifecycle)
    : m_manager(manager)
    , m_lifecycle(lifecycle)
{
}

bool ProxyMonitorControl::isRunning() { return m_manager.isRunning(); }
bool ProxyMonitorControl::restart(const QString& reason) { return m_manager.restart(reason); }
void ProxyMonitorControl::applyIngestKeyChange() { m_manager.applyIngestKeyChange(); }
QStringList ProxyMonitorControl::effectiveGatewayRewriteSecretNames() { return m_manager.effectiveGatewayRewriteSecretNames(); }

void ProxyMonitorControl::recordLifecycleEvent(const QString& event, const QString& reason)
{
    m_lifecycle.record(event, reason.isEmpty() ? std::nullopt : std::optional<QString>(reason));
}
