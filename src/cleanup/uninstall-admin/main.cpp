// spendlark-uninstall-admin VERB
//
// The privileged part of uninstalling, run as root: directly by the root phase of the silent
// uninstall and the package scripts, or through pkexec under the polkit action
// com.spendlark.Proxy.uninstall. Fixed verbs; every path comes from this program's own location
// and the system, never from the arguments; no shell.
//
//   deactivate-extensions  disables and stops every user's extension instance through
//                          spendlark-extension-admin (as that user's PKEXEC_UID) and removes
//                          the redirect table
//   remove-ca-copies       removes every user's CA copy from the system store and rebuilds it
//   remove-agent-unit      removes the launch agent's unit from /etc/systemd/user, with the
//                          links that enable it there
//   purge-package          dpkg --purge spendlark, when dpkg owns <prefix>/bin/spendlark
//
// Exit status: 0 done, 1 failed (the reason on standard error), 2 usage, 4 nothing to do.
//
// SPENDLARK_UNINSTALL_ADMIN_ROOT, for tests run directly as root, puts /etc, /usr/local/share
// and the tools under that folder. pkexec clears the environment of the programs it runs.
#include "TestSwitches.h"
#include "ToolRun.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int kNothingToDo = 4;
constexpr const char* kInstancePrefix = "com.spendlark.Proxy.network-extension@";
constexpr const char* kAgentUnit = "com.spendlark.Proxy.agent.service";

struct Places {
    std::string prefix;
    std::string systemUnitDir = "/etc/systemd/system";
    std::string userUnitDir = "/etc/systemd/user";
    std::string caCopyDir = "/usr/local/share/ca-certificates/spendlark";
    std::string systemctl = "/usr/bin/systemctl";
    std::string nft = "/usr/sbin/nft";
    std::string updateCA = "/usr/sbin/update-ca-certificates";
    std::string dpkg = "/usr/bin/dpkg";
    std::string extensionAdmin;
};

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "spendlark-uninstall-admin: %s\n", message.c_str());
    std::exit(1);
}

std::string errnoText() { return std::strerror(errno); }

std::string parentOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

Places places()
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        fail("cannot find its own location: " + errnoText());
    Places p;
    // <prefix>/libexec/spendlark/spendlark-uninstall-admin → <prefix>
    p.prefix = parentOf(parentOf(parentOf(std::string(buf, size_t(n)))));
    p.extensionAdmin = p.prefix + "/libexec/spendlark/spendlark-extension-admin";
    if (const char* root = TestSwitches::value("SPENDLARK_UNINSTALL_ADMIN_ROOT"); root && *root == '/') {
        const std::string r = root;
        p.systemUnitDir = r + "/etc/systemd/system";
        p.userUnitDir = r + "/etc/systemd/user";
        p.caCopyDir = r + "/usr/local/share/ca-certificates/spendlark";
        p.systemctl = r + "/bin/systemctl";
        p.nft = r + "/bin/nft";
        p.updateCA = r + "/bin/update-ca-certificates";
        p.dpkg = r + "/bin/dpkg";
        p.extensionAdmin = r + "/bin/spendlark-extension-admin";
    }
    return p;
}

// Runs a tool with a clean environment (plus `extraEnv`) and no standard input. Returns its exit
// status and, when asked, its standard output; fails when it cannot run or outlives `limit`.
int run(const std::vector<std::string>& argv, std::chrono::seconds limit, std::string* output = nullptr,
        const std::vector<std::string>& extraEnv = {})
{
    std::vector<std::string> environment = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C"};
    environment.insert(environment.end(), extraEnv.begin(), extraEnv.end());
    ToolRun::Result r = ToolRun::run(argv, {.limit = limit,
                                            .environment = std::move(environment),
                                            .output = output ? ToolRun::Output::capture : ToolRun::Output::toStderr});
    if (r.outcome != ToolRun::Result::Outcome::exited)
        fail(ToolRun::failureText(argv, r, limit));
    if (output)
        output->append(r.output);
    return r.status;
}

