#pragma once

#include "Reachability.h"

#include <QObject>

#include <functional>
#include <memory>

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
