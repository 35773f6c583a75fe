#include "Net.h"

#include <cctype>
#include <cerrno>
#include <cstring>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <unistd.h>

namespace slne::net {

std::string asciiLower(std::string_view s)
{
    std::string out(s);
    for (auto& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool toSockaddr(const Endpoint& e, sockaddr_storage& out, socklen_t& len)
{
    std::memset(&out, 0, sizeof out);
    auto* v4 = reinterpret_cast<sockaddr_in*>(&out);
    if (inet_pton(AF_INET, e.address.c_str(), &v4->sin_addr) == 1) {
        v4->sin_family = AF_INET;
        v4->sin_port = htons(e.port);
        len = sizeof(sockaddr_in);
        return true;
    }
    auto* v6 = reinterpret_cast<sockaddr_in6*>(&out);
    std::string addr = e.address;
    if (!addr.empty() && addr.front() == '[' && addr.back() == ']')
        addr = addr.substr(1, addr.size() - 2);
    if (inet_pton(AF_INET6, addr.c_str(), &v6->sin6_addr) == 1) {
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(e.port);
        len = sizeof(sockaddr_in6);
        return true;
    }
    return false;
}

std::optional<Endpoint> fromSockaddr(const sockaddr* sa)
{
    char buf[INET6_ADDRSTRLEN] = {};
    if (sa->sa_family == AF_INET) {
        auto* v4 = reinterpret_cast<const sockaddr_in*>(sa);
        if (!inet_ntop(AF_INET, &v4->sin_addr, buf, sizeof buf))
            return std::nullopt;
        return Endpoint{buf, ntohs(v4->sin_port)};
    }
    if (sa->sa_family == AF_INET6) {
        auto* v6 = reinterpret_cast<const sockaddr_in6*>(sa);
        if (!inet_ntop(AF_INET6, &v6->sin6_addr, buf, sizeof buf))
            return std::nullopt;
        return Endpoint{buf, ntohs(v6->sin6_port)};
    }
    return std::nullopt;
}

std::optional<Endpoint> localEndpoint(int fd)
{
    sockaddr_storage ss {};
    socklen_t len = sizeof ss;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0)
        return std::nullopt;
    return fromSockaddr(reinterpret_cast<sockaddr*>(&ss));
}

std::optional<Endpoint> peerEndpoint(int fd)
{
    sockaddr_storage ss {};
    socklen_t len = sizeof ss;
    if (::getpeername(fd, reinterpret_cast<sockaddr*>(&ss), &len) != 0)
        return std::nullopt;
    return fromSockaddr(reinterpret_cast<sockaddr*>(&ss));
}

bool setNonBlocking(int fd)
{
    int flags = ::fcntl(fd, F_GETFL);
    return flags >= 0 && ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

void closeWithReset(int& fd)
{
    if (fd < 0)
        return;
    linger l{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &l, sizeof l);
    closeFd(fd);
}

static int remainingMs(Clock::time_point deadline)
{
    // Rounded up, so a wait never ends before its deadline.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0)
        return 0;
    return left > 1000000 ? 1000000 : int(left);
}

bool waitFor(int fd, short events, Clock::time_point deadline)
{
    for (;;) {
        pollfd p{fd, events, 0};
        int r = ::poll(&p, 1, remainingMs(deadline));
        if (r > 0)
            return true;
        if (r == 0) {
            if (Clock::now() < deadline)
                continue;
            return false;
        }
        if (errno != EINTR)
            return false;
    }
}

int startConnect(const Endpoint& e, int& error, std::uint32_t mark)
{
    sockaddr_storage ss {};
    socklen_t len = 0;
    if (!toSockaddr(e, ss, len)) {
        error = EINVAL;
        return -1;
    }
    int fd = ::socket(ss.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error = errno;
        return -1;
    }
    if (mark != 0 && ::setsockopt(fd, SOL_SOCKET, SO_MARK, &mark, sizeof mark) != 0) {
        error = errno;
        ::close(fd);
        return -1;
    }
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    error = ::connect(fd, reinterpret_cast<sockaddr*>(&ss), len) == 0 ? 0 : errno;
    if (error != 0 && error != EINPROGRESS) {
        ::close(fd);
        return -1;
    }
    return fd;
}

int canMarkSockets(std::uint32_t mark)
{
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return errno;
    int error = ::setsockopt(fd, SOL_SOCKET, SO_MARK, &mark, sizeof mark) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

int connectError(int fd)
{
    int err = 0;
    socklen_t len = sizeof err;
    if (::getsockopt(fd, SOL_SOCKET, SO_ERROR, &err, &len) != 0)
        return errno;
    return err;
}

std::string connectState(int error)
{
    if (error == EINVAL)
        return "invalid address";
    return error == ECONNREFUSED ? "refused" : std::strerror(error);
}

ConnectResult connectWithin(const Endpoint& e, std::chrono::milliseconds timeout)
{
    ConnectResult result;
    auto deadline = Clock::now() + timeout;
    int err = 0;
    int fd = startConnect(e, err);
    if (fd >= 0 && err == EINPROGRESS) {
        if (!waitFor(fd, POLLOUT, deadline)) {
            result.state = "timed out";
            ::close(fd);
            return result;
        }
        err = connectError(fd);
    }
    if (err != 0) {
        result.state = connectState(err);
        closeFd(fd);
        return result;
    }
    result.fd = fd;
    result.state = "connected";
    return result;
}

bool writeAll(int fd, const void* data, std::size_t len, Clock::time_point deadline, bool* timedOut)
{
    if (timedOut)
        *timedOut = false;
    auto* p = static_cast<const char*>(data);
    while (len > 0) {
        ssize_t n = ::send(fd, p, len, MSG_NOSIGNAL);
        if (n > 0) {
            p += n;
            len -= size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            if (!waitFor(fd, POLLOUT, deadline)) {
                if (timedOut)
                    *timedOut = true;
                return false;
            }
            continue;
        }
        return false;
    }
    return true;
}

long readSome(int fd, void* buf, std::size_t max, Clock::time_point deadline, bool* timedOut)
{
    if (timedOut)
        *timedOut = false;
    for (;;) {
        ssize_t n = ::recv(fd, buf, max, 0);
        if (n >= 0)
            return long(n);
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK)
            return -1;
        if (!waitFor(fd, POLLIN, deadline)) {
            if (timedOut)
                *timedOut = true;
            return -1;
        }
    }
}

void useLocalCongestionControl(int fd)
{
    // Built into every kernel and open to unprivileged processes.
    static const char reno[] = "reno";
    ::setsockopt(fd, IPPROTO_TCP, TCP_CONGESTION, reno, sizeof reno - 1);
}

bool peerIsThisHost(int fd)
{
    sockaddr_storage local {}, peer {};
    socklen_t localLen = sizeof local, peerLen = sizeof peer;
    if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &localLen) != 0
        || ::getpeername(fd, reinterpret_cast<sockaddr*>(&peer), &peerLen) != 0
        || local.ss_family != peer.ss_family)
        return false;
    if (local.ss_family == AF_INET)
        return reinterpret_cast<sockaddr_in&>(local).sin_addr.s_addr
            == reinterpret_cast<sockaddr_in&>(peer).sin_addr.s_addr;
    if (local.ss_family == AF_INET6)
        return std::memcmp(&reinterpret_cast<sockaddr_in6&>(local).sin6_addr,
                           &reinterpret_cast<sockaddr_in6&>(peer).sin6_addr, sizeof(in6_addr)) == 0;
    return false;
}

int listenOn(const Endpoint& e, int backlog)
{
    sockaddr_storage ss {};
    socklen_t len = 0;
    if (!toSockaddr(e, ss, len))
        return -1;
    int fd = ::socket(ss.ss_family, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    if (ss.ss_family == AF_INET6)
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
    if (::bind(fd, reinterpret_cast<sockaddr*>(&ss), len) != 0 || ::listen(fd, backlog) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace slne::net
