#include "MonitorControl.h"

#include "InstalledService.h"

namespace {

// While nothing is installed, the monitor reads as stopped.
class StoppedMonitor final : public MonitorControl
{
public:
    bool isRunning() override { return false; }
    bool restart(const QString&) override { return false; }
    void applyIngestKeyChange() override {}
    QStringList effectiveGatewayRewriteSecretNames() override { return {}; }
    void recordLifecycleEvent(const QString&, const QString&) override {}
};

} // namespace

MonitorControl& MonitorControl::shared() { return installedServiceOrStandIn<MonitorControl, StoppedMonitor>(); }

void MonitorControl::install(MonitorControl* control) { installedService<MonitorControl>().store(control); }
