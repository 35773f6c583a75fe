#pragma once

#include "MonitorControl.h"

class ProxyLifecycleLog;
class ProxyManager;

// The settings layer's view of the monitor (profile restarts, the ingest-key restart, the
// rewrite-secret scan, lifecycle events), answered by the live monitor owner and journal.
// The application installs one at launch with MonitorControl::install().
class ProxyMonitorControl final : public MonitorControl
{
public:
    ProxyMonitorControl(ProxyManager& manager, ProxyLifecycleLog& lifecycle);

    bool isRunning() override;
    bool restart(const QString& reason) override;
    void applyIngestKeyChange() override;
    QStringList effectiveGatewayRewriteSecretNames() override;
    // An empty reason is recorded without one.
    void recordLifecycleEvent(const QString& event, const QString& reason) override;

private:
    ProxyManager& m_manager;
    ProxyLifecycleLog& m_lifecycle;
};
