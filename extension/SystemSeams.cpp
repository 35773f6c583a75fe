#include "Seams.h"

#include "EventLoop.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <sstream>

#include <arpa/inet.h>
#include <dirent.h>
#include <fcntl.h>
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
    return lookupAccepted(fd, *local);
}

std::optional<Endpoint> SocketOriginalDestination::lookupAccepted(int fd, const Endpoint& local)
{
    sockaddr_storage ss {};
    socklen_t len = sizeof ss;
    bool v6 = local.address.find(':') != std::string::npos;
    int rc = v6 ? ::getsockopt(fd, SOL_IPV6, IP6T_SO_ORIGINAL_DST, &ss, &len)
                : ::getsockopt(fd, SOL_IP, SO_ORIGINAL_DST, &ss, &len);
    if (rc != 0)
        return std::nullopt;
    auto original = net::fromSockaddr(reinterpret_cast<sockaddr*>(&ss));
    // A connection made straight to our port keeps its destination: it was not redirected.
    if (!original || *original == local)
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

// The process ids in /proc.
std::vector<int> processIds()
{
    std::vector<int> pids;
    if (DIR* d = ::opendir("/proc")) {
        while (dirent* e = ::readdir(d)) {
            int pid = std::atoi(e->d_name);
            if (pid > 0)
                pids.push_back(pid);
        }
        ::closedir(d);
    }
    return pids;
}

// The last process id the kernel handed out (the last field of /proc/loadavg): unchanged,
// no process was created since it was read before.
std::string lastProcessId()
{
    char buf[256];
    int fd = ::open("/proc/loadavg", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {};
    ssize_t n = ::read(fd, buf, sizeof buf - 1);
    ::close(fd);
    if (n <= 0)
        return {};
    std::string text(buf, std::size_t(n));
    while (!text.empty() && (text.back() == '\n' || text.back() == ' '))
        text.pop_back();
    auto space = text.rfind(' ');
    return space == std::string::npos ? std::string() : text.substr(space + 1);
}

// A process may still exec one of our programs this soon after it was first seen (a
// launcher forks, then execs): such a process is read again when new ones are looked for.
constexpr auto kYoung = std::chrono::seconds(2);

// More new process ids than this since the last look (or ids that wrapped round): /proc is
// listed whole instead of looked at id by id.
constexpr long kMostProbed = 512;

} // namespace

bool ProcSourceAppResolver::readProcess(const std::string& pid, Process& out)
{
    std::string base = "/proc/" + pid;
    struct stat st {};
    if (::stat(base.c_str(), &st) != 0)
        return false;
    out.ownedByUser = st.st_uid == uid_;
    out.identifier.clear();
    if (!out.ownedByUser)
        return true;
    char exe[4096];
    ssize_t n = ::readlink((base + "/exe").c_str(), exe, sizeof exe - 1);
    if (n <= 0)
        return true;
    std::string path(exe, size_t(n));
    if (auto del = path.rfind(" (deleted)"); del != std::string::npos && del + 10 == path.size())
        path.resize(del);
    std::string name = path.substr(path.rfind('/') + 1);
    if (name == "spendlark")
        out.identifier = "com.spendlark.Proxy";
    else if (name == "sl-monitor" && (!bypassGid_ || effectiveGid(base) != bypassGid_))
        out.identifier = "sl-monitor";
    return true;
}

std::vector<ProcSourceAppResolver::Candidate> ProcSourceAppResolver::candidates()
{
    {
        std::lock_guard lock(mutex_);
        if (scanned_) {
            std::vector<Candidate> out;
            for (const auto& [pid, p] : processes_) {
                if (!p.identifier.empty())
                    out.push_back({pid, p.identifier});
            }
            return out;
        }
    }
    refresh();
    return candidates();
}

// A scan reads every process's folder: too slow for the path of each flow, so flows use the
// last one (and look only at processes created since), and the provider calls this every
// few seconds.
void ProcSourceAppResolver::refresh()
{
    std::string last = lastProcessId();
    std::map<int, Process> found;
    bool first;
    {
        std::lock_guard lock(mutex_);
        first = !scanned_;
    }
    // What the first look finds was started before the extension: none of it is young.
    auto now = first ? Clock::time_point::min() : Clock::now();
    for (int pid : processIds()) {
        Process p;
        if (!readProcess(std::to_string(pid), p))
            continue;
        p.firstSeen = now;
        found.emplace(pid, std::move(p));
    }
    std::lock_guard lock(mutex_);
    for (auto& [pid, p] : found) {
        if (auto old = processes_.find(pid); old != processes_.end())
            p.firstSeen = old->second.firstSeen;
    }
    processes_ = std::move(found);
    lastPid_ = last;
    scanned_ = true;
}

std::vector<ProcSourceAppResolver::Candidate> ProcSourceAppResolver::lookForNew()
{
    std::lock_guard lock(mutex_);
    auto now = Clock::now();
    auto young = [&](const Process& p) { return p.ownedByUser && p.identifier.empty() && p.firstSeen > now - kYoung; };
    bool youngToRead = std::any_of(processes_.begin(), processes_.end(), [&](const auto& e) { return young(e.second); });
    std::string last = lastProcessId();
    if (!last.empty() && last == lastPid_ && !youngToRead)
        return {};
    std::vector<Candidate> fresh;
    // Process ids are handed out in turn: the ones made since the last look lie between the
    // last id then and now. Looking at just those is far cheaper than listing /proc, which
    // on a busy machine would be done for nearly every flow. (Thread ids lie there too: a
    // thread reads as its process, and the next full look drops it.)
    long from = std::atol(lastPid_.c_str()), to = std::atol(last.c_str());
    if (from > 0 && to >= from && to - from <= kMostProbed) {
        for (auto it = processes_.begin(); it != processes_.end();) {
            if (!young(it->second)) {
                ++it;
                continue;
            }
            if (!readProcess(std::to_string(it->first), it->second)) {
                it = processes_.erase(it);
                continue;
            }
            if (!it->second.identifier.empty())
                fresh.push_back({it->first, it->second.identifier});
            ++it;
        }
        for (long pid = from + 1; pid <= to; ++pid) {
            Process p;
            if (!readProcess(std::to_string(pid), p)) {
                processes_.erase(int(pid));
                continue;
            }
            p.firstSeen = now;
            if (!p.identifier.empty())
                fresh.push_back({int(pid), p.identifier});
            processes_[int(pid)] = std::move(p);
        }
        lastPid_ = last;
        return fresh;
    }
    std::map<int, Process> seen;
    for (int pid : processIds()) {
        auto known = processes_.find(pid);
        if (known != processes_.end()) {
            Process p = known->second;
            bool reread = p.ownedByUser && p.identifier.empty() && p.firstSeen > now - kYoung;
            if (reread && readProcess(std::to_string(pid), p) && !p.identifier.empty())
                fresh.push_back({pid, p.identifier});
            seen.emplace(pid, std::move(p));
            continue;
        }
        Process p;
        if (!readProcess(std::to_string(pid), p))
            continue;
        p.firstSeen = now;
        if (!p.identifier.empty())
            fresh.push_back({pid, p.identifier});
        seen.emplace(pid, std::move(p));
    }
    processes_ = std::move(seen);
    lastPid_ = last;
    return fresh;
}

namespace {

struct SocketEntry {
    unsigned long inode = 0;
    unsigned uid = 0;
};

// One sock_diag socket for the process, kept open: a relayed flow asks who owns the monitor's
// listener, and asking costs one round trip instead of a socket made and closed each time.
// Replies carry the question's sequence number, so one left over from a question whose
// answer came too late is never taken for another's.
class SockDiag {
public:
    static SockDiag& instance()
    {
        static SockDiag diag;
        return diag;
    }

    std::optional<SocketEntry> ask(const sockaddr_storage& ls, const sockaddr_storage& rs, int* error)
    {
        std::lock_guard lock(mutex_);
        if (fd_ < 0) {
            fd_ = ::socket(AF_NETLINK, SOCK_DGRAM | SOCK_CLOEXEC, NETLINK_SOCK_DIAG);
            if (fd_ < 0) {
                if (error)
                    *error = errno;
                return std::nullopt;
            }
            timeval tv{0, 200000};
            ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        }
        struct {
            nlmsghdr nlh;
            inet_diag_req_v2 req;
        } msg {};
        msg.nlh.nlmsg_len = sizeof msg;
        msg.nlh.nlmsg_type = SOCK_DIAG_BY_FAMILY;
        msg.nlh.nlmsg_flags = NLM_F_REQUEST;
        msg.nlh.nlmsg_seq = ++seq_;
        msg.req.sdiag_family = std::uint8_t(ls.ss_family);
        msg.req.sdiag_protocol = IPPROTO_TCP;
        msg.req.idiag_states = ~0u;
        msg.req.id.idiag_cookie[0] = INET_DIAG_NOCOOKIE;
        msg.req.id.idiag_cookie[1] = INET_DIAG_NOCOOKIE;
        if (ls.ss_family == AF_INET) {
            auto* l4 = reinterpret_cast<const sockaddr_in*>(&ls);
            auto* r4 = reinterpret_cast<const sockaddr_in*>(&rs);
            msg.req.id.idiag_sport = l4->sin_port;
            msg.req.id.idiag_dport = r4->sin_port;
            std::memcpy(msg.req.id.idiag_src, &l4->sin_addr, 4);
            std::memcpy(msg.req.id.idiag_dst, &r4->sin_addr, 4);
        } else {
            auto* l6 = reinterpret_cast<const sockaddr_in6*>(&ls);
            auto* r6 = reinterpret_cast<const sockaddr_in6*>(&rs);
            msg.req.id.idiag_sport = l6->sin6_port;
            msg.req.id.idiag_dport = r6->sin6_port;
            std::memcpy(msg.req.id.idiag_src, &l6->sin6_addr, 16);
            std::memcpy(msg.req.id.idiag_dst, &r6->sin6_addr, 16);
        }
        sockaddr_nl kernel {};
        kernel.nl_family = AF_NETLINK;
        // Only a socket that cannot be made says this process is short; a failed question
        // leaves the answer to /proc.
        if (::sendto(fd_, &msg, sizeof msg, 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) != sizeof msg) {
            reset();
            return std::nullopt;
        }
        // The kernel answers within the send; a few stale replies at most come first.
        for (int reads = 0; reads < 8; ++reads) {
            alignas(nlmsghdr) char buf[8192];
            ssize_t n = ::recv(fd_, buf, sizeof buf, 0);
            if (n <= 0) {
                reset();
                return std::nullopt;
            }
            for (auto* h = reinterpret_cast<nlmsghdr*>(buf); NLMSG_OK(h, std::size_t(n)); h = NLMSG_NEXT(h, n)) {
                if (h->nlmsg_seq != seq_)
                    continue;
                if (h->nlmsg_type == SOCK_DIAG_BY_FAMILY) {
                    const auto* diag = reinterpret_cast<inet_diag_msg*>(NLMSG_DATA(h));
                    return SocketEntry{diag->idiag_inode, diag->idiag_uid};
                }
                return std::nullopt; // NLMSG_ERROR (no such socket) or the end
            }
        }
        reset();
        return std::nullopt;
    }

private:
    SockDiag() = default;
    ~SockDiag() { reset(); }
    void reset()
    {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

    std::mutex mutex_;
    int fd_ = -1;
    std::uint32_t seq_ = 0;
};

// The TCP socket whose local end is `local` and remote end `remote`, asked of the kernel
// through sock_diag (one round trip); nothing when the kernel does not answer, with *error
// set when the question could not even be asked.
std::optional<SocketEntry> socketByDiag(const Endpoint& local, const Endpoint& remote, int* error = nullptr)
{
    sockaddr_storage ls {}, rs {};
    socklen_t ll = 0, rl = 0;
    if (!net::toSockaddr(local, ls, ll) || !net::toSockaddr(remote, rs, rl) || ls.ss_family != rs.ss_family)
        return std::nullopt;
    return SockDiag::instance().ask(ls, rs, error);
}

// An address and port as /proc/net/tcp{,6} prints them.
std::string procNetAddress(const Endpoint& e)
{
    char text[64] = {};
    if (e.address.find(':') != std::string::npos) {
        in6_addr a {};
        if (inet_pton(AF_INET6, e.address.c_str(), &a) != 1)
            return {};
        const auto* w = reinterpret_cast<const std::uint32_t*>(a.s6_addr);
        std::snprintf(text, sizeof text, "%08X%08X%08X%08X:%04X", w[0], w[1], w[2], w[3], e.port);
    } else {
        in_addr a {};
        if (inet_pton(AF_INET, e.address.c_str(), &a) != 1)
            return {};
        std::snprintf(text, sizeof text, "%08X:%04X", a.s_addr, e.port);
    }
    return text;
}

// The TCP socket whose local end is `local` (and remote end `remote`, when given), from
// /proc/net/tcp{,6}; *error as for socketByDiag.
std::optional<SocketEntry> socketByProcNet(const Endpoint& local, const std::optional<Endpoint>& remote,
                                           int* error = nullptr)
{
    std::string wantLocal = procNetAddress(local);
    std::string wantRemote = remote ? procNetAddress(*remote) : std::string();
    if (wantLocal.empty() || (remote && wantRemote.empty()))
        return std::nullopt;
    std::ifstream in(local.address.find(':') != std::string::npos ? "/proc/net/tcp6" : "/proc/net/tcp");
    if (!in) {
        if (error)
            *error = errno;
        return std::nullopt;
    }
    std::string line;
    std::getline(in, line);
    while (std::getline(in, line)) {
        std::istringstream row(line);
        std::string slot, localAddr, remAddr, st, queues, timer, retr, timeout;
        unsigned uid = 0;
        unsigned long inode = 0;
        row >> slot >> localAddr >> remAddr >> st >> queues >> timer >> retr >> uid >> timeout >> inode;
        if (localAddr == wantLocal && (!remote || remAddr == wantRemote))
            return SocketEntry{inode, uid};
    }
    return std::nullopt;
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

std::optional<unsigned> KernelSocketOwners::peerOwner(int fd, bool& localShortage)
{
    localShortage = false;
    auto local = net::localEndpoint(fd);
    auto peer = net::peerEndpoint(fd);
    if (!local || !peer)
        return std::nullopt;
    // The other end as the kernel keeps it: local and remote swapped. A connection accepted
    // from a listener carries the listener's owner.
    int diagError = 0, procError = 0;
    auto entry = socketByDiag(*peer, *local, &diagError);
    if (!entry)
        entry = socketByProcNet(*peer, *local, &procError);
    if (!entry) {
        localShortage = isLocalShortage(diagError) || isLocalShortage(procError);
        return std::nullopt;
    }
    return entry->uid;
}

std::string ProcSourceAppResolver::identify(const Endpoint& clientLocal, const Endpoint& originalDestination)
{
    // The socket is asked for once, and only when some program of ours could hold it.
    std::optional<unsigned long> inode;
    auto socketInode = [&] {
        if (!inode) {
            auto entry = socketByDiag(clientLocal, originalDestination);
            if (!entry)
                entry = socketByProcNet(clientLocal, std::nullopt);
            inode = entry ? entry->inode : 0;
        }
        return *inode;
    };
    auto holder = [&](const std::vector<Candidate>& list) -> std::string {
        if (list.empty() || socketInode() == 0)
            return {};
        for (const auto& c : list) {
            if (processHoldsSocket(c.pid, *inode))
                return c.identifier;
        }
        return {};
    };
    if (auto id = holder(candidates()); !id.empty())
        return id;
    // A program started since the last look, whose first connections may come at once.
    return holder(lookForNew());
}

} // namespace slne
