#pragma once

#include <QDateTime>
#include <QList>
#include <QObject>

#include <functional>

class Clock;
class HealthMonitoring;
class NetworkExtensionToggling;
class PreferenceStore;
class ProxyManaging;

// Turns the watchdog's verdict into actions: restarts a monitor whose process has gone (at
// most 3 starts in any 300 s), backs off 0, 30, 60, 120, then 300 s by cycle when the limit is
// reached, and, when the monitor is still unhealthy after a backoff, ends the application
// with status 1 so its service manager starts a fresh one. It also keeps the transparent
// proxy enabled exactly while the monitor is healthy and capture is not paused. A monitor
// that runs but does not answer is left alone: traffic fails open meanwhile.
// Main thread only; only the body of a restart runs in the background.
class ProxyLifecycleCoordinator final : public QObject
{
    Q_OBJECT
public:
    static constexpr int backoffSchedule[] = {0, 30, 60, 120, 300};

    using Cancel = std::function<void()>;

    struct Options {
        HealthMonitoring* healthMonitor = nullptr;   // default MonitorWatchdog::shared()
        ProxyManaging* proxyManager = nullptr;       // default ProxyManager::shared()
        NetworkExtensionToggling* neToggle = nullptr; // none: the extension is never touched
        const Clock* timeSource = nullptr;           // the restart window's clock
        std::function<void()> appTerminator;         // default: _exit(1), no shutdown sequence
        PreferenceStore* sharedDefaults = nullptr;   // keeps "watchdogBackoffCycle"
        int maxRestartsPerWindow = 3;
        double windowDuration = 300.0;
        std::function<void(const QString&)> logger;  // default: the monitor log
        std::function<void()> onHealthyStartup;      // default: clears the board's startup failure
        // Runs fn on the main thread after `seconds`; returns what cancels it.
        std::function<Cancel(double seconds, std::function<void()> fn)> schedule;
        // Runs a restart's body off the main thread (default: the global pool).
        std::function<void(std::function<void()>)> runInBackground;
    };

    static ProxyLifecycleCoordinator& shared();
    // Where shared() takes its extension control from, asked when it is first made; without
    // one the shared coordinator never touches the extension. Set it before the first use.
    static void setSharedExtensionToggle(std::function<NetworkExtensionToggling*()> provider);
    explicit ProxyLifecycleCoordinator(Options options, QObject* parent = nullptr);
    ~ProxyLifecycleCoordinator() override;

    void start();
    void prepareForTermination() { m_isTerminating = true; }

    bool isActive() const { return m_isActive; }
    int restartCount() const { return m_restartCount; }
    bool isRateLimited() const { return m_isRateLimited; }
    bool isTerminating() const { return m_isTerminating; }
    int backoffCycleCounter() const { return m_backoffCycleCounter; }

Q_SIGNALS:
    void isActiveChanged(bool active);
    void restartCountChanged(int count);
    void isRateLimitedChanged(bool limited);

private:
    void handleHealthChange(bool healthy);
    void handleFailTick();
    void evaluateNEState();
    void attemptRestart();
    void pruneOldTimestamps();
    void handleBackoffExpiry();
    void setRateLimited(bool limited);
    void cancelBackoff();
    void log(const QString& line) const;

    Options m_options;
    bool m_isActive = false;
    int m_restartCount = 0;
    bool m_isRateLimited = false;
    QList<QDateTime> m_restartTimestamps;
    bool m_isTerminating = false;
    bool m_isRestarting = false;
    bool m_isBypassed = false;
    Cancel m_backoffTimer;
    int m_backoffCycleCounter = 0;
};
