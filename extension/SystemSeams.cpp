#include "Seams.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include <arpa/inet.h>
#include <dirent.h>
#include <linux/netfilter_ipv4.h>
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

ProcSourceAppResolver::ProcSourceAppResolver(unsigned uid) : uid_(uid) {}

std::vector<ProcSourceAppResolver::Candidate> ProcSourceAppResolver::candidates()
{
    std::lock_guard lock(mutex_);
    auto now = Clock::now();
    if (cachedAt_ != Clock::time_point{} && now - cachedAt_ < std::chrono::seconds(2))
        return cached_;
    cached_.clear();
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
                cached_.push_back({pid, "com.spendlark.Proxy"});
            else if (name == "sl-monitor")
                cached_.push_back({pid, "sl-monitor"});
        }
        ::closedir(d);
    }
    cachedAt_ = now;
    return cached_;
}

namespace {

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

std::string ProcSourceAppResolver::identify(const Endpoint& clientLocal, const Endpoint&)
{
    auto list = candidates();
    if (list.empty())
        return {};
    unsigned long inode = socketInode(clientLocal);
    if (inode == 0)
        return {};
    for (const auto& c : list) {
        if (processHoldsSocket(c.pid, inode))
            return c.identifier;
    }
    return {};
}

} // namespace slne
