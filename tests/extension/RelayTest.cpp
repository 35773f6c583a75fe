// The provider end to end on loopback, with injected original destinations: selection by the
// name in the ClientHello, relay through the user's own monitor, fail-open to the origin,
// passing, counters and store keys.
#include "ProviderFixture.h"

using namespace slne;
using namespace std::chrono_literals;
using fakes::FakeMonitor;
using fakes::FakeOrigin;
using fakes::buildClientHello;

namespace {
std::uint16_t closedPort()
{
    int fd = net::listenOn(Endpoint{"127.0.0.1", 0});
    std::uint16_t port = net::localEndpoint(fd)->port;
    ::close(fd);
    return port;
}
template <typename Text>
bool endsWithSoon(Text text, const std::string& suffix)
{
    auto endsWith = [&] {
        std::string t = text();
        return t.size() >= suffix.size() && t.compare(t.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    auto deadline = Clock::now() + 3s;
    while (!endsWith() && Clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    return endsWith();
}
bool waitForBytes(FakeMonitor& monitor, const std::string& expected)
{
    auto deadline = Clock::now() + 3s;
    while (monitor.tunnelBytes() != expected && Clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    return monitor.tunnelBytes() == expected;
}
} // namespace

TEST_F(ProviderTest, RelaysAClaimedNameThroughTheMonitorWithTheExactConnectAndTheReplayedClientHello)
{
    FakeMonitor monitor(FakeMonitor::Mode::Accept);
    FakeOrigin origin(Endpoint{"127.0.0.1", 0});
    original->set(Endpoint{"127.0.0.1", origin.port()});
    writeStore("monitorPort=" + std::to_string(monitor.port()) + "\ninterceptedDomains=api.test.example\n");
    start();
    std::string port = std::to_string(origin.port());

    std::string hello = buildClientHello("api.test.example");
    int fd = connectClient();
    ASSERT_GE(fd, 0);
    net::writeAll(fd, hello.data(), hello.size(), Clock::now() + 2s);
    EXPECT_EQ(fakes::readFor(fd, 14, 3000ms), "monitor:hello\n");
    net::writeAll(fd, "more bytes", 10, Clock::now() + 2s);
    std::this_thread::sleep_for(100ms);
    ::close(fd);
    settle();

    ASSERT_EQ(monitor.requests().size(), 1u);
    EXPECT_EQ(monitor.requests()[0],
              "CONNECT api.test.example:" + port + " HTTP/1.1\r\nHost: api.test.example:" + port + "\r\n\r\n");
    EXPECT_EQ(monitor.tunnelBytes(), hello + "more bytes");
    EXPECT_EQ(origin.connections(), 0);

    auto s = provider->stats();
    EXPECT_EQ(s.totalFlowsSeen, 1);
    EXPECT_EQ(s.matchedFlows, 1);
    EXPECT_EQ(s.passedFlows, 0);
    EXPECT_EQ(s.failOpenAttempts, 0);
    EXPECT_EQ(s.activeRelayFlows, 0u);
    EXPECT_EQ(store->integer("extensionTotalFlows"), 1);
    EXPECT_EQ(store->integer("extensionMatchedFlows"), 1);
    EXPECT_EQ(store->integer("extensionPassedFlows"), 0);
    EXPECT_GT(store->real("extensionLastFlowAt").value_or(0), 0);
    EXPECT_FALSE(store->integer("extensionFailOpenFlows"));
    EXPECT_TRUE(logged("🔀 RELAY flow #1: api.test.example:" + port + " | matched=1 passed=0"));
    EXPECT_TRUE(logged("Relay #1: SNI api.test.example (endpoint host was api.test.example)"));
    EXPECT_TRUE(logged("✅ Relay #1: tunnel active — api.test.example:" + port));
}

// The address tells nothing (AI hosts share their front ends with every other site): only
// the name in the ClientHello decides, against exact names and both wildcard forms.
TEST_F(ProviderTest, OnlyAClientHelloNamingAConfiguredHostIsRelayedWhateverTheAddress)
{
    FakeMonitor monitor(FakeMonitor::Mode::Accept);
    FakeOrigin origin(Endpoint{"127.0.0.1", 0});
    original->set(Endpoint{"127.0.0.1", origin.port()}); // the same address for every name
    writeStore("monitorPort=" + std::to_string(monitor.port()) +
               "\ninterceptedDomains=api.test.example, *.wild.example, bedrock-runtime.*.cloud.example\n");
    start();
    std::string hello = buildClientHello("api.test.example");
    // Sent in two writes: the record is read whole before its name is looked for.
    std::string split = buildClientHello("x.wild.example");
    struct Case {
        std::string name;
        std::vector<std::string> writes;
        bool relayed;
    } cases[] = {
        {"exact name", {hello}, true},
        {"exact name in capitals", {buildClientHello("API.Test.Example")}, true},
        {"leading wildcard", {buildClientHello("a.b.wild.example")}, true},
        {"inner wildcard", {buildClientHello("bedrock-runtime.eu-west-1.cloud.example")}, true},
        {"a record in two pieces", {split.substr(0, 20), split.substr(20)}, true},
        {"another site on the same address", {buildClientHello("www.bank.example")}, false},
        {"the wildcard's own domain", {buildClientHello("wild.example")}, false},
        {"a subdomain of an exact name", {buildClientHello("x.api.test.example")}, false},
        {"a ClientHello without a name", {buildClientHello("")}, false},
        {"plain bytes", {"GET / HTTP/1.1\r\nHost: api.test.example\r\n\r\n"}, false},
    };
    std::int64_t relayed = 0, passed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        int fd = connectClient();
        ASSERT_GE(fd, 0);
        for (const auto& w : c.writes) {
            net::writeAll(fd, w.data(), w.size(), Clock::now() + 2s);
            std::this_thread::sleep_for(20ms);
        }
        std::string all;
        for (const auto& w : c.writes)
            all += w;
        std::string greeting = c.relayed ? "monitor:hello\n" : "origin:hello\n";
        EXPECT_EQ(fakes::readFor(fd, greeting.size(), 3000ms), greeting);
        ::close(fd);
        settle();
        (c.relayed ? relayed : passed) += 1;
        EXPECT_EQ(monitor.requests().size(), std::size_t(relayed));
        EXPECT_EQ(origin.connections(), passed);
        // Whichever way, the first bytes arrive whole and unchanged.
        EXPECT_TRUE(endsWithSoon([&] { return c.relayed ? monitor.tunnelBytes() : origin.received(); }, all));
    }
    EXPECT_EQ(monitor.requests()[1].rfind("CONNECT API.Test.Example:", 0), 0u);
    auto s = provider->stats();
    EXPECT_EQ(s.totalFlowsSeen, relayed + passed);
    EXPECT_EQ(s.matchedFlows, relayed);
    EXPECT_EQ(s.passedFlows, passed);
    EXPECT_EQ(s.failOpenAttempts, 0);
    EXPECT_EQ(store->integer("extensionPassedFlows"), passed);
    // Passing flows write nothing to the log at its default level.
    EXPECT_FALSE(loggedAtDefault("www.bank.example"));
    EXPECT_TRUE(logged("www.bank.example"));
}

// Another local user who listens on the monitor port first gets nothing of this user's flows,
// not even a name: the flow fails open, and the reason is said once.
TEST_F(ProviderTest, AListenerOfAnotherUserOnTheMonitorPortGetsNothingAndTheFlowFailsOpen)
{
    FakeMonitor monitor(FakeMonitor::Mode::Accept);
    FakeOrigin origin(Endpoint{"127.0.0.1", 0});
    original->set(Endpoint{"127.0.0.1", origin.port()});
    writeStore("monitorPort=" + std::to_string(monitor.port()) + "\ninterceptedDomains=api.test.example\n");
    start();
    std::string hello = buildClientHello("api.test.example");
    std::string mport = std::to_string(monitor.port());

    owners->set(std::optional<unsigned>(::getuid() + 1));
    EXPECT_EQ(exchange(hello), "origin:hello\n");
    EXPECT_EQ(exchange(hello), "origin:hello\n");
    owners->set(std::optional<unsigned>()); // an owner the kernel does not tell
    EXPECT_EQ(exchange(hello), "origin:hello\n");
    settle();
    EXPECT_TRUE(monitor.requests().empty());
    EXPECT_EQ(monitor.tunnelBytes(), "");
    EXPECT_EQ(origin.received(), hello + hello + hello);
    EXPECT_EQ(provider->stats().failOpenAttempts, 3);
    EXPECT_EQ(store->integer("extensionFailOpenFlows"), 3);
    EXPECT_EQ(store->stringList("extensionLastFailOpenReason"), std::vector<std::string>{"monitorUnreachable"});
    EXPECT_EQ(loggedCount("NE will not relay to 127.0.0.1:" + mport + ": its listener belongs to uid " +
                          std::to_string(::getuid() + 1) + ", not to uid " + std::to_string(::getuid())),
              1u);
    EXPECT_EQ(loggedCount("its listener has an owner the kernel does not tell"), 1u);

    // The user's own monitor listens again (the kernel's answer): relayed.
    owners->set(std::nullopt);
    EXPECT_EQ(exchange(hello), "monitor:hello\n");
    settle();
    EXPECT_EQ(monitor.requests().size(), 1u);
    EXPECT_TRUE(logged("NE relays to 127.0.0.1:" + mport + " again: its listener belongs to uid " +
                       std::to_string(::getuid())));
}

TEST_F(ProviderTest, MonitorFailuresFailOpenToTheOriginAndAreCounted)
{
    FakeOrigin origin(Endpoint{"127.0.0.1", 0});
    original->set(Endpoint{"127.0.0.1", origin.port()});
    writeStore("interceptedDomains=api.test.example\n");
    start();

    FakeMonitor forbidden(FakeMonitor::Mode::Reject403);
    FakeMonitor misleading(FakeMonitor::Mode::Status200InBody);
    FakeMonitor silent(FakeMonitor::Mode::Silent);
    struct Case {
        std::string name;
        std::uint16_t port;
        std::string reason;
    } cases[] = {
        {"403 reply", forbidden.port(), "monitorHandshakeFailed"},
        {"200 outside the status line", misleading.port(), "monitorHandshakeFailed"},
        {"silent monitor", silent.port(), "monitorHandshakeFailed"},
        {"closed monitor port", closedPort(), "monitorUnreachable"},
    };
    std::string hello = buildClientHello("api.test.example");
    std::int64_t count = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The port is read from the store for every flow.
        writeStore("interceptedDomains=api.test.example\nmonitorPort=" + std::to_string(c.port) + "\n");
        auto begin = Clock::now();
        EXPECT_EQ(exchange(hello), "origin:hello\n");
        auto took = Clock::now() - begin;
        settle();
        ++count;
        EXPECT_EQ(provider->stats().failOpenAttempts, count);
        EXPECT_EQ(store->integer("extensionFailOpenFlows"), count);
        EXPECT_EQ(store->stringList("extensionLastFailOpenReason"), std::vector<std::string>{c.reason});
        EXPECT_GT(store->real("extensionLastFailOpenAt").value_or(0), 0);
        if (c.port == silent.port()) {
            // The reply deadline (400 ms here) bounds the wait.
            EXPECT_GE(took, 400ms);
            EXPECT_LT(took, 3000ms);
        }
    }
    // The origin got exactly the client's bytes, each time from the first one.
    std::string all;
    for (int i = 0; i < 4; ++i)
        all += hello;
    EXPECT_EQ(origin.received(), all);
    EXPECT_EQ(forbidden.requests().size(), 1u);
    EXPECT_TRUE(logged("CONNECT rejected: HTTP/1.1 403 Forbidden"));
    EXPECT_TRUE(logged("CONNECT handshake failed (timedOut=true)"));
    EXPECT_TRUE(logged("CONNECT handshake failed (timedOut=false)"));
    EXPECT_TRUE(logged("⚠️ FAILOPEN relay #4: monitorUnreachable for api.test.example:"));
    EXPECT_TRUE(logged("direct to origin, telemetry NOT captured for this flow"));
    EXPECT_EQ(provider->stats().matchedFlows, 4);
}

TEST_F(ProviderTest, ConcurrentFailOpensLeaveTheLatestCountsInTheStore)
{
    FakeOrigin origin(Endpoint{"127.0.0.1", 0});
    original->set(Endpoint{"127.0.0.1", origin.port()});
    writeStore("interceptedDomains=api.test.example\nmonitorPort=" + std::to_string(closedPort()) + "\n");
    useClock = true;
    jitterClock = true;
    start();
    std::string hello = buildClientHello("api.test.example");
    int total = 0;
    for (int round = 0; round < 6; ++round) {
        std::vector<std::thread> clients;
        for (int i = 0; i < 8; ++i)
            clients.emplace_back([&] { EXPECT_EQ(exchange(hello), "origin:hello\n"); });
        for (auto& c : clients)
            c.join();
        total += 8;
        settle();
        // The count seeds the next start of the extension: an older snapshot left last is a lost fail-open.
        ASSERT_EQ(provider->stats().failOpenAttempts, total);
        ASSERT_EQ(store->integer("extensionFailOpenFlows"), total) << "round " << round;
        ASSERT_EQ(store->integer("extensionTotalFlows"), total) << "round " << round;
        ASSERT_EQ(store->integer("extensionMatchedFlows"), total) << "round " << round;
    }
}

// A client that ends, or says nothing within the first-bytes limit, carries no name: it goes
// straight to its origin, whatever it sends later, and no fail-open is counted.
TEST_F(ProviderTest, ClientsThatSayNothingInTimeGoStraightToTheirOrigin)
{
    FakeMonitor monitor(FakeMonitor::Mode::Accept);
    FakeOrigin origin(Endpoint{"127.0.0.1", 0});
    original->set(Endpoint{"127.0.0.1", origin.port()});
    writeStore("monitorPort=" + std::to_string(monitor.port()) + "\ninterceptedDomains=api.test.example\n");
    start();

    int quitter = connectClient();
    ::shutdown(quitter, SHUT_WR);
    EXPECT_EQ(fakes::readFor(quitter, 1, 3000ms), "");
    ::close(quitter);

    // The limit is 500 ms here: the origin is dialled then, and what comes later goes there.
    int silent = connectClient();
    auto begin = Clock::now();
    auto deadline = Clock::now() + 3s;
    while (origin.connections() < 2 && Clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(origin.connections(), 2);
    EXPECT_GE(Clock::now() - begin, 400ms);
    std::string late = buildClientHello("api.test.example");
    net::writeAll(silent, late.data(), late.size(), Clock::now() + 2s);
    EXPECT_EQ(fakes::readFor(silent, 13, 3000ms), "origin:hello\n");
    ::close(silent);
    settle();

    EXPECT_EQ(origin.received(), late);
    EXPECT_TRUE(monitor.requests().empty());
    auto s = provider->stats();
    EXPECT_EQ(s.failOpenAttempts, 0);
    EXPECT_EQ(s.totalFlowsSeen, 2);
    EXPECT_EQ(s.passedFlows, 2);
    EXPECT_FALSE(store->integer("extensionFailOpenFlows"));
}

TEST_F(ProviderTest, UnhealthyMonitorOrPausedCapturePassesFlowsStraightToTheOrigin)
{
    FakeMonitor monitor(FakeMonitor::Mode::Accept);
    FakeOrigin origin(Endpoint{"127.0.0.1", 0});
    original->set(Endpoint{"127.0.0.1", origin.port()});
    std::string base = "monitorPort=" + std::to_string(monitor.port()) + "\ninterceptedDomains=api.test.example\n";
    std::string port = std::to_string(origin.port());
    writeStore(base + "monitorHealthy=false\n");
    start();
    std::string hello = buildClientHello("api.test.example");

    EXPECT_EQ(exchange(hello), "origin:hello\n");
    settle();
    EXPECT_TRUE(logged("⚠️ FAILOPEN flow #1: api.test.example ip=127.0.0.1 [TCP:" + port +
                       "] app= — monitor unhealthy"));

    writeStore(base + "monitorHealthy=true\nbypassEnabled=true\n");
    EXPECT_EQ(exchange(hello), "origin:hello\n");
    settle();
    EXPECT_TRUE(logged("⏭️ BYPASS flow #2: api.test.example ip=127.0.0.1 [TCP:" + port + "] app="));

    writeStore(base); // health never written: counts as healthy
    EXPECT_EQ(exchange(hello), "monitor:hello\n");
    settle();

    auto s = provider->stats();
    EXPECT_EQ(s.totalFlowsSeen, 3);
    EXPECT_EQ(s.passedFlows, 2);
    EXPECT_EQ(s.matchedFlows, 1);
    EXPECT_EQ(s.failOpenAttempts, 0);
    EXPECT_EQ(store->integer("extensionPassedFlows"), 2);
    EXPECT_EQ(store->integer("extensionMatchedFlows"), 1);
    EXPECT_EQ(origin.received(), hello + hello);
    EXPECT_EQ(monitor.requests().size(), 1u);
}

TEST_F(ProviderTest, OurOwnProgramsAreNeverTouchedAndProbeHostBypassesAreStamped)
{
    FakeMonitor monitor(FakeMonitor::Mode::Accept);
    FakeOrigin origin(Endpoint{"127.0.0.1", 0});
    resolver->set("api.anthropic.com", {"127.0.0.1"});
    original->set(Endpoint{"127.0.0.1", origin.port()});
    writeStore("monitorPort=" + std::to_string(monitor.port()) + "\ninterceptedDomains=api.anthropic.com\n");
    useClock = true;
    start();

    std::string hello = buildClientHello("api.anthropic.com");
    sources->set("sl-monitor");
    EXPECT_EQ(exchange(hello), "origin:hello\n");
    settle();
    EXPECT_FALSE(store->real("fpd.selfCheckBypassedProbeAt.api.anthropic.com"));

    clock = 1765700123.5;
    sources->set("com.spendlark.Proxy");
    EXPECT_EQ(exchange(hello), "origin:hello\n");
    settle();
    EXPECT_EQ(store->real("fpd.selfCheckBypassedProbeAt.api.anthropic.com"), 1765700123.5);
    EXPECT_TRUE(logged("FPD self-check: bypassed a probe-host flow to api.anthropic.com attributed to our own app id"));

    EXPECT_EQ(provider->stats().totalFlowsSeen, 0);
    EXPECT_FALSE(store->integer("extensionTotalFlows"));
    EXPECT_TRUE(monitor.requests().empty());
}

// The monitor is dialled and its listener's owner asked while the flow is decided; whichever
// of the two is done last carries the flow on. The monitor is told nothing before the
// decision, so a flow of our own program that it was dialled for never reaches it.
TEST_F(ProviderTest, TheMonitorIsReachedWhileAFlowIsDecidedAndHearsNothingBeforeTheDecision)
{
    FakeMonitor monitor(FakeMonitor::Mode::Accept);
    FakeOrigin origin(Endpoint{"127.0.0.1", 0});
    original->set(Endpoint{"127.0.0.1", origin.port()});
    writeStore("monitorPort=" + std::to_string(monitor.port()) + "\ninterceptedDomains=api.test.example\n");
    auto waitFor = [](auto done) {
        for (auto deadline = Clock::now() + 3s; !done() && Clock::now() < deadline;)
            std::this_thread::sleep_for(1ms);
        return done();
    };
    auto ownerAsked = [this] {
        std::lock_guard lock(owners->mutex);
        return owners->asked;
    };
    // Which side is held back until the other is done, per flow.
    std::atomic<int> holdDecision{0}, holdMonitor{0};
    sources->beforeAnswer = [&] {
        if (holdDecision.load()) {
            EXPECT_TRUE(waitFor([&] { return ownerAsked() >= holdDecision.load(); }));
        }
    };
    owners->beforeAnswer = [&] {
        if (int n = holdMonitor.load()) {
            EXPECT_TRUE(waitFor([&] { return logged("Relay #" + std::to_string(n) + ": SNI"); }));
        }
    };
    start();
    std::string hello = buildClientHello("api.test.example");

    holdDecision = 1;
    EXPECT_EQ(exchange(hello), "monitor:hello\n");
    settle();
    holdDecision = 2;
    sources->set("com.spendlark.Proxy");
    EXPECT_EQ(exchange(hello), "origin:hello\n");
    settle();
    holdDecision = 0;
    holdMonitor = 2;
    sources->set("");
    EXPECT_EQ(exchange(hello), "monitor:hello\n");
    settle();

    EXPECT_EQ(ownerAsked(), 3);
    EXPECT_EQ(monitor.requests().size(), 2u);
    EXPECT_EQ(origin.connections(), 1);
    auto s = provider->stats();
    EXPECT_EQ(s.matchedFlows, 2);
    EXPECT_EQ(s.passedFlows, 0);
    EXPECT_EQ(s.failOpenAttempts, 0);
    EXPECT_TRUE(logged("✅ Relay #1: tunnel active"));
    EXPECT_TRUE(logged("✅ Relay #2: tunnel active"));
    EXPECT_FALSE(logged("NE will not relay"));
}

TEST_F(ProviderTest, ProbeHostFlowsStampTheLastAIFlowAtMostEveryFiveSeconds)
{
    FakeMonitor monitor(FakeMonitor::Mode::Accept);
    resolver->set("api.openai.com", {"127.0.0.1"});
    original->set(Endpoint{"127.0.0.1", 443});
    writeStore("monitorPort=" + std::to_string(monitor.port()) + "\ninterceptedDomains=api.openai.com\n");
    useClock = true;
    start();
    std::string hello = buildClientHello("api.openai.com");
    for (double t : {1000.0, 1001.0, 1002.5, 1004.9}) {
        clock = t;
        EXPECT_EQ(exchange(hello), "monitor:hello\n");
        settle();
        EXPECT_EQ(store->real("fpd.lastAIFlowAt"), 1000.0) << t;
    }
    clock = 1005.0;
    EXPECT_EQ(exchange(hello), "monitor:hello\n");
    settle();
    EXPECT_EQ(store->real("fpd.lastAIFlowAt"), 1005.0);
}

TEST_F(ProviderTest, FailOpenDialsTheEndpointThenAtMostTwoAlternatesOtherFamilyFirst)
{
    FakeOrigin origin(Endpoint{"127.0.0.3", 0});
    std::string port = std::to_string(origin.port());
    original->set(Endpoint{"127.0.0.2", origin.port()});
    writeStore("monitorPort=" + std::to_string(closedPort()) + "\ninterceptedDomains=*.test.example\n");
    start();
    std::string hello = buildClientHello("alt.test.example");

    // Same family only: the endpoint, then the alternates in resolver order, repeats dropped.
    resolver->set("alt.test.example", {"127.0.0.2", "127.0.0.4", "127.0.0.4", "127.0.0.3"});
    EXPECT_EQ(exchange(hello), "origin:hello\n");
    settle();
    EXPECT_TRUE(logged("fail-open dial to 127.0.0.2:" + port + " failed"));
    EXPECT_TRUE(logged("fail-open dial to 127.0.0.4:" + port + " failed"));
    EXPECT_TRUE(logged("fail-open connected to 127.0.0.3:" + port + " for alt.test.example"));

    // An IPv6 alternate goes before the IPv4 ones and uses up the last place.
    {
        std::lock_guard lock(linesMutex);
        lines.clear();
    }
    resolver->set("alt.test.example", {"127.0.0.4", "127.0.0.3", "::1"});
    EXPECT_EQ(exchange(hello), "");
    settle();
    EXPECT_TRUE(logged("fail-open dial to ::1:" + port + " failed"));
    EXPECT_TRUE(logged("fail-open dial to 127.0.0.4:" + port + " failed"));
    EXPECT_FALSE(logged("127.0.0.3:" + port));
    EXPECT_TRUE(logged("every fail-open candidate failed for alt.test.example:" + port));
    EXPECT_EQ(provider->stats().failOpenAttempts, 2);

    // A lookup slower than its budget yields no alternates.
    {
        std::lock_guard lock(linesMutex);
        lines.clear();
    }
    resolver->delay = 1000ms;
    resolver->slowName = "alt.test.example";
    EXPECT_EQ(exchange(hello), "");
    settle();
    EXPECT_TRUE(logged("fail-open alternate lookup for alt.test.example exceeded its budget"));
    EXPECT_EQ(origin.connections(), 1);
}

TEST_F(ProviderTest, ConnectionsThatWereNotRedirectedAreClosed)
{
    original->set(std::nullopt);
    start();
    auto conn = net::connectWithin(Endpoint{"127.0.0.1", provider->listenPort()}, 5000ms);
    if (conn.fd >= 0) {
        net::writeAll(conn.fd, "CONNECT evil:443 HTTP/1.1\r\n\r\n", 29, Clock::now() + 1s);
        EXPECT_EQ(fakes::readFor(conn.fd, 1, 2000ms), "");
        ::close(conn.fd);
    } else {
        // Reset before this side saw its connect complete.
        EXPECT_EQ(conn.state, std::strerror(ECONNRESET));
    }
    settle();
    EXPECT_EQ(provider->stats().totalFlowsSeen, 0);
    EXPECT_TRUE(logged("that was not redirected"));
}

TEST_F(ProviderTest, StartAndStopPublishHealthRulesAndTheSeededFailOpenCount)
{
    resolver->set("api.anthropic.com", {"192.0.2.10", "2001:db8::10"});
    resolver->set("claude.ai", {"192.0.2.20"});
    resolver->set("generativelanguage.googleapis.com", {"192.0.2.30"});
    writeStore("extensionFailOpenFlows=4\nextensionStartedAt=5\nmonitorPort=70000\n");
    useClock = true;
    clock = 2000.0;
    start(100ms);
    EXPECT_EQ(provider->stats().failOpenAttempts, 4);
    EXPECT_EQ(provider->monitorPort(), 9090);
    EXPECT_TRUE(logged("NE resuming with 4 prior fail-open flows recorded"));
    EXPECT_TRUE(logged("NE rules: TCP/443 v4 redirected to the relay + UDP/443 v4+v6 refused — claiming by name: "
                       "8 patterns (4 exact, 4 wildcard)"));
    EXPECT_TRUE(logged("NE config: appGroup=group.com.spendlark.Proxy, monitorPort=9090"));
    EXPECT_TRUE(logged("DNS resolve failed for api.openai.com (startup DNS map)"));
    EXPECT_EQ(store->boolean("extensionRunning"), true);
    EXPECT_EQ(store->real("extensionStartedAt"), 2000.0);
    EXPECT_EQ(store->real("extensionLastHeartbeat"), 2000.0);

    ASSERT_EQ(rules->installed.size(), 1u);
    const std::string& table = rules->installed[0];
    // Refusals of UDP 443 count for the addresses of claimed names, the probe host under the
    // *.googleapis.com pattern among them; TCP is not told apart by address at all.
    EXPECT_NE(table.find("set udp4 { type ipv4_addr; elements = { 192.0.2.10, 192.0.2.20, 192.0.2.30 }; }"),
              std::string::npos)
        << table;
    EXPECT_NE(table.find("set udp6 { type ipv6_addr; elements = { 2001:db8::10 }; }"), std::string::npos) << table;
    EXPECT_NE(table.find("table inet spendlark_" + std::to_string(::getuid()) + " {\n"), std::string::npos);
    // IPv6 is not listened on here, so it is not redirected.
    EXPECT_NE(table.find("meta nfproto ipv4 tcp dport 443 redirect to :" + std::to_string(provider->listenPort())),
              std::string::npos);
    EXPECT_EQ(table.find("meta nfproto ipv6 tcp dport 443"), std::string::npos);

    // The heartbeat keeps a last-seen time fresh while running.
    clock = 2010.0;
    auto deadline = Clock::now() + 3s;
    while (store->real("extensionLastHeartbeat") != 2010.0 && Clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    EXPECT_EQ(store->real("extensionLastHeartbeat"), 2010.0);

    clock = 2042.9;
    provider->stopProxy("test");
    EXPECT_EQ(rules->removed, 1);
    EXPECT_TRUE(logged("🔴 NE stopping — reason=test, uptime=42s, totalFlows=0, matched=0, passed=0"));
    EXPECT_EQ(store->boolean("extensionRunning"), false);
    EXPECT_EQ(store->real("extensionLastHeartbeat"), 2042.9);
    EXPECT_EQ(store->real("extensionStartedAt"), 2000.0);
    EXPECT_EQ(store->integer("extensionFailOpenFlows"), 4);
}

TEST_F(ProviderTest, WithoutAStoreTheMonitorCountsAsUnhealthyAndHealthCannotBeWritten)
{
    store.reset();
    FakeOrigin origin(Endpoint{"127.0.0.1", 0});
    original->set(Endpoint{"127.0.0.1", origin.port()});
    slne::ProviderDependencies deps;
    deps.resolver = resolver;
    deps.originalDestination = original;
    deps.timeouts = shortTimeouts();
    deps.logger = slne::Logger([this](slne::LogLevel, const std::string& line) {
        std::lock_guard lock(linesMutex);
        lines.push_back(line);
    });
    provider = std::make_unique<Provider>(std::move(deps));
    slne::StartOptions options;
    options.listenAddress6.clear();
    ASSERT_EQ(provider->startProxy(options), "");
    EXPECT_TRUE(logged("NE cannot write health: shared defaults unavailable"));
    EXPECT_EQ(provider->monitorPort(), 9090);
    // A built-in name is claimed, then passed: the monitor counts as unhealthy.
    EXPECT_EQ(exchange(buildClientHello("api.anthropic.com")), "origin:hello\n");
    ASSERT_TRUE(provider->waitForIdle(5s));
    EXPECT_EQ(provider->stats().passedFlows, 1);
    EXPECT_TRUE(logged("⚠️ FAILOPEN flow #1: api.anthropic.com ip=127.0.0.1"));
}

TEST_F(ProviderTest, CopyingEndsEachDirectionOnItsOwnAndNeverWaitsForAStalledReader)
{
    FakeMonitor halfClose(FakeMonitor::Mode::HalfClose);
    original->set(Endpoint{"127.0.0.1", 443});
    writeStore("monitorPort=" + std::to_string(halfClose.port()) + "\ninterceptedDomains=api.test.example\n");
    start();

    // The monitor ends its side: the client sees the end, and can still send.
    std::string hello = buildClientHello("api.test.example");
    int fd = connectClient();
    net::writeAll(fd, hello.data(), hello.size(), Clock::now() + 1s);
    EXPECT_EQ(fakes::readFor(fd, 64, 3000ms), "monitor:hello\n"); // then end of stream
    net::writeAll(fd, "after", 5, Clock::now() + 1s);
    ASSERT_TRUE(waitForBytes(halfClose, hello + "after"));
    ::close(fd);
    settle();
    EXPECT_TRUE(logged("Relay #1 proxy→flow: EOF"));
    EXPECT_TRUE(logged("Relay #1 flow→proxy: EOF"));

    // A client that never reads while the monitor keeps sending: the stall deadline
    // (2 s here) ends the relay instead of holding it for good.
    FakeMonitor flood(FakeMonitor::Mode::Flood);
    writeStore("monitorPort=" + std::to_string(flood.port()) + "\ninterceptedDomains=api.test.example\n");
    int stuck = connectClient();
    int small = 4096;
    ::setsockopt(stuck, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
    net::writeAll(stuck, hello.data(), hello.size(), Clock::now() + 1s);
    auto deadline = Clock::now() + 3s;
    while (provider->stats().activeRelayFlows == 0 && Clock::now() < deadline)
        std::this_thread::sleep_for(5ms);
    EXPECT_EQ(provider->stats().activeRelayFlows, 1u);
    auto begin = Clock::now();
    EXPECT_TRUE(provider->waitForIdle(8s));
    EXPECT_GE(Clock::now() - begin, 1500ms);
    EXPECT_TRUE(logged("Relay #2 proxy→flow: write error: write stalled"));
    EXPECT_EQ(provider->stats().activeRelayFlows, 0u);
    ::close(stuck);
}

TEST_F(ProviderTest, TraceLinesOnlyFromLogLevelTwo)
{
    FakeMonitor monitor(FakeMonitor::Mode::Accept);
    original->set(Endpoint{"127.0.0.1", 443});
    std::string base = "monitorPort=" + std::to_string(monitor.port()) + "\ninterceptedDomains=api.test.example\n";
    writeStore(base + "logLevel=1\n");
    start();
    std::string hello = buildClientHello("api.test.example");
    EXPECT_EQ(exchange(hello), "monitor:hello\n");
    settle();
    auto traces = [&] {
        std::lock_guard lock(linesMutex);
        return std::count_if(lines.begin(), lines.end(), [](const auto& l) { return l.rfind("[TRACE]", 0) == 0; });
    };
    EXPECT_EQ(traces(), 0);
    writeStore(base + "logLevel=2\n");
    EXPECT_EQ(exchange(hello), "monitor:hello\n");
    settle();
    EXPECT_EQ(traces(), 3);
    EXPECT_TRUE(logged("[TRACE] Flow #2: shouldRelay=true healthy=true bypass=false monitorPort=" +
                       std::to_string(monitor.port())));
}

TEST_F(ProviderTest, ConcurrentRelaysCarryEveryByteUnchangedBothWays)
{
    FakeMonitor echo(FakeMonitor::Mode::Echo);
    original->set(Endpoint{"127.0.0.1", 443});
    writeStore("monitorPort=" + std::to_string(echo.port()) + "\ninterceptedDomains=api.test.example\n");
    start();

    constexpr int kClients = 8;
    constexpr std::size_t kBytes = 3 << 20;
    const std::string hello = buildClientHello("api.test.example");
    std::vector<std::string> errors(kClients);
    std::vector<std::thread> clients;
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            std::string data(kBytes, '\0');
            std::uint32_t x = 2463534242u + std::uint32_t(c);
            // The ClientHello first: it names the host that is relayed.
            for (auto& ch : data) {
                x ^= x << 13;
                x ^= x >> 17;
                x ^= x << 5;
                ch = char(x);
            }
            data.replace(0, hello.size(), hello);
            int fd = connectClient();
            if (fd < 0) {
                errors[c] = "connect failed";
                return;
            }
            std::thread writer([&] { net::writeAll(fd, data.data(), data.size(), Clock::now() + 20s); });
            std::string back = fakes::readFor(fd, kBytes, 20000ms);
            writer.join();
            ::close(fd);
            if (back != data)
                errors[c] = "got " + std::to_string(back.size()) + " bytes, differing";
        });
    }
    for (auto& t : clients)
        t.join();
    for (int c = 0; c < kClients; ++c)
        EXPECT_EQ(errors[c], "") << "client " << c;
    settle();
    EXPECT_EQ(provider->stats().matchedFlows, kClients);
    EXPECT_EQ(provider->stats().activeRelayFlows, 0u);
}

TEST_F(ProviderTest, RefusalsToAddressesANameMovesToAreCountedToo)
{
    resolver->set("api.test.example", {"192.0.2.1"});
    writeStore("interceptedDomains=api.test.example, *.wild.example\n");
    start(60000ms, 100ms);
    std::string table = "spendlark_" + std::to_string(::getuid());
    ASSERT_EQ(rules->installed.size(), 1u);
    EXPECT_NE(rules->installed[0].find("set udp4 { type ipv4_addr; elements = { 192.0.2.1 }; }"), std::string::npos);

    resolver->set("api.test.example", {"192.0.2.1", "192.0.2.2", "2001:db8::2"});
    auto deadline = Clock::now() + 3s;
    auto installs = [&] {
        std::lock_guard lock(rules->mutex);
        return rules->installed;
    };
    while (installs().size() < 2 && Clock::now() < deadline)
        std::this_thread::sleep_for(20ms);
    ASSERT_EQ(installs().size(), 2u);
    // Only the new addresses, into this user's table alone.
    EXPECT_EQ(installs()[1], "add element inet " + table + " udp4 { 192.0.2.2 }\n"
                             "add element inet " + table + " udp6 { 2001:db8::2 }\n");
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(installs().size(), 2u); // nothing new, nothing installed
}

TEST_F(ProviderTest, APassedFlowWhoseOriginIsDownIsReset)
{
    original->set(Endpoint{"127.0.0.1", closedPort()});
    writeStore("monitorHealthy=false\ninterceptedDomains=api.test.example\n");
    start();
    EXPECT_EQ(exchange("x\n"), "");
    settle();
    EXPECT_TRUE(logged("Flow #1: direct connection to 127.0.0.1:"));
    EXPECT_EQ(provider->stats().passedFlows, 1);
    EXPECT_EQ(provider->stats().failOpenAttempts, 0);
}

TEST_F(ProviderTest, RulesThatCannotBeAppliedFailTheStart)
{
    rules->failWith = "Error: Could not process rule: Operation not permitted";
    slne::ProviderDependencies deps;
    deps.store = store;
    deps.resolver = resolver;
    deps.originalDestination = original;
    deps.rules = rules;
    deps.logger = slne::Logger([this](slne::LogLevel, const std::string& line) {
        std::lock_guard lock(linesMutex);
        lines.push_back(line);
    });
    provider = std::make_unique<Provider>(std::move(deps));
    slne::StartOptions options;
    options.listenAddress6.clear();
    EXPECT_EQ(provider->startProxy(options), rules->failWith);
    EXPECT_TRUE(logged("NE failed to set network settings: Error: Could not process rule: Operation not permitted"));
    provider->stopProxy("start failed");
    EXPECT_EQ(store->boolean("extensionRunning"), false);
}

TEST_F(ProviderTest, AStartThatGetsNoListenerFailsAndInstallsNoRedirect)
{
    slne::ProviderDependencies deps;
    deps.store = store;
    deps.resolver = resolver;
    deps.originalDestination = original;
    deps.rules = rules;
    deps.logger = slne::Logger([this](slne::LogLevel, const std::string& line) {
        std::lock_guard lock(linesMutex);
        lines.push_back(line);
    });
    provider = std::make_unique<Provider>(std::move(deps));
    // The second listener always collides with the first, so every port tried is taken.
    slne::StartOptions options;
    options.listenAddress6 = "127.0.0.1";
    EXPECT_NE(provider->startProxy(options), "");
    EXPECT_TRUE(rules->installed.empty());
    EXPECT_TRUE(logged("NE failed to set network settings: "));
    provider->stopProxy("start failed");
}
