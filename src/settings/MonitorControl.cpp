#include "MonitorControl.h"

#include "InstalledService.h"

namespace {

// What shared() hands out while nothing is installed: it forwards every call to the control
// installed at the time of the call, so a holder taken early still reaches it later. Until
// then the monitor reads as stopped.
class InstalledMonitor final : public MonitorControl
{
public:
    bool isRunning() override
    {
        auto* p = installedService<MonitorControl>().load();
        return p && p->isRunning();
    }
    bool restart(const QString& reason) override
    {
        auto* p = installedService<MonitorControl>().load();
        return p && p->restart(reason);
    }
    void applyIngestKeyChange() override
    {
        if (auto* p = installedService<MonitorControl>().load())
            p->applyIngestKeyChange();
    }
    QStringList effectiveGatewayRewriteSecretNames() override
    {
        auto* p = installedService<MonitorControl>().load();
        return p ? p->effectiveGatewayRewriteSecretNames() : QStringList{};
    }
    void recordLifecycleEvent(const QString& event, const QString& reason) override
    {
        if (auto* p = installedService<MonitorControl>().load())
            p->recordLifecycleEvent(event, reason);
    }
};

} // namespace

MonitorControl& MonitorControl::shared() { return installedServiceOr<MonitorControl, InstalledMonitor>(); }

void MonitorControl::install(MonitorControl* control) { installedService<MonitorControl>().store(control); }
