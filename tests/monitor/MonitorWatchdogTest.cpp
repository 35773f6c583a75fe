#include "MonitorWatchdog.h"

#include "Clock.h"
#include "PortListeners.h"
#include "monitor/MonitorSandbox.h"

#include <gtest/gtest.h>
#include <unistd.h>

namespace {

struct WatchdogFixture {
    QTemporaryDir tmp;
    InMemoryPreferenceStore group;
    ProxyLifecycleLog journal {tmp.path()};
    ManualClock clock;
    QStringList writes; // "healthy/failCount" at each write of the health keys
    MonitorWatchdog watchdog {options()};

    WatchdogFixture()
    {
        QObject::connect(&group, &PreferenceStore::valueChanged, &group, [this](const QString& key) {
            if (key == QLatin1String("monitorFailCount"))
                writes << QStringLiteral("%1/%2").arg(group.boolean(QStringLiteral("monitorHealthy")) ? "true" : "false")
                              .arg(group.integer(QStringLiteral("monitorFailCount")));
        });
    }
    MonitorWatchdog::Options options()
    {
        MonitorWatchdog::Options o;
        o.appGroup = [this] { return &group; };
        o.lifecycle = &journal;
        o.clock = &clock;
        o.probe = [](std::function<void(bool)>) {}; // results are fed by hand
        o.supervisedPid = [] { return std::nullopt; };
        return o;
    }
    QStringList events() const
    {
        QStringList out;
        QFile f(journal.filePath());
        f.open(QIODevice::ReadOnly);
        for (const QByteArray& line : f.readAll().split('\n'))
            if (const auto e = ProxyLifecycleEvent::decode(line))
                out << (e->reason ? e->event + QLatin1Char(' ') + *e->reason : e->event);
        return out;
    }
};

} // namespace

TEST(MonitorWatchdog, ProbeSequencesGiveTheVerdictsWritesAndEvents)
{
    struct Case {
        const char* name;
        QList<bool> probes;
        QStringList writes; // after the "false/0" of start()
        QStringList events;
        bool healthy;
        qint64 failCount;
    };
    const QString unhealthy = QStringLiteral("monitor-unhealthy failed 3 consecutive probes");
    const QString recovered = QStringLiteral("monitor-recovered");
    const Case cases[] = {
        {"answers from the start", {true, true}, {"true/0", "true/0"}, {recovered}, true, 0},
        {"no monitor at all", {false, false, false, false, false}, {"false/3"}, {unhealthy}, false, 5},
        {"unhealthy, one success, one failure", {false, false, false, true, false}, {"false/3"}, {unhealthy}, false, 1},
        {"two successes bring it back", {false, false, false, true, true}, {"false/3", "true/0"}, {unhealthy, recovered}, true, 0},
        {"healthy, two failures, a success", {true, false, false, true}, {"true/0", "true/0"}, {recovered}, true, 0},
        {"healthy, then three failures", {true, false, false, false}, {"true/0", "false/3"}, {recovered, unhealthy}, false, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WatchdogFixture f;
        MonitorLogCapture log;
        f.watchdog.start();
        f.watchdog.start();
        EXPECT_EQ(log.count(QStringLiteral("MonitorWatchdog: Starting health checks (every 5.0s)")), 1);
        for (bool p : c.probes) {
            f.clock.advance(std::chrono::seconds(5));
            f.watchdog.applyProbeResult(p);
        }
        EXPECT_EQ(f.writes, QStringList {QStringLiteral("false/0")} + c.writes);
        EXPECT_EQ(f.events(), c.events);
        EXPECT_EQ(f.watchdog.isHealthy(), c.healthy);
        EXPECT_TRUE(f.watchdog.hasResolvedHealth());
        EXPECT_EQ(f.watchdog.failCount(), c.failCount);
    }
}

TEST(MonitorWatchdog, EverySuccessWhileHealthyRefreshesLastSeen)
{
    WatchdogFixture f;
    f.watchdog.start();
    f.watchdog.applyProbeResult(true);
    const double first = f.group.doubleValue(QStringLiteral("monitorLastSeen"));
    f.clock.advance(std::chrono::seconds(5));
    f.watchdog.applyProbeResult(true);
    EXPECT_DOUBLE_EQ(f.group.doubleValue(QStringLiteral("monitorLastSeen")) - first, 5.0);
    EXPECT_EQ(f.watchdog.lastSeen(), f.clock.now());
}

TEST(MonitorWatchdog, RealProbesPassOnlyForTheSupervisedListener)
{
    if (::geteuid() != 0) // the fake's late accept drops SYNs with a socket filter
        GTEST_SKIP() << "needs root to attach a socket filter to the fake monitor's listener";
    struct Case {
        const char* name;
        QString control;
        bool probeOwnPid; // false: ask about another PID
        bool passes;
    };
    const Case cases[] = {
        {"our monitor answers", {}, true, true},
        {"someone else's PID", {}, false, false},
        {"the listener was handed to a child", QStringLiteral("fork-listener"), true, false},
        {"a late accept", QStringLiteral("accept-after 20"), true, false},
    };
    for (const Case& c : cases) {
        for (const bool dumpable : {false, true}) {
            SCOPED_TRACE(c.name);
            SCOPED_TRACE(dumpable ? "dumpable" : "non-dumpable");
            MonitorSandbox s;
            s.dumpable = dumpable;
            s.installMonitor(c.control);
            // Run directly, so the probe starts well inside the 20 s of a late accept, even on a
            // loaded machine.
            ChildProcess monitor({s.monitorPath(), QStringLiteral("-addr"), QStringLiteral("127.0.0.1:%1").arg(s.port)});
            ASSERT_TRUE(waitUntil([&] { return !PortListeners::sockets(s.port).isEmpty(); }));
            const auto pid = c.probeOwnPid ? std::optional<qint32>(monitor.pid) : std::optional<qint32>(qint32(::getpid()));

            EXPECT_EQ(MonitorWatchdog::tcpProbe(s.port, pid), c.passes);
        }
    }
    EXPECT_FALSE(MonitorWatchdog::tcpProbe(freePort(), qint32(::getpid())));
}
