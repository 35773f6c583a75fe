// What the end-to-end tests of the extension share: a private network and mount namespace
// with the fake internet's addresses on loopback and a hosts file naming them, certificates
// for the fake monitor and origins, and the real extension binary started as its unit starts
// it (a user and group, ambient CAP_NET_ADMIN only, the service's default descriptor limit).
// Root only: the tests skip otherwise.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <pwd.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempTemplate.h"
#include "ExtensionFakes.h"
#include "NftRules.h"
#include "SharedStore.h"

using namespace slne;
using namespace std::chrono_literals;

namespace e2e {

// The AI host and, on the same address (a shared front end), other names: one of another
// site, and hosts under a leading and an inner wildcard pattern.
constexpr const char* kHost = "api.e2e.test";
constexpr const char* kOriginAddress = "203.0.113.7";
constexpr const char* kHost6 = "api6.e2e.test";
constexpr const char* kOriginAddress6 = "2001:db8::7";
constexpr const char* kOtherSite = "www.bank.e2e.test";
constexpr const char* kWildHost = "x.wild.e2e.test";
constexpr const char* kInnerWildHost = "bedrock-runtime.eu-1.cloud.e2e.test";
constexpr const char* kWildPatterns = "*.wild.e2e.test, bedrock-runtime.*.cloud.e2e.test";
// A plain (not TLS) origin, for clients that send no ClientHello.
constexpr const char* kPlainAddress = "203.0.113.9";
constexpr unsigned kExtensionUid = 4243; // a user of the extension's own, with no account
constexpr unsigned kBypassGid = 4242;    // the group spendlark-bypass, whose sockets are exempt

using Results = std::map<std::string, std::string>;

inline std::string findTool(const char* name)
{
    for (const char* dir : {"/usr/sbin/", "/sbin/", "/usr/bin/", "/bin/"}) {
        std::string p = std::string(dir) + name;
        if (::access(p.c_str(), X_OK) == 0)
            return p;
    }
    return {};
}

inline int run(const std::vector<std::string>& args)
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

inline std::string slurp(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

inline std::size_t occurrences(const std::string& text, const std::string& needle)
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

// Whether the table of that user's instance stands.
inline bool tableStands(unsigned uid = 0)
{
    return run({NftRuleInstaller::nftPath(), "list", "table", "inet", nftTableName(uid)}) == 0;
}

// The table's text, as nft lists it.
inline std::string tableText(unsigned uid)
{
    std::string tmpl = tempTemplate("slne-nft");
    int fd = ::mkstemp(tmpl.data());
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fd, STDOUT_FILENO);
        std::string nft = NftRuleInstaller::nftPath(), table = nftTableName(uid);
        ::execl(nft.c_str(), nft.c_str(), "list", "table", "inet", table.c_str(), nullptr);
        ::_exit(127);
    }
    ::waitpid(pid, nullptr, 0);
    ::close(fd);
    std::string text = slurp(tmpl);
    ::unlink(tmpl.c_str());
    return text;
}

// The id of a local user, when there is one by that name.
inline std::optional<unsigned> userId(const char* name)
{
    const passwd* pw = ::getpwnam(name);
    return pw ? std::optional<unsigned>(pw->pw_uid) : std::nullopt;
}

// Runs fn on a thread of its own whose sockets belong to uid: the kernel gives a socket the
// file-system user of the thread that makes it, which is whom the table and the owner check
// see. The rest of the process stays root.
template <typename Fn>
auto asUser(unsigned uid, Fn fn)
{
    decltype(fn()) result{};
    std::thread([&] {
        ::syscall(SYS_setfsuid, uid);
        result = fn();
        ::syscall(SYS_setfsuid, 0);
    }).join();
    return result;
}

// UDP to port 443 of an address, `datagrams` times from one socket (a client resending its
// first QUIC packet): "refused" when each send or its answer fails with EPERM or
// ECONNREFUSED, "delivered" when the listener got one.
inline std::string udpProbe(int listener, int datagrams = 1, const char* address = kOriginAddress)
{
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_storage ss{};
    socklen_t len = 0;
    net::toSockaddr(Endpoint{address, 443}, ss, len);
    ::connect(fd, reinterpret_cast<sockaddr*>(&ss), len);
    std::string outcome = "lost";
    for (int i = 0; i < datagrams; ++i) {
        outcome = "lost";
        if (::send(fd, "quic", 4, 0) < 0) {
            outcome = errno == EPERM || errno == ECONNREFUSED ? "refused" : std::string("send: ") + std::strerror(errno);
        } else {
            pollfd p{fd, POLLIN, 0};
            ::poll(&p, 1, 500);
            char b[16];
            // Reading the error clears it, so the next datagram really goes out.
            if (::recv(fd, b, sizeof b, MSG_DONTWAIT) < 0 && errno == ECONNREFUSED)
                outcome = "refused";
        }
        if (outcome != "refused")
            break;
    }
    char buf[16];
    pollfd p{listener, POLLIN, 0};
    if (::poll(&p, 1, outcome == "refused" ? 100 : 500) > 0 && ::recv(listener, buf, sizeof buf, MSG_DONTWAIT) > 0)
        outcome = outcome == "refused" ? "refused but delivered" : "delivered";
    ::close(fd);
    return outcome;
}

