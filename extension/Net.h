// Small POSIX socket helpers: numeric endpoints, connects and I/O with deadlines.
// Every socket here is non-blocking; waits go through poll with a deadline.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <sys/socket.h>

namespace slne {

struct Endpoint {
    std::string address; // numeric text, IPv4 dotted or IPv6 colon form
    std::uint16_t port = 0;
    bool operator==(const Endpoint&) const = default;
};

using Clock = std::chrono::steady_clock;

namespace net {

// Host names compare case-blind: the text lowered byte by byte.
std::string asciiLower(std::string_view s);

bool toSockaddr(const Endpoint& e, sockaddr_storage& out, socklen_t& len);
std::optional<Endpoint> fromSockaddr(const sockaddr* sa);
std::optional<Endpoint> localEndpoint(int fd);
std::optional<Endpoint> peerEndpoint(int fd);

bool setNonBlocking(int fd);
void closeFd(int& fd);
// Closes with a reset, so the peer sees an error rather than an orderly end.
void closeWithReset(int& fd);

struct ConnectResult {
    int fd = -1;
    std::string state; // "connected", or why not: "refused", "timed out", …
};
// A non-blocking connect waited for until the deadline.
ConnectResult connectWithin(const Endpoint& e, std::chrono::milliseconds timeout);
// Starts a connect on a new non-blocking socket with TCP_NODELAY (and the mark, when not
// 0): the socket, with error 0 (connected) or EINPROGRESS; or -1 with the error.
int startConnect(const Endpoint& e, int& error, std::uint32_t mark = 0);
// Whether this process may mark its sockets (SO_MARK takes CAP_NET_ADMIN); 0 when it may,
// else why not.
int canMarkSockets(std::uint32_t mark);
// The outcome of a connect that was in progress: 0 or its error.
int connectError(int fd);
// How a connect ended, in words: "refused", or the error's text.
std::string connectState(int error);

// Waits for fd to be readable/writable; false at the deadline. error is set on POLLERR/POLLHUP.
bool waitFor(int fd, short events, Clock::time_point deadline);

// Writes everything before the deadline. False on error or timeout (timedOut tells which).
bool writeAll(int fd, const void* data, std::size_t len, Clock::time_point deadline, bool* timedOut = nullptr);
// One read of up to max bytes before the deadline: >0 bytes, 0 at end of stream, -1 on error
// or timeout (timedOut tells which).
long readSome(int fd, void* buf, std::size_t max, Clock::time_point deadline, bool* timedOut = nullptr);

// For a connection whose both ends are on this host: plain window-based congestion control
// in place of the system's (often a pacing one). With no network in between, pacing and
// bandwidth probing only cost a timer per burst and hold the relay's bytes back. Set on a
// listener, it passes to the connections it accepts. Left as it is if the kernel refuses.
void useLocalCongestionControl(int fd);
// Whether a connected socket's peer is an address of this host: the kernel then picks that
// same address as the source, and the bytes never leave the machine.
bool peerIsThisHost(int fd);

// Listens on a loopback address; port 0 picks one. -1 on failure.
int listenOn(const Endpoint& e, int backlog = 512);

} // namespace net
} // namespace slne
