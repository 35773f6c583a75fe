#include "MonitorControl.h"

#include <atomic>

namespace {

class StoppedMonitor final : public MonitorControl
{
public:
    bool isRunning() override { return false; }
    bool restart(const QString&) override { return false; }
    void applyIngestKeyChange() override {}
    QStringList effectiveGatewayRewriteSecretNames() override { return {}; }
    void recordLifecycleEvent(const QString&, const QString&) override {}
};

StoppedMonitor& standIn()
{
    static StoppedMonitor m;
    return m;
}

std::atomic<MonitorControl*>& installed()
{
    static std::atomic<MonitorControl*> p{nullptr};
    return p;
}

} // namespace

MonitorControl& MonitorControl::shared()
{
    MonitorControl* p = installed().load();
    return p ? *p : standIn();
}

void MonitorControl::install(MonitorControl* control) { installed().store(control); }
