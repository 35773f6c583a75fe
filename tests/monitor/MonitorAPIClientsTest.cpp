#include "DBAdminClient.h"
#include "ShipperHealthClient.h"
#include "ShipperMonitor.h"

#include "coro/AwaitTask.h"
#include "monitor/FakeMonitorAPI.h"
#include "support/FreePort.h"
#include "support/FreedMemory.h"
#include "support/WaitUntil.h"

#include <QCoroTimer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace std::chrono_literals;

namespace {

QUrl shipperURL(const FakeHTTPServer& server) { return QUrl(server.baseURL() + QStringLiteral("/shipper")); }

MonitorAPISession sessionWithTimeout(std::chrono::milliseconds timeout)
{
    MonitorAPISession session = MonitorAPISession::ephemeral();
    session.timeout = timeout;
    return session;
}

QString errorText(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const URLError& e) {
        return QStringLiteral("URLError %1").arg(e.code());
    } catch (const MonitorAPIDecodingError&) {
        return QStringLiteral("decoding");
    } catch (const HTTPTransportError& e) {
        return e.kind() == HTTPTransportError::Kind::timedOut ? QStringLiteral("timed out") : QStringLiteral("transport");
    } catch (...) {
        return QStringLiteral("other");
    }
}

// A source of answers that takes a little time, counting how many fetches overlap.
class CountingFetcher final : public ShipperHealthFetching
{
public:
    int fetches = 0;
    int inFlight = 0;
    int mostInFlight = 0;
    ShipperHealth answer {1, 1, 1, 0};

    QCoro::Task<ShipperHealth> fetch(std::shared_ptr<HTTPCancellation>) override
    {
        ++fetches;
        mostInFlight = std::max(mostInFlight, ++inFlight);
        co_await QCoro::sleepFor(20ms);
        --inFlight;
        co_return answer;
    }
};

} // namespace

TEST(ShipperHealthClient, ReadsTheFourIntegerCountsStrictly)
{
    FakeMonitorAPI api;
    ShipperHealthClient client(shipperURL(api));
    const auto ok = awaitTask(client.fetch());
    ASSERT_TRUE(ok.ok());
    EXPECT_EQ(*ok.value, (ShipperHealth {3, 2, 1, 1765432100}));
    const auto requests = api.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].method + ' ' + requests[0].target, "GET /shipper");
    EXPECT_FALSE(requests[0].header("X-SL-Debug"));
    EXPECT_FALSE(requests[0].header("Cookie"));

    struct Case {
        const char* name;
        int status;
        QByteArray body;
        QString error;
    };
    const QList<Case> cases {
        {"503, whatever the body", 503, MonitorAPIBodies::shipper, QStringLiteral("URLError -1011")},
        {"no last_delivery_at", 200, R"({"delivered":3,"pending":2,"failed":1})", QStringLiteral("decoding")},
        {"a fraction", 200, R"({"delivered":3,"pending":2.5,"failed":1,"last_delivery_at":0})", QStringLiteral("decoding")},
        {"null", 200, R"({"delivered":null,"pending":2,"failed":1,"last_delivery_at":0})", QStringLiteral("decoding")},
        {"text", 200, R"({"delivered":"3","pending":2,"failed":1,"last_delivery_at":0})", QStringLiteral("decoding")},
        {"not JSON", 200, "<html>", QStringLiteral("decoding")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        api.shipperBody(c.body, c.status);
        const auto failed = awaitTask(client.fetch());
        ASSERT_FALSE(failed.ok());
        EXPECT_EQ(errorText(failed.error), c.error);
    }
}

