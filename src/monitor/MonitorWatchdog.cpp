#include "MonitorWatchdog.h"

#include "AppGroupStore.h"
#include "Clock.h"
#include "MainThread.h"
#include "MonitorLog.h"
#include "MonitorSettingsBridge.h"
#include "PortListeners.h"
#include "PreferenceStore.h"
#include "ProxyLifecycleLog.h"
#include "ProxyManager.h"

#include "extension/SharedStoreKeys.h"

#include <QPointer>
#include <QThreadPool>

namespace StoreKeys = slne::SharedStoreKeys;

MonitorWatchdog& MonitorWatchdog::shared()
{
    static MonitorWatchdog* watchdog = [] {
        Options o;
        o.appGroup = [] { return AppGroupStore::shared(); };
        return MainThread::adopt(new MonitorWatchdog(std::move(o))); // probes may finish after exit begins
    }();
    return *watchdog;
}

MonitorWatchdog::MonitorWatchdog(Options options, QObject* parent)
    : HealthMonitoring(parent)
    , m_options(std::move(options))
    , m_timer(this)
{
    if (!m_options.lifecycle)
        m_options.lifecycle = &ProxyLifecycleLog::shared();
    if (!m_options.clock)
        m_options.clock = &Clock::system();
    if (!m_options.supervisedPid)
        m_options.supervisedPid = [] { return ProxyManager::shared().processIdentifier(); };
    if (!m_options.probe) {
        m_options.probe = [this](std::function<void(bool)> done) {
            const quint16 port = monitorPort();
            const std::optional<qint32> pid = m_options.supervisedPid();
            QThreadPool::globalInstance()->start([port, pid, done = std::move(done)] { done(tcpProbe(port, pid)); });
        };
    }
    m_timer.setInterval(int(m_options.checkInterval.count()));
    connect(&m_timer, &QTimer::timeout, this, &MonitorWatchdog::checkHealth);
}

bool MonitorWatchdog::tcpProbe(quint16 port, std::optional<qint32> supervisedPid, std::chrono::milliseconds timeout)
{
    // Whatever answers must be the monitor we launched: a listener left by another process
    // (or handed on to one) would take the extension's traffic without being supervised.
    return PortListeners::canConnect(port, timeout) && supervisedPid && ProxyManager::portHeldBy(port, *supervisedPid);
}

quint16 MonitorWatchdog::monitorPort() const
{
    return MonitorSettingsBridge::proxyPort(m_options.appGroup ? m_options.appGroup() : nullptr);
}

void MonitorWatchdog::setHealthy(bool healthy)
{
    m_isHealthy = healthy;
    Q_EMIT healthAssigned(healthy);
}

void MonitorWatchdog::setFailCount(qint64 count)
{
    m_failCount = count;
    Q_EMIT failCountAssigned(count);
}

void MonitorWatchdog::setResolved(bool resolved)
{
    m_hasResolvedHealth = resolved;
    Q_EMIT hasResolvedHealthChanged(resolved);
}

void MonitorWatchdog::start()
{
    if (m_isWatching)
        return;
    m_isWatching = true;
    Q_EMIT isWatchingChanged(true);
    setHealthy(false);
    setResolved(false);
    m_consecutiveSuccesses = 0;
    setFailCount(0);
    MonitorLog::log(QStringLiteral("MonitorWatchdog: Starting health checks (every %1s)")
                        .arg(QString::number(checkInterval(), 'f', 1)));
    writeHealthState(false);
    MainThread::post(this, [this] { checkHealth(); });
    m_timer.start();
}

void MonitorWatchdog::checkHealth()
{
    QPointer<MonitorWatchdog> self(this);
    m_options.probe([self](bool result) {
        MainThread::post(self, [self, result] { self->applyProbeResult(result); });
    });
}

void MonitorWatchdog::applyProbeResult(bool success)
{
    if (success) {
        ++m_consecutiveSuccesses;
        if (m_failCount != 0)
            setFailCount(0);
        m_lastSeen = m_options.clock->now();
        Q_EMIT lastSeenChanged();
        const qint64 needed = m_hasResolvedHealth ? recoveryThreshold : 1;
        if (!m_isHealthy && m_consecutiveSuccesses >= needed) {
            MonitorLog::log(QStringLiteral("MonitorWatchdog: Monitor healthy"));
            m_options.lifecycle->record(QStringLiteral("monitor-recovered"));
            setHealthy(true);
            setResolved(true);
            writeHealthState(true);
        } else if (m_isHealthy) {
            writeHealthState(true);
        }
        return;
    }

    m_consecutiveSuccesses = 0;
    setFailCount(m_failCount + 1);
    if (!m_isHealthy && m_hasResolvedHealth)
        return;
    if (m_failCount < failThreshold)
        return;
    const QString n = QString::number(m_failCount);
    MonitorLog::log(QStringLiteral("MonitorWatchdog: Monitor unhealthy (failed %1 consecutive checks)").arg(n));
    m_options.lifecycle->record(QStringLiteral("monitor-unhealthy"), QStringLiteral("failed %1 consecutive probes").arg(n));
    setHealthy(false);
    setResolved(true);
    writeHealthState(false);
}

void MonitorWatchdog::writeHealthState(bool healthy)
{
    PreferenceStore* store = m_options.appGroup ? m_options.appGroup() : nullptr;
    if (!store)
        return;
    store->set(QLatin1StringView(StoreKeys::monitorHealthy), healthy);
    store->set(QStringLiteral("monitorLastSeen"), double(m_options.clock->now().toMSecsSinceEpoch()) / 1000.0);
    store->set(QStringLiteral("monitorFailCount"), m_failCount);
}
