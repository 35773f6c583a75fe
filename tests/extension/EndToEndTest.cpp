// The real extension binary inside a private network namespace: its nftables table hands the
// TLS clients' connections to the extension, which tunnels those for AI hosts through a fake
// monitor that terminates TLS, or straight to a fake origin when the monitor is gone; its
// resource limits, its store and its stop.
#include "EndToEndSupport.h"

#include <sched.h>

using namespace e2e;

TEST_F(ExtensionEndToEnd, RedirectsRelaysFailsOpenAndRefusesQuicInsideANetworkNamespace)
{
    auto r = inNamespace([](Lab& lab, Results& r) {
        fakes::FakeOrigin origin(Endpoint{kOriginAddress, 443}, &lab.originTls);
        int udp = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_storage ss{};
        socklen_t len = 0;
        net::toSockaddr(Endpoint{kOriginAddress, 443}, ss, len);
        ::bind(udp, reinterpret_cast<sockaddr*>(&ss), len);
        auto monitor = std::make_unique<fakes::FakeMonitor>(fakes::FakeMonitor::Mode::TerminateTls, &lab.monitorTls);
        IniSharedStore store(lab.storePath);
        if (!lab.start(r, appKeys(monitor->port())))
            return;

        // 1. Through the relay: the monitor terminates TLS for the name the client asked for.
        auto relayed = fakes::tlsRequest(kHost, 443, lab.monitorTls.caPem, 5000ms);
        r["relayed.handshake"] = relayed.handshake ? "yes" : "no: " + relayed.error;
        r["relayed.verified"] = relayed.verified ? "yes" : "no";
        r["relayed.answer"] = relayed.answer;
        // The same over IPv6.
        auto relayed6 = fakes::tlsRequest(kHost6, 443, lab.monitorTls.caPem, 5000ms);
        r["relayed6.answer"] = relayed6.handshake ? relayed6.answer : "no: " + relayed6.error;
        auto requests = monitor->requests();
        r["monitor.request"] = requests.empty() ? "" : requests.front();
        r["monitor.request6"] = requests.size() < 2 ? "" : requests[1];

        // 2. Monitor gone: the flow fails open to the origin and is counted once.
        monitor->stop();
        auto failedOpen = fakes::tlsRequest(kHost, 443, lab.originTls.caPem, 5000ms);
        r["failopen.handshake"] = failedOpen.handshake ? "yes" : "no: " + failedOpen.error;
        r["failopen.answer"] = failedOpen.answer;
        waitUntil([&] { return store.integer("extensionFailOpenFlows").has_value(); }, 3s);
        r["failopen.count"] = std::to_string(store.integer("extensionFailOpenFlows").value_or(0));
        auto reason = store.stringList("extensionLastFailOpenReason");
        r["failopen.reason"] = reason && !reason->empty() ? reason->front() : "";
        r["flows.total"] = std::to_string(store.integer("extensionTotalFlows").value_or(-1));

        // A connection made straight to the extension's port was not redirected: it is closed.
        std::string log = lab.log();
        auto at = log.find("NE listening on port ");
        if (at != std::string::npos) {
            auto port = std::uint16_t(std::stoi(log.substr(at + 21)));
            auto conn = net::connectWithin(Endpoint{"127.0.0.1", port}, 2000ms);
            // The reset can arrive before the connect completes on this side.
            r["direct.to.extension"] = "closed";
            if (conn.fd >= 0) {
                net::writeAll(conn.fd, "CONNECT x:443 HTTP/1.1\r\n\r\n", 27, Clock::now() + 1s);
                if (!fakes::readFor(conn.fd, 1, 2000ms).empty())
                    r["direct.to.extension"] = "answered";
                ::close(conn.fd);
            }
            waitUntil([&] { return lab.log().find("that was not redirected") != std::string::npos; }, 2s);
        }

        // 3. QUIC: UDP 443 to the same address is refused while the table stands.
        r["udp.running"] = udpProbe(udp);
        r["running"] = store.boolean("extensionRunning").value_or(false) ? "true" : "false";

        // 4. Stop removes the table: traffic goes straight out again.
        r["stop.ms"] = std::to_string(lab.terminate(5s));
        r["table.after"] = tableStands() ? "present" : "absent";
        r["udp.stopped"] = udpProbe(udp);
        auto direct = fakes::tlsRequest(kHost, 443, lab.originTls.caPem, 5000ms);
        r["direct.answer"] = direct.answer;
        r["running.after"] = store.boolean("extensionRunning").value_or(true) ? "true" : "false";
        r["failopen.count.after"] = std::to_string(store.integer("extensionFailOpenFlows").value_or(0));
        ::close(udp);
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));

    EXPECT_EQ(r["monitor.request"], "CONNECT api.e2e.test:443 HTTP/1.1\\r\\nHost: api.e2e.test:443\\r\\n\\r\\n");
    EXPECT_EQ(r["relayed.handshake"], "yes");
    EXPECT_EQ(r["relayed.verified"], "yes");
    EXPECT_EQ(r["relayed.answer"], "monitor:ping");
    EXPECT_EQ(r["relayed6.answer"], "monitor:ping");
    EXPECT_EQ(r["monitor.request6"], "CONNECT api6.e2e.test:443 HTTP/1.1\\r\\nHost: api6.e2e.test:443\\r\\n\\r\\n");

    EXPECT_EQ(r["failopen.handshake"], "yes");
    EXPECT_EQ(r["failopen.answer"], "origin:ping");
    EXPECT_EQ(r["failopen.count"], "1");
    EXPECT_EQ(r["failopen.reason"], "monitorUnreachable");
    EXPECT_EQ(r["flows.total"], "3");

    EXPECT_EQ(r["direct.to.extension"], "closed");
    EXPECT_NE(r["log"].find("that was not redirected"), std::string::npos);
    EXPECT_EQ(r["udp.running"], "refused");
    EXPECT_EQ(r["running"], "true");

    EXPECT_NE(r["stop.ms"], "-1");
    EXPECT_EQ(r["table.after"], "absent");
    EXPECT_EQ(r["udp.stopped"], "delivered");
    EXPECT_EQ(r["direct.answer"], "origin:ping");
    EXPECT_EQ(r["running.after"], "false");
    EXPECT_EQ(r["failopen.count.after"], "1");
}

