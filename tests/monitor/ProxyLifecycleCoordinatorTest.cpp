#include "ProxyLifecycleCoordinator.h"

#include "Clock.h"
#include "HealthMonitoring.h"
#include "NetworkExtensionToggling.h"
#include "ProxyManaging.h"
#include "monitor/MonitorSandbox.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

class FakeHealth final : public HealthMonitoring
{
public:
    bool healthy = false, watching = false;
    qint64 fails = 0;
    int starts = 0;
    bool isHealthy() const override { return healthy; }
    bool isWatching() const override { return watching; }
    qint64 failCount() const override { return fails; }
    void start() override
    {
        ++starts;
        watching = true;
    }
    void applyProbeResult(bool) override {}
    void setHealthy(bool h)
    {
        healthy = h;
        Q_EMIT healthAssigned(h);
    }
    void tick()
    {
        ++fails;
        Q_EMIT failCountAssigned(fails);
    }
};

class FakeManager final : public ProxyManaging
{
public:
    std::atomic<bool> running {false};
    std::atomic<int> starts {0}, stops {0};
    bool failStart = false;
    bool isRunning() override { return running; }
    bool start() override
    {
        ++starts;
        if (failStart)
            throw std::runtime_error("no monitor");
        return false;
    }
    void stop() override { ++stops; }
    bool waitForPort(double) override { return false; }
    void killOrphanedMonitor() override {}
    void setProxyEnvironment() override {}
    quint16 proxyPort() override { return 0; }
    bool verifyOwnership() override { return true; }
    void beginTermination() override {}
};

class FakeToggle final : public QObject, public NetworkExtensionToggling
{
    Q_OBJECT
public:
    bool enabled = false;
    bool bypass = false;
    bool failEnable = false;
    QStringList calls;
    bool isEnabled() const override { return enabled; }
    void subscribeBypass(QObject* context, std::function<void(bool)> onValue) override
    {
        onValue(bypass);
        connect(this, &FakeToggle::bypassChanged, context, std::move(onValue));
    }
    QCoro::Task<void> enableProxy() override
    {
        calls << QStringLiteral("enable");
        if (failEnable)
            throw std::runtime_error("boom");
        enabled = true;
        co_return;
    }
    QCoro::Task<void> disableProxy() override
    {
        calls << QStringLiteral("disable");
        enabled = false;
        co_return;
    }
    void startTunnelIfProxyReady(bool updatingState) override { calls << QStringLiteral("tunnel %1").arg(updatingState); }
    void setBypass(bool b)
    {
        bypass = b;
        Q_EMIT bypassChanged(b);
    }
Q_SIGNALS:
    void bypassChanged(bool bypass);
};

struct CoordinatorFixture {
    FakeHealth health;
    FakeManager manager;
    ManualClock clock;
    InMemoryPreferenceStore defaults;
    QStringList log;
    int terminations = 0;
    int healthyStartups = 0;
    struct Scheduled {
        double delay;
        std::function<void()> fn;
        bool cancelled = false;
    };
    std::vector<std::shared_ptr<Scheduled>> scheduled;
    std::unique_ptr<ProxyLifecycleCoordinator> coordinator;