std::vector<std::string> entries(const std::string& folder)
{
    std::vector<std::string> names;
    if (DIR* d = ::opendir(folder.c_str())) {
        while (const dirent* e = ::readdir(d))
            if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0)
                names.emplace_back(e->d_name);
        ::closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool allDigits(const std::string& s) { return !s.empty() && s.size() <= 10 && std::all_of(s.begin(), s.end(), ::isdigit); }

// The user id of "com.spendlark.Proxy.network-extension@UID.service[.d]", or empty.
std::string instanceUID(const std::string& name)
{
    const std::string prefix = kInstancePrefix;
    if (name.rfind(prefix, 0) != 0)
        return {};
    std::string rest = name.substr(prefix.size());
    for (const char* suffix : {".service.d", ".service"}) {
        const std::string s = suffix;
        if (rest.size() > s.size() && rest.compare(rest.size() - s.size(), s.size(), s) == 0) {
            rest.resize(rest.size() - s.size());
            return allDigits(rest) ? rest : std::string();
        }
    }
    return {};
}

int deactivateExtensions(const Places& p)
{
    std::set<std::string> uids;
    for (const auto& name : entries(p.systemUnitDir))
        if (const auto uid = instanceUID(name); !uid.empty())
            uids.insert(uid);
    std::string listing;
    run({p.systemctl, "list-units", "--all", "--plain", "--no-legend", std::string(kInstancePrefix) + "*"}, std::chrono::seconds(30), &listing);
    for (size_t at = 0; at < listing.size();) {
        const size_t end = std::min(listing.find('\n', at), listing.size());
        const std::string line = listing.substr(at, end - at);
        if (const auto uid = instanceUID(line.substr(0, line.find(' '))); !uid.empty())
            uids.insert(uid);
        at = end + 1;
    }
    if (uids.empty())
        return kNothingToDo;
    bool failed = false;
    for (const auto& uid : uids)
        if (run({p.extensionAdmin, "deactivate"}, std::chrono::seconds(120), nullptr, {"PKEXEC_UID=" + uid}) != 0) {
            std::fprintf(stderr, "spendlark-uninstall-admin: the extension of user %s could not be deactivated\n", uid.c_str());
            failed = true;
        }
    // Each instance's stop removes its own table; one left by a crash goes here.
    std::string ignored;
    for (const auto& uid : uids)
        run({p.nft, "delete", "table", "inet", "spendlark_" + uid}, std::chrono::seconds(30), &ignored);
    return failed ? 1 : 0;
}

int removeCACopies(const Places& p)
{
    int removed = 0;
    for (const auto& name : entries(p.caCopyDir)) {
        if (name.rfind("proxy-ca-", 0) != 0)
            continue;
        if (::unlink((p.caCopyDir + "/" + name).c_str()) != 0)
            fail("cannot remove " + p.caCopyDir + "/" + name + ": " + errnoText());
        ++removed;
    }
    ::rmdir(p.caCopyDir.c_str());
    if (removed == 0)
        return kNothingToDo;
    if (run({p.updateCA, "--fresh"}, std::chrono::seconds(120)) != 0)
        fail("update-ca-certificates failed");
    return 0;
}

int removeAgentUnit(const Places& p)
{
    const std::string unit = p.userUnitDir + "/" + kAgentUnit;
    // The links that enable it for every user go with it, by name: wherever they point and
    // whether or not the unit is still there (the package's removal looks for them only while
    // it is). Each .wants folder left empty goes too.
    bool removed = false;
    for (const auto& name : entries(p.userUnitDir)) {
        if (name.size() < 6 || name.compare(name.size() - 6, 6, ".wants") != 0)
            continue;
        const std::string folder = p.userUnitDir + "/" + name;
        const std::string link = folder + "/" + kAgentUnit;
        struct stat st {};
        if (::lstat(link.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
            continue;
        if (::unlink(link.c_str()) != 0)
            fail("cannot remove " + link + ": " + errnoText());
        ::rmdir(folder.c_str());
        removed = true;
    }
    struct stat st {};
    if (::lstat(unit.c_str(), &st) != 0)
        return removed ? 0 : kNothingToDo;
    if (::unlink(unit.c_str()) != 0)
        fail("cannot remove " + unit + ": " + errnoText());
    return 0;
}

int purgePackage(const Places& p)
{
    std::string owner;
    run({p.dpkg, "-S", p.prefix + "/bin/spendlark"}, std::chrono::seconds(60), &owner);
    if (owner.rfind("spendlark:", 0) != 0)
        return kNothingToDo;
    if (run({p.dpkg, "--purge", "spendlark"}, std::chrono::seconds(600)) != 0)
        fail("dpkg --purge spendlark failed");
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: spendlark-uninstall-admin deactivate-extensions | remove-ca-copies | remove-agent-unit | purge-package\n");
        return 2;
    }
    if (::geteuid() != 0)
        fail("must run as root");
    ::umask(022);
    const Places p = places();
    const std::string verb = argv[1];
    if (verb == "deactivate-extensions")
        return deactivateExtensions(p);
    if (verb == "remove-ca-copies")
        return removeCACopies(p);
    if (verb == "remove-agent-unit")
        return removeAgentUnit(p);
    if (verb == "purge-package")
        return purgePackage(p);
    std::fprintf(stderr, "spendlark-uninstall-admin: unknown verb %s\n", argv[1]);
    return 2;
}
