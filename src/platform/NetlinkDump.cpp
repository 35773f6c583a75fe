#include "NetlinkDump.h"

#include <linux/netlink.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace Netlink {

bool dump(int protocol, const void* request, std::size_t length, std::chrono::seconds limit,
          const std::function<void(const nlmsghdr&)>& each)
{
    const int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, protocol);
    if (fd < 0)
        return false;
    const struct Close {
        int fd;
        ~Close() { ::close(fd); }
    } closing{fd};
    // The kernel answers a dump at once; the limit only keeps a broken answer from hanging.
    const timeval timeout{time_t(limit.count()), 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    nlmsghdr header;
    std::memcpy(&header, request, sizeof header);
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    if (::sendto(fd, request, length, 0, reinterpret_cast<const sockaddr*>(&kernel), sizeof kernel) < 0)
        return false;

    alignas(nlmsghdr) char buffer[32768];
    for (;;) {
        sockaddr_nl from{};
        socklen_t fromLength = sizeof from;
        const ssize_t received = ::recvfrom(fd, buffer, sizeof buffer, MSG_TRUNC, reinterpret_cast<sockaddr*>(&from), &fromLength);
        if (received < 0 && errno == EINTR)
            continue;
        if (received <= 0 || std::size_t(received) > sizeof buffer)
            return false;
        if (from.nl_pid != 0)
            continue; // only the kernel's answer counts
        int left = int(received);
        for (auto* message = reinterpret_cast<const nlmsghdr*>(buffer); NLMSG_OK(message, left); message = NLMSG_NEXT(message, left)) {
            if (message->nlmsg_seq != header.nlmsg_seq)
                continue;
            if (message->nlmsg_type == NLMSG_DONE)
                return true;
            if (message->nlmsg_type == NLMSG_ERROR)
                return false;
            each(*message);
        }
    }
}

} // namespace Netlink
