// The real extension in a private network namespace, on what the name in the ClientHello
// decides: AI hosts share their addresses with every other site, so only a configured name
// (exact, or under either wildcard form) is relayed, and everything else goes straight to its
// origin; only the user's own monitor gets relayed flows; the application's own connections
// are its own from its first; each user's instance keeps to its own table; the watchdog is
// fed from the event loop.
#include "EndToEndSupport.h"

#include <algorithm>

#include <grp.h>
#include <sys/un.h>

using namespace e2e;

namespace {

// The two test users of this machine, or made-up ids where they are missing.
unsigned firstUser()
{
    return userId("spendlark-test").value_or(4301);
}

unsigned secondUser()
{
    return userId("spendlark-other").value_or(4302);
}

std::string domainsWithWildcards(std::uint16_t monitorPort)
{
    return "monitorPort=" + std::to_string(monitorPort) + "\ninterceptedDomains=" + kHost + ", " + kWildPatterns +
           "\n";
}

// A raw client of the plain origin: sends `bytes` (nothing when empty), then "ping\n" once the
// origin has been reached, and returns the first line it gets back.
std::string plainExchange(const std::string& bytes, std::chrono::milliseconds wait)
{
    auto conn = net::connectWithin(Endpoint{kPlainAddress, 443}, 2000ms);
    if (conn.fd < 0)
        return "connect failed: " + conn.state;
    if (!bytes.empty())
        net::writeAll(conn.fd, bytes.data(), bytes.size(), Clock::now() + 2s);
    std::string answer = fakes::readFor(conn.fd, 13, wait);
    ::close(conn.fd);
    return answer.substr(0, answer.find('\n'));
}

} // namespace

TEST_F(ExtensionEndToEnd, OnlyConfiguredNamesAreRelayedEverythingElseGoesStraightToItsOrigin)
{
    auto r = inNamespace([](Lab& lab, Results& r) {
        fakes::FakeOrigin origin(Endpoint{kOriginAddress, 443}, &lab.originTls);
        fakes::FakeOrigin plain(Endpoint{kPlainAddress, 443});
        fakes::FakeMonitor monitor(fakes::FakeMonitor::Mode::TerminateTls, &lab.monitorTls);
        IniSharedStore store(lab.storePath);
        if (!lab.start(r, domainsWithWildcards(monitor.port()), {"--first-bytes-ms", "400"}))
            return;
        auto answer = [](const fakes::TlsClientResult& t) { return t.answer.empty() ? "no: " + t.error : t.answer; };
        // Another site on the AI host's address: its own origin, its own certificate.
        auto other = fakes::tlsRequest(kOtherSite, 443, lab.originTls.caPem, 5000ms);
        r["other.answer"] = answer(other);
        r["other.verified"] = other.verified ? "yes" : "no";
        r["monitor.after.other"] = std::to_string(monitor.requests().size());
        // Hosts under the two wildcard forms, and the exact name.
        r["wild.answer"] = answer(fakes::tlsRequest(kWildHost, 443, lab.monitorTls.caPem, 5000ms));
        r["inner.answer"] = answer(fakes::tlsRequest(kInnerWildHost, 443, lab.monitorTls.caPem, 5000ms));
        r["exact.answer"] = answer(fakes::tlsRequest(kHost, 443, lab.monitorTls.caPem, 5000ms));
        auto requests = monitor.requests();
        for (std::size_t i = 0; i < requests.size(); ++i)
            r["monitor.request." + std::to_string(i)] = requests[i].substr(0, requests[i].find('\r'));
        // A ClientHello without a name, and a client that says nothing in time.
        std::string nameless = fakes::buildClientHello("");
        r["nameless.answer"] = plainExchange(nameless, 3000ms);
        r["plain.received"] = plain.received() == nameless ? "the ClientHello" : "other bytes";
        auto begin = Clock::now();
        auto silent = net::connectWithin(Endpoint{kPlainAddress, 443}, 2000ms);
        waitUntil([&] { return plain.connections() == 2; }, 3s);
        r["silent.dialled.ms"] = std::to_string(
            std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begin).count());
        net::writeAll(silent.fd, "late\n", 5, Clock::now() + 1s);
        r["silent.answer"] = fakes::readFor(silent.fd, 12, 3000ms);
        ::close(silent.fd);
        waitUntil([&] { return store.integer("extensionTotalFlows").value_or(0) >= 6; }, 3s);
        r["total"] = std::to_string(store.integer("extensionTotalFlows").value_or(-1));
        r["matched"] = std::to_string(store.integer("extensionMatchedFlows").value_or(-1));
        r["passed"] = std::to_string(store.integer("extensionPassedFlows").value_or(-1));
        r["failopens"] = std::to_string(store.integer("extensionFailOpenFlows").value_or(0));
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));
    EXPECT_EQ(r["other.answer"], "origin:ping");
    EXPECT_EQ(r["other.verified"], "yes");
    EXPECT_EQ(r["monitor.after.other"], "0");
    EXPECT_EQ(r["wild.answer"], "monitor:ping");
    EXPECT_EQ(r["inner.answer"], "monitor:ping");
    EXPECT_EQ(r["exact.answer"], "monitor:ping");
    EXPECT_EQ(r["monitor.request.0"], std::string("CONNECT ") + kWildHost + ":443 HTTP/1.1");
    EXPECT_EQ(r["monitor.request.1"], std::string("CONNECT ") + kInnerWildHost + ":443 HTTP/1.1");
    EXPECT_EQ(r["monitor.request.2"], std::string("CONNECT ") + kHost + ":443 HTTP/1.1");
    EXPECT_EQ(r.count("monitor.request.3"), 0u);
    EXPECT_EQ(r["nameless.answer"], "origin:hello");
    EXPECT_EQ(r["plain.received"], "the ClientHello");
    EXPECT_GE(std::stoll(r["silent.dialled.ms"]), 300);
    EXPECT_LT(std::stoll(r["silent.dialled.ms"]), 2500);
    EXPECT_EQ(r["silent.answer"], "origin:hello");
    EXPECT_EQ(r["total"], "6");
    EXPECT_EQ(r["matched"], "3");
    EXPECT_EQ(r["passed"], "3");
    EXPECT_EQ(r["failopens"], "0");
    // The start says what is claimed.
    EXPECT_NE(r["log"].find("claiming by name: 3 patterns (1 exact, 2 wildcard)"), std::string::npos);
    EXPECT_EQ(r["log"].find(kOtherSite), std::string::npos);
}

