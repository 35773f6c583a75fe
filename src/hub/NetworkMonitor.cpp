#include "NetworkMonitor.h"

#include "HubLog.h"
#include "MainThread.h"

NetworkMonitor& NetworkMonitor::shared()
{
    static auto* monitor = new NetworkMonitor(std::make_unique<SystemReachabilitySource>());
    return *monitor;
}

NetworkMonitor::NetworkMonitor(std::unique_ptr<ReachabilitySource> source, QObject* parent)
    : QObject(parent), m_source(std::move(source))
{
}

NetworkMonitor::~NetworkMonitor() = default;

void NetworkMonitor::startMonitoring()
{
    if (m_started)
        return;
    m_started = true;
    connect(m_source.get(), &ReachabilitySource::pathUpdated, this, &NetworkMonitor::handlePathUpdate);
    if (!m_source->start()) {
        HubLog::logWarning(QStringLiteral("No network reachability backend; counting the network as available"));
        handlePathUpdate(true);
    }
}

void NetworkMonitor::stopMonitoring()
{
    if (!m_started)
        return;
    m_started = false;
    disconnect(m_source.get(), &ReachabilitySource::pathUpdated, this, &NetworkMonitor::handlePathUpdate);
    m_source->stop();
    m_isConnected = false;
}

void NetworkMonitor::handlePathUpdate(bool satisfied)
{
    const bool wasConnected = m_isConnected;
    m_isConnected = satisfied;
    if (!satisfied || wasConnected)
        return;
    // Queued, as the platform's monitor hands its transitions to the main queue.
    MainThread::post(this, [this] {
        HubLog::logInfo(QStringLiteral("Network became available"));
        if (onNetworkAvailable)
            onNetworkAvailable();
    });
}
