#include "ForeignProxyDetector.h"
#include "TrustLog.h"

#include "logging/LogTapCapture.h"
#include "support/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>

namespace {

using TrustLogCapture = LogTapCapture<TrustLog>;
using Step = InfrastructureStatus::Step;
using State = InfrastructureStatus::State;

// Answers every host with `outcome`; holds the probe while `hold` is set.
class FakeProber final : public CertProbing
{
public:
    ProbeOutcome probe(const QString& host) override
    {
        while (hold)
            QThread::msleep(5);
        std::lock_guard lock(m_mutex);
        ++probes;
        return outcomes.value(host, outcome);
    }
    void set(ProbeOutcome o)
    {
        std::lock_guard lock(m_mutex);
        outcome = std::move(o);
    }
    std::atomic<bool> hold = false;
    std::atomic<int> probes = 0;
    QHash<QString, ProbeOutcome> outcomes;

private:
    std::mutex m_mutex;
    ProbeOutcome outcome = ProbeOutcome::noResult();
};

struct DetectorFixture {
    std::shared_ptr<FakeProber> prober = std::make_shared<FakeProber>();
    QDateTime clock = QDateTime::fromSecsSinceEpoch(1'800'000'000, Qt::UTC);
    bool gate = true;
    QSet<QString> bypassed;
    QList<std::tuple<Step, State, QString>> reports;
    int cycles = 0;
    std::unique_ptr<ForeignProxyDetector> detector;

    DetectorFixture()
    {
        ForeignProxyDetector::Options o;
        o.prober = prober;
        o.targets = {QStringLiteral("a.example"), QStringLiteral("b.example")};
        o.gateOpen = [this] { return gate; };
        o.now = [this] { return clock; };
        o.lastAIFlowAt = [] { return std::optional<QDateTime>(); };
        o.selfCheckBypassed = [this](const QString& host, const QDateTime&) { return bypassed.contains(host); };
        o.report = [this](Step s, State st, const QString& d) { reports.append({s, st, d}); };
        o.subscribeExtensionEnabled = [](QObject*, std::function<void(bool)>) {};
        o.subscribeMonitorHealthy = [](QObject*, std::function<void(bool)>) {};
        o.subscribePathChanges = [](QObject*, std::function<void()>) {};
        o.evaluationInterval = std::chrono::hours(1);
        detector = std::make_unique<ForeignProxyDetector>(std::move(o));
        QObject::connect(detector.get(), &ForeignProxyDetector::stateChanged, [this] { ++cycles; });
    }

    // One path-change cycle, 10 s after the last, run to its end.
    void cycle()
    {
        clock = clock.addSecs(10);
        const int before = cycles;
        detector->handleTrigger(ProbeTriggerEvent::pathChanged);
        ASSERT_TRUE(waitUntil([&] { return cycles > before; }));
    }
    QString lastDetail() const { return reports.isEmpty() ? QString() : std::get<2>(reports.last()); }
};

const ProbeOutcome foreign = ProbeOutcome::classified(AnchorClass::localTrusted, QStringLiteral("X"));
const ProbeOutcome builtIn = ProbeOutcome::classified(AnchorClass::appleBuiltIn, QStringLiteral("Public CA"));

} // namespace

TEST(ForeignProxyDetector, WarnsAfterTwoForeignCyclesClearsAfterTwoCleanOnesAndSkipsWhenTheGateCloses)
{
    DetectorFixture f;
    f.prober->set(foreign);
    f.cycle();
    EXPECT_TRUE(f.reports.isEmpty() || std::get<1>(f.reports.last()) != State::failed);
    EXPECT_FALSE(f.detector->isWarning());
    f.cycle();
    EXPECT_TRUE(f.detector->isWarning());
    EXPECT_EQ(f.detector->state(), InterceptionState::foreignProxy(QStringLiteral("X")));
    ASSERT_FALSE(f.reports.isEmpty());
    EXPECT_EQ(f.reports.last(), std::make_tuple(Step::aiInterception, State::failed,
                                                QStringLiteral("Another network extension (appears to be X) is redirecting AI traffic — telemetry paused")));

    f.prober->set(builtIn);
    f.cycle();
    EXPECT_TRUE(f.detector->isWarning());
    f.cycle();
    EXPECT_FALSE(f.detector->isWarning());
    EXPECT_EQ(f.reports.last(), std::make_tuple(Step::aiInterception, State::ok, QStringLiteral("No foreign interception of AI traffic detected")));
    const auto reported = f.reports.size();
    f.cycle(); // no change: no second report
    EXPECT_EQ(f.reports.size(), reported);

    f.gate = false;
    f.detector->handleTrigger(ProbeTriggerEvent::backstop);
    EXPECT_EQ(f.reports.last(), std::make_tuple(Step::aiInterception, State::skipped,
                                                QStringLiteral("Not checking — Network Extension disabled or monitor unhealthy")));
}

TEST(ForeignProxyDetector, AnIssuerlessInterceptorIsNamedGenerically)
{
    DetectorFixture f;
    f.prober->set(ProbeOutcome::classified(AnchorClass::localTrusted, std::nullopt));
    f.cycle();
    f.cycle();
    EXPECT_EQ(f.lastDetail(), QStringLiteral("Another network extension is redirecting AI traffic — telemetry paused"));
}

TEST(ForeignProxyDetector, TheSelfCheckTurnsAForeignVerdictForABypassedHostIntoInconclusive)
{
    DetectorFixture f;
    f.prober->outcomes.insert(QStringLiteral("a.example"), foreign);
    f.bypassed = {QStringLiteral("a.example")};
    TrustLogCapture log;
    f.cycle();
    f.cycle();
    EXPECT_FALSE(f.detector->isWarning());
    EXPECT_EQ(f.detector->state(), InterceptionState::of(InterceptionState::Kind::inconclusive));
    EXPECT_TRUE(log.anyContains(QStringLiteral("ForeignProxyDetector: self-check suppressed a foreign verdict for a.example")));
}

TEST(ForeignProxyDetector, FiveInconclusiveCyclesWarnOnce)
{
    DetectorFixture f; // every probe answers noResult
    TrustLogCapture log;
    const QString fragment = QStringLiteral("ForeignProxyDetector: 5 consecutive inconclusive probe cycles");
    for (int i = 0; i < 4; ++i)
        f.cycle();
    EXPECT_FALSE(log.anyContains(fragment));
    f.cycle();
    EXPECT_TRUE(log.anyContains(fragment));
    f.cycle();
    int lines = 0;
    for (const auto& l : log.lines())
        lines += l.message.contains(fragment);
    EXPECT_EQ(lines, 1);
}

TEST(ForeignProxyDetector, AWedgedCycleIsAbandonedAfter120Seconds)
{
    DetectorFixture f;
    TrustLogCapture log;
    f.prober->hold = true;
    f.clock = f.clock.addSecs(10);
    f.detector->handleTrigger(ProbeTriggerEvent::gateOpened);

    f.clock = f.clock.addSecs(120);
    f.detector->recoverIfProbeWedged();
    EXPECT_FALSE(log.anyContains(QStringLiteral("wedged")));
    f.detector->handleTrigger(ProbeTriggerEvent::pathChanged); // still in flight: no second cycle

    f.clock = f.clock.addSecs(1);
    f.detector->recoverIfProbeWedged();
    EXPECT_TRUE(log.anyContains(QStringLiteral("ForeignProxyDetector: a probe cycle exceeded 120s and wedged the in-flight latch")));

    // The wedged cycle's late answer is dropped; a new cycle runs.
    f.prober->set(foreign);
    const int before = f.cycles;
    f.detector->handleTrigger(ProbeTriggerEvent::pathChanged);
    f.prober->hold = false;
    ASSERT_TRUE(waitUntil([&] { return f.cycles > before; }));
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(f.cycles, before + 1);
    EXPECT_EQ(f.prober->probes, 4); // two hosts, two cycles
}
