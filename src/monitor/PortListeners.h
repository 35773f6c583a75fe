#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <optional>

// Who listens on a loopback TCP port, read from the kernel's tables: the LISTEN sockets of
// /proc/net/tcp and /proc/net/tcp6 with that local port, matched by inode against the
// descriptors in /proc/PID/fd. Only processes whose descriptors we may read (our own user's)
// can be attributed; a socket whose holder we cannot see is reported as such. Every call
// blocks its caller briefly and needs no tool.
namespace PortListeners {

struct Scan {
    QList<qint32> pids;         // holders of the port's LISTEN sockets, ascending
    bool unattributed = false;  // a LISTEN socket on the port that no visible process holds
};

Scan scan(quint16 port);
inline QList<qint32> listenerPIDs(quint16 port) { return scan(port).pids; }

// True when something listens on the port and the process holds every listening socket of
// it (IPv4 and IPv6), so a connection to it reaches that process and no other.
bool heldOnlyBy(quint16 port, qint32 pid);

// The process's executable from /proc/PID/exe, without the " (deleted)" the kernel adds
// when the file was removed or replaced; none when it cannot be read.
std::optional<QString> executablePath(qint32 pid);

// One TCP connect to 127.0.0.1 on the port, given up after `timeout`; nothing is sent.
bool canConnect(quint16 port, std::chrono::milliseconds timeout);

} // namespace PortListeners
