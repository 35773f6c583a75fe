#include "ServiceNotifier.h"

#include <cstdlib>
#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace slne {

ServiceNotifier::ServiceNotifier()
{
    const char* socketPath = std::getenv("NOTIFY_SOCKET");
    if (!socketPath || (socketPath[0] != '/' && socketPath[0] != '@') ||
        std::strlen(socketPath) >= sizeof(sockaddr_un::sun_path))
        return;
    address_ = socketPath;
    fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    // The watchdog is ours only when the manager named this process (or no process at all).
    const char* usec = std::getenv("WATCHDOG_USEC");
    const char* pid = std::getenv("WATCHDOG_PID");
    if (usec && (!pid || std::strtol(pid, nullptr, 10) == ::getpid())) {
        char* end = nullptr;
        long long value = std::strtoll(usec, &end, 10);
        if (end && *end == '\0' && value > 0)
            watchdog_ = std::chrono::microseconds(value);
    }
}

ServiceNotifier::~ServiceNotifier()
{
    if (fd_ >= 0)
        ::close(fd_);
}

bool ServiceNotifier::notify(const std::string& state) const
{
    if (fd_ < 0)
        return false;
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::memcpy(addr.sun_path, address_.data(), address_.size());
    socklen_t length = socklen_t(offsetof(sockaddr_un, sun_path) + address_.size());
    if (address_[0] == '@')
        addr.sun_path[0] = '\0'; // an abstract socket: no file, no terminating zero
    else
        ++length;
    return ::sendto(fd_, state.data(), state.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&addr), length) ==
           ssize_t(state.size());
}

} // namespace slne
