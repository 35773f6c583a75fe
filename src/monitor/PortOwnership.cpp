#include "PortOwnership.h"

#include "ProcessTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using PortListeners::Socket;
using PortOwnership::Process;

const QByteArray kMonitorName = QByteArrayLiteral("sl-monitor");

struct Address {
    QByteArray host; // empty: every address
    quint16 port = 0;
};

// The "-addr" of a monitor's command line ("-addr V", "-addr=V", with one or two dashes).
std::optional<Address> addrArgument(const QList<QByteArray>& argv)
{
    QByteArray value;
    bool found = false;
    for (qsizetype i = 1; i < argv.size() && !found; ++i) {
        const QByteArray& a = argv[i];
        if ((a == "-addr" || a == "--addr") && i + 1 < argv.size()) {
            value = argv[i + 1];
            found = true;
        } else if (a.startsWith("-addr=") || a.startsWith("--addr=")) {
            value = a.mid(a.indexOf('=') + 1);
            found = true;
        }
    }
    const qsizetype colon = value.lastIndexOf(':');
    if (!found || colon < 0)
        return std::nullopt;
    bool ok = false;
    const uint port = value.mid(colon + 1).toUInt(&ok);
    if (!ok || port == 0 || port > 65535)
        return std::nullopt;
    QByteArray host = value.left(colon);
    if (host.startsWith('[') && host.endsWith(']'))
        host = host.mid(1, host.size() - 2);
    return Address {host, quint16(port)};
}

bool isWildcard(const Socket& s)
{
    static const unsigned char zero[16] = {};
    return std::memcmp(s.address.data(), zero, s.family == AF_INET ? 4 : 16) == 0;
}

// The IPv4 address of an IPv4 socket or of an IPv6 socket bound to a v4-mapped address.
std::optional<in_addr> ipv4Of(const Socket& s)
{
    static const unsigned char mapped[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
    in_addr a {};
    if (s.family == AF_INET)
        std::memcpy(&a, s.address.data(), 4);
    else if (std::memcmp(s.address.data(), mapped, 12) == 0)
        std::memcpy(&a, s.address.data() + 12, 4);
    else
        return std::nullopt;
    return a;
}

// Whether a listener told to use `host` can have bound the socket's address. A name that is
// not an address (localhost) fits anything: it cannot rule a process out.
bool hostFits(const QByteArray& host, const Socket& s)
{
    if (host.isEmpty())
        return true;
    in_addr v4 {};
    in6_addr v6 {};
    if (::inet_pton(AF_INET, host.constData(), &v4) == 1) {
        if (v4.s_addr == INADDR_ANY)
            return isWildcard(s);
        const auto mine = ipv4Of(s);
        return mine && mine->s_addr == v4.s_addr;
    }
    if (::inet_pton(AF_INET6, host.constData(), &v6) == 1) {
        if (IN6_IS_ADDR_UNSPECIFIED(&v6))
            return isWildcard(s);
        if (s.family == AF_INET6)
            return std::memcmp(s.address.data(), &v6, 16) == 0;
        const auto mine = ipv4Of(s);
        return mine && IN6_IS_ADDR_V4MAPPED(&v6) && std::memcmp(&v6.s6_addr[12], &mine->s_addr, 4) == 0;
    }
    return true;
}

bool runsAsMonitor(const Process& p)
{
    if (p.name == kMonitorName)
        return true;
    if (p.argv.isEmpty())
        return false;
    const QByteArray& first = p.argv.first();
    return first.mid(first.lastIndexOf('/') + 1) == kMonitorName;
}

// Rule 4: an opaque process of ours that could hold the socket.
bool couldHold(const Process& p, const Socket& s, const PortOwnership::Snapshot& snapshot)
{
    if (p.readable || !p.live || p.uid != s.uid || p.euid != s.uid)
        return false;
    if (p.pid != snapshot.launched && !runsAsMonitor(p))
        return false;
    const auto addr = addrArgument(p.argv);
    if (!addr)
        return true;
    if (addr->port == s.port)
        return hostFits(addr->host, s);
    return snapshot.apiPort != 0 && s.port == snapshot.apiPort;
}

// The launched monitor's last attribution by elimination: its start time and the sockets.
struct Remembered {
    std::mutex lock;
    qint32 pid = 0;
    quint64 start = 0;
    std::vector<quint64> inodes;
};

Remembered& remembered()
{
    static Remembered r;
    return r;
}

bool isLive(const std::optional<ProcessTable::Status>& status) { return status && status->state != 'Z' && status->state != 'X'; }

} // namespace

namespace PortOwnership {

QList<Listener> attribute(const Snapshot& snapshot)
{
    QList<Listener> out;
    for (const Socket& s : snapshot.sockets) {
        Listener l;
        l.socket = s;
        l.ofOurUser = s.uid == snapshot.user;
        for (const Process& p : snapshot.processes)
            if (p.readable && p.held.count(s.inode))
                l.holders << p.pid;
        if (l.holders.isEmpty() && l.ofOurUser) {
            QList<qint32> candidates;
            for (const Process& p : snapshot.processes)
                if (couldHold(p, s, snapshot))
                    candidates << p.pid;
            if (candidates.size() == 1)
                l.holders = candidates;
        }
        std::sort(l.holders.begin(), l.holders.end());
        l.holders.erase(std::unique(l.holders.begin(), l.holders.end()), l.holders.end());
        out << l;
    }
    return out;
}

} // namespace PortOwnership

