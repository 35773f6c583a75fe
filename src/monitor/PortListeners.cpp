#include "PortListeners.h"

#include "ProcessTable.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <unordered_set>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::string_view kListenState = "0A";

std::string readWhole(const char* path)
{
    std::string out;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return out;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            out.append(buffer, size_t(n));
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    ::close(fd);
    return out;
}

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

unsigned long hexValue(std::string_view text, bool* ok)
{
    unsigned long v = 0;
    *ok = !text.empty();
    for (char c : text) {
        int d;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        else if (c >= 'a' && c <= 'f')
            d = c - 'a' + 10;
        else {
            *ok = false;
            return 0;
        }
        v = v * 16 + unsigned(d);
    }
    return v;
}

// Inodes of the LISTEN sockets whose local port is `port`, from one /proc/net table.
void listeningInodes(const char* table, quint16 port, std::unordered_set<unsigned long>& into)
{
    const std::string text = readWhole(table);
    size_t pos = text.find('\n'); // header
    while (pos != std::string::npos && pos + 1 < text.size()) {
        const size_t end = text.find('\n', pos + 1);
        std::string_view line(text.data() + pos + 1, (end == std::string::npos ? text.size() : end) - pos - 1);
        pos = end;

        nextField(line); // "sl"
        const std::string_view local = nextField(line);
        nextField(line); // remote
        const std::string_view state = nextField(line);
        if (state != kListenState)
            continue;
        const size_t colon = local.rfind(':');
        bool ok = false;
        if (colon == std::string_view::npos || hexValue(local.substr(colon + 1), &ok) != port || !ok)
            continue;
        for (int i = 0; i < 5; ++i) // tx:rx, tr:when, retrnsmt, uid, timeout
            nextField(line);
        const std::string_view inode = nextField(line);
        unsigned long value = 0;
        bool parsed = !inode.empty();
        for (char c : inode) {
            if (c < '0' || c > '9') {
                parsed = false;
                break;
            }
            value = value * 10 + unsigned(c - '0');
        }
        if (parsed && value != 0)
            into.insert(value);
    }
}

std::unordered_set<unsigned long> listeningInodes(quint16 port)
{
    std::unordered_set<unsigned long> inodes;
    listeningInodes("/proc/net/tcp", port, inodes);
    listeningInodes("/proc/net/tcp6", port, inodes);
    return inodes;
}

// Calls fn(inode) for every socket descriptor of the process whose fd folder is open at dirFd.
template <typename Fn>
void forEachSocket(int fdDirFd, Fn fn)
{
    DIR* dir = ::fdopendir(fdDirFd);
    if (!dir) {
        ::close(fdDirFd);
        return;
    }
    char target[64];
    while (const dirent* entry = ::readdir(dir)) {
        if (entry->d_name[0] == '.')
            continue;
        const ssize_t n = ::readlinkat(::dirfd(dir), entry->d_name, target, sizeof target - 1);
        if (n <= 9 || std::memcmp(target, "socket:[", 8) != 0)
            continue;
        unsigned long value = 0;
        bool ok = true;
        for (ssize_t i = 8; i < n - 1; ++i) {
            if (target[i] < '0' || target[i] > '9') {
                ok = false;
                break;
            }
            value = value * 10 + unsigned(target[i] - '0');
        }
        if (ok && target[n - 1] == ']')
            fn(value);
    }
    ::closedir(dir);
}

int openFdDir(qint32 pid)
{
    const std::string path = "/proc/" + std::to_string(pid) + "/fd";
    return ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

} // namespace

PortListeners::Scan PortListeners::scan(quint16 port)
{
    Scan result;
    std::unordered_set<unsigned long> wanted = listeningInodes(port);
    if (wanted.empty())
        return result;
    std::unordered_set<unsigned long> found;

    DIR* proc = ::opendir("/proc");
    if (!proc) {
        result.unattributed = true;
        return result;
    }
    while (const dirent* entry = ::readdir(proc)) {
        const char* name = entry->d_name;
        if (name[0] < '1' || name[0] > '9')
            continue;
        char* end = nullptr;
        const long pid = std::strtol(name, &end, 10);
        if (*end != '\0' || pid <= 0 || pid > INT32_MAX)
            continue;
        const int fdDir = openFdDir(qint32(pid));
        if (fdDir < 0)
            continue;
        bool holds = false;
        forEachSocket(fdDir, [&](unsigned long inode) {
            if (wanted.count(inode)) {
                holds = true;
                found.insert(inode);
            }
        });
        if (holds)
            result.pids << qint32(pid);
    }
    ::closedir(proc);
    std::sort(result.pids.begin(), result.pids.end());
    result.unattributed = found.size() < wanted.size();
    return result;
}

bool PortListeners::heldOnlyBy(quint16 port, qint32 pid)
{
    if (pid <= 0)
        return false;
    const std::unordered_set<unsigned long> wanted = listeningInodes(port);
    if (wanted.empty())
        return false;
    const int fdDir = openFdDir(pid);
    if (fdDir < 0)
        return false;
    size_t held = 0;
    forEachSocket(fdDir, [&](unsigned long inode) { held += wanted.count(inode); });
    return held >= wanted.size();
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
