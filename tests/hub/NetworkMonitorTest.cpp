#include "HubLog.h"
#include "NetworkMonitor.h"

#include "hub/PrivateBus.h"
#include "logging/LogTapCapture.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QNetworkInformation>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class FakeSource final : public ReachabilitySource
{
public:
    explicit FakeSource(std::optional<bool> atStart) : m_atStart(atStart) {}
    bool start() override
    {
        if (!m_atStart)
            return false;
        Q_EMIT pathUpdated(*m_atStart);
        return true;
    }
    void update(bool satisfied) { Q_EMIT pathUpdated(satisfied); }

private:
    std::optional<bool> m_atStart;
};

struct Harness {
    explicit Harness(std::optional<bool> atStart, bool withCallback = true)
    {
        auto owned = std::make_unique<FakeSource>(atStart);
        source = owned.get();
        monitor = std::make_unique<NetworkMonitor>(std::move(owned));
        if (withCallback)
            monitor->onNetworkAvailable = [this] { ++callbacks; };
        monitor->startMonitoring();
        settle();
    }
    // Callbacks are queued to the main thread; run what is queued.
    static void settle() { QCoreApplication::processEvents(); }
    void update(bool satisfied)
    {
        source->update(satisfied);
        settle();
    }

    FakeSource* source = nullptr;
    std::unique_ptr<NetworkMonitor> monitor;
    int callbacks = 0;
};

const QString available = QStringLiteral("Network became available");

} // namespace

TEST(NetworkMonitor, CallsBackOncePerReturnToOnline)
{
    LogTapCapture<HubLog> log;
    Harness online(true);
    EXPECT_EQ(online.callbacks, 1);
    online.update(true); // an interface changed while online
    EXPECT_EQ(online.callbacks, 1);
    online.update(false);
    EXPECT_FALSE(online.monitor->isConnected());
    EXPECT_EQ(online.callbacks, 1);
    online.update(true);
    EXPECT_EQ(online.callbacks, 2);
    EXPECT_EQ(log.count(available), 2);

    Harness offline(false);
    EXPECT_EQ(offline.callbacks, 0);
    offline.update(true);
    EXPECT_EQ(offline.callbacks, 1);
}

TEST(NetworkMonitor, WithoutACallbackOnlyLogs)
{
    LogTapCapture<HubLog> log;
    Harness quiet(true, false);
    EXPECT_EQ(log.count(available), 1);
}

TEST(NetworkMonitor, WithoutABackendCountsAsOnlineOnceAndSaysSo)
{
    LogTapCapture<HubLog> log;
    Harness none(std::nullopt);
    EXPECT_EQ(none.callbacks, 1);
    EXPECT_TRUE(none.monitor->isConnected());
    EXPECT_TRUE(log.anyContains(QStringLiteral("No network reachability backend")));
    EXPECT_EQ(log.count(available), 1);
}

// Qt's NetworkManager backend against a fake NetworkManager on a private system bus.
TEST(NetworkMonitor, FollowsNetworkManagerThroughQtsBackend)
{
    PrivateBus bus;
    ASSERT_TRUE(bus.isUp());
    // The process's system bus is the private one; nothing has touched the system bus yet.
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", bus.address().toUtf8());
    bus.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(SL_TEST_FIXTURES_DIR "/hub/fake_network_manager.py"),
                                                   QStringLiteral("online")});
    ASSERT_TRUE(bus.waitForName(QStringLiteral("org.freedesktop.NetworkManager")));

    int callbacks = 0;
    NetworkMonitor monitor(std::make_unique<SystemReachabilitySource>());
    monitor.onNetworkAvailable = [&] { ++callbacks; };
    monitor.startMonitoring();
    ASSERT_NE(QNetworkInformation::instance(), nullptr);
    EXPECT_EQ(QNetworkInformation::instance()->backendName(), QStringLiteral("networkmanager"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return callbacks == 1; }, 5000));

    auto setState = [&](uint state) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.NetworkManager"), QStringLiteral("/org/freedesktop/NetworkManager"),
            QStringLiteral("com.spendlark.test.FakeNetworkManager"), QStringLiteral("SetState"));
        call << state;
        bus.connection().call(call);
    };
    setState(20); // disconnected
    EXPECT_TRUE(QTest::qWaitFor([&] { return !monitor.isConnected(); }, 5000));
    setState(70); // connected, global
    EXPECT_TRUE(QTest::qWaitFor([&] { return callbacks == 2; }, 5000));
    QTest::qWait(50);
    EXPECT_EQ(callbacks, 2);
}