// TCP connections to the origin's address that send nothing, as a silent local process holds them.
inline std::vector<int> silentClients(int count)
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
// and the extension process. The process runs as runUid and claims claimUid's connections:
// the unit runs it as the user it claims for; most scenarios here run it as a user of its own
// claiming root's, so the test's own clients are the ones claimed.
class Lab {
public:
    Lab(std::string dir, fakes::TlsFiles monitorTls, fakes::TlsFiles originTls, unsigned runUid = kExtensionUid,
        unsigned claimUid = 0)
        : dir(std::move(dir)), monitorTls(std::move(monitorTls)), originTls(std::move(originTls)), runUid(runUid),
          claimUid(claimUid)
    {
        // The unit's group is the user's own; the made-up user has the bypass group's id.
        const passwd* pw = ::getpwuid(runUid);
        runGid = pw ? pw->pw_gid : kBypassGid;
        config = this->dir + "/config";
        storeDir = config + "/Spendlark";
        storePath = storeDir + "/group.com.spendlark.Proxy.conf";
        logPath = this->dir + "/extension.log";
        ::mkdir(this->dir.c_str(), 0755);
        ::mkdir(config.c_str(), 0700);
        ::mkdir(storeDir.c_str(), 0700);
        // The extension writes the store as its own user.
        if (::chown(config.c_str(), runUid, runGid) != 0 || ::chown(storeDir.c_str(), runUid, runGid) != 0)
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
        // A second start adds to the log of the first: its own line is the next one.
        std::size_t applied = occurrences(log(), "NE network settings applied");
        pid = ::fork();
        if (pid == 0) {
            int log = ::open(logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
            // systemd's default soft limit for services; the hard one as high as this sandbox allows.
            rlimit limit{};
            ::getrlimit(RLIMIT_NOFILE, &limit);
            limit.rlim_max = std::min<rlim_t>(limit.rlim_max, hardLimit);
            limit.rlim_cur = std::min<rlim_t>(1024, limit.rlim_max);
            if (::setrlimit(RLIMIT_NOFILE, &limit) != 0)
                ::_exit(125);
            std::vector<std::string> environment = {"XDG_CONFIG_HOME=" + config, "HOME=" + dir,
                                                    "PATH=/usr/sbin:/usr/bin:/sbin:/bin"};
            environment.insert(environment.end(), env.begin(), env.end());
            std::string uid = std::to_string(runUid), gid = std::to_string(runGid);
            std::vector<std::string> args = {setpriv, "--reuid", uid, "--regid", gid, "--clear-groups",
                                             "--inh-caps=-all,+net_admin", "--ambient-caps=+net_admin",
                                             "--bounding-set=-all,+net_admin", "--no-new-privs", "--",
                                             SLNE_EXTENSION_BINARY, "--uid", std::to_string(claimUid),
                                             "--bypass-group", std::to_string(kBypassGid)};
            args.insert(args.end(), extra.begin(), extra.end());
            std::vector<char*> argv, envp;
            for (auto& a : args)
                argv.push_back(a.data());
            argv.push_back(nullptr);
            for (auto& e : environment)
                envp.push_back(e.data());
            envp.push_back(nullptr);
            ::execve(setpriv.c_str(), argv.data(), envp.data());
            ::_exit(127);
        }
        return waitUntil([&] { return occurrences(log(), "NE network settings applied") > applied; }, 10s);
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
    bool start(Results& r, const std::string& storeGeneral, const std::vector<std::string>& extra = {})
    {
        writeStore(storeGeneral);
        r["started"] = launch(extra) ? "yes" : "no";
        return r["started"] == "yes";
    }

    std::string dir, config, storeDir, storePath, logPath;
    fakes::TlsFiles monitorTls, originTls;
    unsigned runUid, claimUid, runGid;
    std::vector<std::string> env; // more of the extension's environment
    rlim_t hardLimit = 524288;
    pid_t pid = -1;
};

// Runs body in a forked child inside fresh network and mount namespaces, with the origins'
// addresses on loopback and a hosts file naming them; returns the results it reported.
inline Results inNamespace(const std::function<void(Lab&, Results&)>& body,
                           std::chrono::seconds limit = std::chrono::seconds(50))
{
    std::string tmpl = tempTemplate("slne-e2e");
    std::string dir = ::mkdtemp(tmpl.data());
    ::chmod(dir.c_str(), 0755);
    auto monitorTls = fakes::makeTestCertificates(dir, kHost, "monitor", {kHost6, kWildHost, kInnerWildHost});
    auto originTls = fakes::makeTestCertificates(dir, kHost, "origin", {kOtherSite});
    if (monitorTls.caPem.empty() || originTls.caPem.empty())
        return {{"skip", "openssl could not make test certificates"}};
    // Fakes that listen as a test user read their keys too.
    ::chmod(monitorTls.keyPem.c_str(), 0644);
    ::chmod(originTls.keyPem.c_str(), 0644);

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
                                 << kOriginAddress << " " << kHost << " " << kOtherSite << " " << kWildHost << " "
                                 << kInnerWildHost << "\n"
                                 << kOriginAddress6 << " " << kHost6 << "\n";
            if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
                ::mount(hosts.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr) != 0) {
                r["skip"] = std::string("cannot bind a hosts file in the namespace: ") + std::strerror(errno);
                return;
            }
            std::string ip = findTool("ip");
            if (ip.empty() || run({ip, "link", "set", "lo", "up"}) != 0 ||
                run({ip, "addr", "add", std::string(kOriginAddress) + "/32", "dev", "lo"}) != 0 ||
                run({ip, "addr", "add", std::string(kPlainAddress) + "/32", "dev", "lo"}) != 0 ||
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
            // A scenario with labs of its own reports their logs itself.
            if (!r.count("log"))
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
    auto deadline = Clock::now() + limit;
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
inline std::string logTail(const std::string& log)
{
    return log.size() > 6000 ? "…" + log.substr(log.size() - 6000) : log;
}

inline std::string appKeys(std::uint16_t monitorPort)
{
    return "monitorPort=" + std::to_string(monitorPort) + "\ninterceptedDomains=" + kHost + ", " + kHost6 + "\n";
}

} // namespace e2e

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
