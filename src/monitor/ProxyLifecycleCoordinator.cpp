#include "ProxyLifecycleCoordinator.h"

#include "AppGroupStore.h"
#include "Clock.h"
#include "HealthMonitoring.h"
#include "InfrastructureStatus.h"
#include "LoggingService.h"
#include "MainThread.h"
#include "MonitorLog.h"
#include "MonitorWatchdog.h"
#include "NetworkExtensionToggling.h"
#include "PreferenceStore.h"
#include "ProxyManager.h"

#include <QPointer>
#include <QThreadPool>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

#include <unistd.h>

namespace {

const QString kBackoffCycleKey = QStringLiteral("watchdogBackoffCycle");

QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

} // namespace

namespace {
std::function<NetworkExtensionToggling*()>& sharedExtensionToggle()
{
    static std::function<NetworkExtensionToggling*()> provider;
    return provider;
}
} // namespace

void ProxyLifecycleCoordinator::setSharedExtensionToggle(std::function<NetworkExtensionToggling*()> provider)
{
    sharedExtensionToggle() = std::move(provider);
}

ProxyLifecycleCoordinator& ProxyLifecycleCoordinator::shared()
{
    static ProxyLifecycleCoordinator* coordinator = [] {
        Options options;
        if (const auto& provider = sharedExtensionToggle())
            options.neToggle = provider();
        return MainThread::adopt(new ProxyLifecycleCoordinator(std::move(options)));
    }();
    return *coordinator;
}