// Another local user who listens on the monitor port first gets none of this user's flows:
// not a byte, not a name. They fail open, counted, and the log says why once.
TEST_F(ExtensionEndToEnd, AListenerOfAnotherUserOnTheMonitorPortGetsNothing)
{
    auto r = inNamespace([](Lab& lab, Results& r) {
        fakes::FakeOrigin origin(Endpoint{kOriginAddress, 443}, &lab.originTls);
        auto squatter = asUser(secondUser(), [] { return std::make_unique<fakes::FakeMonitor>(fakes::FakeMonitor::Mode::Accept); });
        IniSharedStore store(lab.storePath);
        if (!lab.start(r, appKeys(squatter->port())))
            return;
        r["first"] = fakes::tlsRequest(kHost, 443, lab.originTls.caPem, 5000ms).answer;
        r["second"] = fakes::tlsRequest(kHost, 443, lab.originTls.caPem, 5000ms).answer;
        waitUntil([&] { return store.integer("extensionFailOpenFlows").value_or(0) >= 2; }, 3s);
        r["requests"] = std::to_string(squatter->requests().size());
        r["tunnel"] = squatter->tunnelBytes();
        r["failopens"] = std::to_string(store.integer("extensionFailOpenFlows").value_or(0));
        auto reason = store.stringList("extensionLastFailOpenReason");
        r["reason"] = reason && !reason->empty() ? reason->front() : "";
        r["matched"] = std::to_string(store.integer("extensionMatchedFlows").value_or(0));
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));
    EXPECT_EQ(r["first"], "origin:ping");
    EXPECT_EQ(r["second"], "origin:ping");
    EXPECT_EQ(r["requests"], "0");
    EXPECT_EQ(r["tunnel"], "");
    EXPECT_EQ(r["failopens"], "2");
    EXPECT_EQ(r["reason"], "monitorUnreachable");
    EXPECT_EQ(r["matched"], "2");
    EXPECT_EQ(occurrences(r["log"], "its listener belongs to uid " + std::to_string(secondUser()) + ", not to uid 0"),
              1u);
}

