#include "PortListeners.h"

#include "NetlinkDump.h"
#include "ProcessTable.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <linux/inet_diag.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

using PortListeners::Socket;

// ---------------------------------------------------------------------------------------------
// sock_diag

enum class Dump { done, refused };

// Every LISTEN socket of one family from the kernel; `refused` when netlink or the family's
// diag module is not there (the caller then reads /proc/net).
Dump dumpListeners(int family, quint16 port, QList<Socket>& into)
{
    struct {
        nlmsghdr header;
        inet_diag_req_v2 request;
    } message {};
    message.header.nlmsg_len = sizeof message;
    message.header.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    message.header.nlmsg_flags = NLM_F_REQUEST | NLM_F_DUMP;
    message.header.nlmsg_seq = 1;
    message.request.sdiag_family = quint8(family);
    message.request.sdiag_protocol = IPPROTO_TCP;
    message.request.idiag_states = 1u << TCP_LISTEN;

    QList<Socket> found;
    const bool answered = Netlink::dump(NETLINK_SOCK_DIAG, &message, sizeof message, std::chrono::seconds(1), [&](const nlmsghdr& h) {
        if (h.nlmsg_type != SOCK_DIAG_BY_FAMILY || h.nlmsg_len < NLMSG_LENGTH(sizeof(inet_diag_msg)))
            return;
        const auto* m = static_cast<const inet_diag_msg*>(NLMSG_DATA(&h));
        if (m->idiag_state != TCP_LISTEN || ntohs(m->id.idiag_sport) != port || m->idiag_inode == 0)
            return;
        Socket s;
        s.inode = m->idiag_inode;
        s.uid = m->idiag_uid;
        s.family = m->idiag_family;
        s.port = port;
        std::memcpy(s.address.data(), m->id.idiag_src, m->idiag_family == AF_INET ? 4 : 16);
        found << s;
    });
    if (!answered)
        return Dump::refused;
    into << found;
    return Dump::done;
}

// ---------------------------------------------------------------------------------------------
// /proc/net/tcp{,6}

std::string_view nextField(std::string_view& line)
{
    const size_t start = line.find_first_not_of(' ');
    if (start == std::string_view::npos) {
        line = {};
        return {};
    }
    line.remove_prefix(start);
    const size_t end = line.find(' ');
    const std::string_view field = line.substr(0, end);
    line.remove_prefix(end == std::string_view::npos ? line.size() : end);
    return field;
}

bool parseNumber(std::string_view text, int base, unsigned long long& value)
{
    value = 0;
    if (text.empty())
        return false;
    for (char c : text) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (base == 16 && c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else
            return false;
        value = value * unsigned(base) + unsigned(d);
    }
    return true;
}

// The kernel prints each 32-bit word of the address as a number in host order: copying the
// number back gives the bytes in network order.
bool parseAddress(std::string_view hex, int family, std::array<unsigned char, 16>& address)
{
    const size_t words = family == AF_INET ? 1 : 4;
    if (hex.size() != words * 8)
        return false;
    for (size_t i = 0; i < words; ++i) {
        unsigned long long v = 0;
        if (!parseNumber(hex.substr(i * 8, 8), 16, v))
            return false;
        const quint32 word = quint32(v);
        std::memcpy(address.data() + i * 4, &word, 4);
    }
    return true;
}

