// The real extension binary inside a private network namespace: its nftables table
// redirects a TLS client's connection to an AI-provider address onto the extension, which
// tunnels it through a fake monitor that terminates TLS; with the monitor gone the client
// reaches the origin directly and the fail-open is counted; QUIC's UDP 443 is refused.
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sched.h>
#include <sys/mount.h>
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
constexpr unsigned kBypassGid = 4242;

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

// Runs in a forked child inside fresh network and mount namespaces; returns key=value lines.
std::map<std::string, std::string> scenario(const std::string& dir, const fakes::TlsFiles& monitorTls,
                                            const fakes::TlsFiles& originTls)
{
    std::map<std::string, std::string> r;
    if (::unshare(CLONE_NEWNET | CLONE_NEWNS) != 0) {
        r["skip"] = std::string("cannot create network and mount namespaces: ") + std::strerror(errno);
        return r;
    }
    std::string hosts = dir + "/hosts";
    std::ofstream(hosts) << "127.0.0.1 localhost\n::1 localhost\n"
                         << kOriginAddress << " " << kHost << "\n"
                         << kOriginAddress6 << " " << kHost6 << "\n";
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount(hosts.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr) != 0) {
        r["skip"] = std::string("cannot bind a hosts file in the namespace: ") + std::strerror(errno);
        return r;
    }
    std::string ip = findTool("ip");
    if (ip.empty() || run({ip, "link", "set", "lo", "up"}) != 0 ||
        run({ip, "addr", "add", std::string(kOriginAddress) + "/32", "dev", "lo"}) != 0 ||
        run({ip, "addr", "add", std::string(kOriginAddress6) + "/128", "dev", "lo", "nodad"}) != 0) {
        r["skip"] = "cannot configure the loopback interface in the namespace";
        return r;
    }

    fakes::FakeOrigin origin(Endpoint{kOriginAddress, 443}, &originTls);
    int udp = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_storage ss{};
    socklen_t len = 0;
    net::toSockaddr(Endpoint{kOriginAddress, 443}, ss, len);
    ::bind(udp, reinterpret_cast<sockaddr*>(&ss), len);
    auto monitor = std::make_unique<fakes::FakeMonitor>(fakes::FakeMonitor::Mode::TerminateTls, &monitorTls);

    std::string config = dir + "/config";
    std::string storePath = config + "/Spendlark/group.com.spendlark.Proxy.conf";
    ::mkdir(config.c_str(), 0700);
    ::mkdir((config + "/Spendlark").c_str(), 0700);
    std::ofstream(storePath) << "[General]\nmonitorPort=" << monitor->port() << "\ninterceptedDomains=" << kHost
                             << ", " << kHost6 << "\n";
    IniSharedStore store(storePath);

    std::string logPath = dir + "/extension.log";
    pid_t extension = ::fork();
    if (extension == 0) {
        int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ::dup2(log, STDOUT_FILENO);
        ::dup2(log, STDERR_FILENO);
        // In the bypass group, as the systemd unit runs it.
        ::setgroups(0, nullptr);
        if (::setgid(kBypassGid) != 0)
            ::_exit(126);
        std::string xdg = "XDG_CONFIG_HOME=" + config;
        std::string home = "HOME=" + dir;
        char* const envp[] = {xdg.data(), home.data(), const_cast<char*>("PATH=/usr/sbin:/usr/bin:/sbin:/bin"),
                              nullptr};
        std::string gid = std::to_string(kBypassGid);
        char* const argv[] = {const_cast<char*>(SLNE_EXTENSION_BINARY), const_cast<char*>("--uid"),
                              const_cast<char*>("0"), const_cast<char*>("--bypass-group"), gid.data(),
                              const_cast<char*>("--workers"), const_cast<char*>("4"), nullptr};
        ::execve(SLNE_EXTENSION_BINARY, argv, envp);
        ::_exit(127);
    }
    bool started = waitUntil([&] { return slurp(logPath).find("NE network settings applied") != std::string::npos; },
                             10s);
    r["started"] = started ? "yes" : "no";
    if (!started) {
        r["log"] = slurp(logPath);
        ::kill(extension, SIGKILL);
        ::waitpid(extension, nullptr, 0);
        return r;
    }

    // 1. Through the relay: the monitor terminates TLS for the name the client asked for.
    auto relayed = fakes::tlsRequest(kHost, 443, monitorTls.caPem, 5000ms);
    r["relayed.handshake"] = relayed.handshake ? "yes" : "no: " + relayed.error;
    r["relayed.verified"] = relayed.verified ? "yes" : "no";
    r["relayed.answer"] = relayed.answer;
    // The same over IPv6.
    auto relayed6 = fakes::tlsRequest(kHost6, 443, monitorTls.caPem, 5000ms);
    r["relayed6.answer"] = relayed6.handshake ? relayed6.answer : "no: " + relayed6.error;
    auto requests = monitor->requests();
    r["monitor.request"] = requests.empty() ? "" : requests.front();
    r["monitor.request6"] = requests.size() < 2 ? "" : requests[1];

    // 2. Monitor gone: the flow fails open to the origin and is counted once.
    monitor->stop();
    auto failedOpen = fakes::tlsRequest(kHost, 443, originTls.caPem, 5000ms);
    r["failopen.handshake"] = failedOpen.handshake ? "yes" : "no: " + failedOpen.error;
    r["failopen.answer"] = failedOpen.answer;
    waitUntil([&] { return store.integer("extensionFailOpenFlows").has_value(); }, 3s);
    r["failopen.count"] = std::to_string(store.integer("extensionFailOpenFlows").value_or(0));
    auto reason = store.stringList("extensionLastFailOpenReason");
    r["failopen.reason"] = reason && !reason->empty() ? reason->front() : "";
    r["flows.total"] = std::to_string(store.integer("extensionTotalFlows").value_or(-1));

    // A connection made straight to the extension's port was not redirected: it is closed.
    std::string log = slurp(logPath);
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
        waitUntil([&] { return slurp(logPath).find("that was not redirected") != std::string::npos; }, 2s);
    }

    // 3. QUIC: UDP 443 to the same address is refused while the table stands.
    r["udp.running"] = udpProbe(udp);
    r["running"] = store.boolean("extensionRunning").value_or(false) ? "true" : "false";

    // 4. Stop removes the table: traffic goes straight out again.
    ::kill(extension, SIGTERM);
    bool exited = waitUntil([&] { return ::waitpid(extension, nullptr, WNOHANG) == extension; }, 5s);
    if (!exited) {
        ::kill(extension, SIGKILL);
        ::waitpid(extension, nullptr, 0);
    }
    r["stopped"] = exited ? "yes" : "no";
    std::string nft = NftRuleInstaller::nftPath();
    r["table.after"] = run({nft, "list", "table", "inet", "spendlark"}) == 0 ? "present" : "absent";
    r["udp.stopped"] = udpProbe(udp);
    auto direct = fakes::tlsRequest(kHost, 443, originTls.caPem, 5000ms);
    r["direct.answer"] = direct.answer;
    r["running.after"] = store.boolean("extensionRunning").value_or(true) ? "true" : "false";
    r["failopen.count.after"] = std::to_string(store.integer("extensionFailOpenFlows").value_or(0));
    ::close(udp);
    r["log"] = slurp(logPath);
    return r;
}

} // namespace

