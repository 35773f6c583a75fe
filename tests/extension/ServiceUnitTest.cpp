// The extension's unit as it is shipped, under a real service manager: a user instance of
// systemd, run as root inside the test's namespaces, stands in for the system manager that
// this machine does not run. The real activation helper writes each user's drop-in and
// enables the instance; the unit's confinement, its readiness, its watchdog and its
// post-stop command then do their work on the real extension.
#include "EndToEndSupport.h"
#include "support/CoverMount.h"

#include <grp.h>
#include <sys/sysmacros.h>
#include <sys/un.h>

using namespace e2e;

namespace {

constexpr const char* kInstancePrefix = "com.spendlark.Proxy.network-extension@";
constexpr const char* kManagerRuntime = "/run/systemd/mgr";

std::string instance(unsigned uid)
{
    return kInstancePrefix + std::to_string(uid) + ".service";
}

// Runs a program with the environment given and returns its exit status and output.
std::pair<int, std::string> capture(const std::vector<std::string>& args, const std::vector<std::string>& env)
{
    std::string tmpl = tempTemplate("slne-capture");
    int fd = ::mkstemp(tmpl.data());
    pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fd, STDOUT_FILENO);
        ::dup2(fd, STDERR_FILENO);
        std::vector<char*> argv, envp;
        for (const auto& a : args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        for (const auto& e : env)
            envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        ::execve(argv[0], argv.data(), envp.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(fd);
    std::string out = slurp(tmpl);
    ::unlink(tmpl.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out};
}

bool writeFile(const std::string& path, const std::string& text, mode_t mode)
{
    std::ofstream(path) << text;
    return ::chmod(path.c_str(), mode) == 0;
}

// The manager, the places it and the confined unit expect, and the activation helper's
// stand-in root. Everything lives in the namespace's own mounts.
class ServiceManager {
public:
    explicit ServiceManager(std::string dir) : dir_(std::move(dir)), root_(dir_ + "/root") {}

    ~ServiceManager()
    {
        if (pid_ <= 0)
            return;
        // The units first, then the manager: nothing it started outlives the test.
        systemctl({"exit"});
        if (!waitUntil([&] { return ::waitpid(pid_, nullptr, WNOHANG) == pid_; }, 10s)) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, nullptr, 0);
        }
    }

