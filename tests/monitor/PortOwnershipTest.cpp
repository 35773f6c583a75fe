#include "PortListeners.h"
#include "PortOwnership.h"

#include "support/FreePort.h"

#include <QSet>

#include <gtest/gtest.h>

#include <csignal>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

using PortListeners::Socket;
using PortOwnership::Process;

namespace {

constexpr uid_t kUser = 1000;
constexpr quint16 kPort = 9090;
constexpr quint16 kApiPort = 9091;

Socket socketAt(quint64 inode, const char* address, quint16 port = kPort, uid_t uid = kUser)
{
    Socket s;
    s.inode = inode;
    s.uid = uid;
    s.port = port;
    s.family = QByteArray(address).contains(':') ? AF_INET6 : AF_INET;
    ::inet_pton(s.family, address, s.address.data());
    return s;
}

Process readable(qint32 pid, std::initializer_list<quint64> held)
{
    Process p;
    p.pid = pid;
    p.readable = true;
    p.held = PortListeners::Inodes(held);
    return p;
}

// An opaque process of ours started as argv.
Process opaque(qint32 pid, QList<QByteArray> argv, uid_t uid = kUser)
{
    Process p;
    p.pid = pid;
    p.uid = p.euid = uid;
    p.argv = std::move(argv);
    p.name = p.argv.isEmpty() ? QByteArray() : p.argv.first().mid(p.argv.first().lastIndexOf('/') + 1).left(15);
    return p;
}

const QByteArray kMonitor = "/opt/spendlark/libexec/spendlark/sl-monitor";
Process monitorAt(qint32 pid, const QByteArray& addr) { return opaque(pid, {kMonitor, "-addr", addr, "-ca-key-stdin"}); }

// A listening TCP socket of this process on address:port, closed at the end.
struct Listening {
    int fd = -1;
    Listening(int family, quint16 port)
    {
        fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_storage a {};
        socklen_t length;
        if (family == AF_INET) {
            auto* v4 = reinterpret_cast<sockaddr_in*>(&a);
            v4->sin_family = AF_INET;
            v4->sin_port = htons(port);
            v4->sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            length = sizeof *v4;
        } else {
            auto* v6 = reinterpret_cast<sockaddr_in6*>(&a);
            v6->sin6_family = AF_INET6;
            v6->sin6_port = htons(port);
            v6->sin6_addr = in6addr_loopback;
            length = sizeof *v6;
        }
        if (fd >= 0 && (::bind(fd, reinterpret_cast<sockaddr*>(&a), length) != 0 || ::listen(fd, 4) != 0)) {
            ::close(fd);
            fd = -1;
        }
    }
    ~Listening()
    {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

TEST(PortOwnershipRule, AttributesEachSocketByWhatItsUserCanRead)
{
    struct Case {
        const char* name;
        QList<Socket> sockets;
        QList<Process> processes;
        std::optional<qint32> launched;
        QList<QList<qint32>> holders; // per socket
    };
    Process zombie = monitorAt(20, "127.0.0.1:9090");
    zombie.live = false;
    const QList<Case> cases {
        {"a readable holder", {socketAt(1, "127.0.0.1")}, {readable(10, {1})}, {}, {{10}}},
        {"shared by two readable processes", {socketAt(1, "127.0.0.1")}, {readable(11, {1}), readable(10, {1})}, {}, {{10, 11}}},
        {"a readable holder wins over an opaque monitor", {socketAt(1, "127.0.0.1")}, {readable(10, {1}), monitorAt(20, "127.0.0.1:9090")}, {}, {{10}}},
        {"the one opaque monitor", {socketAt(1, "127.0.0.1")}, {monitorAt(20, "127.0.0.1:9090")}, {}, {{20}}},
        {"two opaque monitors that could both hold it", {socketAt(1, "127.0.0.1")},
         {monitorAt(20, "127.0.0.1:9090"), monitorAt(21, "127.0.0.1:9090")}, 20, {{}}},
        {"a monitor told another port is no candidate", {socketAt(1, "127.0.0.1")},
         {monitorAt(20, "127.0.0.1:9090"), monitorAt(21, "127.0.0.1:9100")}, {}, {{20}}},
        {"a monitor told another address is no candidate", {socketAt(1, "::1")}, {monitorAt(20, "127.0.0.1:9090")}, 20, {{}}},
        {"an empty host fits every address", {socketAt(1, "::1"), socketAt(2, "127.0.0.1")}, {monitorAt(20, ":9090")}, {}, {{20}, {20}}},
        {"a wildcard fits only the wildcard", {socketAt(1, "::"), socketAt(2, "127.0.0.1")}, {monitorAt(20, "0.0.0.0:9090")}, {}, {{20}, {}}},
        {"a zombie holds nothing", {socketAt(1, "127.0.0.1")}, {zombie}, {}, {{}}},
        {"another user's socket is nobody's by elimination", {socketAt(1, "127.0.0.1", kPort, 0)}, {monitorAt(20, "127.0.0.1:9090")}, 20, {{}}},
        {"another user's opaque monitor is no candidate", {socketAt(1, "127.0.0.1")}, {opaque(20, {kMonitor, "-addr", "127.0.0.1:9090"}, 1001)}, {}, {{}}},
        {"an opaque program of ours that is no monitor is taken not to listen", {socketAt(1, "127.0.0.1")},
         {opaque(30, {"/usr/bin/ssh-agent", "-D"}), monitorAt(20, "127.0.0.1:9090")}, {}, {{20}}},
        {"alone, it leaves the socket to nobody", {socketAt(1, "127.0.0.1")}, {opaque(30, {"/usr/bin/ssh-agent", "-D"})}, {}, {{}}},
        {"the launched monitor whatever it is called", {socketAt(1, "127.0.0.1")},
         {opaque(40, {"/tmp/x/monitor-copy", "-addr", "127.0.0.1:9090"})}, 40, {{40}}},
        {"the API port fits any monitor", {socketAt(1, "127.0.0.1", kApiPort)}, {monitorAt(20, "127.0.0.1:9090")}, {}, {{20}}},
        {"so two monitors make it nobody's", {socketAt(1, "127.0.0.1", kApiPort)},
         {monitorAt(20, "127.0.0.1:9090"), monitorAt(21, "127.0.0.1:9100")}, {}, {{}}},
        {"a command line without -addr rules nothing out", {socketAt(1, "127.0.0.1")},
         {monitorAt(20, "127.0.0.1:9090"), opaque(21, {kMonitor})}, {}, {{}}},
        {"-addr= and --addr are read too", {socketAt(1, "127.0.0.1")},
         {opaque(20, {kMonitor, "-addr=127.0.0.1:9090"}), opaque(21, {kMonitor, "--addr", "127.0.0.1:9100"})}, {}, {{20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PortOwnership::Snapshot snapshot;
        snapshot.user = kUser;
        snapshot.apiPort = kApiPort;
        snapshot.launched = c.launched;
        snapshot.sockets = c.sockets;
        snapshot.processes = c.processes;
        const auto listeners = PortOwnership::attribute(snapshot);
        ASSERT_EQ(listeners.size(), c.sockets.size());
        for (qsizetype i = 0; i < listeners.size(); ++i)
            EXPECT_EQ(listeners[i].holders, c.holders[i]) << "socket " << i;
    }
}

TEST(PortOwnershipRule, APortIsOwnedOnlyWhenEveryListenerIsThatProcesss)
{
    const auto listener = [](quint64 inode, bool ours, QList<qint32> holders) {
        PortOwnership::Listener l;
        l.socket = socketAt(inode, "127.0.0.1");
        l.ofOurUser = ours;
        l.holders = std::move(holders);
        return l;
    };
    EXPECT_TRUE(PortOwnership::ownedBy({listener(1, true, {20})}, 20));
    EXPECT_TRUE(PortOwnership::ownedBy({listener(1, true, {20}), listener(2, true, {11, 20})}, 20));
    EXPECT_FALSE(PortOwnership::ownedBy({}, 20));
    EXPECT_FALSE(PortOwnership::ownedBy({listener(1, true, {20}), listener(2, true, {})}, 20));     // one nobody's
    EXPECT_FALSE(PortOwnership::ownedBy({listener(1, true, {20}), listener(2, false, {20})}, 20));  // one another user's
    EXPECT_FALSE(PortOwnership::ownedBy({listener(1, true, {20}), listener(2, true, {11})}, 20));
}

// The kernel's socket table read two ways gives the same sockets, each once however many
// descriptors hold it.
TEST(PortOwnership, SocketsAreReadOnceEachWithTheirUserAndAddress)
{
    const quint16 port = freePort();
    Listening v4(AF_INET, port);
    ASSERT_GE(v4.fd, 0);
    const int copy = ::dup(v4.fd);
    Listening v6(AF_INET6, port);
    const QList<Socket> sockets = PortListeners::sockets(port);
    EXPECT_EQ(sockets, PortListeners::socketsFromProcNet(port));
    ASSERT_EQ(sockets.size(), v6.fd >= 0 ? 2 : 1);
    QStringList addresses;
    for (const Socket& s : sockets) {
        EXPECT_EQ(s.uid, ::geteuid());
        EXPECT_EQ(s.port, port);
        addresses << s.addressText();
    }
    addresses.sort();
    QStringList expected {QStringLiteral("127.0.0.1")};
    if (v6.fd >= 0)
        expected << QStringLiteral("::1");
    EXPECT_EQ(addresses, expected);
    ::close(copy);
    EXPECT_TRUE(PortListeners::sockets(freePort()).isEmpty());
}

// A second descriptor of our own socket must not stand in for a second listener of someone
// else on the same port: here a child holds the IPv6 one.
TEST(PortOwnership, ADuplicatedDescriptorDoesNotHideAnotherListener)
{
    const quint16 port = freePort();
    Listening v4(AF_INET, port);
    ASSERT_GE(v4.fd, 0);
    const int copy = ::dup(v4.fd);
    EXPECT_TRUE(PortOwnership::ownedBy(port, ::getpid()));
    {
        Listening v6(AF_INET6, port);
        if (v6.fd < 0) {
            ::close(copy);
            GTEST_SKIP() << "no IPv6 loopback here";
        }
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(v4.fd);
            ::close(copy);
            ::close(ready[0]);
            ::close(ready[1]); // the descriptors are settled
            ::pause();
            ::_exit(0);
        }
        ::close(ready[1]);
        char byte;
        while (::read(ready[0], &byte, 1) < 0 && errno == EINTR) {
        }
        ::close(ready[0]);
        ::close(v6.fd);
        v6.fd = -1;

        EXPECT_FALSE(PortOwnership::ownedBy(port, ::getpid()));
        EXPECT_FALSE(PortOwnership::ownedBy(port, child));
        const QList<qint32> holders = PortOwnership::holdersOf(port);
        EXPECT_EQ(QSet<qint32>(holders.begin(), holders.end()), (QSet<qint32> {qint32(::getpid()), qint32(child)}));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }
    EXPECT_TRUE(PortOwnership::ownedBy(port, ::getpid()));
    ::close(copy);
}