TEST(ShipperMonitor, PublishesASuccessAndKeepsTheCountsBesideALaterError)
{
    FakeMonitorAPI api;
    api.shipperBody(R"({"delivered":3,"pending":2,"failed":1,"last_delivery_at":0})");
    ShipperMonitor monitor(std::make_shared<ShipperHealthClient>(shipperURL(api)), 5);
    QSignalSpy running(&monitor, &ShipperMonitor::isRunningChanged);

    awaitTask(monitor.refresh());
    EXPECT_TRUE(monitor.isRunning());
    EXPECT_EQ(monitor.total(), 6);
    EXPECT_EQ(monitor.lastDeliveryAt(), std::nullopt);
    EXPECT_EQ(monitor.lastError(), std::nullopt);
    EXPECT_EQ(running.count(), 1);

    api.shipperBody(MonitorAPIBodies::shipper, 503);
    awaitTask(monitor.refresh());
    EXPECT_FALSE(monitor.isRunning());
    EXPECT_EQ(monitor.lastError(), QStringLiteral("The server returned a bad response."));
    EXPECT_EQ(monitor.delivered(), 3);

    api.shipperBody(MonitorAPIBodies::shipper);
    awaitTask(monitor.refresh());
    EXPECT_EQ(monitor.lastDeliveryAt(), QDateTime::fromSecsSinceEpoch(1765432100, Qt::UTC));
    EXPECT_EQ(monitor.lastError(), std::nullopt);

    // Nobody listening: the connection error's text, the counts kept.
    ShipperMonitor unreachable(std::make_shared<ShipperHealthClient>(QUrl(QStringLiteral("http://127.0.0.1:%1/shipper").arg(freePort()))), 5);
    awaitTask(unreachable.refresh());
    EXPECT_FALSE(unreachable.isRunning());
    ASSERT_TRUE(unreachable.lastError());
    EXPECT_FALSE(unreachable.lastError()->isEmpty());
}

TEST(ShipperMonitor, RunsOneLoopAtMostAndFetchesAtOnceAfterARestart)
{
    auto fetcher = std::make_shared<CountingFetcher>();
    ShipperMonitor monitor(fetcher, 0.01);
    monitor.start();
    monitor.start();
    ASSERT_TRUE(waitUntil([&] { return fetcher->fetches >= 8; }));
    EXPECT_EQ(fetcher->mostInFlight, 1);
    monitor.stop();
    EXPECT_FALSE(monitor.isPolling());

    // A long interval: the fetch after stop()/start() can only be the immediate one, and the
    // old loop, woken from its pause, does not fetch again.
    auto slow = std::make_shared<CountingFetcher>();
    ShipperMonitor paced(slow, 60);
    paced.start();
    ASSERT_TRUE(waitUntil([&] { return slow->fetches == 1 && slow->inFlight == 0; }));
    paced.stop();
    paced.start();
    ASSERT_TRUE(waitUntil([&] { return slow->fetches == 2 && slow->inFlight == 0; }));
    waitUntil([] { return false; }, 200);
    EXPECT_EQ(slow->fetches, 2);
    EXPECT_EQ(slow->mostInFlight, 1);
    paced.stop();
}

TEST(ShipperMonitor, StopAbortsTheFetchInFlight)
{
    FakeMonitorAPI api;
    FakeReply hold;
    hold.noAnswer = true;
    api.route("GET", "/shipper", hold);
    ShipperMonitor monitor(std::make_shared<ShipperHealthClient>(shipperURL(api)), 60);
    monitor.start();
    ASSERT_TRUE(api.waitUntil([](const QList<RecordedRequest>& r) { return r.size() == 1; }));
    monitor.stop();
    ASSERT_TRUE(waitUntil([&] { return monitor.lastError().has_value(); }));
    EXPECT_FALSE(monitor.isRunning());
    EXPECT_TRUE(api.waitUntil([](const QList<RecordedRequest>& r) { return r.size() == 1 && r[0].clientHungUp; }));
}

