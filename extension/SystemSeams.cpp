#include "Seams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <arpa/inet.h>
#include <dirent.h>
#include <linux/inet_diag.h>
#include <linux/netfilter_ipv4.h>
#include <linux/netlink.h>
#include <linux/sock_diag.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/stat.h>
#include <unistd.h>

#ifndef IP6T_SO_ORIGINAL_DST
#define IP6T_SO_ORIGINAL_DST 80
#endif

namespace slne {

std::vector<std::string> SystemResolver::resolve(const std::string& name, std::string& error)
{
    addrinfo hints {};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* res = nullptr;
    int rc = ::getaddrinfo(name.c_str(), nullptr, &hints, &res);
    std::vector<std::string> out;
    if (rc != 0 || !res) {
        error = rc != 0 ? ::gai_strerror(rc) : "no result";
        if (res)
            ::freeaddrinfo(res);
        return out;
    }
    for (addrinfo* ai = res; ai; ai = ai->ai_next) {
        char host[1025] = {};
        if (::getnameinfo(ai->ai_addr, ai->ai_addrlen, host, sizeof host, nullptr, 0, NI_NUMERICHOST) == 0)
            out.emplace_back(host);
    }
    ::freeaddrinfo(res);
    return out;
}

std::optional<Endpoint> SocketOriginalDestination::lookup(int fd)
{
    auto local = net::localEndpoint(fd);
    if (!local)
        return std::nullopt;
    sockaddr_storage ss {};
    socklen_t len = sizeof ss;
    bool v6 = local->address.find(':') != std::string::npos;
    int rc = v6 ? ::getsockopt(fd, SOL_IPV6, IP6T_SO_ORIGINAL_DST, &ss, &len)
                : ::getsockopt(fd, SOL_IP, SO_ORIGINAL_DST, &ss, &len);
    if (rc != 0)
        return std::nullopt;
    auto original = net::fromSockaddr(reinterpret_cast<sockaddr*>(&ss));
    // A connection made straight to our port keeps its destination: it was not redirected.
    if (!original || *original == *local)
        return std::nullopt;
    return original;
}

ProcSourceAppResolver::ProcSourceAppResolver(unsigned uid, std::optional<unsigned> bypassGid)
    : uid_(uid), bypassGid_(bypassGid)
{
}

namespace {

// The effective group of a process, from the "Gid:" line of its status.
std::optional<unsigned> effectiveGid(const std::string& procDir)
{
    std::ifstream in(procDir + "/status");
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("Gid:", 0) != 0)
            continue;
        std::istringstream fields(line.substr(4));
        unsigned real = 0, effective = 0;
        if (fields >> real >> effective)
            return effective;
        return std::nullopt;
    }
    return std::nullopt;
}

} // namespace

std::vector<ProcSourceAppResolver::Candidate> ProcSourceAppResolver::candidates()
{
    {
        std::lock_guard lock(mutex_);
        if (scanned_)
            return cached_;
    }
    refresh();
    std::lock_guard lock(mutex_);
    return cached_;
}

// A scan reads every process's folder: too slow for the path of each flow, so flows use the
// last one and the provider calls this every few seconds.
void ProcSourceAppResolver::refresh()
{
    std::vector<Candidate> found;
    if (DIR* d = ::opendir("/proc")) {
        while (dirent* e = ::readdir(d)) {
            int pid = std::atoi(e->d_name);
            if (pid <= 0)
                continue;
            std::string base = std::string("/proc/") + e->d_name;
            struct stat st {};
            if (::stat(base.c_str(), &st) != 0 || st.st_uid != uid_)
                continue;
            char exe[4096];
            ssize_t n = ::readlink((base + "/exe").c_str(), exe, sizeof exe - 1);
            if (n <= 0)
                continue;
            std::string path(exe, size_t(n));
            if (auto del = path.rfind(" (deleted)"); del != std::string::npos && del + 10 == path.size())
                path.resize(del);
            std::string name = path.substr(path.rfind('/') + 1);
            if (name == "spendlark")
                found.push_back({pid, "com.spendlark.Proxy"});
            else if (name == "sl-monitor" && (!bypassGid_ || effectiveGid(base) != bypassGid_))
                found.push_back({pid, "sl-monitor"});
        }
        ::closedir(d);
    }
    std::lock_guard lock(mutex_);
    cached_ = std::move(found);
    scanned_ = true;
}

