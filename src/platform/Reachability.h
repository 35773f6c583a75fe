#pragma once

#include <QObject>

#include <memory>
#include <optional>

class QSocketNotifier;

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

// The kernel's routing table: satisfied while a usable default route (IPv4 or IPv6) exists,
// read again after each route, address or link change. Reports changes only.
class DefaultRouteSource final : public ReachabilitySource
{
    Q_OBJECT
public:
    using ReachabilitySource::ReachabilitySource;
    ~DefaultRouteSource() override;
    bool start() override;
    void stop() override;

    // Whether the calling thread's network namespace has a default route that can carry
    // traffic: unicast, on a link that is up. None when the table could not be read.
    static std::optional<bool> hasUsableDefaultRoute();

private:
    void readChanges();

    int m_socket = -1;
    QSocketNotifier* m_notifier = nullptr;
    std::optional<bool> m_reported;
};

// The system's reachability. Where NetworkManager is on the system bus, Qt's NetworkManager
// backend of QNetworkInformation; elsewhere the routing table (DefaultRouteSource), which tells
// the same as Qt's other backend, GLib's network monitor, without loading GIO; failing both,
// any QNetworkInformation backend that reports reachability.
class SystemReachabilitySource final : public ReachabilitySource
{
    Q_OBJECT
public:
    using ReachabilitySource::ReachabilitySource;
    ~SystemReachabilitySource() override;
    bool start() override;
    void stop() override;

private:
    bool startQNetworkInformation();

    std::unique_ptr<DefaultRouteSource> m_routes;
};