// Any process of the user can open connections to a claimed address and say nothing; they
// may cost only themselves.
TEST_F(ExtensionEndToEnd, SilentClientsDoNotHoldUpAGoodClient)
{
    auto r = inNamespace([](Lab& lab, Results& r) {
        fakes::FakeMonitor monitor(fakes::FakeMonitor::Mode::TerminateTls, &lab.monitorTls);
        if (!lab.start(r, appKeys(monitor.port())))
            return;
        auto silent = silentClients(200);
        r["silent"] = std::to_string(silent.size());
        std::this_thread::sleep_for(200ms); // all of them accepted and waited on
        auto begin = Clock::now();
        auto good = fakes::tlsRequest(kHost, 443, lab.monitorTls.caPem, 5000ms);
        r["good.ms"] = std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begin).count());
        r["good.answer"] = good.answer.empty() ? good.error : good.answer;
        for (int fd : silent)
            ::close(fd);
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));
    EXPECT_EQ(r["silent"], "200");
    EXPECT_EQ(r["good.answer"], "monitor:ping");
    EXPECT_LT(std::stoll(r["good.ms"]), 1000);
}

namespace {

// The cores this thread may run on; none when they cannot be read.
cpu_set_t allowedCores()
{
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        CPU_ZERO(&allowed);
    return allowed;
}

// Keeps this process, and what it starts from now on, to the last two of its cores: a load made
// here then weighs on those cores only, and the tests running beside keep the rest.
void keepToTwoCores()
{
    const cpu_set_t allowed = allowedCores();
    if (CPU_COUNT(&allowed) <= 2)
        return;
    cpu_set_t chosen;
    CPU_ZERO(&chosen);
    for (int cpu = CPU_SETSIZE - 1, kept = 0; cpu >= 0 && kept < 2; --cpu)
        if (CPU_ISSET(cpu, &allowed)) {
            CPU_SET(cpu, &chosen);
            ++kept;
        }
    ::sched_setaffinity(0, sizeof chosen, &chosen);
}

// Threads that keep every core this process may use busy until they are stopped: a loaded
// machine, on which the relay's threads, the monitor's and the clients' wait their turn.
class BusyLoops {
public:
    explicit BusyLoops(unsigned perCore)
    {
        const cpu_set_t allowed = allowedCores();
        for (unsigned i = 0; i < perCore * unsigned(std::max(1, CPU_COUNT(&allowed))); ++i)
            threads_.emplace_back([this] {
                volatile std::uint64_t spins = 0;
                while (!stop_.load(std::memory_order_relaxed))
                    spins = spins + 1;
            });
    }
    ~BusyLoops()
    {
        stop_ = true;
        for (auto& t : threads_)
            t.join();
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> threads_;
};

} // namespace

// Each relay holds the client, the monitor connection and its pumps' pipes: far more than
// the service's default soft limit of 1024 descriptors allows for 300 of them. On a machine
// whose every core is busy, each session, held open for seconds, still gets its whole page. The
// relay, the monitor and the clients share two cores with the load.
TEST_F(ExtensionEndToEnd, ThreeHundredRelaysHeldOpenUnderTheServicesDefaultLimitOnALoadedMachine)
{
    auto r = inNamespace([](Lab& lab, Results& r) {
        keepToTwoCores();
        fakes::FakeMonitor monitor(fakes::FakeMonitor::Mode::TerminateTls, &lab.monitorTls);
        if (!lab.start(r, appKeys(monitor.port())))
            return;
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        r["hard"] = std::to_string(std::min<rlim_t>(limit.rlim_max, 524288));
        BusyLoops load(3);
        // Ten clients at once, as a busy user's tools open them.
        constexpr std::size_t kPage = 256 << 10;
        std::vector<std::unique_ptr<fakes::TlsSession>> sessions(300);
        auto inParallel = [&](const std::function<void(std::size_t)>& each) {
            std::vector<std::thread> clients;
            for (std::size_t c = 0; c < 10; ++c)
                clients.emplace_back([&, c] {
                    for (std::size_t i = c; i < sessions.size(); i += 10)
                        each(i);
                });
            for (auto& t : clients)
                t.join();
        };
        inParallel([&](std::size_t i) {
            sessions[i] = std::make_unique<fakes::TlsSession>(kHost, 443, lab.monitorTls.caPem, 5000ms);
        });
        int handshakes = 0;
        for (auto& s : sessions)
            handshakes += s && s->state().handshake ? 1 : 0;
        r["handshakes"] = std::to_string(handshakes);
        // Every session is still carried once all stand at the same time, and after a while.
        std::this_thread::sleep_for(6s);
        const std::string page = fakes::pageOf(kPage);
        std::atomic<int> whole = 0;
        std::mutex shortMutex;
        inParallel([&](std::size_t i) {
            const std::string body = sessions[i]->page(kPage);
            if (body == page) {
                ++whole;
            } else {
                std::lock_guard lock(shortMutex);
                r["short"] += " #" + std::to_string(i) + ":" + std::to_string(body.size());
            }
        });
        r["whole"] = std::to_string(whole.load());
        IniSharedStore store(lab.storePath);
        waitUntil([&] { return store.integer("extensionMatchedFlows").value_or(0) >= 300; }, 30s);
        r["failopens"] = std::to_string(store.integer("extensionFailOpenFlows").value_or(0));
        r["matched"] = std::to_string(store.integer("extensionMatchedFlows").value_or(0));
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));
    EXPECT_EQ(r["handshakes"], "300");
    EXPECT_EQ(r["whole"], "300") << "sessions that ended short (index:bytes):" << r["short"];
    EXPECT_EQ(r["failopens"], "0");
    EXPECT_EQ(r["matched"], "300");
    EXPECT_EQ(r["log"].find("FAILOPEN"), std::string::npos);
    EXPECT_NE(r["log"].find("NE descriptor limit raised from 1024 to " + r["hard"]), std::string::npos);
}

// Out of descriptors, the extension says so and counts no monitor failure: the monitor is
// up. Connections wait or are refused, and are served again once descriptors are free.
TEST_F(ExtensionEndToEnd, ADescriptorShortageIsNoMonitorFailure)
{
    auto r = inNamespace([](Lab& lab, Results& r) {
        fakes::FakeOrigin origin(Endpoint{kOriginAddress, 443}, &lab.originTls);
        fakes::FakeMonitor monitor(fakes::FakeMonitor::Mode::TerminateTls, &lab.monitorTls);
        lab.hardLimit = 48; // beyond what the extension may raise itself to
        if (!lab.start(r, appKeys(monitor.port())))
            return;
        std::vector<std::unique_ptr<fakes::TlsSession>> sessions;
        int handshakes = 0, failures = 0;
        while (failures < 2 && sessions.size() < 60) {
            sessions.push_back(std::make_unique<fakes::TlsSession>(kHost, 443, lab.monitorTls.caPem, 1000ms));
            bool ok = sessions.back()->state().handshake;
            handshakes += ok ? 1 : 0;
            failures += ok ? 0 : 1;
        }
        r["handshakes"] = std::to_string(handshakes);
        r["failures"] = std::to_string(failures);
        sessions.clear();
        // Descriptors come back as the relays of those sessions end; until then a connection
        // may still be turned away for want of one.
        std::string after;
        waitUntil([&] {
            after = fakes::tlsRequest(kHost, 443, lab.monitorTls.caPem, 2000ms).answer;
            return after == "monitor:ping";
        }, 20s);
        r["after"] = after;
        IniSharedStore store(lab.storePath);
        std::this_thread::sleep_for(500ms);
        r["failopens"] = std::to_string(store.integer("extensionFailOpenFlows").value_or(0));
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));
    EXPECT_GT(std::stoi(r["handshakes"]), 0);
    EXPECT_EQ(r["failures"], "2");
    EXPECT_EQ(r["after"], "monitor:ping");
    EXPECT_EQ(r["failopens"], "0");
    EXPECT_EQ(r["log"].find("FAILOPEN"), std::string::npos);
    EXPECT_NE(r["log"].find("NE is short of local resources"), std::string::npos);
}

// Fail-opens counted while the store cannot be written reach it once it can be again: the
// next start is seeded from that count.
TEST_F(ExtensionEndToEnd, CountsTakenWhileTheStoreCannotBeWrittenReachItLater)
{
    auto r = inNamespace([](Lab& lab, Results& r) {
        fakes::FakeOrigin origin(Endpoint{kOriginAddress, 443}, &lab.originTls);
        std::uint16_t closed = [] {
            int fd = net::listenOn(Endpoint{"127.0.0.1", 0});
            auto port = net::localEndpoint(fd)->port;
            ::close(fd);
            return port;
        }();
        if (!lab.start(r, appKeys(closed) + "extensionFailOpenFlows=2\n"))
            return;
        // A store folder the extension's user cannot write into: no lock file, no new store file.
        ::chmod(lab.storeDir.c_str(), 0500);
        int answered = 0;
        for (int i = 0; i < 5; ++i)
            answered += fakes::tlsRequest(kHost, 443, lab.originTls.caPem, 5000ms).answer == "origin:ping" ? 1 : 0;
        r["answered"] = std::to_string(answered);
        IniSharedStore store(lab.storePath);
        waitUntil([&] { return lab.log().find("NE cannot write the shared store") != std::string::npos; }, 5s);
        r["count.blocked"] = std::to_string(store.integer("extensionFailOpenFlows").value_or(-1));
        ::chmod(lab.storeDir.c_str(), 0700);
        waitUntil([&] { return store.integer("extensionFailOpenFlows") == 7; }, 10s);
        r["count.after"] = std::to_string(store.integer("extensionFailOpenFlows").value_or(-1));
        r["total.after"] = std::to_string(store.integer("extensionTotalFlows").value_or(-1));
        r["app.kept"] = store.integer("monitorPort") == closed ? "yes" : "no";
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));
    EXPECT_EQ(r["answered"], "5");
    EXPECT_EQ(r["count.blocked"], "2");
    EXPECT_EQ(r["count.after"], "7");
    EXPECT_EQ(r["total.after"], "5");
    EXPECT_EQ(r["app.kept"], "yes");
    // One line when writing starts to fail, one when it works again; none per retry.
    EXPECT_EQ(occurrences(r["log"], "NE cannot write the shared store"), 1u);
    EXPECT_EQ(occurrences(r["log"], "NE shared store written again"), 1u);
}

// A store file the extension cannot read must not be taken for an empty one: writing then
// would replace the application's keys with the extension's alone.
TEST_F(ExtensionEndToEnd, AStoreThatCannotBeReadKeepsTheApplicationsKeys)
{
    auto r = inNamespace([](Lab& lab, Results& r) {
        fakes::FakeMonitor monitor(fakes::FakeMonitor::Mode::TerminateTls, &lab.monitorTls);
        if (!lab.start(r, appKeys(monitor.port())))
            return;
        ::chmod(lab.storePath.c_str(), 0); // EACCES for the extension's user
        // A relayed flow: its counts are to be written while the file cannot be read.
        r["answer"] = fakes::tlsRequest(kHost, 443, lab.monitorTls.caPem, 5000ms).answer;
        waitUntil([&] { return lab.log().find("NE cannot write the shared store") != std::string::npos; }, 5s);
        r["text.while.unreadable"] = slurp(lab.storePath);
        ::chmod(lab.storePath.c_str(), 0644);
        IniSharedStore store(lab.storePath);
        waitUntil([&] { return store.integer("extensionTotalFlows").has_value(); }, 10s);
        r["text.after"] = slurp(lab.storePath);
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));
    EXPECT_EQ(r["answer"], "monitor:ping");
    EXPECT_EQ(r["text.while.unreadable"].find("extensionTotalFlows"), std::string::npos);
    EXPECT_NE(r["text.while.unreadable"].find("monitorPort="), std::string::npos);
    EXPECT_NE(r["text.while.unreadable"].find("interceptedDomains=api.e2e.test, api6.e2e.test"), std::string::npos);
    EXPECT_NE(r["text.after"].find("monitorPort="), std::string::npos);
    EXPECT_NE(r["text.after"].find("interceptedDomains=api.e2e.test, api6.e2e.test"), std::string::npos);
    EXPECT_NE(r["text.after"].find("extensionTotalFlows=1"), std::string::npos);
    EXPECT_NE(r["log"].find("Permission denied"), std::string::npos);
}

TEST_F(ExtensionEndToEnd, StopWithSilentClientsQueuedEndsWithinTwoSecondsAndRemovesTheTable)
{
    auto r = inNamespace([](Lab& lab, Results& r) {
        fakes::FakeMonitor monitor(fakes::FakeMonitor::Mode::TerminateTls, &lab.monitorTls);
        if (!lab.start(r, appKeys(monitor.port())))
            return;
        auto silent = silentClients(100);
        // One relay in progress too.
        fakes::TlsSession session(kHost, 443, lab.monitorTls.caPem, 5000ms);
        r["session"] = session.state().handshake ? "yes" : "no";
        std::this_thread::sleep_for(200ms);
        r["stop.ms"] = std::to_string(lab.terminate(15s));
        r["table.after"] = tableStands() ? "present" : "absent";
        int closed = 0;
        for (int fd : silent) {
            pollfd p{fd, POLLIN, 0};
            closed += ::poll(&p, 1, 0) == 1 ? 1 : 0; // end of stream or reset is waiting
            ::close(fd);
        }
        r["silent.closed"] = std::to_string(closed);
        IniSharedStore store(lab.storePath);
        r["running.after"] = store.boolean("extensionRunning").value_or(true) ? "true" : "false";
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));
    EXPECT_EQ(r["session"], "yes");
    ASSERT_NE(r["stop.ms"], "-1");
    EXPECT_LT(std::stoll(r["stop.ms"]), 2000);
    EXPECT_EQ(r["table.after"], "absent");
    EXPECT_EQ(r["silent.closed"], "100");
    EXPECT_EQ(r["running.after"], "false");
}

// The kernel refuses claimed UDP 443 before the extension sees it; the table's counter
// still brings those blocks into the flow counts.
// The kernel refuses claimed UDP 443 before the extension sees it; the table's counter
// still brings those blocks into the flow counts, once per flow however often its first
// packet is sent again, and UDP 443 to other addresses is refused uncounted.
TEST_F(ExtensionEndToEnd, RefusedQuicFlowsAreCountedOnceEachAndLoggedOncePerPoll)
{
    auto r = inNamespace([](Lab& lab, Results& r) {
        if (!lab.start(r, appKeys(9)))
            return;
        int udp = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_storage ss{};
        socklen_t len = 0;
        net::toSockaddr(Endpoint{kOriginAddress, 443}, ss, len);
        ::bind(udp, reinterpret_cast<sockaddr*>(&ss), len);
        r["first"] = udpProbe(udp, 3);  // one flow, its Initial sent three times
        r["second"] = udpProbe(udp, 2); // another flow (another port)
        r["elsewhere"] = udpProbe(udp, 1, kPlainAddress); // no claimed name there
        ::close(udp);
        IniSharedStore store(lab.storePath);
        waitUntil([&] { return store.integer("extensionMatchedFlows").value_or(0) >= 2; }, 8s);
        std::this_thread::sleep_for(3500ms); // one more poll: nothing is counted late
        r["total"] = std::to_string(store.integer("extensionTotalFlows").value_or(0));
        r["matched"] = std::to_string(store.integer("extensionMatchedFlows").value_or(0));
        r["passed"] = std::to_string(store.integer("extensionPassedFlows").value_or(0));
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));
    EXPECT_EQ(r["first"], "refused");
    EXPECT_EQ(r["second"], "refused");
    EXPECT_EQ(r["elsewhere"], "refused");
    EXPECT_EQ(r["total"], "2");
    EXPECT_EQ(r["matched"], "2");
    EXPECT_EQ(r["passed"], "0");
    // Two flows within a moment of each other: one poll sees them, or two at most.
    auto lines = occurrences(r["log"], "QUIC blocked");
    EXPECT_GE(lines, 1u);
    EXPECT_LE(lines, 2u);
}