namespace {

// The socket inode of the TCP connection from `local` to `remote`, asked of the kernel
// through sock_diag (one round trip); 0 when unknown.
unsigned long socketInodeByDiag(const Endpoint& local, const Endpoint& remote)
{
    sockaddr_storage ls {}, rs {};
    socklen_t ll = 0, rl = 0;
    if (!net::toSockaddr(local, ls, ll) || !net::toSockaddr(remote, rs, rl) || ls.ss_family != rs.ss_family)
        return 0;
    int fd = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
    if (fd < 0)
        return 0;
    struct {
        nlmsghdr nlh;
        inet_diag_req_v2 req;
    } msg {};
    msg.nlh.nlmsg_len = sizeof msg;
    msg.nlh.nlmsg_type = SOCK_DIAG_BY_FAMILY;
    msg.nlh.nlmsg_flags = NLM_F_REQUEST;
    msg.req.sdiag_family = std::uint8_t(ls.ss_family);
    msg.req.sdiag_protocol = IPPROTO_TCP;
    msg.req.idiag_states = ~0u;
    msg.req.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
    msg.req.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
    if (ls.ss_family == AF_INET) {
        auto* l4 = reinterpret_cast<sockaddr_in*>(&ls);
        auto* r4 = reinterpret_cast<sockaddr_in*>(&rs);
        msg.req.id.idiag_sport = l4->sin_port;
        msg.req.id.idiag_dport = r4->sin_port;
        std::memcpy(msg.req.id.idiag_src, &l4->sin_addr, 4);
        std::memcpy(msg.req.id.idiag_dst, &r4->sin_addr, 4);
    } else {
        auto* l6 = reinterpret_cast<sockaddr_in6*>(&ls);
        auto* r6 = reinterpret_cast<sockaddr_in6*>(&rs);
        msg.req.id.idiag_sport = l6->sin6_port;
        msg.req.id.idiag_dport = r6->sin6_port;
        std::memcpy(msg.req.id.idiag_src, &l6->sin6_addr, 16);
        std::memcpy(msg.req.id.idiag_dst, &r6->sin6_addr, 16);
    }
    sockaddr_nl kernel {};
    kernel.nl_family = AF_NETLINK;
    timeval tv{0, 200000};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    unsigned long inode = 0;
    if (::sendto(fd, &msg, sizeof msg, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) == sizeof msg) {
        alignas(nlmsghdr) char buf[8192];
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        for (auto* h = reinterpret_cast<nlmsghdr*>(buf); n > 0 && NLMSG_OK(h, std::size_t(n)); h = NLMSG_NEXT(h, n)) {
            if (h->nlmsg_type == SOCK_DIAG_BY_FAMILY) {
                inode = reinterpret_cast<inet_diag_msg*>(NLMSG_DATA(h))->idiag_inode;
                break;
            }
            if (h->nlmsg_type == NLMSG_ERROR || h->nlmsg_type == NLMSG_DONE)
                break;
        }
    }
    ::close(fd);
    return inode;
}

// The socket inode of the connection whose local end is `local`, from /proc/net/tcp{,6}.
unsigned long socketInode(const Endpoint& local)
{
    bool v6 = local.address.find(':') != std::string::npos;
    char want[64] = {};
    if (v6) {
        in6_addr a {};
        if (inet_pton(AF_INET6, local.address.c_str(), &a) != 1)
            return 0;
        const auto* w = reinterpret_cast<const std::uint32_t*>(a.s6_addr);
        std::snprintf(want, sizeof want, "%08X%08X%08X%08X:%04X", w[0], w[1], w[2], w[3], local.port);
    } else {
        in_addr a {};
        if (inet_pton(AF_INET, local.address.c_str(), &a) != 1)
            return 0;
        std::snprintf(want, sizeof want, "%08X:%04X", a.s_addr, local.port);
    }
    std::ifstream in(v6 ? "/proc/net/tcp6" : "/proc/net/tcp");
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string slot, localAddr, remAddr, st, queues, timer, retr, uid, timeout;
        unsigned long inode = 0;
        row >> slot >> localAddr >> remAddr >> st >> queues >> timer >> retr >> uid >> timeout >> inode;
        if (localAddr == want && inode != 0)
            return inode;
    }
    return 0;
}

bool processHoldsSocket(int pid, unsigned long inode)
{
    std::string dir = "/proc/" + std::to_string(pid) + "/fd";
    std::string want = "socket:[" + std::to_string(inode) + "]";
    DIR* d = ::opendir(dir.c_str());
    if (!d)
        return false;
    bool found = false;
    while (dirent* e = ::readdir(d)) {
        if (e->d_name[0] == '.')
            continue;
        char target[64];
        ssize_t n = ::readlinkat(::dirfd(d), e->d_name, target, sizeof target - 1);
        if (n > 0 && std::string(target, size_t(n)) == want) {
            found = true;
            break;
        }
    }
    ::closedir(d);
    return found;
}

} // namespace

std::string ProcSourceAppResolver::identify(const Endpoint& clientLocal, const Endpoint& originalDestination)
{
    auto list = candidates();
    if (list.empty())
        return {};
    unsigned long inode = socketInodeByDiag(clientLocal, originalDestination);
    if (inode == 0)
        inode = socketInode(clientLocal);
    if (inode == 0)
        return {};
    for (const auto& c : list) {
        if (processHoldsSocket(c.pid, inode))
            return c.identifier;
    }
    return {};
}

} // namespace slne
