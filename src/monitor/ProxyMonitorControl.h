#pragma once

#include "MonitorControl.h"

// The settings layer's view of the monitor (profile restarts, the ingest-key restart, the
// rewrite-secret scan, lifecycle events), answered at each call by the shared monitor owner
// and journal. The application installs one with MonitorControl::install().
class ProxyMonitorControl final : public MonitorControl
{
public:
    bool isRunning() override;
    bool restart(const QString& reason) override;
    void applyIngestKeyChange() override;
    QStringList effectiveGatewayRewriteSecretNames() override;
    // An empty reason is recorded without one.
    void recordLifecycleEvent(const QString& event, const QString& reason) override;
};