ProxyLifecycleCoordinator::ProxyLifecycleCoordinator(Options options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
{
    if (!m_options.healthMonitor)
        m_options.healthMonitor = &MonitorWatchdog::shared();
    if (!m_options.proxyManager)
        m_options.proxyManager = &ProxyManager::shared();
    if (!m_options.timeSource)
        m_options.timeSource = &Clock::system();
    if (!m_options.appTerminator)
        m_options.appTerminator = [] {
            // _exit skips the exit handlers: the lines just logged must not wait for them.
            LoggingService::shared().flush();
            ::_exit(1);
        };
    if (!m_options.sharedDefaults) {
        PreferenceStore* group = AppGroupStore::shared();
        m_options.sharedDefaults = group ? group : &PreferenceStore::shared();
    }
    if (!m_options.logger)
        m_options.logger = [](const QString& line) { MonitorLog::log(line); };
    if (!m_options.onHealthyStartup)
        m_options.onHealthyStartup = [] { MainThread::post([] { InfrastructureStatus::shared().setProxyStartupFailed(false); }); };
    if (!m_options.schedule) {
        m_options.schedule = [this](double seconds, std::function<void()> fn) -> Cancel {
            auto* timer = new QTimer(this);
            timer->setSingleShot(true);
            connect(timer, &QTimer::timeout, this, [timer, fn = std::move(fn)] {
                timer->deleteLater();
                fn();
            });
            timer->start(int(std::max(seconds, 0.0) * 1000.0));
            return [guard = QPointer<QTimer>(timer)] {
                if (guard) {
                    guard->stop();
                    guard->deleteLater();
                }
            };
        };
    }
    if (!m_options.runInBackground)
        m_options.runInBackground = [](std::function<void()> fn) { QThreadPool::globalInstance()->start(std::move(fn)); };
    m_backoffCycleCounter = int(std::clamp<qint64>(m_options.sharedDefaults->integer(kBackoffCycleKey), INT_MIN, INT_MAX));
}

ProxyLifecycleCoordinator::~ProxyLifecycleCoordinator() { cancelBackoff(); }

void ProxyLifecycleCoordinator::log(const QString& line) const { m_options.logger(line); }

void ProxyLifecycleCoordinator::setRateLimited(bool limited)
{
    m_isRateLimited = limited;
    Q_EMIT isRateLimitedChanged(limited);
}

void ProxyLifecycleCoordinator::cancelBackoff()
{
    if (m_backoffTimer) {
        m_backoffTimer();
        m_backoffTimer = nullptr;
    }
}

void ProxyLifecycleCoordinator::start()
{
    if (m_isActive)
        return;
    HealthMonitoring* health = m_options.healthMonitor;
    health->start();

    auto lastHealth = std::make_shared<std::optional<bool>>();
    health->subscribeHealth(this, [this, lastHealth](bool healthy) {
        if (*lastHealth == healthy)
            return;
        *lastHealth = healthy;
        MainThread::post(this, [this, healthy] { handleHealthChange(healthy); });
    });
    auto current = std::make_shared<bool>(true);
    health->subscribeFailCount(this, [this, current](qint64) {
        if (*current) { // the value at subscription is not a tick
            *current = false;
            return;
        }
        MainThread::post(this, [this] { handleFailTick(); });
    });
    if (NetworkExtensionToggling* ne = m_options.neToggle) {
        auto lastBypass = std::make_shared<std::optional<bool>>();
        ne->subscribeBypass(this, [this, lastBypass](bool bypassed) {
            if (*lastBypass == bypassed)
                return;
            *lastBypass = bypassed;
            MainThread::post(this, [this, bypassed] {
                m_isBypassed = bypassed;
                evaluateNEState();
            });
        });
    }
    m_isActive = true;
    Q_EMIT isActiveChanged(true);
}

void ProxyLifecycleCoordinator::handleHealthChange(bool healthy)
{
    if (healthy) {
        cancelBackoff();
        m_backoffCycleCounter = 0;
        m_options.sharedDefaults->set(kBackoffCycleKey, 0);
        setRateLimited(false);
        m_options.onHealthyStartup();
        evaluateNEState();
        return;
    }
    evaluateNEState();
    attemptRestart();
}

void ProxyLifecycleCoordinator::handleFailTick()
{
    if (m_isTerminating || m_isRestarting || !m_options.healthMonitor->isWatching() || m_options.proxyManager->isRunning())
        return;
    attemptRestart();
}

void ProxyLifecycleCoordinator::evaluateNEState()
{
    NetworkExtensionToggling* ne = m_options.neToggle;
    if (m_isTerminating || !ne)
        return;
    const bool healthy = m_options.healthMonitor->isHealthy();
    const bool shouldEnable = healthy && !m_isBypassed;
    const bool enabled = ne->isEnabled();
    log(QStringLiteral("ProxyLifecycleCoordinator: evaluateNEState — healthy=%1 bypass=%2 neEnabled=%3 → shouldEnable=%4")
            .arg(boolText(healthy), boolText(m_isBypassed), boolText(enabled), boolText(shouldEnable)));
    QPointer<ProxyLifecycleCoordinator> self(this);
    if (shouldEnable && !enabled) {
        log(QStringLiteral("ProxyLifecycleCoordinator: Enabling NE (healthy + no bypass)"));
        QCoro::connect([](NetworkExtensionToggling* ne, QPointer<ProxyLifecycleCoordinator> self) -> QCoro::Task<void> {
            try {
                co_await ne->enableProxy();
            } catch (const std::exception& e) {
                if (self)
                    self->log(QStringLiteral("ProxyLifecycleCoordinator: Failed to enable NE — ") + QString::fromUtf8(e.what()));
                co_return;
            }
            ne->startTunnelIfProxyReady(false);
        }(ne, self), this, [] {});
    } else if (!shouldEnable && enabled) {
        log(QStringLiteral("ProxyLifecycleCoordinator: Disabling NE (unhealthy or bypass active)"));
        QCoro::connect([](NetworkExtensionToggling* ne, QPointer<ProxyLifecycleCoordinator> self) -> QCoro::Task<void> {
            try {
                co_await ne->disableProxy();
            } catch (const std::exception& e) {
                if (self)
                    self->log(QStringLiteral("ProxyLifecycleCoordinator: Failed to disable NE — ") + QString::fromUtf8(e.what()));
            }
        }(ne, self), this, [] {});
    }
}

void ProxyLifecycleCoordinator::pruneOldTimestamps()
{
    const QDateTime cutoff = m_options.timeSource->now().addMSecs(-qint64(m_options.windowDuration * 1000.0));
    m_restartTimestamps.removeIf([&cutoff](const QDateTime& t) { return t < cutoff; });
}

void ProxyLifecycleCoordinator::attemptRestart()
{
    if (m_isTerminating || m_isRestarting || !m_options.healthMonitor->isWatching() || m_options.proxyManager->isRunning())
        return;
    pruneOldTimestamps();
    const bool roomInWindow = m_restartTimestamps.size() < m_options.maxRestartsPerWindow;
    if (m_isRateLimited && roomInWindow) {
        cancelBackoff();
        setRateLimited(false);
    }
    if (roomInWindow) {
        m_restartTimestamps.append(m_options.timeSource->now());
        m_isRestarting = true;
        ProxyManaging* manager = m_options.proxyManager;
        QPointer<ProxyLifecycleCoordinator> self(this);
        m_options.runInBackground([manager, self] {
            std::optional<QString> failure;
            manager->stop();
            try {
                manager->start();
                manager->waitForPort(5);
            } catch (const std::exception& e) {
                failure = QString::fromUtf8(e.what());
            }
            MainThread::post([self, failure] {
                if (!self)
                    return;
                if (failure)
                    self->log(QStringLiteral("ProxyLifecycleCoordinator: Restart failed — ") + *failure);
                self->m_isRestarting = false;
                ++self->m_restartCount;
                Q_EMIT self->restartCountChanged(self->m_restartCount);
            });
        });
        return;
    }
    if (m_isRateLimited)
        return;
    setRateLimited(true);
    const int delay = backoffSchedule[std::clamp(m_backoffCycleCounter, 0, 4)];
    log(QStringLiteral("ProxyLifecycleCoordinator: Rate limited — cycle %1, backoff %2s").arg(m_backoffCycleCounter).arg(delay));
    ++m_backoffCycleCounter;
    m_options.sharedDefaults->set(kBackoffCycleKey, m_backoffCycleCounter);
    QPointer<ProxyLifecycleCoordinator> self(this);
    m_backoffTimer = m_options.schedule(delay, [self] {
        if (self) {
            self->m_backoffTimer = nullptr;
            self->handleBackoffExpiry();
        }
    });
}

void ProxyLifecycleCoordinator::handleBackoffExpiry()
{
    if (m_options.healthMonitor->isHealthy())
        return;
    log(QStringLiteral("ProxyLifecycleCoordinator: Backoff expired, still unhealthy — self-kill (cycle %1)").arg(m_backoffCycleCounter));
    m_options.proxyManager->stop();
    m_options.appTerminator();
}
