// spendlark-extension-admin activate|deactivate
//
// The privileged step of the network extension's activation, run as root through pkexec under
// the polkit action com.spendlark.Proxy.network-extension. It acts for the user pkexec names in
// PKEXEC_UID and for no one else: the user, the unit and every path come from that uid, the
// system's user database and this program's own location, never from the arguments.
//
//   activate    creates the group spendlark-bypass when it is missing, links the unit template
//               into /etc/systemd/system, writes the user's instance drop-in with the location
//               of the store the extension shares with the application (the one folder the
//               confined unit may write), and enables and starts
//               the instance (an instance already enabled is restarted: the copy installed now
//               replaces the one that runs).
//   deactivate  disables and stops the instance (its stop removes the redirect table) and
//               removes the drop-in.
//
// Exit status: 0 done, 1 failed (the reason on standard error), 2 usage. Every tool it runs has
// a time limit and a clean environment.
//
// SPENDLARK_EXTENSION_ADMIN_ROOT, for tests run directly as root, puts /etc/systemd/system under
// that folder and takes the tools from its bin/. pkexec never passes it on: it clears the
// environment of the programs it runs.
#include "TestSwitches.h"
#include "ToolRun.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <limits.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kGroup = "spendlark-bypass";
constexpr const char* kTemplate = "com.spendlark.Proxy.network-extension@.service";
constexpr const char* kDropInName = "50-spendlark-user.conf";

struct Places {
    std::string unitDir = "/etc/systemd/system";
    std::string systemctl = "/usr/bin/systemctl";
    std::string getent = "/usr/bin/getent";
    std::string groupadd = "/usr/sbin/groupadd";
    std::string templateSource; // <prefix>/lib/systemd/<template>
    std::string packagedUnitDir = "/lib/systemd/system"; // where the package installs the template
};

[[noreturn]] void fail(const std::string& message)
{
    std::fprintf(stderr, "spendlark-extension-admin: %s\n", message.c_str());
    std::exit(1);
}

std::string errnoText() { return std::strerror(errno); }

std::string selfPath()
{
    char buf[PATH_MAX];
    const ssize_t n = ::readlink("/proc/self/exe", buf, sizeof buf - 1);
    if (n <= 0)
        fail("cannot find its own location: " + errnoText());
    return std::string(buf, size_t(n));
}

std::string parentOf(const std::string& path)
{
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos || slash == 0 ? std::string("/") : path.substr(0, slash);
}

Places places()
{
    Places p;
    // <prefix>/libexec/spendlark/spendlark-extension-admin → <prefix>
    const std::string prefix = parentOf(parentOf(parentOf(selfPath())));
    p.templateSource = prefix + "/lib/systemd/" + kTemplate;
    if (const char* root = TestSwitches::value("SPENDLARK_EXTENSION_ADMIN_ROOT"); root && *root == '/') {
        const std::string r = root;
        p.unitDir = r + "/etc/systemd/system";
        p.packagedUnitDir = r + "/lib/systemd/system";
        p.systemctl = r + "/bin/systemctl";
        p.getent = r + "/bin/getent";
        p.groupadd = r + "/bin/groupadd";
    }
    return p;
}

// Runs a tool with a clean environment and no standard input; its standard error is ours.
// Returns its exit status, or fails when it cannot run or outlives `limit`.
int run(const std::vector<std::string>& argv, std::chrono::seconds limit, bool quietOutput = false)
{
    const ToolRun::Result r = ToolRun::run(argv, {.limit = limit,
                                                  .environment = {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "LANG=C"},
                                                  .output = quietOutput ? ToolRun::Output::discard : ToolRun::Output::toStderr});
    if (r.outcome != ToolRun::Result::Outcome::exited)
        fail(ToolRun::failureText(argv, r, limit));
    return r.status;
}

void runOrFail(const std::vector<std::string>& argv, std::chrono::seconds limit)
{
    const int status = run(argv, limit);
    if (status != 0)
        fail(ToolRun::commandLine(argv) + " exited " + std::to_string(status));
}

struct User {
    unsigned uid = 0;
    std::string home;
};

User callingUser()
{
    const char* text = std::getenv("PKEXEC_UID");
    if (!text || !*text)
        fail("must be run through pkexec (PKEXEC_UID is not set)");
    unsigned long value = 0;
    for (const char* c = text; *c; ++c) {
        if (*c < '0' || *c > '9' || value > 0xFFFFFFFEul / 10)
            fail("PKEXEC_UID is not a user id");
        value = value * 10 + unsigned(*c - '0');
    }
    if (value > 0xFFFFFFFEul)
        fail("PKEXEC_UID is not a user id");
    errno = 0;
    const passwd* pw = ::getpwuid(uid_t(value));
    if (!pw || !pw->pw_dir || pw->pw_dir[0] != '/')
        fail("user " + std::to_string(value) + " has no home folder in the user database");
    User u;
    u.uid = unsigned(value);
    u.home = pw->pw_dir;
    for (const char c : u.home)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            fail("the home folder of user " + std::to_string(value) + " has a control character in its name");
    return u;
}

std::string instanceName(const User& u) { return std::string("com.spendlark.Proxy.network-extension@") + std::to_string(u.uid) + ".service"; }

// A value quoted for systemd: specifiers (%) doubled, quotes and backslashes escaped.
std::string quoted(const std::string& value)
{
    std::string out = "\"";
    for (const char c : value) {
        if (c == '%')
            out += "%%";
        else if (c == '"' || c == '\\')
            out += std::string("\\") + c;
        else
            out += c;
    }
    return out + "\"";
}

