#include "MonitorSeam.h"

#include "AppGroupStore.h"
#include "AppLog.h"
#include "InstalledService.h"

#include <QCoreApplication>

#include <stdexcept>

namespace {

class MonitorStandIn final : public MonitorSeam
{
public:
    void recordLifecycle(const QString&, const std::optional<QString>&, std::optional<std::int32_t>, std::optional<std::int32_t>) override {}

    void updateBoard(InfraStep step, InfraState state, const QString& detail) override
    {
        AppLog::log(QStringLiteral("Init [%1] %2: %3").arg(logMarker(state), displayName(step), detail));
    }
    void logBoardSummary() override {}
    void setProxyStartupFailed(bool) override {}

    void setProxyEnvironment() override {}
    void killOrphanedMonitor() override {}
    void startMonitor() override { throw std::runtime_error("The monitor is not part of this build"); }
    bool waitForPort(double) override { return false; }
    int proxyPort() override
    {
        auto* group = AppGroupStore::shared();
        if (group && group->contains(QStringLiteral("monitorPort")))
            return int(group->integer(QStringLiteral("monitorPort")));
        return 9090;
    }
    bool portHeldBy(std::uint16_t, std::int64_t) override { return false; }
    std::optional<std::int64_t> runningMonitorPID() override { return std::nullopt; }
    void stopMonitor() override {}

    void startLifecycleCoordinator() override {}
    void setCoordinatorTerminating(bool) override {}
    void startStaleBundleDetector() override {}
};

} // namespace

QString displayName(InfraStep step)
{
    switch (step) {
    case InfraStep::envCleanup: return QStringLiteral("Env Cleanup");
    case InfraStep::venv: return QStringLiteral("Proxy Runtime");
    case InfraStep::certGenerate: return QStringLiteral("Cert Generate");
    case InfraStep::certInstall: return QStringLiteral("Cert Install");
    case InfraStep::certTrust: return QStringLiteral("Cert Trust");
    case InfraStep::certBundle: return QStringLiteral("CA Bundle");
    case InfraStep::database: return QStringLiteral("Database");
    case InfraStep::proxy: return QStringLiteral("Proxy");
    case InfraStep::shipper: return QStringLiteral("Shipper");
    case InfraStep::networkExtension: return QStringLiteral("Network Extension");
    case InfraStep::aiInterception: return QStringLiteral("AI Interception");
    }
    return {};
}

QString displayName(InfraState state)
{
    switch (state) {
    case InfraState::pending: return QStringLiteral("Pending");
    case InfraState::inProgress: return QStringLiteral("In Progress");
    case InfraState::ok: return QStringLiteral("OK");
    case InfraState::failed: return QStringLiteral("Failed");
    case InfraState::skipped: return QStringLiteral("Skipped");
    }
    return {};
}

QString logMarker(InfraState state)
{
    switch (state) {
    case InfraState::pending: return QStringLiteral("PEND");
    case InfraState::inProgress: return QStringLiteral("...");
    case InfraState::ok: return QStringLiteral("OK");
    case InfraState::failed: return QStringLiteral("FAIL");
    case InfraState::skipped: return QStringLiteral("SKIP");
    }
    return {};
}

int MonitorSeam::installLaunchServices(bool)
{
    AppLog::log(QStringLiteral("LaunchServiceInstall: the launch agent is not part of this build"));
    return 1;
}

bool MonitorSeam::relaunchViaLaunchd()
{
    AppLog::log(QStringLiteral("LaunchServiceInstall: relaunch handoff not available in this build; running unsupervised"));
    return false;
}

MonitorSeam& MonitorSeam::shared() { return installedServiceOrStandIn<MonitorSeam, MonitorStandIn>(); }

void MonitorSeam::install(MonitorSeam* seam) { installedService<MonitorSeam>().store(seam); }
