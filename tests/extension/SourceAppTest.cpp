// Finding which of our programs opened a connection, through the kernel's socket table and
// /proc, with real processes under the monitor's and the application's program names.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempTemplate.h"
#include "NftRules.h"
#include "Seams.h"

using namespace slne;
using namespace std::chrono_literals;

TEST(ExtensionSourceApps, NamesOurProgramsFromTheirFirstConnectionAndNobodyElse)
{
    const char* socat = "/usr/bin/socat";
    if (::access(socat, X_OK) != 0)
        GTEST_SKIP() << "socat is not installed";
    std::string tmpl = tempTemplate("slne-source");
    std::string dir = ::mkdtemp(tmpl.data());
    // socat under our programs' names.
    std::string monitorPath = dir + "/sl-monitor";
    std::string appPath = dir + "/spendlark";
    for (const auto& path : {monitorPath, appPath}) {
        std::ifstream in(socat, std::ios::binary);
        std::ofstream out(path, std::ios::binary);
        out << in.rdbuf();
        out.close();
        ::chmod(path.c_str(), 0755);
    }

    int listener = net::listenOn(Endpoint{"127.0.0.1", 0});
    ASSERT_GE(listener, 0);
    Endpoint server = *net::localEndpoint(listener);
    // A fake monitor connects to the listener and holds the connection until its input ends.
    struct Monitor {
        pid_t pid = -1;
        int input = -1;
        int accepted = -1;
        Endpoint client;
    };
    auto startProgram = [&](const std::string& path, std::optional<gid_t> group) {
        Monitor m;
        int stdinPipe[2];
        if (::pipe(stdinPipe) != 0)
            return m;
        m.pid = ::fork();
        if (m.pid == 0) {
            ::dup2(stdinPipe[0], STDIN_FILENO);
            ::close(stdinPipe[1]);
            if (group && ::setgid(*group) != 0)
                ::_exit(126);
            std::string target = "TCP:127.0.0.1:" + std::to_string(server.port);
            ::execl(path.c_str(), path.c_str(), "-u", "-", target.c_str(), nullptr);
            ::_exit(127);
        }
        ::close(stdinPipe[0]);
        m.input = stdinPipe[1];
        if (net::waitFor(listener, POLLIN, Clock::now() + 5s)) {
            m.accepted = ::accept(listener, nullptr, nullptr);
            m.client = *net::peerEndpoint(m.accepted);
        }
        return m;
    };
    auto stopMonitor = [](Monitor& m) {
        ::close(m.accepted);
        ::close(m.input);
        ::kill(m.pid, SIGTERM);
        ::waitpid(m.pid, nullptr, 0);
    };
    auto startMonitor = [&](std::optional<gid_t> group) { return startProgram(monitorPath, group); };
    Monitor monitor = startMonitor(std::nullopt);
    ASSERT_NE(monitor.client.port, 0);
    Endpoint client = monitor.client;

    ProcSourceAppResolver resolver(::getuid());
    EXPECT_EQ(resolver.identify(client, server), "sl-monitor");

    // In the bypass group the monitor's connections never reach the extension: it is not
    // looked through, while one outside the group still is.
    if (::geteuid() == 0) {
        Monitor exempt = startMonitor(gid_t(4242));
        ASSERT_NE(exempt.client.port, 0);
        ProcSourceAppResolver withGroup(::getuid(), 4242);
        EXPECT_EQ(withGroup.identify(exempt.client, server), "");
        EXPECT_EQ(withGroup.identify(client, server), "sl-monitor");
        stopMonitor(exempt);
    }

    // A connection of some other program (this test) has no identifier.
    auto own = net::connectWithin(server, 1000ms);
    ASSERT_GE(own.fd, 0);
    int ownAccepted = ::accept(listener, nullptr, nullptr);
    EXPECT_EQ(resolver.identify(*net::localEndpoint(own.fd), server), "");

    // The application started after the last look at the processes: its very first
    // connection is known as its own, without waiting for the next look.
    Monitor app = startProgram(appPath, std::nullopt);
    ASSERT_NE(app.client.port, 0);
    EXPECT_EQ(resolver.identify(app.client, server), "com.spendlark.Proxy");
    stopMonitor(app);

    ::close(own.fd);
    ::close(ownAccepted);
    stopMonitor(monitor);
    ::close(listener);
    ::unlink(monitorPath.c_str());
    ::unlink(appPath.c_str());
    ::rmdir(dir.c_str());
}

// The monitor port's listener is told apart by its owner, as the kernel keeps it for the
// connection it accepted.
TEST(ExtensionSourceApps, TheOwnerOfTheListenerAConnectionReachedComesFromTheKernel)
{
    auto ownerOfListenerMadeAs = [](std::optional<uid_t> fsuid) -> std::optional<unsigned> {
        std::optional<unsigned> owner;
        // The socket takes the file-system user of the thread that makes it; this thread alone.
        std::thread([&] {
            if (fsuid)
                ::syscall(SYS_setfsuid, *fsuid);
            int listener = net::listenOn(Endpoint{"127.0.0.1", 0});
            if (fsuid)
                ::syscall(SYS_setfsuid, 0);
            if (listener < 0)
                return;
            auto conn = net::connectWithin(*net::localEndpoint(listener), 1000ms);
            bool shortage = false;
            if (conn.fd >= 0) {
                owner = KernelSocketOwners().peerOwner(conn.fd, shortage);
                ::close(conn.fd);
            }
            ::close(listener);
        }).join();
        return owner;
    };
    EXPECT_EQ(ownerOfListenerMadeAs(std::nullopt), ::getuid());
    if (::geteuid() == 0) {
        EXPECT_EQ(ownerOfListenerMadeAs(65534), 65534u);
    }
    // A socket that is no connection has no other end.
    int udp = ::socket(AF_INET, SOCK_DGRAM, 0);
    bool shortage = false;
    EXPECT_FALSE(KernelSocketOwners().peerOwner(udp, shortage));
    EXPECT_FALSE(shortage);
    ::close(udp);
}
