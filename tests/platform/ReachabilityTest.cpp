#include "Reachability.h"

#include <QCoreApplication>
#include <QFile>
#include <QNetworkInformation>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

namespace {

// The calling thread in a network namespace of its own while this lives: the links and routes
// the test makes, the source's sockets and the `ip` commands it runs are all in there.
class PrivateNetwork
{
public:
    PrivateNetwork()
        : m_home(::open("/proc/self/ns/net", O_RDONLY | O_CLOEXEC))
    {
        m_entered = m_home >= 0 && ::unshare(CLONE_NEWNET) == 0;
    }
    ~PrivateNetwork()
    {
        if (m_entered)
            ::setns(m_home, CLONE_NEWNET);
        if (m_home >= 0)
            ::close(m_home);
    }
    bool entered() const { return m_entered; }

private:
    int m_home;
    bool m_entered = false;
};

bool ip(const QString& arguments)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(QStringLiteral("ip"), QProcess::splitCommand(arguments));
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

bool gioLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libgio-2.0");
}

} // namespace

// Where NetworkManager is not on the system bus, the system's source reads the routing table:
// no QNetworkInformation backend, and so no GLib monitor, is loaded.
TEST(SystemReachabilitySource, WithoutNetworkManagerReadsTheRoutingTable)
{
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/system_bus_socket");
    const std::optional<bool> table = DefaultRouteSource::hasUsableDefaultRoute();
    ASSERT_TRUE(table.has_value());

    SystemReachabilitySource source;
    QList<bool> updates;
    QObject::connect(&source, &ReachabilitySource::pathUpdated, &source, [&](bool satisfied) { updates.append(satisfied); });
    ASSERT_TRUE(source.start());
    EXPECT_EQ(updates, QList<bool>{*table});
    EXPECT_EQ(QNetworkInformation::instance(), nullptr);
    EXPECT_FALSE(gioLoaded());

    // A new start reports the state again.
    source.stop();
    ASSERT_TRUE(source.start());
    EXPECT_EQ(updates, (QList<bool>{*table, *table}));
}

TEST(DefaultRouteSource, FollowsTheDefaultRoutesOfItsNetworkNamespace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root for a network namespace of its own";
    PrivateNetwork network;
    ASSERT_TRUE(network.entered());
    for (const char* setup : {"link add sl0 type veth peer name sl1", "link set sl0 up", "link set sl1 up",
                              "addr add 10.9.0.2/24 dev sl0", "-6 addr add fd00:9::2/64 dev sl0 nodad"})
        ASSERT_TRUE(ip(QString::fromLatin1(setup))) << setup;

    DefaultRouteSource source;
    QList<bool> updates;
    QObject::connect(&source, &ReachabilitySource::pathUpdated, &source, [&](bool satisfied) { updates.append(satisfied); });
    ASSERT_TRUE(source.start());
    ASSERT_EQ(updates, QList<bool>{false});

    struct Step {
        const char* change;
        bool satisfied;
    };
    const Step steps[] = {
        {"route add unreachable default metric 4000", false},
        {"route add blackhole default table 7", false},
        {"route add default via 10.9.0.1 dev sl0", true},
        {"link set sl1 down", false}, // the peer gone: the route stays, flagged linkdown
        {"link set sl1 up", true},
        {"route del default via 10.9.0.1 dev sl0", false},
        {"-6 route add default via fd00:9::1 dev sl0", true},
        {"link set sl0 down", false}, // takes the link's routes with it
    };
    QList<bool> expected{false};
    for (const Step& step : steps) {
        ASSERT_TRUE(ip(QString::fromLatin1(step.change))) << step.change;
        if (step.satisfied != expected.last()) {
            expected.append(step.satisfied);
            // A link's carrier is passed on by the kernel a moment later.
            EXPECT_TRUE(QTest::qWaitFor([&] { return updates.size() == expected.size(); }, 5000)) << step.change;
        } else {
            // The kernel has queued its messages on a route or address change by the time
            // `ip` returns: one pass of the event loop shows what the source makes of them.
            QCoreApplication::processEvents();
        }
        EXPECT_EQ(updates, expected) << step.change;
        EXPECT_EQ(DefaultRouteSource::hasUsableDefaultRoute(), step.satisfied) << step.change;
    }
    ASSERT_TRUE(ip(QStringLiteral("addr add 10.9.1.2/24 dev sl1")));
    QCoreApplication::processEvents();
    EXPECT_EQ(updates, expected) << "a change that leaves the answer as it was";

    source.stop();
    ASSERT_TRUE(ip(QStringLiteral("link set sl0 up")));
    ASSERT_TRUE(ip(QStringLiteral("route add default via 10.9.0.1 dev sl0")));
    EXPECT_TRUE(QTest::qWaitFor([] { return DefaultRouteSource::hasUsableDefaultRoute() == true; }, 5000));
    QCoreApplication::processEvents();
    EXPECT_EQ(updates, expected) << "reported after stop()";
    ASSERT_TRUE(source.start());
    expected.append(true);
    EXPECT_EQ(updates, expected);
}
