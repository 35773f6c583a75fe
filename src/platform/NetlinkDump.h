#pragma once

#include <chrono>
#include <cstddef>
#include <functional>

struct nlmsghdr;

namespace Netlink {

// One dump request to the kernel on a socket of its own (protocol: NETLINK_ROUTE,
// NETLINK_SOCK_DIAG, ...). Each message of the kernel's answer goes to `each` until NLMSG_DONE.
// False when the socket cannot be had, the request is refused (NLMSG_ERROR), or the answer fails,
// is cut short or does not come within `limit`.
bool dump(int protocol, const void* request, std::size_t length, std::chrono::seconds limit,
          const std::function<void(const nlmsghdr&)>& each);

} // namespace Netlink
