#include "MonitorServices.h"

#include "InfrastructureStatus.h"
#include "LaunchServiceInstallCommand.h"
#include "MonitorControl.h"
#include "MonitorSeam.h"
#include "ProxyLifecycleCoordinator.h"
#include "ProxyLifecycleLog.h"
#include "ProxyManager.h"
#include "ProxyMonitorControl.h"
#include "StaleBundleDetector.h"

namespace {

InfrastructureStatus::Step toStep(InfraStep step)
{
    static_assert(int(InfraStep::aiInterception) == int(InfrastructureStatus::Step::aiInterception), "the board's steps differ");
    return InfrastructureStatus::Step(int(step));
}

InfrastructureStatus::State toState(InfraState state)
{
    static_assert(int(InfraState::skipped) == int(InfrastructureStatus::State::skipped), "the board's states differ");
    return InfrastructureStatus::State(int(state));
}

// The shell's view of the monitor, answered by the shared owner, journal, board, coordinator,
// stale-bundle detector and launch agent.
class LiveMonitorSeam final : public MonitorSeam
{
public:
    void recordLifecycle(const QString& event, const std::optional<QString>& reason, std::optional<std::int32_t> pid,
                         std::optional<std::int32_t> exitStatus) override
    {
        ProxyLifecycleLog::shared().record(event, reason, pid, exitStatus);
    }

    void updateBoard(InfraStep step, InfraState state, const QString& detail) override
    {
        InfrastructureStatus::shared().update(toStep(step), toState(state), detail);
    }
    void logBoardSummary() override { InfrastructureStatus::shared().logSummary(); }
    void setProxyStartupFailed(bool failed) override { InfrastructureStatus::shared().setProxyStartupFailed(failed); }

    void setProxyEnvironment() override { ProxyManager::shared().setProxyEnvironment(); }
    void killOrphanedMonitor() override { ProxyManager::shared().killOrphanedMonitor(); }
    void startMonitor() override { ProxyManager::shared().start(); }
    bool waitForPort(double seconds) override { return ProxyManager::shared().waitForPort(seconds); }
    int proxyPort() override { return ProxyManager::shared().proxyPort(); }
    bool portHeldBy(std::uint16_t port, std::int64_t pid) override { return ProxyManager::portHeldBy(port, qint32(pid)); }
    std::optional<std::int64_t> runningMonitorPID() override
    {
        const auto pid = ProxyManager::shared().processIdentifier();
        return pid ? std::optional<std::int64_t>(*pid) : std::nullopt;
    }
    void stopMonitor() override { ProxyManager::shared().stop(); }

    void startLifecycleCoordinator() override { ProxyLifecycleCoordinator::shared().start(); }
    void setCoordinatorTerminating(bool terminating) override
    {
        if (!terminating)
            return;
        ProxyLifecycleCoordinator::shared().prepareForTermination();
        // A restart still in flight must not leave a monitor behind after the stop that follows.
        ProxyManager::shared().beginTermination();
    }
    void startStaleBundleDetector() override { StaleBundleDetector::shared().start(); }

    int installLaunchServices(bool force) override { return LaunchServiceInstallCommand().run(force); }
    bool relaunchViaLaunchd() override { return LaunchServiceInstallCommand().relaunchViaLaunchd(); }
};

} // namespace

void installMonitorServices()
{
    static LiveMonitorSeam seam;
    static ProxyMonitorControl control;
    MonitorSeam::install(&seam);
    MonitorControl::install(&control);
}