    // "" when the manager runs, else why it cannot here.
    std::string start(const std::vector<std::pair<unsigned, std::string>>& users)
    {
        const std::string systemd = "/lib/systemd/systemd";
        systemctl_ = findTool("systemctl");
        if (::access(systemd.c_str(), X_OK) != 0 || systemctl_.empty())
            return "systemd is not installed";
        if (::access(SLNE_EXTENSION_ADMIN, X_OK) != 0)
            return "the activation helper is not built";
        // /run as a mount of its own: units that mount the API file systems then keep it (a
        // real system's /run always is one), and the manager's sockets live on a tmpfs of ours.
        if (::mount("/run", "/run", nullptr, MS_BIND, nullptr) != 0 ||
            ::mount("tmpfs", "/run/systemd", "tmpfs", 0, "mode=0755") != 0)
            return std::string("cannot mount /run/systemd: ") + std::strerror(errno);
        // What a booted system's manager provides: the flag that it was booted with systemd,
        // and the inaccessible nodes that hide paths from confined units.
        ::mkdir("/run/systemd/system", 0755);
        ::mkdir("/run/systemd/inaccessible", 0755);
        ::mkdir(kManagerRuntime, 0755);
        std::string in = "/run/systemd/inaccessible/";
        writeFile(in + "reg", "", 0);
        ::mkdir((in + "dir").c_str(), 0);
        ::mknod((in + "chr").c_str(), S_IFCHR, makedev(0, 0));
        ::mknod((in + "blk").c_str(), S_IFBLK, makedev(0, 0));
        ::mkfifo((in + "fifo").c_str(), 0);
        int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        std::snprintf(addr.sun_path, sizeof addr.sun_path, "%ssock", in.c_str());
        ::bind(sock, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::close(sock);
        ::chmod((in + "sock").c_str(), 0);
        // The users' homes, the installed program, and the bypass group. The sources and the
        // build stay where they are, should the checkout be under /home or /opt.
        const std::vector<std::string> keep {SLNE_SOURCE_DIR, SLNE_BUILD_DIR, dir_};
        if (coverKeeping("/home", "tmpfs", "mode=0755", keep) != 0 || coverKeeping("/opt", "tmpfs", "mode=0755", keep) != 0)
            return std::string("cannot mount /home and /opt: ") + std::strerror(errno);
        for (const auto& [uid, home] : users) {
            for (const std::string& d : {home, home + "/.config", home + "/.config/Spendlark"}) {
                ::mkdir(d.c_str(), 0700);
                if (::chown(d.c_str(), uid, uid) != 0)
                    return "cannot make " + d;
            }
        }
        std::string libexec = SLNE_EXTENSION_BINARY;
        libexec.resize(libexec.rfind('/'));
        for (const char* d : {"/opt/spendlark", "/opt/spendlark/libexec", "/opt/spendlark/libexec/spendlark"})
            ::mkdir(d, 0755);
        if (::mount(libexec.c_str(), "/opt/spendlark/libexec/spendlark", nullptr, MS_BIND, nullptr) != 0)
            return std::string("cannot bind the programs into /opt: ") + std::strerror(errno);
        if (!::getgrnam("spendlark-bypass")) {
            std::string group = dir_ + "/group";
            std::ofstream(group) << slurp("/etc/group") << "spendlark-bypass:x:" << kBypassGid << ":\n";
            if (::mount(group.c_str(), "/etc/group", nullptr, MS_BIND, nullptr) != 0)
                return "cannot add the bypass group";
        }
        // The activation helper's root: the unit where the package puts it, and its tools.
        for (const std::string& d : {root_, root_ + "/bin", root_ + "/etc", root_ + "/etc/systemd",
                                     root_ + "/etc/systemd/system", root_ + "/lib", root_ + "/lib/systemd",
                                     root_ + "/lib/systemd/system", dir_ + "/config"})
            ::mkdir(d.c_str(), 0755);
        writeFile(root_ + "/lib/systemd/system/" + std::string(kInstancePrefix) + ".service", slurp(SLNE_UNIT_FILE),
                  0644);
        writeFile(root_ + "/bin/systemctl",
                  "#!/bin/sh\nXDG_RUNTIME_DIR=" + std::string(kManagerRuntime) + " exec " + systemctl_ +
                      " --user \"$@\"\n",
                  0755);
        writeFile(root_ + "/bin/getent", "#!/bin/sh\nexec " + findTool("getent") + " \"$@\"\n", 0755);
        writeFile(root_ + "/bin/groupadd", "#!/bin/sh\nexit 1\n", 0755);

        pid_ = ::fork();
        if (pid_ == 0) {
            int log = ::open((dir_ + "/manager.log").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            ::dup2(log, STDOUT_FILENO);
            ::dup2(log, STDERR_FILENO);
            ::setsid();
            std::vector<std::string> env = managerEnvironment();
            env.push_back("HOME=" + dir_);
            env.push_back("XDG_CONFIG_HOME=" + dir_ + "/config");
            // The helper's places first, then the manager's own.
            env.push_back("SYSTEMD_UNIT_PATH=" + root_ + "/etc/systemd/system:" + root_ + "/lib/systemd/system:");
            std::vector<char*> envp;
            for (auto& e : env)
                envp.push_back(e.data());
            envp.push_back(nullptr);
            char* const argv[] = {const_cast<char*>(systemd.c_str()), const_cast<char*>("--user"), nullptr};
            ::execve(systemd.c_str(), argv, envp.data());
            ::_exit(127);
        }
        if (!waitUntil([&] { return systemctl({"show", "-p", "Version"}).first == 0; }, 10s))
            return "the service manager did not start: " + slurp(dir_ + "/manager.log");
        // On a real system everyone may send to the manager's notification socket.
        ::chmod((std::string(kManagerRuntime) + "/systemd/notify").c_str(), 0777);
        return {};
    }

    std::pair<int, std::string> systemctl(std::vector<std::string> args)
    {
        args.insert(args.begin(), {systemctl_, "--user"});
        return capture(args, managerEnvironment());
    }

    std::string show(unsigned uid, const std::string& property)
    {
        auto out = systemctl({"show", "-p", property, "--value", instance(uid)}).second;
        while (!out.empty() && out.back() == '\n')
            out.pop_back();
        return out;
    }

    // The activation helper, run as pkexec runs it for that user.
    std::pair<int, std::string> helper(unsigned uid, const std::string& verb)
    {
        return capture({SLNE_EXTENSION_ADMIN, verb},
                       {"PKEXEC_UID=" + std::to_string(uid), "SPENDLARK_EXTENSION_ADMIN_ROOT=" + root_});
    }

    // Sends the extension's output to a file: no journal runs here.
    void logTo(unsigned uid, const std::string& path)
    {
        std::string dir = root_ + "/etc/systemd/system/" + instance(uid) + ".d";
        ::mkdir(dir.c_str(), 0755);
        writeFile(dir + "/60-test-log.conf", "[Service]\nStandardOutput=append:" + path + "\nStandardError=inherit\n",
                  0644);
    }

private:
    static std::vector<std::string> managerEnvironment()
    {
        return {std::string("XDG_RUNTIME_DIR=") + kManagerRuntime, "PATH=/usr/sbin:/usr/bin:/sbin:/bin"};
    }

    std::string dir_, root_, systemctl_;
    pid_t pid_ = -1;
};

} // namespace

// Two users' instances under the manager: each is ready only once its table stands and
// relays its user's AI flows through the confined unit (which writes the user's store); a
// hung one (stopped by a signal) is restarted by the watchdog; a killed one leaves no table
// behind, whatever becomes of the other user's; deactivation stops it and removes its table.
TEST_F(ExtensionEndToEnd, TheShippedUnitUnderAServiceManagerRestartsAHungExtensionAndLeavesNoTable)
{
    auto r = inNamespace(
        [](Lab& lab, Results& r) {
            unsigned a = userId("spendlark-test").value_or(0), b = userId("spendlark-other").value_or(0);
            if (a == 0 || b == 0) {
                r["skip"] = "the users spendlark-test and spendlark-other are missing";
                return;
            }
            std::string homeA = "/home/spendlark-test", homeB = "/home/spendlark-other";
            ServiceManager manager(lab.dir);
            if (auto why = manager.start({{a, homeA}, {b, homeB}}); !why.empty()) {
                r["skip"] = why;
                return;
            }
            auto monitorA = asUser(a, [&] {
                return std::make_unique<fakes::FakeMonitor>(fakes::FakeMonitor::Mode::TerminateTls, &lab.monitorTls);
            });
            auto monitorB = asUser(b, [&] {
                return std::make_unique<fakes::FakeMonitor>(fakes::FakeMonitor::Mode::TerminateTls, &lab.monitorTls);
            });
            for (auto [uid, home, port] : {std::tuple{a, homeA, monitorA->port()}, std::tuple{b, homeB, monitorB->port()}}) {
                std::string store = home + "/.config/Spendlark/group.com.spendlark.Proxy.conf";
                std::ofstream(store) << "[General]\n" << appKeys(port);
                if (::chown(store.c_str(), uid, uid) != 0)
                    return;
                manager.logTo(uid, lab.dir + "/extension-" + std::to_string(uid) + ".log");
            }
            auto logs = [&] { return slurp(lab.dir + "/extension-" + std::to_string(a) + ".log"); };
            auto request = [&](unsigned uid) {
                return asUser(uid, [&] { return fakes::tlsRequest(kHost, 443, lab.monitorTls.caPem, 5000ms).answer; });
            };

            // Activation: the helper returns once the instance said it is ready.
            auto activated = manager.helper(a, "activate");
            r["activate"] = std::to_string(activated.first);
            r["activate.output"] = activated.second;
            r["started"] = manager.show(a, "ActiveState") == "active" ? "yes" : "no";
            if (r["started"] != "yes") {
                r["log"] = logs() + slurp(lab.dir + "/manager.log");
                return;
            }
            r["table.when.active"] = tableStands(a) ? "yes" : "no";
            r["watchdog"] = manager.show(a, "WatchdogUSec");
            r["activate.b"] = std::to_string(manager.helper(b, "activate").first);
            r["relayed"] = request(a);
            r["relayed.b"] = request(b);
            IniSharedStore storeA(homeA + "/.config/Spendlark/group.com.spendlark.Proxy.conf");
            waitUntil([&] { return storeA.integer("extensionTotalFlows").value_or(0) >= 1; }, 3s);
            r["store.written"] = std::to_string(storeA.integer("extensionTotalFlows").value_or(0));

            // Hung: the watchdog has the manager end it and start it again.
            std::string hung = manager.show(a, "MainPID");
            auto stoppedAt = Clock::now();
            ::kill(pid_t(std::stoi(hung)), SIGSTOP);
            bool tableWentAway = false;
            waitUntil([&] {
                tableWentAway = tableWentAway || !tableStands(a);
                return manager.show(a, "NRestarts") == "1" && manager.show(a, "ActiveState") == "active";
            }, 40s);
            r["restart.s"] = std::to_string(
                std::chrono::duration_cast<std::chrono::seconds>(Clock::now() - stoppedAt).count());
            r["restarted"] = manager.show(a, "MainPID") != hung ? "yes" : "no";
            r["hung.table.went"] = tableWentAway ? "yes" : "no";
            r["relayed.after.restart"] = request(a);

            // Killed: the post-stop command removes this user's table, and only this user's.
            bool otherAlwaysStood = true;
            ::kill(pid_t(std::stoi(manager.show(a, "MainPID"))), SIGKILL);
            r["killed.table.went"] = waitUntil([&] {
                otherAlwaysStood = otherAlwaysStood && tableStands(b);
                return !tableStands(a);
            }, 5s) ? "yes" : "no";
            waitUntil([&] { return manager.show(a, "NRestarts") == "2" && manager.show(a, "ActiveState") == "active"; }, 15s);
            r["killed.restarted"] = manager.show(a, "ActiveState");
            r["b.stood"] = otherAlwaysStood && tableStands(b) ? "yes" : "no";
            r["relayed.b.end"] = request(b);

            // Deactivation.
            r["deactivate"] = std::to_string(manager.helper(a, "deactivate").first);
            r["table.after"] = tableStands(a) ? "present" : "absent";
            r["b.after"] = tableStands(b) ? "present" : "absent";
            r["running.after"] = storeA.boolean("extensionRunning").value_or(true) ? "true" : "false";
            r["deactivate.b"] = std::to_string(manager.helper(b, "deactivate").first);
            r["b.table.after"] = tableStands(b) ? "present" : "absent";
            r["log"] = logs();
        },
        std::chrono::seconds(110));
    SKIP_OR_EXPECT_STARTED(r);
    SCOPED_TRACE("extension log: " + logTail(r["log"]));
    EXPECT_EQ(r["activate"], "0") << r["activate.output"];
    EXPECT_EQ(r["table.when.active"], "yes");
    EXPECT_EQ(r["watchdog"], "10s");
    EXPECT_EQ(r["activate.b"], "0");
    EXPECT_EQ(r["relayed"], "monitor:ping");
    EXPECT_EQ(r["relayed.b"], "monitor:ping");
    EXPECT_EQ(r["store.written"], "1");
    RecordProperty("watchdog_restart_seconds", r["restart.s"]);
    EXPECT_EQ(r["restarted"], "yes");
    // Not before the watchdog's limit; then the abort time, the restart delay and a start.
    EXPECT_GE(std::stoi(r["restart.s"]), 10);
    EXPECT_LE(std::stoi(r["restart.s"]), 30);
    EXPECT_EQ(r["hung.table.went"], "yes");
    EXPECT_EQ(r["relayed.after.restart"], "monitor:ping");
    EXPECT_EQ(r["killed.table.went"], "yes");
    EXPECT_EQ(r["killed.restarted"], "active");
    EXPECT_EQ(r["b.stood"], "yes");
    EXPECT_EQ(r["relayed.b.end"], "monitor:ping");
    EXPECT_EQ(r["deactivate"], "0");
    EXPECT_EQ(r["table.after"], "absent");
    EXPECT_EQ(r["b.after"], "present");
    EXPECT_EQ(r["running.after"], "false");
    EXPECT_EQ(r["deactivate.b"], "0");
    EXPECT_EQ(r["b.table.after"], "absent");
}

// The unit's confinement, as the service manager's own assessment rates it.
TEST(ExtensionUnitFile, ConfinementRatesOkOrBetter)
{
    std::string analyze = findTool("systemd-analyze");
    if (analyze.empty())
        GTEST_SKIP() << "systemd-analyze is not installed";
    auto [status, out] = capture({analyze, "security", "--offline=yes", "--no-pager", SLNE_UNIT_FILE},
                                 {"PATH=/usr/sbin:/usr/bin:/sbin:/bin", "SYSTEMD_COLORS=0"});
    auto at = out.find("Overall exposure level for ");
    ASSERT_NE(at, std::string::npos) << out;
    std::string verdict = out.substr(at, out.find('\n', at) - at);
    double exposure = std::stod(verdict.substr(verdict.find(": ") + 2));
    EXPECT_LT(exposure, 5.0) << verdict; // below 5.0 is "OK", below 1.0 "SAFE"
}
