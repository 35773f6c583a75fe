#pragma once

#include <QList>
#include <QString>

#include <array>
#include <chrono>
#include <optional>
#include <unordered_set>

#include <sys/types.h>

// The kernel's facts about a loopback TCP port, as an ordinary user can read them: its
// listening sockets with the user that created each and its inode (sock_diag; /proc/net/tcp
// and tcp6 when netlink is refused), and the sockets among a process's descriptors when its
// fd folder is open to us. A non-dumpable process (a set-group-ID monitor) keeps that folder
// closed even to its own user; who holds such a socket is PortOwnership's question.
namespace PortListeners {

// One listening socket. Sockets are counted, not descriptors: one shared by several
// descriptors or processes is listed once.
struct Socket {
    quint64 inode = 0;
    uid_t uid = 0;                     // the user that created it
    int family = 0;                    // AF_INET or AF_INET6
    std::array<unsigned char, 16> address {}; // local address in network order (4 bytes for IPv4)
    quint16 port = 0;

    QString addressText() const;
    bool operator==(const Socket&) const = default;
};

using Inodes = std::unordered_set<quint64>;

// The LISTEN sockets on the TCP port, IPv4 and IPv6, by inode.
QList<Socket> sockets(quint16 port);
// The same read from /proc/net/tcp{,6} only: what sockets() falls back to.
QList<Socket> socketsFromProcNet(quint16 port);

// The inodes of `wanted` among the process's descriptors; none when its fd folder cannot be
// read (another user's process, a non-dumpable one, or one that is gone).
std::optional<Inodes> heldBy(qint32 pid, const Inodes& wanted);

// The process's executable from /proc/PID/exe, without the " (deleted)" the kernel adds
// when the file was removed or replaced; none when it cannot be read.
std::optional<QString> executablePath(qint32 pid);

// One TCP connect to 127.0.0.1 on the port, given up after `timeout`; nothing is sent.
bool canConnect(quint16 port, std::chrono::milliseconds timeout);

} // namespace PortListeners