// Each user's instance runs as that user and claims that user's connections into its own
// table: starting, stopping and starting again one instance leaves the other's table and
// relays as they were.
TEST_F(ExtensionEndToEnd, TwoUsersInstancesKeepToTheirOwnTables)
{
    auto r = inNamespace([](Lab& first, Results& r) {
        unsigned a = firstUser(), b = secondUser();
        fakes::FakeOrigin origin(Endpoint{kOriginAddress, 443}, &first.originTls);
        auto monitorA = asUser(a, [&] {
            return std::make_unique<fakes::FakeMonitor>(fakes::FakeMonitor::Mode::TerminateTls, &first.monitorTls);
        });
        auto monitorB = asUser(b, [&] {
            return std::make_unique<fakes::FakeMonitor>(fakes::FakeMonitor::Mode::TerminateTls, &first.monitorTls);
        });
        Lab labA(first.dir + "/a", first.monitorTls, first.originTls, a, a);
        Lab labB(first.dir + "/b", first.monitorTls, first.originTls, b, b);
        Results ignored;
        labB.start(ignored, appKeys(monitorB->port()));
        if (!labA.start(r, appKeys(monitorA->port())))
            return;
        auto request = [&](unsigned uid) {
            return asUser(uid, [&] { return fakes::tlsRequest(kHost, 443, first.monitorTls.caPem, 5000ms).answer; });
        };
        auto requestDirect = [&](unsigned uid) {
            return asUser(uid, [&] { return fakes::tlsRequest(kHost, 443, first.originTls.caPem, 5000ms).answer; });
        };
        r["b.started"] = tableStands(b) ? "yes" : "no";
        std::string tableB = tableText(b);
        r["a.relayed"] = request(a);
        r["b.relayed"] = request(b);
        r["a.monitor"] = std::to_string(monitorA->requests().size());
        r["b.monitor"] = std::to_string(monitorB->requests().size());
        r["b.names.a"] = tableB.find("skuid " + std::to_string(a)) == std::string::npos ? "no" : "yes";
        // A stops: its table goes, B's stays and B's flows are still relayed.
        labA.terminate(5s);
        r["a.after.stop"] = tableStands(a) ? "present" : "absent";
        r["b.after.a.stop"] = tableStands(b) ? "present" : "absent";
        r["a.direct"] = requestDirect(a);
        r["b.relayed.after.a.stop"] = request(b);
        // A starts again: B's table is exactly as it was.
        r["a.restarted"] = labA.launch() ? "yes" : "no";
        r["b.table.same"] = tableText(b) == tableB ? "yes" : "no";
        r["a.relayed.again"] = request(a);
        r["b.monitor.end"] = std::to_string(monitorB->requests().size());
        labA.terminate(5s);
        labB.terminate(5s);
        r["b.after.stop"] = tableStands(b) ? "present" : "absent";
        r["log"] = labA.log() + labB.log();
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension logs: " + logTail(r["log"]));
    EXPECT_EQ(r["b.started"], "yes");
    EXPECT_EQ(r["a.relayed"], "monitor:ping");
    EXPECT_EQ(r["b.relayed"], "monitor:ping");
    EXPECT_EQ(r["a.monitor"], "1");
    EXPECT_EQ(r["b.monitor"], "1");
    EXPECT_EQ(r["b.names.a"], "no");
    EXPECT_EQ(r["a.after.stop"], "absent");
    EXPECT_EQ(r["b.after.a.stop"], "present");
    EXPECT_EQ(r["a.direct"], "origin:ping");
    EXPECT_EQ(r["b.relayed.after.a.stop"], "monitor:ping");
    EXPECT_EQ(r["a.restarted"], "yes");
    EXPECT_EQ(r["b.table.same"], "yes");
    EXPECT_EQ(r["a.relayed.again"], "monitor:ping");
    EXPECT_EQ(r["b.monitor.end"], "2");
    EXPECT_EQ(r["b.after.stop"], "absent");
}

// The application (a program named spendlark) makes its first request the moment it starts,
// long before the next periodic look at the user's processes: it is its own, never relayed.
TEST_F(ExtensionEndToEnd, TheApplicationsFirstConnectionRightAfterItsStartIsNotRelayed)
{
    auto r = inNamespace([](Lab& root, Results& r) {
        unsigned user = firstUser();
        fakes::FakeOrigin origin(Endpoint{kOriginAddress, 443}, &root.originTls);
        auto monitor = asUser(user, [&] {
            return std::make_unique<fakes::FakeMonitor>(fakes::FakeMonitor::Mode::TerminateTls, &root.monitorTls);
        });
        // The unit's way: the instance runs as the user whose connections it claims.
        Lab lab(root.dir + "/user", root.monitorTls, root.originTls, user, user);
        if (!lab.start(r, appKeys(monitor->port())))
            return;
        // Another program's flow first: the extension has looked at the user's processes.
        r["before"] = asUser(user, [&] { return fakes::tlsRequest(kHost, 443, root.monitorTls.caPem, 5000ms).answer; });
        std::string app = root.dir + "/spendlark";
        {
            std::ifstream in("/proc/self/exe", std::ios::binary);
            std::ofstream out(app, std::ios::binary);
            out << in.rdbuf();
        }
        ::chmod(app.c_str(), 0755);
        int out[2];
        if (::pipe(out) != 0)
            return;
        pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(out[1], STDOUT_FILENO);
            gid_t gid = gid_t(user);
            if (::setgroups(0, nullptr) != 0 || ::setresgid(gid, gid, gid) != 0 || ::setresuid(user, user, user) != 0)
                ::_exit(126);
            std::string request = std::string("SLNE_E2E_TLS_REQUEST=") + kHost;
            std::string ca = "SLNE_E2E_TLS_CA=" + root.originTls.caPem;
            char* const argv[] = {app.data(), nullptr};
            char* const envp[] = {request.data(), ca.data(), nullptr};
            ::execve(app.c_str(), argv, envp);
            ::_exit(127);
        }
        ::close(out[1]);
        std::string answer;
        char buf[256];
        for (ssize_t n; net::waitFor(out[0], POLLIN, Clock::now() + 8s) && (n = ::read(out[0], buf, sizeof buf)) > 0;)
            answer.append(buf, std::size_t(n));
        ::close(out[0]);
        int status = 0;
        ::waitpid(pid, &status, 0);
        r["app"] = answer.empty() ? "exit status " + std::to_string(WEXITSTATUS(status)) : answer.substr(0, answer.find('\n'));
        r["monitor"] = std::to_string(monitor->requests().size());
        // The counters are written behind the flows; the stop writes every one still queued.
        r["stopped"] = lab.terminate(5s) >= 0 ? "yes" : "no";
        IniSharedStore store(lab.storePath);
        r["total"] = std::to_string(store.integer("extensionTotalFlows").value_or(-1));
        r["log"] = lab.log();
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));
    EXPECT_EQ(r["stopped"], "yes");
    EXPECT_EQ(r["before"], "monitor:ping");
    EXPECT_EQ(r["app"], "origin:ping");
    EXPECT_EQ(r["monitor"], "1");
    EXPECT_EQ(r["total"], "1"); // the application's own flow is not counted
}

// The watchdog's keep-alive comes from the event loop, so a loop that stops turning stops it:
// the extension, stopped by a signal, sends nothing until it is continued. It says it is
// ready once the table stands, and that it stops.
TEST_F(ExtensionEndToEnd, WatchdogKeepAlivesComeFromTheLoopAndStopWhileTheExtensionIsHeld)
{
    auto r = inNamespace([](Lab& lab, Results& r) {
        std::string path = lab.dir + "/notify";
        int sock = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%s", path.c_str());
        if (::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
            return;
        ::chmod(path.c_str(), 0777);
        // Every message that arrives within `within`.
        auto messages = [&](std::chrono::milliseconds within) {
            std::vector<std::string> got;
            auto until = Clock::now() + within;
            while (net::waitFor(sock, POLLIN, until)) {
                char buf[512];
                ssize_t n = ::recv(sock, buf, sizeof buf, 0);
                if (n > 0)
                    got.emplace_back(buf, std::size_t(n));
            }
            return got;
        };
        lab.env = {"NOTIFY_SOCKET=" + path, "WATCHDOG_USEC=400000"};
        if (!lab.start(r, appKeys(9)))
            return;
        auto first = messages(1000ms);
        auto ready = std::find_if(first.begin(), first.end(), [](const auto& m) { return m.rfind("READY=1\n", 0) == 0; });
        r["ready"] = ready == first.end() ? "" : *ready;
        r["table.when.ready"] = tableStands() ? "yes" : "no";
        r["pings.running"] = std::to_string(std::count(first.begin(), first.end(), "WATCHDOG=1"));
        ::kill(lab.pid, SIGSTOP);
        messages(150ms); // what was sent before the stop took hold
        r["pings.held"] = std::to_string(messages(1200ms).size());
        ::kill(lab.pid, SIGCONT);
        auto resumed = messages(1000ms);
        r["pings.continued"] = std::to_string(std::count(resumed.begin(), resumed.end(), "WATCHDOG=1"));
        ::kill(lab.pid, SIGTERM);
        auto last = messages(3000ms);
        r["stopping"] = std::count(last.begin(), last.end(), "STOPPING=1") ? "yes" : "no";
        ::close(sock);
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));
    EXPECT_EQ(r["ready"].rfind("READY=1\\nSTATUS=Claiming by name on port ", 0), 0u) << r["ready"];
    EXPECT_EQ(r["table.when.ready"], "yes");
    // A quarter of the limit apart: about ten a second; a loaded machine may drop some.
    EXPECT_GE(std::stoi(r["pings.running"]), 4);
    EXPECT_EQ(r["pings.held"], "0");
    EXPECT_GE(std::stoi(r["pings.continued"]), 4);
    EXPECT_EQ(r["stopping"], "yes");
}
