#include "CertHealthMonitor.h"

#include "CertificateService.h"
#include "ForeignProxyDetector.h"
#include "MainThread.h"
#include "NetworkExtensionManager.h"
#include "ProxyLifecycleCoordinator.h"
#include "ProxyManager.h"
#include "SessionEventMonitor.h"
#include "TrustLog.h"

#include <QtConcurrent/QtConcurrentRun>
#include <QCoroFuture>

#include <mutex>

namespace {

std::mutex& sinkLock()
{
    static std::mutex m;
    return m;
}

std::function<void(CertHealthNotification)>& sink()
{
    static std::function<void(CertHealthNotification)> s;
    return s;
}

} // namespace

CertHealthMonitor& CertHealthMonitor::shared()
{
    static auto* monitor = MainThread::adopt(new CertHealthMonitor());
    return *monitor;
}

CertHealthMonitor::CertHealthMonitor(Probe probe, CertRecoveryActions actions, KeyStatus keyStatus, BootCaptureServices boot, Notify notify,
                                     QObject* parent)
    : QObject(parent)
    , m_probe(std::move(probe))
    , m_actions(std::move(actions))
    , m_keyStatus(std::move(keyStatus))
    , m_boot(std::move(boot))
    , m_notify(std::move(notify))
{
    if (!m_keyStatus)
        m_keyStatus = [] { return CertificateService::shared().privateKeyStatus(); };
    m_clearTimer.setSingleShot(true);
    connect(&m_clearTimer, &QTimer::timeout, this, [this] {
        if (m_lastOutcome && m_lastOutcome->kind == CertRecoveryOutcome::Kind::recovered)
            clearOutcome();
    });
    connect(&m_refreshTimer, &QTimer::timeout, this, [this] { refresh(); });
}

void CertHealthMonitor::setLastOutcome(const std::optional<CertRecoveryOutcome>& outcome)
{
    m_lastOutcome = outcome;
    Q_EMIT lastOutcomeChanged();
    publishBadge();
}

MenuBarBadgeState CertHealthMonitor::badgeState() const
{
    if (CertHealthRules::needsAttention(m_health))
        return MenuBarBadgeState::attention;
    if (m_lastOutcome && m_lastOutcome->kind == CertRecoveryOutcome::Kind::recovered)
        return MenuBarBadgeState::resolved;
    return MenuBarBadgeState::none;
}

void CertHealthMonitor::publishBadge()
{
    const MenuBarBadgeState badge = badgeState();
    if (badge == m_badge)
        return;
    m_badge = badge;
    Q_EMIT badgeStateChanged(badge);
}

void CertHealthMonitor::setHealth(CertHealth health)
{
    m_health = health;
    Q_EMIT healthChanged(health);
    publishBadge();
}

void CertHealthMonitor::setRecovering(bool recovering)
{
    m_isRecovering = recovering;
    Q_EMIT isRecoveringChanged(recovering);
}

void CertHealthMonitor::start(SessionEventMonitor* events)
{
    refresh();
    m_refreshTimer.start(refreshInterval);
    // Every call adds its own subscription, as every start observes again.
    connect(events ? events : &SessionEventMonitor::shared(), &SessionEventMonitor::sessionResumed, this,
            [this] { QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection); });
}

void CertHealthMonitor::refresh()
{
    const CertHealth next = m_probe();
    if (next == m_health)
        return;
    const CertHealth previous = m_health;
    setHealth(next);
    setLastOutcome(std::nullopt);
    QString line = QStringLiteral("CertHealthMonitor: health is now ") + toString(next);
    if (next == CertHealth::keyUnreadable)
        line += QStringLiteral(" — CA key lookup returned ") + CertificateService::describe(m_keyStatus());
    TrustLog::log(line);
    if (previous == CertHealth::healthy)
        m_notify(CertHealthNotification::attention);
}