TEST(ShipperMonitor, TotalHoldsAtTheLimitInsteadOfWrapping)
{
    auto fetcher = std::make_shared<CountingFetcher>();
    constexpr auto max = std::numeric_limits<std::int64_t>::max();
    constexpr auto min = std::numeric_limits<std::int64_t>::min();
    ShipperMonitor monitor(fetcher, 5);
    fetcher->answer = {max, max, 1, 0};
    awaitTask(monitor.refresh());
    EXPECT_EQ(monitor.total(), max);
    fetcher->answer = {min, -1, 0, 0};
    awaitTask(monitor.refresh());
    EXPECT_EQ(monitor.total(), min);
}

TEST(ShipperHealthClient, AnAnswerSlowerThanTheLimitTimesOut)
{
    FakeMonitorAPI api;
    FakeReply slow = FakeReply::json(200, MonitorAPIBodies::shipper);
    slow.delay = 2s;
    api.route("GET", "/shipper", slow);
    ShipperHealthClient client(shipperURL(api), sessionWithTimeout(200ms));
    const auto result = awaitTask(client.fetch());
    ASSERT_FALSE(result.ok());
    EXPECT_EQ(errorText(result.error), QStringLiteral("timed out"));
    EXPECT_EQ(MonitorAPISession::ephemeral().timeout, 5s);
}

// A debug view closed while its request waits on a monitor that sent headers and then hung:
// the client goes with the view, so its request's time-out ends the last owner of the transport.
TEST(MonitorAPIClients, AClientDroppedWhileItsRequestHangsTimesOutQuietly)
{
    if (runWithFreedMemoryFilled("MonitorAPIClients.AClientDroppedWhileItsRequestHangsTimesOutQuietly"))
        return;
    FakeMonitorAPI api;
    FakeReply hung = FakeReply::json(200, MonitorAPIBodies::shipper);
    hung.stallAfterHead = true;
    api.route("GET", "/shipper", hung);
    api.route("GET", "/debug/db/recent", hung);

    auto shipper = std::make_unique<ShipperHealthClient>(shipperURL(api), sessionWithTimeout(300ms));
    auto health = capturing(shipper->fetch());
    shipper.reset();
    auto admin = std::make_unique<DBAdminClient>(QUrl(api.baseURL()), sessionWithTimeout(300ms));
    auto rows = capturing(admin->recent(10));
    admin.reset();

    EXPECT_EQ(errorText(QCoro::waitFor(health).error), QStringLiteral("timed out"));
    EXPECT_EQ(errorText(QCoro::waitFor(rows).error), QStringLiteral("timed out"));
    // The turns in which a manager or reply freed under its own event would be used.
    QCoro::waitFor(QCoro::sleepFor(200ms));
    EXPECT_TRUE(api.waitUntil([](const auto& seen) { return seen.size() == 2 && seen[0].clientHungUp && seen[1].clientHungUp; }));
}

TEST(DBAdminClient, SpeaksTheDebugEndpointsExactly)
{
    FakeMonitorAPI api;
    DBAdminClient client(QUrl(api.baseURL()));

    const auto rows = awaitTask(client.recent(10));
    ASSERT_TRUE(rows.ok());
    ASSERT_EQ(rows.value->size(), 2);
    EXPECT_EQ(rows.value->at(1), (OutboxRow {1765431000, QStringLiteral("ev-2"), QStringLiteral("00f067aa0ba902b7"), 512, QStringLiteral("failed")}));
    EXPECT_EQ(awaitTask(client.deleteDelivered()).value, 42);
    EXPECT_EQ(awaitTask(client.retryFailed()).value, 7);
    EXPECT_TRUE(awaitTask(client.vacuum()).ok());

    const auto requests = api.requests();
    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(requests[0].method + ' ' + requests[0].target, "GET /debug/db/recent?limit=10");
    EXPECT_FALSE(requests[0].header("X-SL-Debug"));
    const QList<QByteArray> posts {"/debug/db/delete-delivered", "/debug/db/retry-failed", "/debug/db/vacuum"};
    for (int i = 1; i < 4; ++i) {
        SCOPED_TRACE(requests[i].target.constData());
        EXPECT_EQ(requests[i].method + ' ' + requests[i].target, "POST " + posts[i - 1]);
        EXPECT_EQ(requests[i].header("X-SL-Debug"), QByteArray("1"));
        EXPECT_EQ(requests[i].header("Content-Length"), QByteArray("0"));
        EXPECT_EQ(requests[i].body, QByteArray());
        EXPECT_FALSE(requests[i].header("Cookie"));
    }

    // A base with a path keeps it.
    FakeMonitorAPI nested;
    nested.route("POST", "/mon/debug/db/vacuum", FakeReply::json(200, "{}"));
    EXPECT_TRUE(awaitTask(DBAdminClient(QUrl(nested.baseURL() + QStringLiteral("/mon"))).vacuum()).ok());
}

