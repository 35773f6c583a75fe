#pragma once

#include "HealthMonitoring.h"

#include <QDateTime>
#include <QTimer>

#include <chrono>
#include <functional>
#include <optional>

class Clock;
class PreferenceStore;
class ProxyLifecycleLog;

// Decides whether the monitor is healthy by connecting to its proxy port every 5 s. A probe
// passes only when the port accepts within 2 s and the listener on it is the monitor we
// supervise. The debounced verdict is published for the coordinator and the views and
// mirrored into the App Group store, where the network extension reads "monitorHealthy".
// Main thread only; probes run on the thread pool.
class MonitorWatchdog final : public HealthMonitoring
{
    Q_OBJECT
public:
    static constexpr int failThreshold = 3;
    static constexpr int recoveryThreshold = 2;
    static constexpr std::chrono::milliseconds connectTimeout {2000};

    using Probe = std::function<void(std::function<void(bool)> done)>; // done: any thread, once

    struct Options {
        std::function<PreferenceStore*()> appGroup; // nullptr: the store cannot be opened
        ProxyLifecycleLog* lifecycle = nullptr;
        const Clock* clock = nullptr;
        std::chrono::milliseconds checkInterval {5000};
        // One probe; by default tcpProbe on the pool against the supervised monitor.
        Probe probe;
        std::function<std::optional<qint32>()> supervisedPid; // default: ProxyManager::shared()
    };

    static MonitorWatchdog& shared();
    explicit MonitorWatchdog(Options options, QObject* parent = nullptr);

    bool isHealthy() const override { return m_isHealthy; }
    bool isWatching() const override { return m_isWatching; }
    qint64 failCount() const override { return m_failCount; }
    bool hasResolvedHealth() const { return m_hasResolvedHealth; }
    std::optional<QDateTime> lastSeen() const { return m_lastSeen; }
    double checkInterval() const { return m_options.checkInterval.count() / 1000.0; }

    void start() override;
    void applyProbeResult(bool success) override;

    // One blocking probe: a connect to 127.0.0.1:port within timeout, and the port's listener
    // is the supervised process (false without one).
    static bool tcpProbe(quint16 port, std::optional<qint32> supervisedPid, std::chrono::milliseconds timeout = connectTimeout);

Q_SIGNALS:
    void isWatchingChanged(bool watching);
    void hasResolvedHealthChanged(bool resolved);
    void lastSeenChanged();

private:
    void setHealthy(bool healthy);
    void setFailCount(qint64 count);
    void setResolved(bool resolved);
    void checkHealth();
    void writeHealthState(bool healthy);
    quint16 monitorPort() const;

    Options m_options;
    bool m_isHealthy = false;
    qint64 m_failCount = 0;
    std::optional<QDateTime> m_lastSeen;
    bool m_isWatching = false;
    bool m_hasResolvedHealth = false;
    qint64 m_consecutiveSuccesses = 0;
    QTimer m_timer;
};
