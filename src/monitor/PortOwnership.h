#pragma once

#include "PortListeners.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

#include <sys/types.h>

// Who a listening socket of the monitor's ports belongs to, and whether a process is one of
// our monitors, decided from what an ordinary user can read. The installed monitor is
// set-group-ID, so the kernel makes it non-dumpable ("opaque" below): its /proc/PID/fd and
// exe are closed even to the user who started it, while the socket table (owner uid, inode),
// its /proc/PID/status and its /proc/PID/cmdline stay readable.
//
// The rule, used wherever ownership is checked (readiness of a start, the watchdog's probe,
// the start-up board, the certificate repair's capture check, the debug Proxy tab, the
// orphan kill and the reaping of stale port owners):
//
//  1. A port's listeners are its distinct LISTEN sockets, IPv4 and IPv6; a socket shared by
//     several descriptors counts once, so a duplicate cannot hide a second listener.
//  2. A socket created by another user is foreign, whoever holds it.
//  3. A socket of ours found by inode among the descriptors of a process we can read belongs
//     to that process.
//  4. A socket of ours that no readable process holds belongs to an opaque process only by
//     elimination: the one live, opaque process of our user that could hold it. A process
//     could hold it when it is the monitor we launched (in this run, or in an earlier one
//     whose record of it still stands) or runs as "sl-monitor", and its
//     "-addr", when that names the socket's port, names the socket's address (a socket on the
//     monitor's second port, which no command line names, fits any such process). No such
//     process, or more than one: the socket is attributed to nobody. A process that has begun
//     to exit may still hold its sockets for a moment while its command line already reads
//     empty, so it could hold any of them: a reading in which one could is taken again once
//     that process has become a zombie or is gone (waited for up to a second; past that it
//     stays a candidate).
//  5. A process owns a port when the port has a listener and every listener is ours and
//     belongs to it. A socket attributed to nobody is never ours.
//  6. A process is one of our monitors when it runs as our user (real, effective and saved
//     uid) and its executable (/proc/PID/exe) or, when that is closed, its argv[0] under the
//     name "sl-monitor", is an owned monitor path. Only such a process is ever signalled.
//
// What stays open: an opaque process of our own user that is neither named "sl-monitor" nor
// the monitor we launched (ssh-agent and others make themselves non-dumpable) is taken not to
// listen on the monitor's ports. Every start surveys the ports before the monitor runs, when
// such a listener is attributed to nobody and blocks the start as foreign; only one that binds
// between that survey and the monitor's own bind could pass for the monitor, and then the
// monitor's bind fails.
namespace PortOwnership {

// What the rule reads of one process.
struct Process {
    qint32 pid = 0;
    bool readable = false;       // its descriptors could be read
    PortListeners::Inodes held;  // when readable: the port's sockets among them
    // When opaque (from status and cmdline):
    uid_t uid = 0;               // real
    uid_t euid = 0;              // effective
    bool live = true;            // not a zombie
    bool exiting = false;        // has begun to exit
    QByteArray name;
    QList<QByteArray> argv;
};

struct Snapshot {
    uid_t user = 0;                  // ours (effective)
    quint16 apiPort = 0;             // the monitor's second port; 0: not looked at
    std::optional<qint32> launched;  // the monitor we launched
    QList<PortListeners::Socket> sockets;
    QList<Process> processes;        // the readable holders, and our user's opaque processes
};

struct Listener {
    PortListeners::Socket socket;
    bool ofOurUser = false;
    QList<qint32> holders;           // ascending; empty: attributed to nobody
};

// Rules 1 to 4 over a snapshot.
QList<Listener> attribute(const Snapshot& snapshot);
// The snapshot of the port's listeners as the kernel shows them now, once no process that is
// exiting could hold one of them (rule 4).
Snapshot read(quint16 port, std::optional<qint32> launched = {}, quint16 apiPort = 0);
// The port's listeners now. launched: a monitor we launched, by this run or an earlier one.
QList<Listener> survey(quint16 port, quint16 apiPort = 0, std::optional<qint32> launched = {});
// Every process a listener of the port belongs to, ascending.
QList<qint32> holdersOf(quint16 port);

// Rule 5.
bool ownedBy(const QList<Listener>& listeners, qint32 pid);
// Rule 5 for the monitor we launched, now. Once an opaque monitor's sockets were attributed to
// it, the same sockets stay its own while it lives (only it could hand them on), so a steady
// port costs the socket table and two small reads instead of a walk over every process.
bool ownedBy(quint16 port, qint32 launched);

// For messages: the process's executable, else what it was started as, else "unknown".
QString describe(qint32 pid);

// Rule 6.
class MonitorIdentity
{
public:
    // monitorDirs: the folders our monitor is installed in, beside any ".../libexec/spendlark".
    explicit MonitorIdentity(QStringList monitorDirs);

    // An "sl-monitor" in a libexec/spendlark folder or in one of the monitor folders.
    bool isOwnedMonitorPath(const std::optional<QString>& path) const;
    // The path the process runs from when it is one of our monitors, else none.
    std::optional<QString> monitorPath(qint32 pid) const;
    // For messages, why a live process is none of our monitors, as a clause such as "it runs
    // as another user (uid 1001)"; 0 stands for a listener no readable process holds. Empty
    // when it is one of them, or is gone.
    QString whyNotOurs(qint32 pid) const;

private:
    QStringList m_monitorDirs;
};

} // namespace PortOwnership
