#include "ForeignProxyDetector.h"

#include "AppGroupStore.h"
#include "CertificateService.h"
#include "EffectiveProxy.h"
#include "MainThread.h"
#include "MonitorWatchdog.h"
#include "NetworkExtensionManager.h"
#include "PreferenceStore.h"
#include "TrustLog.h"

#include "extension/ForeignProxyProbeTargets.h"
#include "extension/SharedStoreKeys.h"

#include <QDateTime>

namespace StoreKeys = slne::SharedStoreKeys;

namespace {

QString host(std::string_view name) { return QString::fromLatin1(name.data(), qsizetype(name.size())); }

// Passes a value on only when it differs from the last one passed on.
std::function<void(bool)> distinct(std::function<void(bool)> next)
{
    auto last = std::make_shared<std::optional<bool>>();
    return [last, next = std::move(next)](bool value) {
        if (*last == value)
            return;
        *last = value;
        next(value);
    };
}

std::optional<QDateTime> dateFrom(double seconds)
{
    if (!(seconds > 0))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000.0), Qt::UTC);
}

} // namespace

QStringList ForeignProxyDetector::probeTargets()
{
    namespace T = slne::ForeignProxyProbeTargets;
    return {host(T::anthropicAPIHost), host(T::openAIAPIHost), host(T::geminiAPIHost)};
}

ForeignProxyDetector& ForeignProxyDetector::shared()
{
    static auto* detector = [] {
        Options o;
        o.prober = std::make_shared<CLICertProbe>(CLICertProbe::bundledHelperPath(), 8, CertificateService::shared().caCertPemPath(),
                                                  CLICertProbe::TrustLayout::live(),
                                                  [](const QString& h) { return EffectiveProxy::forHost(h); });
        o.targets = probeTargets();
        o.gateOpen = [] { return NetworkExtensionManager::shared().isEnabled() && MonitorWatchdog::shared().isHealthy(); };
        return MainThread::adopt(new ForeignProxyDetector(std::move(o)));
    }();
    return *detector;
}

