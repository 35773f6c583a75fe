// The real extension binary inside a private network namespace, started as its unit starts
// it (its own user, the bypass group, ambient CAP_NET_ADMIN only, the service's default
// descriptor limit): its nftables table redirects TLS clients' connections to AI-provider
// addresses onto the extension, which tunnels them through a fake monitor that terminates
// TLS, or straight to a fake origin when the monitor is gone.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "ExtensionFakes.h"
#include "NftRules.h"
#include "SharedStore.h"

using namespace slne;
using namespace std::chrono_literals;

namespace {

constexpr const char* kHost = "api.e2e.test";
constexpr const char* kOriginAddress = "203.0.113.7";
constexpr const char* kHost6 = "api6.e2e.test";
constexpr const char* kOriginAddress6 = "2001:db8::7";
constexpr unsigned kExtensionUid = 4243; // the unit's User=
constexpr unsigned kBypassGid = 4242;    // the unit's Group=

using Results = std::map<std::string, std::string>;

std::string findTool(const char* name)
{
    for (const char* dir : {"/usr/sbin/", "/sbin/", "/usr/bin/", "/bin/"}) {
        std::string p = std::string(dir) + name;
        if (::access(p.c_str(), X_OK) == 0)
            return p;
    }
    return {};
}

int run(const std::vector<std::string>& args)
{
    pid_t pid = ::fork();
    if (pid == 0) {
        int devnull = ::open("/dev/null", O_WRONLY);
        ::dup2(devnull, STDOUT_FILENO);
        ::dup2(devnull, STDERR_FILENO);
        std::vector<char*> argv;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::size_t occurrences(const std::string& text, const std::string& needle)
{
    std::size_t count = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++count;
    return count;
}

template <typename Pred>
bool waitUntil(Pred pred, std::chrono::milliseconds timeout)
{
    auto deadline = Clock::now() + timeout;
    while (!pred()) {
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

bool tableStands()
{
    return run({NftRuleInstaller::nftPath(), "list", "table", "inet", "spendlark"}) == 0;
}

// UDP to port 443 of the origin's address: "refused" when the send or the answer fails
// with EPERM or ECONNREFUSED, "delivered" when the listener got it.
std::string udpProbe(int listener)
{
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_storage ss{};
    socklen_t len = 0;
    net::toSockaddr(Endpoint{kOriginAddress, 443}, ss, len);
    ::connect(fd, reinterpret_cast<sockaddr*>(&ss), len);
    std::string outcome = "lost";
    if (::send(fd, "quic", 4, 0) < 0) {
        outcome = errno == EPERM || errno == ECONNREFUSED ? "refused" : std::string("send: ") + std::strerror(errno);
    } else {
        pollfd p{fd, POLLIN, 0};
        ::poll(&p, 1, 500);
        char b[16];
        if (::recv(fd, b, sizeof b, MSG_DONTWAIT) < 0 && errno == ECONNREFUSED)
            outcome = "refused";
    }
    char buf[16];
    pollfd p{listener, POLLIN, 0};
    if (::poll(&p, 1, outcome == "refused" ? 100 : 500) > 0 && ::recv(listener, buf, sizeof buf, MSG_DONTWAIT) > 0)
        outcome = outcome == "refused" ? "refused but delivered" : "delivered";
    ::close(fd);
    return outcome;
}

// TCP connections to the origin's address that send nothing, as a silent local process holds them.
std::vector<int> silentClients(int count)
{
    std::vector<int> fds;
    for (int i = 0; i < count; ++i) {
        auto conn = net::connectWithin(Endpoint{kOriginAddress, 443}, 2000ms);
        if (conn.fd >= 0)
            fds.push_back(conn.fd);
    }
    return fds;
}

// One scenario's world inside the namespace: certificates, the store the application wrote,
// and the extension process.
class Lab {
public:
    Lab(std::string dir, fakes::TlsFiles monitorTls, fakes::TlsFiles originTls)
        : dir(std::move(dir)), monitorTls(std::move(monitorTls)), originTls(std::move(originTls))
    {
        config = this->dir + "/config";
        storeDir = config + "/Spendlark";
        storePath = storeDir + "/group.com.spendlark.Proxy.conf";
        logPath = this->dir + "/extension.log";
        ::mkdir(config.c_str(), 0700);
        ::mkdir(storeDir.c_str(), 0700);
        // The extension writes the store as its own user.
        if (::chown(config.c_str(), kExtensionUid, kBypassGid) != 0 ||
            ::chown(storeDir.c_str(), kExtensionUid, kBypassGid) != 0)
            std::perror("chown");
    }

    ~Lab()
    {
        if (pid > 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }

    void writeStore(const std::string& general)
    {
        std::ofstream(storePath + ".new") << "[General]\n" << general;
        ::rename((storePath + ".new").c_str(), storePath.c_str());
    }

    // Starts the binary as the unit does and waits until its table stands.
    bool launch(const std::vector<std::string>& extra = {})
    {
        std::string setpriv = findTool("setpriv");
        if (setpriv.empty())
            return false;
        pid = ::fork();
        if (pid == 0) {
            int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
            // systemd's default soft limit for services; the hard one as high as this sandbox allows.
            rlimit limit{};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_max = std::min<rlim_t>(limit.rlim_max, hardLimit);
            limit.rlim_cur = std::min<rlim_t>(1024, limit.rlim_max);
            if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
                ::_exit(125);
            std::string xdg = "XDG_CONFIG_HOME=" + config;
            std::string home = "HOME=" + dir;
            std::string uid = std::to_string(kExtensionUid), gid = std::to_string(kBypassGid);
            std::vector<std::string> args = {setpriv, "--reuid", uid, "--regid", gid, "--clear-groups",
                                             "--inh-caps=-all,+net_admin", "--ambient-caps=+net_admin",
                                             "--bounding-set=-all,+net_admin", "--no-new-privs", "--",
                                             SLNE_EXTENSION_BINARY, "--uid", "0", "--bypass-group", gid};
            args.insert(args.end(), extra.begin(), extra.end());
            std::vector<char*> argv;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            char* const envp[] = {xdg.data(), home.data(), const_cast<char*>("PATH=/usr/sbin:/usr/bin:/sbin:/bin"),
                                  nullptr};
            ::execve(setpriv.c_str(), argv.data(), envp);
            ::_exit(127);
        }
        return waitUntil([&] { return log().find("NE network settings applied") != std::string::npos; }, 10s);
    }

    // SIGTERM; how long the process took to exit, or -1 when it had to be killed.
    long long terminate(std::chrono::milliseconds limit)
    {
        auto begin = Clock::now();
        ::kill(pid, SIGTERM);
        bool exited = waitUntil([&] { return ::waitpid(pid, nullptr, WNOHANG) == pid; }, limit);
        auto took = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - begin).count();
        if (!exited) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
        pid = -1;
        return exited ? took : -1;
    }

    std::string log() const { return slurp(logPath); }

    // The application's keys in the store, then the binary as its unit starts it.
    bool start(Results& r, const std::string& storeGeneral)
    {
        writeStore(storeGeneral);
        r["started"] = launch() ? "yes" : "no";
        return r["started"] == "yes";
    }

    std::string dir, config, storeDir, storePath, logPath;
    fakes::TlsFiles monitorTls, originTls;
    rlim_t hardLimit = 524288;
    pid_t pid = -1;
};

// Runs body in a forked child inside fresh network and mount namespaces, with the origin's
// addresses on loopback and a hosts file naming them; returns the results it reported.
Results inNamespace(const std::function<void(Lab&, Results&)>& body)
{
    char tmpl[] = "/tmp/slne-e2e.XXXXXX";
    std::string dir = ::mkdtemp(tmpl);
    ::chmod(dir.c_str(), 0755);
    auto monitorTls = fakes::makeTestCertificates(dir, kHost, "monitor", {kHost6});
    auto originTls = fakes::makeTestCertificates(dir, kHost, "origin");
    if (monitorTls.caPem.empty() || originTls.caPem.empty())
        return {{"skip", "openssl could not make test certificates"}};

    int pipeFds[2];
    if (::pipe(pipeFds) != 0)
        return {{"skip", "no pipe"}};
    std::fflush(nullptr);
    pid_t child = ::fork();
    if (child == 0) {
        // Its own process group, so a scenario that overruns goes with everything it started.
        ::setpgid(0, 0);
        ::close(pipeFds[0]);
        Results r;
        [&] {
            if (::unshare(CLONE_NEWNET | CLONE_NEWNS) != 0) {
                r["skip"] = std::string("cannot create network and mount namespaces: ") + std::strerror(errno);
                return;
            }
            std::string hosts = dir + "/hosts";
            std::ofstream(hosts) << "127.0.0.1 localhost\n::1 localhost\n"
                                 << kOriginAddress << " " << kHost << "\n"
                                 << kOriginAddress6 << " " << kHost6 << "\n";
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount(hosts.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr) != 0) {
                r["skip"] = std::string("cannot bind a hosts file in the namespace: ") + std::strerror(errno);
                return;
            }
            std::string ip = findTool("ip");
            if (ip.empty() || run({ip, "link", "set", "lo", "up"}) != 0 ||
                run({ip, "addr", "add", std::string(kOriginAddress) + "/32", "dev", "lo"}) != 0 ||
                run({ip, "addr", "add", std::string(kOriginAddress6) + "/128", "dev", "lo", "nodad"}) != 0) {
                r["skip"] = "cannot configure the loopback interface in the namespace";
                return;
            }
            if (findTool("setpriv").empty()) {
                r["skip"] = "setpriv is not installed";
                return;
            }
            // The clients and fakes here hold many connections at once.
            rlimit limit{};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_cur = limit.rlim_max;
            ::setrlimit(RLIMIT_NOFILE, &limit);
            Lab lab(dir, monitorTls, originTls);
            body(lab, r);
            if (lab.pid > 0)
                r["stopped.ms"] = std::to_string(lab.terminate(5s));
            r["log"] = lab.log();
        }();
        std::string out;
        for (const auto& [k, v] : r) {
            std::string escaped;
            for (char c : v)
                escaped += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
            out += k + "=" + escaped + "\n";
        }
        for (std::size_t off = 0; off < out.size();) {
            ssize_t n = ::write(pipeFds[1], out.data() + off, out.size() - off);
            if (n <= 0)
                break;
            off += std::size_t(n);
        }
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string text;
    auto deadline = Clock::now() + 50s;
    char buf[4096];
    for (;;) {
        if (!net::waitFor(pipeFds[0], POLLIN, deadline))
            break;
        ssize_t n = ::read(pipeFds[0], buf, sizeof buf);
        if (n <= 0)
            break;
        text.append(buf, size_t(n));
    }
    ::close(pipeFds[0]);
    if (::waitpid(child, nullptr, WNOHANG) != child) {
        ::kill(-child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    int ignored = std::system(("rm -rf '" + dir + "'").c_str());
    (void)ignored;

    Results r;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        auto eq = line.find('=');
        if (eq != std::string::npos)
            r[line.substr(0, eq)] = line.substr(eq + 1);
    }
    if (std::getenv("SLNE_E2E_LOG"))
        std::fprintf(stderr, "%s\n", r["log"].c_str());
    return r;
}

// The end of a log, enough to see what went wrong without pages of relay lines.
std::string logTail(const std::string& log)
{
    return log.size() > 6000 ? "…" + log.substr(log.size() - 6000) : log;
}

std::string appKeys(std::uint16_t monitorPort)
{
    return "monitorPort=" + std::to_string(monitorPort) + "\ninterceptedDomains=" + kHost + ", " + kHost6 + "\n";
}

} // namespace

class ExtensionEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0)
            GTEST_SKIP() << "needs root to create a network namespace and install nftables rules";
        if (NftRuleInstaller::nftPath().empty())
            GTEST_SKIP() << "nft is not installed";
    }
};

#define SKIP_OR_EXPECT_STARTED(r)                                                                                    \
    do {                                                                                                             \
        if ((r).count("skip"))                                                                                       \
            GTEST_SKIP() << (r)["skip"];                                                                             \
        ASSERT_EQ((r)["started"], "yes") << "extension log: " << logTail((r)["log"]);                                \
    } while (0)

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

// Each relay holds the client, the monitor connection and its pumps' pipes: far more than
// the service's default soft limit of 1024 descriptors allows for 300 of them.
TEST_F(ExtensionEndToEnd, ThreeHundredRelaysHeldOpenUnderTheServicesDefaultLimit)
{
    auto r = inNamespace([](Lab& lab, Results& r) {
        fakes::FakeMonitor monitor(fakes::FakeMonitor::Mode::TerminateTls, &lab.monitorTls);
        if (!lab.start(r, appKeys(monitor.port())))
            return;
        rlimit limit{};
        ::getrlimit(RLIMIT_NOFILE, &limit);
        r["hard"] = std::to_string(std::min<rlim_t>(limit.rlim_max, 524288));
        // Ten clients at once, as a busy user's tools open them.
        std::vector<std::unique_ptr<fakes::TlsSession>> sessions(300);
        std::vector<std::thread> clients;
        for (int c = 0; c < 10; ++c) {
            clients.emplace_back([&, c] {
                for (int i = c; i < 300; i += 10) {
                    sessions[std::size_t(i)] =
                        std::make_unique<fakes::TlsSession>(kHost, 443, lab.monitorTls.caPem, 5000ms);
                    if (!sessions[std::size_t(i)]->state().handshake)
                        return; // the rest would wait out their timeouts too
                }
            });
        }
        for (auto& t : clients)
            t.join();
        int handshakes = 0;
        for (auto& s : sessions)
            handshakes += s && s->state().handshake ? 1 : 0;
        r["handshakes"] = std::to_string(handshakes);
        // Every session is still carried once all stand at the same time.
        int answered = 0;
        for (auto& s : sessions)
            answered += s && s->ping() == "monitor:ping" ? 1 : 0;
        r["answered"] = std::to_string(answered);
        IniSharedStore store(lab.storePath);
        waitUntil([&] { return store.integer("extensionTotalFlows").value_or(0) >= 300; }, 3s);
        r["failopens"] = std::to_string(store.integer("extensionFailOpenFlows").value_or(0));
        r["matched"] = std::to_string(store.integer("extensionMatchedFlows").value_or(0));
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));
    EXPECT_EQ(r["handshakes"], "300");
    EXPECT_EQ(r["answered"], "300");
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
        std::this_thread::sleep_for(300ms);
        r["after"] = fakes::tlsRequest(kHost, 443, lab.monitorTls.caPem, 5000ms).answer;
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
TEST_F(ExtensionEndToEnd, RefusedQuicDatagramsAreCountedAndLoggedOncePerPoll)
{
    auto r = inNamespace([](Lab& lab, Results& r) {
        if (!lab.start(r, appKeys(9)))
            return;
        int udp = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_storage ss{};
        socklen_t len = 0;
        net::toSockaddr(Endpoint{kOriginAddress, 443}, ss, len);
        ::bind(udp, reinterpret_cast<sockaddr*>(&ss), len);
        r["first"] = udpProbe(udp);
        r["second"] = udpProbe(udp);
        r["third"] = udpProbe(udp);
        ::close(udp);
        IniSharedStore store(lab.storePath);
        waitUntil([&] { return store.integer("extensionMatchedFlows").value_or(0) >= 3; }, 8s);
        r["total"] = std::to_string(store.integer("extensionTotalFlows").value_or(0));
        r["matched"] = std::to_string(store.integer("extensionMatchedFlows").value_or(0));
        r["passed"] = std::to_string(store.integer("extensionPassedFlows").value_or(0));
    });
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));
    EXPECT_EQ(r["first"], "refused");
    EXPECT_EQ(r["third"], "refused");
    EXPECT_EQ(r["total"], "3");
    EXPECT_EQ(r["matched"], "3");
    EXPECT_EQ(r["passed"], "0");
    // The three refusals lie within a moment of each other: one poll sees them, or two at most.
    auto lines = occurrences(r["log"], "QUIC blocked");
    EXPECT_GE(lines, 1u);
    EXPECT_LE(lines, 2u);
}
