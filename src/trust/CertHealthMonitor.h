#pragma once

#include "CertHealth.h"
#include "MenuBarBadgeState.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <QCoroTask>

#include <chrono>
#include <functional>
#include <optional>

class SessionEventMonitor;

enum class CertHealthNotification { attention, recovered };


// Keeps the local CA's health observable: probes at start, every 60 s and whenever the
// session comes back (wake, unlock, session active), notifies when capture breaks, and runs the
// recovery the person asks for: the plan off the main thread, a new probe, and when healthy
// again the capture services brought back up. Main thread.
class CertHealthMonitor final : public QObject
{
    Q_OBJECT
public:
    using Probe = std::function<CertHealth()>;
    using KeyStatus = std::function<std::int32_t()>;
    using BootCaptureServices = std::function<bool()>; // runs off the main thread
    using Notify = std::function<void(CertHealthNotification)>;

    static CertHealthMonitor& shared();
    explicit CertHealthMonitor(Probe probe = &CertHealthMonitor::liveProbe, CertRecoveryActions actions = CertRecoveryActions::live(),
                               KeyStatus keyStatusForDiagnostics = {}, BootCaptureServices bootCaptureServices = &CertHealthMonitor::liveBootCaptureServices,
                               Notify notify = &CertHealthMonitor::liveNotify, QObject* parent = nullptr);

    CertHealth health() const { return m_health; }
    bool isRecovering() const { return m_isRecovering; }
    const std::optional<CertRecoveryOutcome>& lastOutcome() const { return m_lastOutcome; }
    void setLastOutcome(const std::optional<CertRecoveryOutcome>& outcome);
    bool outcomeSeen() const { return m_outcomeSeen; }
    MenuBarBadgeState badgeState() const;

    // events: where session returns come from (default SessionEventMonitor::shared()).
    void start(SessionEventMonitor* events = nullptr);
    void refresh();
    QCoro::Task<CertRecoveryOutcome> recover();
    void markOutcomeSeen();
    void clearOutcome();

    static CertHealth liveProbe();
    static bool liveBootCaptureServices();
    static void liveNotify(CertHealthNotification notification);
    // Where liveNotify posts (the hub's notifications, installed by the application); until
    // then a notice only goes to the log.
    static void setNotificationSink(std::function<void(CertHealthNotification)> sink);

    // Timings, for tests.
    std::chrono::milliseconds refreshInterval {60000};
    std::chrono::milliseconds outcomeClearDelay {600000};

Q_SIGNALS:
    void healthChanged(CertHealth health);
    void isRecoveringChanged(bool recovering);
    void lastOutcomeChanged();
    void badgeStateChanged(MenuBarBadgeState badge);

private:
    void setHealth(CertHealth health);
    void setRecovering(bool recovering);
    void publishBadge();

    Probe m_probe;
    CertRecoveryActions m_actions;
    KeyStatus m_keyStatus;
    BootCaptureServices m_boot;
    Notify m_notify;
    CertHealth m_health = CertHealth::healthy;
    bool m_isRecovering = false;
    std::optional<CertRecoveryOutcome> m_lastOutcome;
    bool m_outcomeSeen = false;
    MenuBarBadgeState m_badge = MenuBarBadgeState::none;
    QTimer m_refreshTimer;
    QTimer m_clearTimer;
};
