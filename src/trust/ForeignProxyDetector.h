#pragma once

#include "CLICertProbe.h"
#include "InfrastructureStatus.h"
#include "InterceptionRules.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

// Finds out whether another party's TLS interceptor sits in front of the AI-provider hosts
// instead of our monitor. While the capture pipeline is up (extension configuration enabled,
// monitor healthy) it probes the three hosts in cycles started by triggers (start, gate
// opening, path changes, a 60 s timer with an AI-traffic-absence check and a 10-minute
// backstop), smooths the verdicts and reports the step aiInterception on the start-up board.
// Main thread; probes run on a pool of their own.
class ForeignProxyDetector final : public QObject
{
    Q_OBJECT
public:
    using Report = std::function<void(InfrastructureStatus::Step, InfrastructureStatus::State, const QString& detail)>;
    using Subscribe = std::function<void(QObject* context, std::function<void(bool)> onValue)>;

    struct Options {
        std::shared_ptr<CertProbing> prober;
        QStringList targets;
        std::function<bool()> gateOpen;
        int warnThreshold = 2;
        int clearThreshold = 2;
        ProbeTriggerPolicy triggerPolicy {90, 600, 10};
        std::function<QDateTime()> now;                              // default: the current time
        std::function<std::optional<QDateTime>()> lastAIFlowAt;      // default: the App Group reading
        std::function<bool(const QString& host, const QDateTime& since)> selfCheckBypassed;
        Report report;                                               // default: the start-up board
        // The two gate inputs (current value at once, then changes) and the path changes.
        Subscribe subscribeExtensionEnabled;
        Subscribe subscribeMonitorHealthy;
        std::function<void(QObject* context, std::function<void()> onChange)> subscribePathChanges;
        std::chrono::milliseconds evaluationInterval {60000};
    };

    static ForeignProxyDetector& shared();
    static QStringList probeTargets(); // the Anthropic, OpenAI and Gemini API hosts
    explicit ForeignProxyDetector(Options options, QObject* parent = nullptr);
    ~ForeignProxyDetector() override;

    const InterceptionState& state() const { return m_state; }
    bool isWarning() const { return m_isWarning; }
    bool isStarted() const { return m_evalTimer != nullptr; }

    void start();
    void stop();
    void handleTrigger(ProbeTriggerEvent event);
    void recoverIfProbeWedged();

    static std::optional<QDateTime> defaultLastAIFlowAt();
    static bool defaultSelfCheckBypassed(const QString& host, const QDateTime& since);

    static constexpr double maxCycleDuration = 120;

Q_SIGNALS:
    void stateChanged(const InterceptionState& state);
    void isWarningChanged(bool warning);

private:
    enum class ReportedState { warning, clear, skipped };
    using Results = QList<QPair<QString, ProbeOutcome>>;

    void runProbeCycle();
    void apply(const Results& results, const QDateTime& probeStartedAt);
    void reportIfChanged(ReportedState state, const std::optional<QString>& issuer);
    void clearForGateClosed();
    void observeInconclusive(const InterceptionState& aggregate);
    void publish(const InterceptionState& state, bool warning);
    QDateTime now() const;

    Options m_options;
    InterceptionState m_state;
    bool m_isWarning = false;
    ForeignProxyHysteresis m_hysteresis;
    std::optional<ReportedState> m_lastReportedState;
    std::optional<QDateTime> m_lastProbeAt;
    bool m_probeInFlight = false;
    int m_probeGeneration = 0;
    int m_consecutiveInconclusive = 0;
    QThreadPool m_probeQueue; // "com.spendlark.foreign-proxy-detector.probe"
    QTimer* m_evalTimer = nullptr;
    QObject* m_subscriptions = nullptr; // context of the gate and path subscriptions
};