ForeignProxyDetector::ForeignProxyDetector(Options options, QObject* parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_hysteresis(m_options.warnThreshold, m_options.clearThreshold)
{
    if (!m_options.now)
        m_options.now = [] { return QDateTime::currentDateTimeUtc(); };
    if (!m_options.lastAIFlowAt)
        m_options.lastAIFlowAt = &ForeignProxyDetector::defaultLastAIFlowAt;
    if (!m_options.selfCheckBypassed)
        m_options.selfCheckBypassed = &ForeignProxyDetector::defaultSelfCheckBypassed;
    if (!m_options.report)
        m_options.report = [](InfrastructureStatus::Step step, InfrastructureStatus::State state, const QString& detail) {
            InfrastructureStatus::shared().update(step, state, detail);
        };
    if (!m_options.subscribeExtensionEnabled)
        m_options.subscribeExtensionEnabled = [](QObject* context, std::function<void(bool)> onValue) {
            NetworkExtensionManager& manager = NetworkExtensionManager::shared();
            onValue(manager.isEnabled());
            QObject::connect(&manager, &NetworkExtensionManager::isEnabledChanged, context, std::move(onValue));
        };
    if (!m_options.subscribeMonitorHealthy)
        m_options.subscribeMonitorHealthy = [](QObject* context, std::function<void(bool)> onValue) {
            MonitorWatchdog::shared().subscribeHealth(context, std::move(onValue));
        };
    if (!m_options.subscribePathChanges)
        m_options.subscribePathChanges = [](QObject* context, std::function<void()> onChange) {
            QObject::connect(&PathChangeMonitor::shared(), &PathChangeMonitor::pathChanged, context, std::move(onChange));
        };
    m_probeQueue.setMaxThreadCount(4);
}

ForeignProxyDetector::~ForeignProxyDetector()
{
    stop();
    m_probeQueue.waitForDone();
}

QDateTime ForeignProxyDetector::now() const { return m_options.now(); }

void ForeignProxyDetector::start()
{
    if (m_evalTimer)
        return;
    m_subscriptions = new QObject(this);
    QPointer<ForeignProxyDetector> self(this);
    const auto onGateInput = [self](bool open) {
        // Asynchronously, so that the change has taken effect when the gate is read.
        MainThread::post([self, open] {
            if (!self)
                return;
            if (open)
                self->handleTrigger(ProbeTriggerEvent::gateOpened);
            else
                self->clearForGateClosed();
        });
    };
    m_options.subscribeExtensionEnabled(m_subscriptions, distinct(onGateInput));
    m_options.subscribeMonitorHealthy(m_subscriptions, distinct(onGateInput));
    m_options.subscribePathChanges(m_subscriptions, [self] {
        MainThread::post([self] {
            if (self)
                self->handleTrigger(ProbeTriggerEvent::pathChanged);
        });
    });
    m_evalTimer = new QTimer(this);
    connect(m_evalTimer, &QTimer::timeout, this, [this] {
        recoverIfProbeWedged();
        handleTrigger(ProbeTriggerEvent::aiFlowAbsence);
        handleTrigger(ProbeTriggerEvent::backstop);
    });
    m_evalTimer->start(m_options.evaluationInterval);
    handleTrigger(ProbeTriggerEvent::gateOpened);
}

void ForeignProxyDetector::stop()
{
    delete m_evalTimer;
    m_evalTimer = nullptr;
    delete m_subscriptions;
    m_subscriptions = nullptr;
}

void ForeignProxyDetector::handleTrigger(ProbeTriggerEvent event)
{
    if (!m_options.gateOpen()) {
        clearForGateClosed();
        return;
    }
    const ProbeTriggerPolicy::Inputs inputs {now(), true, m_lastProbeAt, m_options.lastAIFlowAt()};
    if (m_options.triggerPolicy.shouldProbe(event, inputs) && !m_probeInFlight)
        runProbeCycle();
}

void ForeignProxyDetector::clearForGateClosed()
{
    ++m_probeGeneration;
    m_probeInFlight = false;
    m_hysteresis = ForeignProxyHysteresis(m_options.warnThreshold, m_options.clearThreshold);
    m_consecutiveInconclusive = 0;
    publish(InterceptionState::of(InterceptionState::Kind::inconclusive), false);
    reportIfChanged(ReportedState::skipped, std::nullopt);
}

void ForeignProxyDetector::publish(const InterceptionState& state, bool warning)
{
    m_state = state;
    Q_EMIT stateChanged(m_state);
    m_isWarning = warning;
    Q_EMIT isWarningChanged(m_isWarning);
}

void ForeignProxyDetector::runProbeCycle()
{
    const QDateTime startedAt = now();
    m_lastProbeAt = startedAt;
    m_probeInFlight = true;
    const int generation = ++m_probeGeneration;
    const std::shared_ptr<CertProbing> prober = m_options.prober;
    const QStringList targets = m_options.targets;
    QPointer<ForeignProxyDetector> self(this);
    m_probeQueue.start([self, prober, targets, generation, startedAt] {
        Results results;
        for (const QString& target : targets)
            results.append({target, prober ? prober->probe(target) : ProbeOutcome::noResult()});
        MainThread::post([self, results, generation, startedAt] {
            if (!self || self->m_probeGeneration != generation)
                return; // superseded: the gate closed or the cycle was declared wedged
            self->m_probeInFlight = false;
            self->apply(results, startedAt);
        });
    });
}

void ForeignProxyDetector::apply(const Results& results, const QDateTime& probeStartedAt)
{
    QList<InterceptionState> states;
    for (const auto& [target, outcome] : results) {
        InterceptionState s = ProxyInterceptionClassifier::decide(outcome);
        if (s.kind == InterceptionState::Kind::foreignProxy && m_options.selfCheckBypassed(target, probeStartedAt)) {
            TrustLog::logWarning(QStringLiteral("ForeignProxyDetector: self-check suppressed a foreign verdict for ") + target
                                 + QStringLiteral(" — our NE bypassed our own probe (sl-probe attribution likely changed). Telemetry is healthy; this is "
                                                  "a field signal that the sl-probe-attribution invariant may have regressed."));
            s = InterceptionState::of(InterceptionState::Kind::inconclusive);
        }
        states << s;
    }
    const InterceptionState aggregate = ForeignProxyDetectorCore::aggregate(states);
    m_hysteresis.update(aggregate);
    publish(aggregate, m_hysteresis.isWarning());
    if (m_isWarning)
        reportIfChanged(ReportedState::warning,
                        aggregate.kind == InterceptionState::Kind::foreignProxy ? aggregate.issuer : std::optional<QString>());
    else
        reportIfChanged(ReportedState::clear, std::nullopt);
    observeInconclusive(aggregate);
}

void ForeignProxyDetector::reportIfChanged(ReportedState state, const std::optional<QString>& issuer)
{
    if (m_lastReportedState == state)
        return;
    m_lastReportedState = state;
    static const char* const names[] = {"warning", "clear", "skipped"};
    TrustLog::log(QStringLiteral("ForeignProxyDetector: state → ") + QString::fromLatin1(names[int(state)]) + QStringLiteral(" (issuer: ")
                  + issuer.value_or(QStringLiteral("—")) + QLatin1Char(')'));
    using Step = InfrastructureStatus::Step;
    using State = InfrastructureStatus::State;
    switch (state) {
    case ReportedState::warning: {
        QString detail = QStringLiteral("Another network extension");
        if (issuer && !issuer->isEmpty())
            detail += QStringLiteral(" (appears to be ") + *issuer + QLatin1Char(')');
        m_options.report(Step::aiInterception, State::failed, detail + QStringLiteral(" is redirecting AI traffic — telemetry paused"));
        break;
    }
    case ReportedState::clear:
        m_options.report(Step::aiInterception, State::ok, QStringLiteral("No foreign interception of AI traffic detected"));
        break;
    case ReportedState::skipped:
        m_options.report(Step::aiInterception, State::skipped, QStringLiteral("Not checking — Network Extension disabled or monitor unhealthy"));
        break;
    }
}

void ForeignProxyDetector::observeInconclusive(const InterceptionState& aggregate)
{
    if (aggregate.kind != InterceptionState::Kind::inconclusive) {
        m_consecutiveInconclusive = 0;
        return;
    }
    if (++m_consecutiveInconclusive == 5)
        TrustLog::logWarning(QStringLiteral("ForeignProxyDetector: 5 consecutive inconclusive probe cycles while enabled+healthy — the probe may be "
                                            "unable to reach the model-API hosts (firewall, captive network, or the bundled sl-probe helper is "
                                            "missing/unspawnable)."));
}

void ForeignProxyDetector::recoverIfProbeWedged()
{
    if (!m_probeInFlight || !m_lastProbeAt)
        return;
    if (!(double(m_lastProbeAt->msecsTo(now())) / 1000.0 > maxCycleDuration))
        return;
    TrustLog::logWarning(QStringLiteral("ForeignProxyDetector: a probe cycle exceeded 120s and wedged the in-flight latch — resetting it so "
                                        "detection can recover. A probe blocked unexpectedly (investigate sl-probe / SecTrust)."));
    m_probeInFlight = false;
    ++m_probeGeneration;
}

std::optional<QDateTime> ForeignProxyDetector::defaultLastAIFlowAt()
{
    PreferenceStore* group = AppGroupStore::shared();
    if (!group)
        return std::nullopt;
    return dateFrom(group->doubleValue(QLatin1StringView(StoreKeys::lastAIFlowAt)));
}

bool ForeignProxyDetector::defaultSelfCheckBypassed(const QString& target, const QDateTime& since)
{
    PreferenceStore* group = AppGroupStore::shared();
    if (!group)
        return false;
    const auto at = dateFrom(group->doubleValue(QString::fromLatin1(StoreKeys::selfCheckBypassedProbeAtPrefix) + target.toLower()));
    return at && *at >= since;
}