// One "Environment=" assignment.
std::string environmentLine(const std::string& name, const std::string& value) { return "Environment=" + quoted(name + "=" + value) + "\n"; }

void writeFileAtomically(const std::string& path, const std::string& contents)
{
    const std::string temp = path + ".tmp";
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        fail("cannot write " + temp + ": " + errnoText());
    size_t written = 0;
    while (written < contents.size()) {
        const ssize_t n = ::write(fd, contents.data() + written, contents.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            ::unlink(temp.c_str());
            fail("cannot write " + temp + ": " + errnoText());
        }
        written += size_t(n);
    }
    if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0 || ::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        fail("cannot write " + path + ": " + errnoText());
    }
}

void ensureDirectory(const std::string& path)
{
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST)
        fail("cannot create " + path + ": " + errnoText());
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
        fail(path + " is not a folder");
}

void ensureGroup(const Places& p)
{
    const int status = run({p.getent, "group", kGroup}, std::chrono::seconds(30), true);
    if (status == 0)
        return;
    if (status != 2) // 2: no such entry
        fail(p.getent + " group " + kGroup + " exited " + std::to_string(status));
    runOrFail({p.groupadd, "--system", kGroup}, std::chrono::seconds(30));
}

void linkTemplate(const Places& p)
{
    struct stat st {};
    // Installed by the package, systemd finds the template itself.
    if (::stat((p.packagedUnitDir + "/" + kTemplate).c_str(), &st) == 0 && S_ISREG(st.st_mode))
        return;
    if (::stat(p.templateSource.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        fail("the unit template is missing at " + p.templateSource);
    ensureDirectory(p.unitDir);
    const std::string link = p.unitDir + "/" + kTemplate;
    if (::lstat(link.c_str(), &st) == 0) {
        if (!S_ISLNK(st.st_mode))
            return; // an administrator's own copy of the unit stays
        char target[PATH_MAX];
        const ssize_t n = ::readlink(link.c_str(), target, sizeof target - 1);
        if (n > 0 && std::string(target, size_t(n)) == p.templateSource)
            return;
        if (::unlink(link.c_str()) != 0)
            fail("cannot replace " + link + ": " + errnoText());
    }
    if (::symlink(p.templateSource.c_str(), link.c_str()) != 0)
        fail("cannot link " + link + ": " + errnoText());
}

std::string dropInDir(const Places& p, const User& u) { return p.unitDir + "/" + instanceName(u) + ".d"; }

void writeDropIn(const Places& p, const User& u)
{
    const std::string dir = dropInDir(p, u);
    ensureDirectory(dir);
    std::string contents = "# Written by spendlark-extension-admin: where user " + std::to_string(u.uid)
        + " keeps the store shared with Spendlark.\n[Service]\n";
    contents += environmentLine("HOME", u.home);
    contents += environmentLine("XDG_CONFIG_HOME", u.home + "/.config");
    // The unit sees the home read-only; the store's folder stays writable ("-": a folder the
    // application has not made yet does not stop the start).
    contents += "ReadWritePaths=" + quoted("-" + u.home + "/.config/Spendlark") + "\n";
    writeFileAtomically(dir + "/" + kDropInName, contents);
}

void activate(const Places& p, const User& u)
{
    ensureGroup(p);
    linkTemplate(p);
    writeDropIn(p, u);
    runOrFail({p.systemctl, "daemon-reload"}, std::chrono::seconds(60));
    const std::string unit = instanceName(u);
    if (run({p.systemctl, "is-enabled", "--quiet", "--", unit}, std::chrono::seconds(30), true) == 0)
        runOrFail({p.systemctl, "restart", "--", unit}, std::chrono::seconds(90));
    else
        runOrFail({p.systemctl, "enable", "--now", "--", unit}, std::chrono::seconds(90));
}

void deactivate(const Places& p, const User& u)
{
    const std::string unit = instanceName(u);
    struct stat st {};
    // The template linked at activation, or the package's own copy: either way the instance exists.
    if (::lstat((p.unitDir + "/" + kTemplate).c_str(), &st) == 0 || ::stat((p.packagedUnitDir + "/" + kTemplate).c_str(), &st) == 0)
        runOrFail({p.systemctl, "disable", "--now", "--", unit}, std::chrono::seconds(90));
    const std::string dir = dropInDir(p, u);
    const std::string file = dir + "/" + kDropInName;
    if (::unlink(file.c_str()) != 0 && errno != ENOENT)
        fail("cannot remove " + file + ": " + errnoText());
    if (::rmdir(dir.c_str()) != 0 && errno != ENOENT && errno != ENOTEMPTY && errno != EEXIST)
        fail("cannot remove " + dir + ": " + errnoText());
    runOrFail({p.systemctl, "daemon-reload"}, std::chrono::seconds(60));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 || (std::strcmp(argv[1], "activate") != 0 && std::strcmp(argv[1], "deactivate") != 0)) {
        std::fprintf(stderr, "usage: spendlark-extension-admin activate|deactivate\n");
        return 2;
    }
    ::umask(022);
    std::signal(SIGPIPE, SIG_IGN);
    const User user = callingUser();
    const Places p = places();
    if (std::strcmp(argv[1], "activate") == 0)
        activate(p, user);
    else
        deactivate(p, user);
    return 0;
}