QCoro::Task<CertRecoveryOutcome> CertHealthMonitor::recover()
{
    if (m_health == CertHealth::healthy || m_isRecovering) {
        const auto outcome = CertRecoveryOutcome::of(CertRecoveryOutcome::Kind::notNeeded);
        setLastOutcome(outcome);
        co_return outcome;
    }
    const CertHealth state = m_health;
    const CertRecoveryPlan plan = CertHealthRules::recoveryPlan(state);
    setRecovering(true);
    TrustLog::log(QStringLiteral("CertHealthMonitor: recovery requested (") + toString(state) + QStringLiteral(" → ") + toString(plan)
                  + QLatin1Char(')'));

    QPointer<CertHealthMonitor> self(this);
    const CertRecoveryActions actions = m_actions;
    const CertRecoveryRunner::Result result = co_await QtConcurrent::run([plan, actions] { return CertRecoveryRunner::run(plan, actions); });
    if (!self)
        co_return CertRecoveryOutcome::of(CertRecoveryOutcome::Kind::notNeeded);

    refresh();
    CertRecoveryOutcome outcome;
    switch (result.kind) {
    case CertRecoveryRunner::Result::Kind::completed:
        if (m_health == CertHealth::healthy) {
            const BootCaptureServices boot = m_boot;
            const bool started = co_await QtConcurrent::run([boot] { return boot(); });
            if (!self)
                co_return CertRecoveryOutcome::of(CertRecoveryOutcome::Kind::notNeeded);
            outcome = started ? CertRecoveryOutcome::of(CertRecoveryOutcome::Kind::recovered)
                              : CertRecoveryOutcome::failed(//% "Capture didn't start after setup. Restart Spendlark from the menu."
                                                            qtTrId("cert_health.outcome.capture_not_started"));
        } else {
            outcome = CertRecoveryOutcome::stillUnhealthy(m_health);
        }
        break;
    case CertRecoveryRunner::Result::Kind::deferred: outcome = CertRecoveryOutcome::of(CertRecoveryOutcome::Kind::deferred); break;
    case CertRecoveryRunner::Result::Kind::declined: outcome = CertRecoveryOutcome::of(CertRecoveryOutcome::Kind::declined); break;
    case CertRecoveryRunner::Result::Kind::failed: outcome = CertRecoveryOutcome::failed(result.message); break;
    }
    setRecovering(false);
    setLastOutcome(outcome);
    TrustLog::log(QStringLiteral("CertHealthMonitor: recovery outcome ") + toString(outcome));
    if (outcome.kind == CertRecoveryOutcome::Kind::recovered) {
        m_outcomeSeen = false;
        m_notify(CertHealthNotification::recovered);
    }
    co_return outcome;
}

void CertHealthMonitor::markOutcomeSeen()
{
    if (!m_lastOutcome || m_lastOutcome->kind != CertRecoveryOutcome::Kind::recovered || m_outcomeSeen)
        return;
    m_outcomeSeen = true;
    m_clearTimer.start(outcomeClearDelay);
}

void CertHealthMonitor::clearOutcome()
{
    m_outcomeSeen = false;
    setLastOutcome(std::nullopt);
}

CertHealth CertHealthMonitor::liveProbe()
{
    CertificateService& service = CertificateService::shared();
    const bool certPresent = service.hasCertificate();
    const std::int32_t keyStatus = service.privateKeyStatus();
    const bool trusted = service.isCertificateTrusted();
    const bool locked = CertificateService::loginKeychainIsLocked();
    return CertHealthRules::evaluate(certPresent, keyStatus, trusted, locked);
}

bool CertHealthMonitor::liveBootCaptureServices()
{
    ProxyManager& proxy = ProxyManager::shared();
    if (!proxy.isRunning()) {
        try {
            proxy.start();
        } catch (const std::exception& e) {
            TrustLog::logError(QStringLiteral("CertHealthMonitor: proxy start failed after recovery"), e);
            return false;
        }
    }
    if (proxy.waitForPort(5.0) && proxy.isRunning() && proxy.verifyOwnership()) {
        MainThread::post([] {
            ProxyLifecycleCoordinator::shared().start();
            ForeignProxyDetector::shared().start();
            NetworkExtensionManager::shared().startTunnelIfProxyReady(true);
        });
        return true;
    }
    TrustLog::log(QStringLiteral("CertHealthMonitor: proxy port did not come up or is owned by another process after recovery"));
    return false;
}

void CertHealthMonitor::setNotificationSink(std::function<void(CertHealthNotification)> s)
{
    std::lock_guard lock(sinkLock());
    sink() = std::move(s);
}

void CertHealthMonitor::liveNotify(CertHealthNotification notification)
{
    std::function<void(CertHealthNotification)> s;
    {
        std::lock_guard lock(sinkLock());
        s = sink();
    }
    if (s)
        s(notification);
    else
        TrustLog::log(notification == CertHealthNotification::attention ? QStringLiteral("CertHealthMonitor: AI telemetry isn't being captured")
                                                                        : QStringLiteral("CertHealthMonitor: AI telemetry is being captured again"));
}
