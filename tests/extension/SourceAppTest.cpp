// Finding which of our programs opened a connection, through the kernel's socket table and
// /proc, with a real process under the monitor's program name.
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include "NftRules.h"
#include "Seams.h"

using namespace slne;
using namespace std::chrono_literals;

TEST(ExtensionSourceApps, NamesOurMonitorByItsProgramAndNobodyElse)
{
    const char* socat = "/usr/bin/socat";
    if (::access(socat, X_OK) != 0)
        GTEST_SKIP() << "socat is not installed";
    char tmpl[] = "/tmp/slne-source.XXXXXX";
    std::string dir = ::mkdtemp(tmpl);
    std::string monitorPath = dir + "/sl-monitor";
    {
        std::ifstream in(socat, std::ios::binary);
        std::ofstream out(monitorPath, std::ios::binary);
        out << in.rdbuf();
    }
    ::chmod(monitorPath.c_str(), 0755);

    int listener = net::listenOn(Endpoint{"127.0.0.1", 0});
    ASSERT_GE(listener, 0);
    Endpoint server = *net::localEndpoint(listener);
    int stdinPipe[2];
    ASSERT_EQ(::pipe(stdinPipe), 0);
    pid_t child = ::fork();
    if (child == 0) {
        ::dup2(stdinPipe[0], STDIN_FILENO);
        ::close(stdinPipe[1]);
        std::string target = "TCP:127.0.0.1:" + std::to_string(server.port);
        ::execl(monitorPath.c_str(), "sl-monitor", "-u", "-", target.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(stdinPipe[0]);
    ASSERT_TRUE(net::waitFor(listener, POLLIN, Clock::now() + 5s));
    int accepted = ::accept(listener, nullptr, nullptr);
    ASSERT_GE(accepted, 0);
    Endpoint client = *net::peerEndpoint(accepted);

    ProcSourceAppResolver resolver(::getuid());
    EXPECT_EQ(resolver.identify(client, server), "sl-monitor");

    // A connection of some other program (this test) has no identifier.
    auto own = net::connectWithin(server, 1000ms);
    ASSERT_GE(own.fd, 0);
    int ownAccepted = ::accept(listener, nullptr, nullptr);
    EXPECT_EQ(resolver.identify(*net::localEndpoint(own.fd), server), "");

    ::close(own.fd);
    ::close(ownAccepted);
    ::close(accepted);
    ::close(stdinPipe[1]);
    ::kill(child, SIGTERM);
    ::waitpid(child, nullptr, 0);
    ::close(listener);
    ::unlink(monitorPath.c_str());
    ::rmdir(dir.c_str());
}