    void make(NetworkExtensionToggling* ne = nullptr)
    {
        ProxyLifecycleCoordinator::Options o;
        o.healthMonitor = &health;
        o.proxyManager = &manager;
        o.neToggle = ne;
        o.timeSource = &clock;
        o.appTerminator = [this] { ++terminations; };
        o.sharedDefaults = &defaults;
        o.logger = [this](const QString& line) { log << line; };
        o.onHealthyStartup = [this] { ++healthyStartups; };
        o.schedule = [this](double delay, std::function<void()> fn) {
            auto s = std::make_shared<Scheduled>(Scheduled {delay, std::move(fn)});
            scheduled.push_back(s);
            return [s] { s->cancelled = true; };
        };
        o.runInBackground = [](std::function<void()> fn) { fn(); };
        coordinator = std::make_unique<ProxyLifecycleCoordinator>(o);
    }
    void settle() { QCoreApplication::processEvents(); QCoreApplication::processEvents(); }
    void tickAt(int seconds)
    {
        clock.set(QDateTime::fromSecsSinceEpoch(1'700'000'000 + seconds, Qt::UTC));
        health.tick();
        settle();
    }
    // Unhealthy from the start: restarts at 0, 10 and 20 s, then the window is full at 30 s.
    void reachRateLimit()
    {
        make();
        coordinator->start();
        settle();
        tickAt(10);
        tickAt(20);
        ASSERT_EQ(manager.starts, 3);
        tickAt(30);
    }
};

} // namespace

TEST(ProxyLifecycleCoordinator, ThreeRestartsThenABackoffAndTheSelfTermination)
{
    CoordinatorFixture f;
    f.reachRateLimit();

    EXPECT_EQ(f.manager.starts, 3);
    EXPECT_EQ(f.coordinator->restartCount(), 3);
    EXPECT_TRUE(f.coordinator->isRateLimited());
    EXPECT_TRUE(f.log.contains(QStringLiteral("ProxyLifecycleCoordinator: Rate limited — cycle 0, backoff 0s")));
    EXPECT_EQ(f.defaults.integer(QStringLiteral("watchdogBackoffCycle")), 1);
    ASSERT_EQ(f.scheduled.size(), 1u);
    EXPECT_EQ(f.scheduled[0]->delay, 0);

    f.tickAt(35); // still limited: no restart, no second backoff
    EXPECT_EQ(f.manager.starts, 3);
    EXPECT_EQ(f.scheduled.size(), 1u);

    const int stopsBefore = f.manager.stops;
    f.scheduled[0]->fn();
    EXPECT_TRUE(f.log.contains(QStringLiteral("ProxyLifecycleCoordinator: Backoff expired, still unhealthy — self-kill (cycle 1)")));
    EXPECT_EQ(f.manager.stops, stopsBefore + 1);
    EXPECT_EQ(f.terminations, 1);
}

TEST(ProxyLifecycleCoordinator, TheWindowSlidesAndAHealthyVerdictEndsTheBackoff)
{
    CoordinatorFixture f;
    f.reachRateLimit();

    f.tickAt(301); // the restart at 0 s has left the window
    EXPECT_EQ(f.manager.starts, 4);
    EXPECT_FALSE(f.coordinator->isRateLimited());
    EXPECT_TRUE(f.scheduled[0]->cancelled);

    f.health.setHealthy(true);
    f.settle();
    EXPECT_EQ(f.defaults.integer(QStringLiteral("watchdogBackoffCycle")), 0);
    EXPECT_EQ(f.coordinator->backoffCycleCounter(), 0);
    EXPECT_EQ(f.healthyStartups, 1);
    EXPECT_EQ(f.terminations, 0);
}

TEST(ProxyLifecycleCoordinator, AStoredCycleOfSevenWaitsTheLongestAndCountsOn)
{
    CoordinatorFixture f;
    f.defaults.set(QStringLiteral("watchdogBackoffCycle"), 7);
    f.reachRateLimit();
    EXPECT_TRUE(f.log.contains(QStringLiteral("ProxyLifecycleCoordinator: Rate limited — cycle 7, backoff 300s")));
    EXPECT_EQ(f.defaults.integer(QStringLiteral("watchdogBackoffCycle")), 8);
    ASSERT_EQ(f.scheduled.size(), 1u);
    EXPECT_EQ(f.scheduled[0]->delay, 300);

    f.health.healthy = true; // the backoff ends while healthy: nothing happens
    f.scheduled[0]->fn();
    EXPECT_EQ(f.terminations, 0);
    EXPECT_TRUE(f.coordinator->isRateLimited());
}

TEST(ProxyLifecycleCoordinator, ARunningMonitorIsNeverRestartedAndStartIsIdempotent)
{
    CoordinatorFixture f;
    f.manager.running = true;
    f.make();
    f.coordinator->start();
    f.coordinator->start();
    f.settle();
    f.tickAt(5);
    f.tickAt(10);
    EXPECT_EQ(f.health.starts, 1);
    EXPECT_EQ(f.manager.starts, 0);

    f.manager.running = false;
    f.coordinator->prepareForTermination();
    f.tickAt(15);
    EXPECT_EQ(f.manager.starts, 0);
}

TEST(ProxyLifecycleCoordinator, TheTransparentProxyFollowsHealthAndBypass)
{
    CoordinatorFixture f;
    FakeToggle ne;
    ne.enabled = true;
    f.manager.running = true;
    f.make(&ne);
    f.coordinator->start();
    f.settle();
    EXPECT_EQ(ne.calls, QStringList {"disable"}); // unhealthy at start
    EXPECT_TRUE(f.log.contains(QStringLiteral(
        "ProxyLifecycleCoordinator: evaluateNEState — healthy=false bypass=false neEnabled=true → shouldEnable=false")));

    struct Step {
        const char* name;
        std::function<void()> act;
        QStringList calls;
    };
    const Step steps[] = {
        {"healthy", [&] { f.health.setHealthy(true); }, {"enable", "tunnel 0"}},
        {"bypass on", [&] { ne.setBypass(true); }, {"disable"}},
        {"bypass on again", [&] { ne.setBypass(true); }, {}},
        {"bypass off", [&] { ne.setBypass(false); }, {"enable", "tunnel 0"}},
        {"unhealthy", [&] { f.health.setHealthy(false); }, {"disable"}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        ne.calls.clear();
        s.act();
        f.settle();
        EXPECT_EQ(ne.calls, s.calls);
    }

    ne.failEnable = true;
    ne.calls.clear();
    f.health.setHealthy(true);
    f.settle();
    EXPECT_EQ(ne.calls, QStringList {"enable"});
    EXPECT_TRUE(f.log.contains(QStringLiteral("ProxyLifecycleCoordinator: Failed to enable NE — boom")));

    f.coordinator->prepareForTermination();
    ne.calls.clear();
    f.health.setHealthy(false);
    f.settle();
    EXPECT_TRUE(ne.calls.isEmpty());
}

TEST(ProxyLifecycleCoordinator, AMonitorThatDiesIsStartedAgain)
{
    MonitorSandbox s;
    s.installMonitor();
    ProxyManager manager(s.environment());
    ASSERT_TRUE(manager.start());
    const qint32 first = *manager.processIdentifier();

    FakeHealth health;
    InMemoryPreferenceStore defaults;
    ProxyLifecycleCoordinator::Options o;
    o.healthMonitor = &health;
    o.proxyManager = &manager;
    o.sharedDefaults = &defaults;
    o.appTerminator = [] { ADD_FAILURE() << "terminated"; };
    o.onHealthyStartup = [] {};
    ProxyLifecycleCoordinator coordinator(o);
    coordinator.start();
    QCoreApplication::processEvents();

    ::kill(first, SIGKILL);
    ASSERT_TRUE(waitUntil([&] { return !manager.isRunning(); }));
    health.tick();
    ASSERT_TRUE(waitUntil([&] { return coordinator.restartCount() == 1; }, std::chrono::seconds(15)));
    const auto second = manager.processIdentifier();
    ASSERT_TRUE(second);
    EXPECT_NE(*second, first);
    EXPECT_TRUE(waitUntil([&] { return s.journal().contains(QStringLiteral("exit %1 9").arg(first)); }));
    manager.stop();
}

#include "ProxyLifecycleCoordinatorTest.moc"
