#pragma once

#include "InfrastructureStatus.h"

#include <QString>

#include <cstdint>
#include <optional>

// What the application shell asks of the monitor's owner (the monitor process, its lifecycle
// log, the start-up board and its supervisors). The composition root makes the live one.

class MonitorSeam
{
public:
    virtual ~MonitorSeam() = default;

    // The monitor lifecycle log: one event line; never fails; any thread.
    virtual void recordLifecycle(const QString& event, const std::optional<QString>& reason, std::optional<std::int32_t> pid,
                                 std::optional<std::int32_t> exitStatus) = 0;

    // The start-up board. update() from any thread (applied on the main thread in call order).
    virtual void updateBoard(InfrastructureStatus::Step step, InfrastructureStatus::State state, const QString& detail) = 0;
    virtual void logBoardSummary() = 0;
    virtual void setProxyStartupFailed(bool failed) = 0; // main thread

    // The monitor process. start() throws an exception whose what() the board shows.
    virtual void setProxyEnvironment() = 0;
    virtual void killOrphanedMonitor() = 0;
    virtual void startMonitor() = 0;
    virtual bool waitForPort(double seconds) = 0; // blocks the caller
    virtual int proxyPort() = 0;
    // The monitor this application started runs and owns the proxy port (every listener on it
    // is that process's).
    virtual bool ownsProxyPort() = 0;
    virtual void stopMonitor() = 0; // synchronous

    // The lifecycle coordinator and the stale-bundle detector; main thread.
    virtual void startLifecycleCoordinator() = 0;
    virtual void setCoordinatorTerminating(bool terminating) = 0;
    virtual void startStaleBundleDetector() = 0;
};