namespace {

PortOwnership::Snapshot readOnce(const QList<Socket>& sockets, std::optional<qint32> launched, quint16 apiPort)
{
    PortOwnership::Snapshot snapshot;
    snapshot.user = ::geteuid();
    snapshot.apiPort = apiPort;
    snapshot.launched = launched;
    snapshot.sockets = sockets;
    if (sockets.isEmpty())
        return snapshot;
    PortListeners::Inodes wanted;
    for (const Socket& s : sockets)
        wanted.insert(s.inode);

    QList<qint32> opaque; // our user's processes whose descriptors are closed to us
    DIR* proc = ::opendir("/proc");
    if (proc) {
        while (const dirent* entry = ::readdir(proc)) {
            const char* name = entry->d_name;
            if (name[0] < '1' || name[0] > '9')
                continue;
            char* end = nullptr;
            const long pid = std::strtol(name, &end, 10);
            if (*end != '\0' || pid <= 0 || pid > INT32_MAX)
                continue;
            if (auto held = PortListeners::heldBy(qint32(pid), wanted)) {
                if (!held->empty()) {
                    Process p;
                    p.pid = qint32(pid);
                    p.readable = true;
                    p.held = std::move(*held);
                    snapshot.processes << p;
                }
                continue;
            }
            // /proc/PID itself belongs to the process's effective user, dumpable or not.
            struct stat st {};
            if (::fstatat(::dirfd(proc), name, &st, 0) == 0 && st.st_uid == snapshot.user)
                opaque << qint32(pid);
        }
        ::closedir(proc);
    }

    // The opaque processes matter only for a socket of ours that no readable process holds.
    const QList<PortOwnership::Listener> seen = PortOwnership::attribute(snapshot);
    const bool eliminate = std::any_of(seen.begin(), seen.end(), [](const PortOwnership::Listener& l) { return l.ofOurUser && l.holders.isEmpty(); });
    if (!eliminate)
        return snapshot;
    for (const qint32 pid : std::as_const(opaque)) {
        const auto status = ProcessTable::statusOf(pid);
        if (!status)
            continue;
        Process p;
        p.pid = pid;
        p.uid = status->uid[0];
        p.euid = status->uid[1];
        p.live = isLive(status);
        p.name = status->name;
        p.argv = ProcessTable::commandLineOf(pid);
        // After the command line: one that read empty because the exit had begun (or was over)
        // is seen exiting.
        p.exiting = p.live && ProcessTable::isExiting(pid);
        snapshot.processes << p;
    }
    return snapshot;
}

// The exiting processes that could hold a socket of ours that no readable process holds.
QList<qint32> exitingCandidates(const PortOwnership::Snapshot& snapshot)
{
    QList<qint32> out;
    for (const Socket& s : snapshot.sockets) {
        const auto heldReadably = [&s](const Process& p) { return p.readable && p.held.count(s.inode); };
        if (s.uid != snapshot.user || std::any_of(snapshot.processes.begin(), snapshot.processes.end(), heldReadably))
            continue;
        for (const Process& p : snapshot.processes)
            if (p.exiting && couldHold(p, s, snapshot) && !out.contains(p.pid))
                out << p.pid;
    }
    return out;
}

} // namespace