void readProcNet(const char* table, int family, quint16 port, QList<Socket>& into)
{
    const QByteArray bytes = ProcessTable::readProcFile(table);
    const std::string_view text(bytes.constData(), size_t(bytes.size()));
    size_t pos = text.find('\n'); // header
    while (pos != std::string_view::npos && pos + 1 < text.size()) {
        const size_t end = text.find('\n', pos + 1);
        std::string_view line(text.data() + pos + 1, (end == std::string_view::npos ? text.size() : end) - pos - 1);
        pos = end;

        nextField(line); // "sl"
        const std::string_view local = nextField(line);
        nextField(line); // remote
        if (nextField(line) != "0A") // TCP_LISTEN
            continue;
        const size_t colon = local.rfind(':');
        unsigned long long localPort = 0;
        if (colon == std::string_view::npos || !parseNumber(local.substr(colon + 1), 16, localPort) || localPort != port)
            continue;
        Socket s;
        s.family = family;
        s.port = port;
        if (!parseAddress(local.substr(0, colon), family, s.address))
            continue;
        for (int i = 0; i < 3; ++i) // tx:rx, tr:when, retrnsmt
            nextField(line);
        unsigned long long uid = 0, inode = 0;
        if (!parseNumber(nextField(line), 10, uid))
            continue;
        nextField(line); // timeout
        if (!parseNumber(nextField(line), 10, inode) || inode == 0)
            continue;
        s.uid = uid_t(uid);
        s.inode = inode;
        into << s;
    }
}

void readFamily(int family, quint16 port, QList<Socket>& into)
{
    if (dumpListeners(family, port, into) == Dump::refused)
        readProcNet(family == AF_INET ? "/proc/net/tcp" : "/proc/net/tcp6", family, port, into);
}

void sortByInode(QList<Socket>& list)
{
    std::sort(list.begin(), list.end(), [](const Socket& a, const Socket& b) { return a.inode < b.inode; });
    list.erase(std::unique(list.begin(), list.end(), [](const Socket& a, const Socket& b) { return a.inode == b.inode; }), list.end());
}

} // namespace

QString PortListeners::Socket::addressText() const
{
    char text[INET6_ADDRSTRLEN] = {};
    if (!::inet_ntop(family, address.data(), text, sizeof text))
        return {};
    return QString::fromLatin1(text);
}

QList<Socket> PortListeners::sockets(quint16 port)
{
    QList<Socket> out;
    readFamily(AF_INET, port, out);
    readFamily(AF_INET6, port, out);
    sortByInode(out);
    return out;
}

QList<Socket> PortListeners::socketsFromProcNet(quint16 port)
{
    QList<Socket> out;
    readProcNet("/proc/net/tcp", AF_INET, port, out);
    readProcNet("/proc/net/tcp6", AF_INET6, port, out);
    sortByInode(out);
    return out;
}

std::optional<PortListeners::Inodes> PortListeners::heldBy(qint32 pid, const Inodes& wanted)
{
    if (pid <= 0)
        return std::nullopt;
    const std::string path = "/proc/" + std::to_string(pid) + "/fd";
    const int fdDir = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fdDir < 0)
        return std::nullopt;
    DIR* dir = ::fdopendir(fdDir);
    if (!dir) {
        ::close(fdDir);
        return std::nullopt;
    }
    Inodes held;
    char target[64];
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const ssize_t n = ::readlinkat(::dirfd(dir), entry->d_name, target, sizeof target - 1);
        // "socket:[INODE]"
        if (n <= 9 || std::memcmp(target, "socket:[", 8) != 0 || target[n - 1] != ']')
            continue;
        unsigned long long inode = 0;
        if (parseNumber(std::string_view(target + 8, size_t(n - 9)), 10, inode) && wanted.count(inode))
            held.insert(inode);
    }
    ::closedir(dir);
    return held;
}

std::optional<QString> PortListeners::executablePath(qint32 pid)
{
    if (pid <= 0)
        return std::nullopt;
    const QString path = ProcessTable::executableOf(pid_t(pid));
    return path.isEmpty() ? std::nullopt : std::optional<QString>(path);
}

bool PortListeners::canConnect(quint16 port, std::chrono::milliseconds timeout)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return false;
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bool connected = false;
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
        connected = true;
    } else if (errno == EINPROGRESS) {
        pollfd p {fd, POLLOUT, 0};
        int r;
        do {
            r = ::poll(&p, 1, int(std::max<std::chrono::milliseconds::rep>(timeout.count(), 0)));
        } while (r < 0 && errno == EINTR);
        if (r == 1) {
            int error = 0;
            socklen_t length = sizeof error;
            connected = ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
        }
    }
    ::close(fd);
    return connected;
}
