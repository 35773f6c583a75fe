#pragma once

#include <QObject>

#include <functional>
#include <memory>

// Where path updates come from. A source delivers every update on the main thread, the state
// at start included.
class ReachabilitySource : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Starts delivering pathUpdated, beginning with the current state. False when the source
    // has nothing to watch with; it then delivers nothing.
    virtual bool start() = 0;
    // Stops reporting until the next start().
    virtual void stop() {}

Q_SIGNALS:
    // satisfied: a usable path beyond the local link exists.
    void pathUpdated(bool satisfied);
};

// The system's reachability through QNetworkInformation: NetworkManager's backend first, any
// other that reports reachability second.
class SystemReachabilitySource final : public ReachabilitySource
{
    Q_OBJECT
public:
    using ReachabilitySource::ReachabilitySource;
    bool start() override;
    void stop() override;
};

// Tells the hub once each time the network comes back. One per process; the hub sets the
// callback and starts it at menu-bar setup; monitoring lasts as long as the process.
class NetworkMonitor final : public QObject
{
    Q_OBJECT
public:
    static NetworkMonitor& shared();
    explicit NetworkMonitor(std::unique_ptr<ReachabilitySource> source, QObject* parent = nullptr);
    ~NetworkMonitor() override;

    // Held strongly; the hub's function holds the hub weakly.
    std::function<void()> onNetworkAvailable;

    // Where the source has no backend the network counts as available once, with a log line
    // that says so.
    void startMonitoring();
    // Cancels the monitoring; the next start counts its first satisfied path again.
    void stopMonitoring();

    bool isConnected() const { return m_isConnected; }

private:
    void handlePathUpdate(bool satisfied);

    std::unique_ptr<ReachabilitySource> m_source;
    bool m_isConnected = false;
    bool m_started = false;
};
