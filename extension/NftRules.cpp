#include "NftRules.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <set>

#include <arpa/inet.h>
#include <fcntl.h>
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

std::string buildNftRuleset(const NftRuleSpec& spec)
{
    std::vector<std::string> tcp4, tcp6, udp4, udp6;
    splitFamilies(spec.tcpAddresses, tcp4, tcp6);
    splitFamilies(spec.udpAddresses, udp4, udp6);
    std::string uid = std::to_string(spec.uid);
    std::string gid = std::to_string(spec.bypassGid);
    std::string port = std::to_string(spec.redirectPort);
    std::string t = kNftTable;
    std::string s;
    s += "table inet " + t + " {}\n";
    s += "delete table inet " + t + "\n";
    s += "table inet " + t + " {\n";
    s += std::string("  counter ") + kNftQuicCounter + " { }\n";
    s += setDecl("tcp4", "ipv4_addr", tcp4);
    s += setDecl("tcp6", "ipv6_addr", tcp6);
    s += setDecl("udp4", "ipv4_addr", udp4);
    s += setDecl("udp6", "ipv6_addr", udp6);
    s += "  chain nat_output {\n";
    s += "    type nat hook output priority -100; policy accept;\n";
    s += "    meta skgid " + gid + " return\n";
    s += "    meta skuid " + uid + " ip daddr @tcp4 tcp dport 443 redirect to :" + port + "\n";
    s += "    meta skuid " + uid + " ip6 daddr @tcp6 tcp dport 443 redirect to :" + port + "\n";
    s += "  }\n";
    s += "  chain filter_output {\n";
    s += "    type filter hook output priority 0; policy accept;\n";
    s += "    meta skgid " + gid + " return\n";
    s += "    meta skuid " + uid + " ip daddr @udp4 udp dport 443 counter name " + kNftQuicCounter + " reject\n";
    s += "    meta skuid " + uid + " ip6 daddr @udp6 udp dport 443 counter name " + kNftQuicCounter + " reject\n";
    s += "  }\n";
    s += "}\n";
    return s;
}

std::string buildNftAddElements(const std::vector<std::string>& tcpAddresses,
                                const std::vector<std::string>& udpAddresses)
{
    std::vector<std::string> tcp4, tcp6, udp4, udp6;
    splitFamilies(tcpAddresses, tcp4, tcp6);
    splitFamilies(udpAddresses, udp4, udp6);
    std::string s;
    auto add = [&](const char* set, const std::vector<std::string>& elems) {
        if (elems.empty())
            return;
        s += std::string("add element inet ") + kNftTable + " " + set + " { ";
        for (std::size_t i = 0; i < elems.size(); ++i)
            s += (i ? ", " : "") + elems[i];
        s += " }\n";
    };
    add("tcp4", tcp4);
    add("tcp6", tcp6);
    add("udp4", udp4);
    add("udp6", udp6);
    return s;
}

NftRuleInstaller::NftRuleInstaller() : nft_(nftPath()) {}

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
    // Creating it first makes the delete succeed when no table is left.
    return run({"-f", "-"}, std::string("table inet ") + kNftTable + " {}\ndelete table inet " + kNftTable + "\n");
}

std::optional<std::int64_t> NftRuleInstaller::counterPackets(const std::string& name)
{
    std::string listing;
    if (!run({"list", "counter", "inet", kNftTable, name}, "", &listing).empty())
        return std::nullopt;
    return parseCounterPackets(listing);
}

std::optional<std::int64_t> NftRuleInstaller::parseCounterPackets(const std::string& listing)
{
    auto at = listing.find("packets ");
    if (at == std::string::npos)
        return std::nullopt;
    std::int64_t packets = 0;
    const char* begin = listing.data() + at + 8;
    auto r = std::from_chars(begin, listing.data() + listing.size(), packets);
    if (r.ec != std::errc() || r.ptr == begin)
        return std::nullopt;
    return packets;
}

std::string NftRuleInstaller::run(const std::vector<std::string>& args, const std::string& script, std::string* result)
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
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        if (result)
            *result = std::move(output);
        return {};
    }
    while (!output.empty() && (output.back() == '\n' || output.back() == ' '))
        output.pop_back();
    return output.empty() ? "nft failed" : output;
}

} // namespace slne