TEST(ExtensionEndToEnd, RedirectsRelaysFailsOpenAndRefusesQuicInsideANetworkNamespace)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to create a network namespace and install nftables rules";
    if (NftRuleInstaller::nftPath().empty())
        GTEST_SKIP() << "nft is not installed";
    char tmpl[] = "/tmp/slne-e2e.XXXXXX";
    std::string dir = ::mkdtemp(tmpl);
    ::chmod(dir.c_str(), 0755);
    auto monitorTls = fakes::makeTestCertificates(dir, kHost, "monitor", {kHost6});
    auto originTls = fakes::makeTestCertificates(dir, kHost, "origin");
    ASSERT_FALSE(monitorTls.caPem.empty() || originTls.caPem.empty()) << "openssl could not make test certificates";

    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    std::fflush(nullptr);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        auto result = scenario(dir, monitorTls, originTls);
        std::string out;
        for (const auto& [k, v] : result) {
            std::string escaped;
            for (char c : v)
                escaped += c == '\n' ? std::string("\\n") : c == '\r' ? std::string("\\r") : std::string(1, c);
            out += k + "=" + escaped + "\n";
        }
        ssize_t ignored = ::write(pipeFds[1], out.data(), out.size());
        (void)ignored;
        ::_exit(0);
    }
    ::close(pipeFds[1]);
    std::string text;
    auto deadline = Clock::now() + 28s;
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
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    int ignored = std::system(("rm -rf '" + dir + "'").c_str());
    (void)ignored;

    std::map<std::string, std::string> r;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        auto eq = line.find('=');
        if (eq != std::string::npos)
            r[line.substr(0, eq)] = line.substr(eq + 1);
    }
    if (r.count("skip"))
        GTEST_SKIP() << r["skip"];
    ASSERT_EQ(r["started"], "yes") << "extension log: " << r["log"];
    SCOPED_TRACE("extension log: " + r["log"]);
    if (std::getenv("SLNE_E2E_LOG"))
        std::fprintf(stderr, "%s\n", r["log"].c_str());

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

    EXPECT_EQ(r["stopped"], "yes");
    EXPECT_EQ(r["table.after"], "absent");
    EXPECT_EQ(r["udp.stopped"], "delivered");
    EXPECT_EQ(r["direct.answer"], "origin:ping");
    EXPECT_EQ(r["running.after"], "false");
    EXPECT_EQ(r["failopen.count.after"], "1");
}