TEST(DBAdminClient, AnswersOutsideTheContractFailOrCountAsZero)
{
    FakeMonitorAPI api;
    DBAdminClient client(QUrl(api.baseURL()));

    api.route("GET", "/debug/db/recent", FakeReply::json(200, "[]"));
    EXPECT_EQ(awaitTask(client.recent(10)).value, QList<OutboxRow>());
    api.route("GET", "/debug/db/recent",
              FakeReply::json(200, R"([{"epoch":1,"event_id":"a","trace_id":"t","payload_bytes":1,"delivery_status":"pending"},)"
                                   R"({"epoch":2,"event_id":"b","payload_bytes":1,"delivery_status":"pending"}])"));
    EXPECT_EQ(errorText(awaitTask(client.recent(10)).error), QStringLiteral("decoding"));

    api.route("POST", "/debug/db/delete-delivered", FakeReply::json(200, ""));
    EXPECT_EQ(awaitTask(client.deleteDelivered()).value, 0);
    api.route("POST", "/debug/db/delete-delivered", FakeReply::json(200, R"({"deleted":4.5})"));
    EXPECT_EQ(awaitTask(client.deleteDelivered()).value, 0);
    api.route("POST", "/debug/db/retry-failed", FakeReply::json(403, R"({"retried":7})"));
    const auto refused = awaitTask(client.retryFailed());
    ASSERT_TRUE(refused.errorAs<URLError>());
    EXPECT_EQ(refused.errorAs<URLError>()->code(), -1011);
    api.route("POST", "/debug/db/vacuum", FakeReply::text(204, {}));
    EXPECT_TRUE(awaitTask(client.vacuum()).ok());

    // Nobody listening: every operation fails with the connection error.
    DBAdminClient unreachable(QUrl(QStringLiteral("http://127.0.0.1:%1").arg(freePort())));
    EXPECT_EQ(errorText(awaitTask(unreachable.recent(10)).error), QStringLiteral("transport"));
    EXPECT_EQ(errorText(awaitTask(unreachable.deleteDelivered()).error), QStringLiteral("transport"));
}

TEST(DBAdminClient, PostsHaveTheirOwnLongerLimitThanTheSession)
{
    FakeMonitorAPI api;
    FakeReply slowCount = FakeReply::json(200, MonitorAPIBodies::deleteDelivered);
    slowCount.delay = 700ms;
    api.route("POST", "/debug/db/delete-delivered", slowCount);
    FakeReply slowRows = FakeReply::json(200, MonitorAPIBodies::recent);
    slowRows.delay = 700ms;
    api.route("GET", "/debug/db/recent", slowRows);

    // The session's 200 ms bounds the GET only; the POST waits up to its own limit.
    DBAdminClient client(QUrl(api.baseURL()), sessionWithTimeout(200ms), 10s);
    EXPECT_EQ(errorText(awaitTask(client.recent(10)).error), QStringLiteral("timed out"));
    EXPECT_EQ(awaitTask(client.deleteDelivered()).value, 42);

    DBAdminClient shortPosts(QUrl(api.baseURL()), sessionWithTimeout(10s), 200ms);
    EXPECT_EQ(errorText(awaitTask(shortPosts.deleteDelivered()).error), QStringLiteral("timed out"));
}
