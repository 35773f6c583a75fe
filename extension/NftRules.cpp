#include "NftRules.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <set>

#include <arpa/inet.h>
#include <endian.h>
#include <fcntl.h>
#include <linux/netfilter.h>
#include <linux/netfilter/nf_tables.h>
#include <linux/netfilter/nfnetlink.h>
#include <linux/netlink.h>
#include <sys/socket.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "Net.h"

namespace slne {

namespace {

// Only addresses that parse as numbers ever reach the script.
void splitFamilies(const std::vector<std::string>& in, std::vector<std::string>& v4, std::vector<std::string>& v6)
{
    std::set<std::string> seen;
    for (const auto& a : in) {
        unsigned char buf[16];
        if (!seen.insert(a).second)
            continue;
        if (inet_pton(AF_INET, a.c_str(), buf) == 1)
            v4.push_back(a);
        else if (inet_pton(AF_INET6, a.c_str(), buf) == 1)
            v6.push_back(a);
    }
}

std::string setDecl(const char* name, const char* type, const std::vector<std::string>& elems)
{
    std::string s = std::string("  set ") + name + " { type " + type + ";";
    if (!elems.empty()) {
        s += " elements = { ";
        for (size_t i = 0; i < elems.size(); ++i)
            s += (i ? ", " : "") + elems[i];
        s += " };";
    }
    return s + " }\n";
}

} // namespace

std::string nftTableName(unsigned uid)
{
    return "spendlark_" + std::to_string(uid);
}

std::string buildNftRuleset(const NftRuleSpec& spec)
{
    std::vector<std::string> udp4, udp6;
    splitFamilies(spec.udpAddresses, udp4, udp6);
    std::string uid = std::to_string(spec.uid);
    std::string gid = std::to_string(spec.bypassGid);
    std::string port = std::to_string(spec.redirectPort);
    std::string t = nftTableName(spec.uid);
    std::string flowTimeout = std::to_string(kNftQuicFlowSeconds) + "s";
    // Exempt, in both chains: the extension's own sockets, the bypass group, and destinations
    // on this machine's loopback.
    std::string exempt;
    if (spec.ownMark != 0) {
        char mark[16];
        std::snprintf(mark, sizeof mark, "0x%08x", spec.ownMark);
        exempt += std::string("    meta mark ") + mark + " return\n";
    }
    exempt += "    meta skgid " + gid + " return\n"
              "    ip daddr 127.0.0.0/8 return\n"
              "    ip6 daddr ::1 return\n";
    std::string s;
    s += "table inet " + t + " {}\n";
    s += "delete table inet " + t + "\n";
    s += "table inet " + t + " {\n";
    s += std::string("  counter ") + kNftQuicCounter + " { }\n";
    s += setDecl("udp4", "ipv4_addr", udp4);
    s += setDecl("udp6", "ipv6_addr", udp6);
    s += "  set quic4 { type ipv4_addr . inet_service . ipv4_addr; flags dynamic, timeout; timeout " + flowTimeout +
         "; }\n";
    s += "  set quic6 { type ipv6_addr . inet_service . ipv6_addr; flags dynamic, timeout; timeout " + flowTimeout +
         "; }\n";
    s += "  chain nat_output {\n";
    s += "    type nat hook output priority -100; policy accept;\n";
    s += exempt;
    s += "    meta skuid " + uid + " meta nfproto ipv4 tcp dport 443 redirect to :" + port + "\n";
    if (spec.redirectIPv6)
        s += "    meta skuid " + uid + " meta nfproto ipv6 tcp dport 443 redirect to :" + port + "\n";
    s += "  }\n";
    s += "  chain filter_output {\n";
    s += "    type filter hook output priority 0; policy accept;\n";
    s += exempt;
    for (const char* v : {"4", "6"}) {
        std::string ip = std::string(v) == "4" ? "ip" : "ip6";
        std::string flow = ip + " saddr . udp sport . " + ip + " daddr";
        std::string claimed = "    meta skuid " + uid + " " + ip + " daddr @udp" + v + " udp dport 443 ";
        s += claimed + flow + " @quic" + v + " reject\n";
        s += claimed + "add @quic" + v + " { " + flow + " } counter name " + kNftQuicCounter + " reject\n";
    }
    s += "    meta skuid " + uid + " udp dport 443 reject\n";
    s += "  }\n";
    s += "}\n";
    return s;
}

std::string buildNftAddElements(unsigned uid, const std::vector<std::string>& udpAddresses)
{
    std::vector<std::string> udp4, udp6;
    splitFamilies(udpAddresses, udp4, udp6);
    std::string s;
    auto add = [&](const char* set, const std::vector<std::string>& elems) {
        if (elems.empty())
            return;
        s += "add element inet " + nftTableName(uid) + " " + set + " { ";
        for (std::size_t i = 0; i < elems.size(); ++i)
            s += (i ? ", " : "") + elems[i];
        s += " }\n";
    };
    add("udp4", udp4);
    add("udp6", udp6);
    return s;
}

NftRuleInstaller::NftRuleInstaller(std::string table) : nft_(nftPath()), table_(std::move(table)) {}

std::string NftRuleInstaller::nftPath()
{
    for (const char* p : {"/usr/sbin/nft", "/sbin/nft", "/usr/bin/nft"}) {
        if (::access(p, X_OK) == 0)
            return p;
    }
    return {};
}

std::string NftRuleInstaller::install(const std::string& ruleset)
{
    return run({"-f", "-"}, ruleset);
}

std::string NftRuleInstaller::remove()
{
    // Straight through netlink: the stop must be quick even on a busy machine, where
    // starting nft alone can take most of a second.
    if (auto done = deleteTable())
        return *done;
    // Creating it first makes the delete succeed when no table is left.
    return run({"-f", "-"}, "table inet " + table_ + " {}\ndelete table inet " + table_ + "\n");
}

namespace {

struct NlAttr {
    std::uint16_t type;
    std::string data;
};

std::string nlString(const std::string& text)
{
    return text + '\0';
}

// One nfnetlink message: its header, the family header, then the attributes.
std::string nfMessage(std::uint16_t type, std::uint16_t flags, std::uint32_t seq, std::uint8_t family,
                      std::uint16_t resId, const std::vector<NlAttr>& attrs)
{
    std::string msg(NLMSG_HDRLEN + NLMSG_ALIGN(sizeof(nfgenmsg)), '\0');
    for (const auto& a : attrs) {
        nlattr head{std::uint16_t(NLA_HDRLEN + a.data.size()), a.type};
        msg.append(reinterpret_cast<const char*>(&head), sizeof head);
        msg += a.data;
        msg.resize(NLMSG_ALIGN(msg.size()), '\0');
    }
    auto* nlh = reinterpret_cast<nlmsghdr*>(msg.data());
    nlh->nlmsg_len = std::uint32_t(msg.size());
    nlh->nlmsg_type = type;
    nlh->nlmsg_flags = flags;
    nlh->nlmsg_seq = seq;
    auto* gen = reinterpret_cast<nfgenmsg*>(msg.data() + NLMSG_HDRLEN);
    gen->nfgen_family = family;
    gen->version = NFNETLINK_V0;
    gen->res_id = resId;
    return msg;
}

// Sends the request and reads one answer into buf; its length, or -1 when netlink could
// not be used at all.
ssize_t nfRoundTrip(const std::string& request, char* buf, std::size_t size)
{
    int fd = ::socket(AF_NETLINK, SOCK_RAW | SOCK_CLOEXEC, NETLINK_NETFILTER);
    if (fd < 0)
        return -1;
    timeval tv{1, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    sockaddr_nl kernel{};
    kernel.nl_family = AF_NETLINK;
    ssize_t n = -1;
    if (::sendto(fd, request.data(), request.size(), 0, reinterpret_cast<sockaddr*>(&kernel), sizeof kernel) ==
        ssize_t(request.size()))
        n = ::recv(fd, buf, size, 0);
    ::close(fd);
    return n;
}

// Calls each(type, data, length) for the attributes in [p, p + len).
template <typename Each>
void forEachAttribute(const char* p, std::size_t len, Each&& each)
{
    while (len >= NLA_HDRLEN) {
        auto* a = reinterpret_cast<const nlattr*>(p);
        if (a->nla_len < NLA_HDRLEN || a->nla_len > len)
            return;
        each(a->nla_type & NLA_TYPE_MASK, p + NLA_HDRLEN, std::size_t(a->nla_len - NLA_HDRLEN));
        std::size_t step = NLA_ALIGN(a->nla_len);
        if (step >= len)
            return;
        p += step;
        len -= step;
    }
}

constexpr std::uint16_t nftMessage(int type)
{
    return std::uint16_t((NFNL_SUBSYS_NFTABLES << 8) | type);
}

} // namespace

// Asked of nf_tables over netlink: one round trip, where running nft costs tens of
// milliseconds of CPU each time, too much for a poll every few seconds.
std::optional<std::int64_t> NftRuleInstaller::counterPackets(const std::string& name)
{
    std::uint32_t type = htonl(NFT_OBJECT_COUNTER);
    std::string request = nfMessage(nftMessage(NFT_MSG_GETOBJ), NLM_F_REQUEST, 1, NFPROTO_INET, 0,
                                    {{NFTA_OBJ_TABLE, nlString(table_)},
                                     {NFTA_OBJ_NAME, nlString(name)},
                                     {NFTA_OBJ_TYPE, std::string(reinterpret_cast<const char*>(&type), sizeof type)}});
    alignas(nlmsghdr) char buf[8192];
    ssize_t n = nfRoundTrip(request, buf, sizeof buf);
    // The answer: one NEWOBJ whose data nests the counter's packets, or an error.
    std::optional<std::int64_t> packets;
    for (auto* h = reinterpret_cast<nlmsghdr*>(buf); n > 0 && NLMSG_OK(h, std::size_t(n)); h = NLMSG_NEXT(h, n)) {
        std::size_t offset = NLMSG_HDRLEN + NLMSG_ALIGN(sizeof(nfgenmsg));
        if (h->nlmsg_type != nftMessage(NFT_MSG_NEWOBJ) || h->nlmsg_len < offset)
            break;
        forEachAttribute(reinterpret_cast<const char*>(h) + offset, h->nlmsg_len - offset,
                         [&](int type, const char* data, std::size_t len) {
                             if (type != NFTA_OBJ_DATA)
                                 return;
                             forEachAttribute(data, len, [&](int inner, const char* value, std::size_t size) {
                                 if (inner == NFTA_COUNTER_PACKETS && size == sizeof(std::uint64_t)) {
                                     std::uint64_t be;
                                     std::memcpy(&be, value, sizeof be);
                                     packets = std::int64_t(be64toh(be));
                                 }
                             });
                         });
        break;
    }
    return packets;
}

// One nf_tables transaction; nothing when netlink cannot be used here, "" when the table is
// gone (or was never there), else the kernel's error.
std::optional<std::string> NftRuleInstaller::deleteTable()
{
    std::uint16_t subsystem = htons(NFNL_SUBSYS_NFTABLES);
    std::string request = nfMessage(NFNL_MSG_BATCH_BEGIN, NLM_F_REQUEST, 1, AF_UNSPEC, subsystem, {}) +
                          nfMessage(nftMessage(NFT_MSG_DELTABLE), NLM_F_REQUEST | NLM_F_ACK, 2, NFPROTO_INET, 0,
                                    {{NFTA_TABLE_NAME, nlString(table_)}}) +
                          nfMessage(NFNL_MSG_BATCH_END, NLM_F_REQUEST, 3, AF_UNSPEC, subsystem, {});
    alignas(nlmsghdr) char buf[8192];
    ssize_t n = nfRoundTrip(request, buf, sizeof buf);
    if (n < 0)
        return std::nullopt;
    for (auto* h = reinterpret_cast<nlmsghdr*>(buf); NLMSG_OK(h, std::size_t(n)); h = NLMSG_NEXT(h, n)) {
        if (h->nlmsg_type != NLMSG_ERROR)
            continue;
        int error = -reinterpret_cast<const nlmsgerr*>(NLMSG_DATA(h))->error;
        if (error == 0 || error == ENOENT)
            return std::string();
        return "cannot delete table inet " + table_ + ": " + std::strerror(error);
    }
    return std::nullopt;
}

std::string NftRuleInstaller::run(const std::vector<std::string>& args, const std::string& script)
{
    if (nft_.empty())
        return "nft not found";
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0)
        return std::strerror(errno);
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return std::strerror(errno);
    }
    // Built before the fork: the child of a threaded process may not allocate.
    std::vector<char*> argv{const_cast<char*>(nft_.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = ::fork();
    if (pid < 0) {
        for (int fd : {in[0], in[1], out[0], out[1]})
            ::close(fd);
        return std::strerror(errno);
    }
    if (pid == 0) {
        ::dup2(in[0], STDIN_FILENO);
        ::dup2(out[1], STDOUT_FILENO);
        ::dup2(out[1], STDERR_FILENO);
        char* const envp[] = {const_cast<char*>("PATH=/usr/sbin:/usr/bin:/sbin:/bin"), nullptr};
        ::execve(nft_.c_str(), argv.data(), envp);
        ::_exit(127);
    }
    ::close(in[0]);
    ::close(out[1]);
    size_t off = 0;
    while (off < script.size()) {
        ssize_t n = ::write(in[1], script.data() + off, script.size() - off);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        off += size_t(n);
    }
    ::close(in[1]);
    std::string output;
    char buf[4096];
    auto deadline = Clock::now() + std::chrono::seconds(10);
    for (;;) {
        if (!net::waitFor(out[0], POLLIN, deadline)) {
            ::kill(pid, SIGKILL);
            output += " (nft timed out)";
            break;
        }
        ssize_t n = ::read(out[0], buf, sizeof buf);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        output.append(buf, size_t(n));
    }
    ::close(out[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return {};
    while (!output.empty() && (output.back() == '\n' || output.back() == ' '))
        output.pop_back();
    return output.empty() ? "nft failed" : output;
}

} // namespace slne