namespace PortOwnership {

Snapshot read(quint16 port, std::optional<qint32> launched, quint16 apiPort)
{
    // An exit takes moments; one stuck longer (an uninterruptible wait) stays a candidate.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
    for (;;) {
        Snapshot snapshot = readOnce(PortListeners::sockets(port), launched, apiPort);
        const QList<qint32> exiting = exitingCandidates(snapshot);
        if (exiting.isEmpty())
            return snapshot;
        for (const qint32 pid : exiting)
            while (isLive(ProcessTable::statusOf(pid_t(pid))) && std::chrono::steady_clock::now() < deadline)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (std::chrono::steady_clock::now() >= deadline)
            return snapshot;
    }
}

QList<Listener> survey(quint16 port, quint16 apiPort, std::optional<qint32> launched) { return attribute(read(port, launched, apiPort)); }

QList<qint32> holdersOf(quint16 port)
{
    QList<qint32> pids;
    for (const Listener& l : survey(port))
        pids << l.holders;
    std::sort(pids.begin(), pids.end());
    pids.erase(std::unique(pids.begin(), pids.end()), pids.end());
    return pids;
}

bool ownedBy(const QList<Listener>& listeners, qint32 pid)
{
    if (listeners.isEmpty() || pid <= 0)
        return false;
    return std::all_of(listeners.begin(), listeners.end(), [pid](const Listener& l) { return l.ofOurUser && l.holders.contains(pid); });
}

bool ownedBy(quint16 port, qint32 launched)
{
    if (launched <= 0)
        return false;
    const QList<Socket> sockets = PortListeners::sockets(port);
    const uid_t user = ::geteuid();
    if (sockets.isEmpty())
        return false;
    PortListeners::Inodes wanted;
    std::vector<quint64> inodes;
    for (const Socket& s : sockets) {
        if (s.uid != user)
            return false;
        wanted.insert(s.inode);
        inodes.push_back(s.inode); // ascending
    }
    if (const auto held = PortListeners::heldBy(launched, wanted))
        return held->size() == wanted.size();

    // Opaque: by elimination, or by what the last elimination found for this very process.
    const auto start = ProcessTable::startTimeOf(pid_t(launched));
    if (!start || !isLive(ProcessTable::statusOf(pid_t(launched))))
        return false;
    Remembered& r = remembered();
    {
        std::lock_guard lock(r.lock);
        if (r.pid == launched && r.start == *start && r.inodes == inodes)
            return true;
    }
    const Snapshot snapshot = read(port, launched);
    if (!ownedBy(attribute(snapshot), launched))
        return false;
    // What the elimination saw, which a reading taken again may have changed.
    inodes.clear();
    for (const Socket& s : snapshot.sockets)
        inodes.push_back(s.inode);
    std::lock_guard lock(r.lock);
    r.pid = launched;
    r.start = *start;
    r.inodes = std::move(inodes);
    return true;
}

QString describe(qint32 pid)
{
    if (const auto exe = PortListeners::executablePath(pid))
        return *exe;
    const QList<QByteArray> argv = ProcessTable::commandLineOf(pid_t(pid));
    if (!argv.isEmpty() && !argv.first().isEmpty())
        return QFile::decodeName(argv.first());
    return QStringLiteral("unknown");
}

MonitorIdentity::MonitorIdentity(QStringList monitorDirs)
    : m_monitorDirs(std::move(monitorDirs))
{
}

bool MonitorIdentity::isOwnedMonitorPath(const std::optional<QString>& path) const
{
    if (!path || path->isEmpty())
        return false;
    const QFileInfo info(*path);
    if (info.fileName() != QLatin1String("sl-monitor"))
        return false;
    const QString dir = QDir::cleanPath(info.path());
    if (dir.endsWith(QLatin1String("/libexec/spendlark")))
        return true;
    for (const QString& d : m_monitorDirs) {
        const QString canonical = QFileInfo(d).canonicalFilePath();
        if (dir == QDir::cleanPath(d) || (!canonical.isEmpty() && dir == canonical))
            return true;
    }
    return false;
}

std::optional<QString> MonitorIdentity::monitorPath(qint32 pid) const
{
    if (pid <= 0)
        return std::nullopt;
    const auto status = ProcessTable::statusOf(pid_t(pid));
    const uid_t user = ::geteuid();
    if (!isLive(status) || status->uid[0] != user || status->uid[1] != user || status->uid[2] != user)
        return std::nullopt;
    if (const auto exe = PortListeners::executablePath(pid))
        return isOwnedMonitorPath(exe) ? exe : std::nullopt;
    // Opaque: what it was started as, under the monitor's name.
    if (status->name != kMonitorName)
        return std::nullopt;
    const QList<QByteArray> argv = ProcessTable::commandLineOf(pid_t(pid));
    if (argv.isEmpty())
        return std::nullopt;
    const QString first = QFile::decodeName(argv.first());
    if (!QDir::isAbsolutePath(first) || !isOwnedMonitorPath(first))
        return std::nullopt;
    return first;
}

QString MonitorIdentity::whyNotOurs(qint32 pid) const
{
    if (pid <= 0)
        return QStringLiteral("no process this user can read holds the port");
    const auto status = ProcessTable::statusOf(pid_t(pid));
    if (!isLive(status))
        return {};
    const uid_t user = ::geteuid();
    if (status->uid[0] != user || status->uid[1] != user || status->uid[2] != user)
        return QStringLiteral("it runs as another user (uid %1)").arg(status->uid[0] != user ? status->uid[0] : status->uid[1]);
    const QString folder = m_monitorDirs.isEmpty() ? QStringLiteral("a libexec/spendlark folder") : m_monitorDirs.first();
    if (const auto exe = PortListeners::executablePath(pid))
        return isOwnedMonitorPath(exe) ? QString() : QStringLiteral("it runs %1, not the sl-monitor in %2").arg(*exe, folder);
    // Opaque: its name and what it was started as are all there is to go by.
    if (status->name != kMonitorName)
        return QStringLiteral("it runs as %1, not as sl-monitor").arg(QString::fromUtf8(status->name));
    const QList<QByteArray> argv = ProcessTable::commandLineOf(pid_t(pid));
    const QString first = argv.isEmpty() ? QString() : QFile::decodeName(argv.first());
    if (QDir::isAbsolutePath(first) && isOwnedMonitorPath(first))
        return {};
    return QStringLiteral("it was started as %1, not as the sl-monitor in %2").arg(first.isEmpty() ? QStringLiteral("an unknown program") : first, folder);
}

} // namespace PortOwnership
