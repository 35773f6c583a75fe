#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <optional>

// What the application shell asks of the monitor's owner (the monitor process, its lifecycle
// log, the start-up board and its supervisors). The composition root makes the live one.

// The start-up board's steps and states, in the board's order.
enum class InfraStep { envCleanup, venv, certGenerate, certInstall, certTrust, certBundle, database, proxy, shipper, networkExtension, aiInterception };
enum class InfraState { pending, inProgress, ok, failed, skipped };

QString displayName(InfraStep step); // "Env Cleanup", "Proxy Runtime", …
QString displayName(InfraState state); // "Pending", "In Progress", "OK", "Failed", "Skipped"

class MonitorSeam
{
public:
    virtual ~MonitorSeam() = default;

    // The monitor lifecycle log: one event line; never fails; any thread.
    virtual void recordLifecycle(const QString& event, const std::optional<QString>& reason, std::optional<std::int32_t> pid,
                                 std::optional<std::int32_t> exitStatus) = 0;

    // The start-up board. update() from any thread (applied on the main thread in call order).
    virtual void updateBoard(InfraStep step, InfraState state, const QString& detail) = 0;
    virtual void logBoardSummary() = 0;
    virtual void setProxyStartupFailed(bool failed) = 0; // main thread

    // The monitor process. start() throws an exception whose what() the board shows.
    virtual void setProxyEnvironment() = 0;
    virtual void killOrphanedMonitor() = 0;
    virtual void startMonitor() = 0;
    virtual bool waitForPort(double seconds) = 0; // blocks the caller
    virtual int proxyPort() = 0;
    // Every listener on the port is that process's (the monitor subsystem's ownership rule).
    virtual bool portHeldBy(std::uint16_t port, std::int64_t pid) = 0;
    // The process identifier of the monitor this application started, while it runs.
    virtual std::optional<std::int64_t> runningMonitorPID() = 0;
    virtual void stopMonitor() = 0; // synchronous

    // The lifecycle coordinator and the stale-bundle detector; main thread.
    virtual void startLifecycleCoordinator() = 0;
    virtual void setCoordinatorTerminating(bool terminating) = 0;
    virtual void startStaleBundleDetector() = 0;
};
