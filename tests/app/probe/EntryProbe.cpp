// The real entry with recording commands, for the run-mode tests. Each command writes one
// line to standard error ("<command> force=<0|1> app=<application class>") and returns the
// status in SL_PROBE_STATUS (0 when unset); standard output carries only what the entry
// itself writes. With SL_PROBE_ROLE set it is instead a helper instance for the instance stop:
// "linger" quits 0.3 s after SIGTERM, "stubborn" ignores SIGTERM; both print "ready".

#include "AppPaths.h"
#include "Entry.h"
#include "InstanceStop.h"

#include <QCoreApplication>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_terminated = 0;

int status() { return qEnvironmentVariableIntValue("SL_PROBE_STATUS"); }

int record(const char* command, bool force = false)
{
    const char* app = QCoreApplication::instance() ? QCoreApplication::instance()->metaObject()->className() : "none";
    std::fprintf(stderr, "%s force=%d app=%s\n", command, force ? 1 : 0, app);
    std::fflush(stderr);
    return status();
}

QCoro::Task<int> recordAsync(const char* command, bool force = false) { co_return record(command, force); }

int runHelper(const QByteArray& role)
{
    if (role == "linger") {
        std::signal(SIGTERM, [](int) { g_terminated = 1; });
    } else {
        std::signal(SIGTERM, SIG_IGN);
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (;;) {
        if (g_terminated) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            return 0;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

} // namespace

int main(int argc, char** argv)
{
    const QByteArray role = qgetenv("SL_PROBE_ROLE");
    if (!role.isEmpty())
        return runHelper(role);

    RunModeCommands c;
    c.registerCertificate = [](bool force) { return record("registerCertificate", force); };
    c.activateNetworkExtension = [](bool force) { return recordAsync("activateNetworkExtension", force); };
    c.installLaunchServices = [](bool force) { return record("installLaunchServices", force); };
    c.reconcile = [] { return recordAsync("reconcile"); };
    c.uninstallUserPhase = [] { return recordAsync("uninstallUserPhase"); };
    c.runUninstallStep = [](UninstallStep step) -> QCoro::Task<StepStatus> {
        record(QByteArray("runUninstallStep " + QByteArray::number(int(step))).constData());
        const QString outcome = qEnvironmentVariable("SL_PROBE_STEP_OUTCOME", QStringLiteral("success"));
        if (outcome.startsWith(QLatin1String("failed:")))
            co_return StepStatus::failed(outcome.mid(7));
        if (outcome.startsWith(QLatin1String("skipped:")))
            co_return StepStatus::skipped(outcome.mid(8));
        co_return StepStatus::success();
    };
    c.stopOtherInstances = [] {
        record("stopOtherInstances");
        InstanceStopTiming timing;
        if (qEnvironmentVariableIsSet("SL_PROBE_STOP_DEADLINE_MS"))
            timing.deadline = std::chrono::milliseconds(qEnvironmentVariableIntValue("SL_PROBE_STOP_DEADLINE_MS"));
        stopOtherInstances(AppPaths::executablePath(), timing);
    };
    c.silentUninstall = [](bool force) { return recordAsync("silentUninstall", force); };
    c.uninstallApp = [](int&, char**) { return record("uninstallApp"); };
    // SL_PROBE_INSTANCE: "shown" or "silent" for another instance running, else none.
    c.checkInstance = [] {
        record("checkInstance");
        const QString found = qEnvironmentVariable("SL_PROBE_INSTANCE");
        if (found == QLatin1String("shown"))
            return InstanceCheck::shownRunning;
        if (found == QLatin1String("silent"))
            return InstanceCheck::runningButNotAnswering;
        return InstanceCheck::start;
    };
    c.relaunchViaLaunchd = [] {
        record("relaunchViaLaunchd");
        return qEnvironmentVariable("SL_PROBE_RELAUNCH") == QLatin1String("1");
    };
    c.runApplication = [](int&, char**) { return record("runApplication"); };

    EntryEnvironment env;
    env.installedExecutable = qEnvironmentVariable("SL_PROBE_INSTALLED");
    env.agentUnitFile = qEnvironmentVariable("SL_PROBE_AGENT_UNIT");
    if (qEnvironmentVariableIsSet("XPC_SERVICE_NAME"))
        env.xpcServiceName = qEnvironmentVariable("XPC_SERVICE_NAME");
    return runEntry(argc, argv, env, c);
}
