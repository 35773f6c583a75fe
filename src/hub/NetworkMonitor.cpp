#include "NetworkMonitor.h"

#include "HubLog.h"
#include "MainThread.h"

#include <QNetworkInformation>

namespace {

bool isSatisfied(QNetworkInformation::Reachability reachability)
{
    // Site covers networks whose route out the connectivity check could not prove (captive
    // portals, intranets behind a proxy): a path exists, as the platform's monitor counts it.
    return reachability == QNetworkInformation::Reachability::Online
        || reachability == QNetworkInformation::Reachability::Site;
}

} // namespace

bool SystemReachabilitySource::start()
{
    // The process has one QNetworkInformation; a second source reuses whatever is loaded.
    if (!QNetworkInformation::instance()
        && !QNetworkInformation::loadBackendByName(QStringLiteral("networkmanager"))
        && !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability))
        return false;
    auto* info = QNetworkInformation::instance();
    if (!info || !info->supports(QNetworkInformation::Feature::Reachability))
        return false;
    connect(info, &QNetworkInformation::reachabilityChanged, this,
            [this](QNetworkInformation::Reachability r) { Q_EMIT pathUpdated(isSatisfied(r)); });
    Q_EMIT pathUpdated(isSatisfied(info->reachability()));
    return true;
}

void SystemReachabilitySource::stop()
{
    if (auto* info = QNetworkInformation::instance())
        disconnect(info, nullptr, this, nullptr);
}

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
