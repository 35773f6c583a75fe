#include "SilentUninstall.h"

#include "support/ProcessExists.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QJsonDocument>
#include <QMap>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <poll.h>
#include <pwd.h>
#include <pty.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What a pseudo-terminal shows until its last user is gone (reads then fail with EIO), or
// until it stays silent for 90 s; the master is closed after.
QByteArray readTerminal(int master)
{
    QByteArray output;
    char buffer[4096];
    for (;;) {
        pollfd p{master, POLLIN, 0};
        if (::poll(&p, 1, 90000) <= 0)
            break;
        const ssize_t n = ::read(master, buffer, sizeof buffer);
        if (n <= 0)
            break;
        output.append(buffer, n);
    }
    ::close(master);
    return output;
}

// A result line of either phase.
bool isResultLine(const QString& line) { return line.startsWith('['); }

// bin/spendlark in a sandbox of its own: HOME and XDG folders, a private keyring, the fake
// systemctl, the fake privileged helper and the fake runuser, each scripted by files beside it.
struct Sandbox {
    QTemporaryDir dir;
    QString home = dir.path() + "/home";
    QString tools = dir.path() + "/tools";

    Sandbox()
    {
        for (const char* base : {"/.config", "/.cache", "/.local/share"})
            QDir().mkpath(home + base);
        QDir().mkpath(tools);
        // The program under a name of its own (a hard link): "--uninstall" stops every other
        // process of the same executable, and must not reach other tests' programs.
        QDir().mkpath(dir.path() + "/bin");
        if (::link(SL_SPENDLARK, QFile::encodeName(program()).constData()) != 0)
            QFile::copy(QStringLiteral(SL_SPENDLARK), program());
        for (const char* tool : {"monitor/fake-systemctl", "cleanup/fake-uninstall-admin", "cleanup/fake-runuser"}) {
            const QString source = QStringLiteral(SL_TEST_FIXTURES_DIR "/") + tool;
            QFile::copy(source, tools + '/' + QFileInfo(source).fileName());
        }
    }
    QString program() const { return dir.path() + "/bin/spendlark"; }
    void script(const QString& name, const QByteArray& content) const
    {
        QFile f(tools + '/' + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
    }
    QStringList calls(const QString& name) const
    {
        QFile f(tools + '/' + name);
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    struct Run {
        int exitCode = -1;
        QStringList errLines;
        QByteArray out;
    };
    QProcessEnvironment environment(const QString& consoleUser) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_CONFIG_HOME", home + "/.config");
        env.insert("XDG_DATA_HOME", home + "/.local/share");
        env.insert("XDG_CACHE_HOME", home + "/.cache");
        env.remove("DBUS_SESSION_BUS_ADDRESS");
        env.insert("SPENDLARK_SYSTEMCTL", tools + "/fake-systemctl");
        env.insert("SPENDLARK_UNINSTALL_ADMIN", tools + "/fake-uninstall-admin");
        env.insert("SPENDLARK_RUNUSER", tools + "/fake-runuser");
        env.insert("SPENDLARK_SYSTEMD_USER_DIR", dir.path() + "/etc-systemd-user");
        env.insert("SPENDLARK_CONSOLE_USER", consoleUser);
        return env;
    }
    Run run(const QStringList& arguments, const QString& consoleUser = "none") const
    {
        QProcess p;
        p.setProcessEnvironment(environment(consoleUser));
        p.start(QStringLiteral(SL_TEST_FIXTURES_DIR "/cleanup/private-session"), QStringList{program()} + arguments);
        EXPECT_TRUE(p.waitForFinished(90000));
        Run r;
        r.exitCode = p.exitCode();
        r.out = p.readAllStandardOutput();
        for (const QString& line : QString::fromUtf8(p.readAllStandardError()).split('\n', Qt::SkipEmptyParts))
            if (isResultLine(line))
                r.errLines << line;
        return r;
    }
    // The same run as a person at a terminal makes it: the program's controlling terminal is
    // a new pseudo-terminal, whose output (standard error included) is returned.
    Run runOnTerminal(const QStringList& arguments, const QString& consoleUser) const
    {
        std::vector<QByteArray> store;
        for (const QString& pair : environment(consoleUser).toStringList())
            store.push_back(pair.toLocal8Bit());
        std::vector<char*> envp;
        for (QByteArray& e : store)
            envp.push_back(e.data());
        envp.push_back(nullptr);
        std::vector<QByteArray> argStore{QByteArrayLiteral(SL_TEST_FIXTURES_DIR "/cleanup/private-session"), QFile::encodeName(program())};
        for (const QString& a : arguments)
            argStore.push_back(a.toLocal8Bit());
        std::vector<char*> argv;
        for (QByteArray& a : argStore)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        int master = -1;
        const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
        if (pid == 0) {
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        Run r;
        if (pid < 0)
            return r;
        const QByteArray output = readTerminal(master);
        int status = 0;
        ::waitpid(pid, &status, 0);
        r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        for (const QString& line : QString::fromUtf8(output).remove('\r').split('\n', Qt::SkipEmptyParts))
            if (isResultLine(line))
                r.errLines << line;
        return r;
    }
};

const QStringList kUserTitles = {"Remove launch agent", "Disable Launch at Login", "Stop the network tunnel", "Remove tunnel configuration",
                                 "Remove trusted certificate", "Delete keyring items", "Delete Spendlark data", "Clear user preferences",
                                 "Clear CA-trust environment variables", "Remove Claude Code statusline", "Remove cache and configuration folders"};

} // namespace

// The silent uninstall's privileged steps run only as root (the package's removal runs it so).
constexpr const char* kNeedsRoot = "the silent uninstall takes its privileged steps only as root";

TEST(SilentUninstallProcess, NoConsoleUserReschedulesUnlessForced)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: run by a user, the silent uninstall is that user's own";
    Sandbox s;
    auto r = s.run({"--uninstall", "--silent"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.errLines, QStringList{"[reschedule] No logged-in user; nothing removed. Re-run at login."});
    EXPECT_TRUE(s.calls("admin.calls").isEmpty()) << "not even the gate";

    s.script("admin.deactivate-extensions.exit", "4");
    s.script("admin.remove-ca-copies.exit", "4");
    r = s.run({"--uninstall", "--silent", "--force"});
    QStringList expected{"[skipped: already deactivated] Deactivate network extension"};
    for (const QString& title : kUserTitles)
        expected << "[skipped: no console user (--force)] " + title;
    expected << "[ok] Remove certificate from system trust store" << "[skipped: not installed from the package] Remove the app package";
    EXPECT_EQ(r.errLines, expected);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.isEmpty());
}

TEST(SilentUninstallProcess, RunByTheUserWithoutAConsoleSessionRemovesTheirOwnThings)
{
    // A user in a remote shell: nobody is at the console, and the user's phase is their own,
    // run without switching users.
    if (::geteuid() == 0)
        GTEST_SKIP() << "run by root, the silent uninstall looks for the console's user";
    Sandbox s;
    s.script("admin.deactivate-extensions.exit", "4");
    QDir().mkpath(s.home + "/.local/share/Spendlark/logs");
    QFile(s.home + "/.local/share/Spendlark/spendlark.db").open(QIODevice::WriteOnly);
    const auto r = s.run({"--uninstall", "--silent"});
    QStringList expected{"[skipped: already deactivated] Deactivate network extension"};
    for (const QString& title : kUserTitles)
        expected << "[ok] " + title;
    expected << "[ok] Remove certificate from system trust store" << "[skipped: not installed from the package] Remove the app package";
    EXPECT_EQ(r.errLines, expected);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(s.calls("runuser.calls").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(s.home + "/.local/share/Spendlark"));
}

TEST(SilentUninstallProcess, GateRefusalStopsEverything)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << kNeedsRoot;
    Sandbox s;
    s.script("admin.deactivate-extensions.exit", "1");
    s.script("admin.deactivate-extensions.err", "spendlark-uninstall-admin: the extension of user 501 could not be deactivated\n");
    const auto r = s.run({"--uninstall", "--silent"}, "501:member");
    EXPECT_EQ(r.exitCode, 3);
    ASSERT_EQ(r.errLines.size(), 1);
    EXPECT_TRUE(r.errLines[0].startsWith("[FAILED: The Spendlark network extension could not be deactivated: ")) << r.errLines[0].toStdString();
    EXPECT_TRUE(s.calls("runuser.calls").isEmpty());
}

TEST(SilentUninstallProcess, UserPhaseStatusDecidesTheRootSteps)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << kNeedsRoot;
    for (const bool force : {false, true}) {
        SCOPED_TRACE(force ? "forced" : "not forced");
        Sandbox s;
        s.script("runuser.exit", "5");
        QStringList args{"--uninstall", "--silent"};
        if (force)
            args << "--force";
        const auto r = s.run(args, "501:member:" + s.home);
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_EQ(s.calls("admin.calls").contains("remove-ca-copies"), force);
        const QStringList runuser = s.calls("runuser.calls");
        ASSERT_EQ(runuser.size(), 1);
        EXPECT_TRUE(runuser[0].startsWith("-u member -- /usr/bin/env"));
        EXPECT_TRUE(runuser[0].endsWith("--uninstall-user-phase"));
        EXPECT_FALSE(runuser[0].contains(" spendlark --uninstall-user-phase") && !runuser[0].contains("/bin/spendlark"));
    }
}

TEST(SilentUninstallProcess, TheUserPhaseRunsWithoutTheTerminalOfTheRootPhase)
{
    // Run from a terminal, the user's phase gets a session of its own with no controlling
    // terminal and no descriptor of that terminal, so it can push nothing into it; its error
    // lines still reach the terminal through the root phase.
    Sandbox s;
    s.script("runuser.exit", "0");
    const auto r = s.runOnTerminal({"--uninstall", "--silent"}, "501:member:" + s.home);
    EXPECT_EQ(r.exitCode, 0) << r.errLines.join('\n').toStdString();
    const QStringList sessions = s.calls("runuser.session");
    ASSERT_EQ(sessions.size(), 1);
    QMap<QString, QString> fields;
    for (const QString& field : sessions[0].split(' '))
        fields.insert(field.section('=', 0, 0), field.section('=', 1));
    EXPECT_EQ(fields["sid"], fields["pid"]) << "a session leader";
    EXPECT_EQ(fields["tty"], "0") << "no controlling terminal";
    EXPECT_EQ(fields["devtty"], "no");
    EXPECT_EQ(fields["in"], "/dev/null");
    EXPECT_EQ(fields["out"], "/dev/null");
    EXPECT_TRUE(fields["err"].startsWith("pipe:")) << fields["err"].toStdString();

    // The user phase's own lines come through that pipe.
    QFile::remove(s.tools + "/runuser.exit");
    const auto full = s.runOnTerminal({"--uninstall", "--silent"}, "501:member:" + s.home);
    EXPECT_TRUE(full.errLines.contains("[ok] Delete Spendlark data")) << full.errLines.join('\n').toStdString();
}

TEST(SilentUninstallAsRoot, TheConsoleUsersPhaseGetsNoTerminalOfRoots)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root: runs runuser for another local user";
    if (!::getpwnam("spendlark-test"))
        GTEST_SKIP() << "needs the local user spendlark-test";
    // Root at a terminal starts the user's phase through the real runuser; what runs as the
    // user reports its session and terminal on its standard error.
    const QStringList command{"/usr/sbin/runuser", "-u", "spendlark-test", "--", "/bin/sh", "-c",
                              "stat=$(cat /proc/$$/stat); set -- ${stat##*) }; "
                              "if (exec 3</dev/tty) 2>/dev/null; then t=yes; else t=no; fi; "
                              "echo \"probe uid=$(id -u) sid=$4 tty=$5 devtty=$t\" >&2"};
    int master = -1;
    const pid_t pid = ::forkpty(&master, nullptr, nullptr, nullptr);
    ASSERT_GE(pid, 0);
    if (pid == 0)
        ::_exit(SilentUninstallReexec::run(command));
    const QByteArray output = readTerminal(master);
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output.constData();
    const QString line = QString::fromUtf8(output).remove('\r').trimmed();
    const QString probe = "probe ";
    ASSERT_TRUE(line.startsWith(probe)) << output.constData();
    QMap<QString, QString> fields;
    for (const QString& field : line.mid(probe.size()).split(' '))
        fields.insert(field.section('=', 0, 0), field.section('=', 1));
    EXPECT_EQ(fields["uid"], QString::number(::getpwnam("spendlark-test")->pw_uid));
    EXPECT_NE(fields["sid"], QString::number(pid)) << "not in root's terminal session";
    EXPECT_EQ(fields["tty"], "0") << "no controlling terminal";
    EXPECT_EQ(fields["devtty"], "no");
}

namespace {

pid_t pidIn(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? pid_t(f.readAll().trimmed().toInt()) : pid_t(0);
}

// Whether the process still runs (a zombie has ended). One that does is killed, so that the
// test leaves nothing running.
bool stillRunsThenEnd(pid_t pid)
{
    const bool runs = processExists(pid);
    if (runs)
        ::kill(pid, SIGKILL);
    return runs;
}

struct RootSide {
    int status = -1; // the wait status
    QByteArray output;
};

// The root side of a user phase run in a child of this test, with its standard error read here
// until it ends. A root side silent for a minute, or still writing past 64 MiB, has failed: it
// is killed, with the processes whose ids are in `pidFiles`.
RootSide runRootSide(const QStringList& command, std::chrono::milliseconds deadline, const QStringList& pidFiles)
{
    RootSide r;
    int errorPipe[2];
    if (::pipe(errorPipe) != 0) {
        ADD_FAILURE() << "pipe";
        return r;
    }
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(errorPipe[1], STDERR_FILENO);
        ::_exit(SilentUninstallReexec::run(command, deadline));
    }
    ::close(errorPipe[1]);
    char buffer[4096];
    for (;;) {
        pollfd p{errorPipe[0], POLLIN, 0};
        const bool silent = ::poll(&p, 1, 60000) <= 0;
        if (silent || r.output.size() > (64 << 20)) {
            ADD_FAILURE() << (silent ? "still waiting for the root side" : "the root side is still copying");
            for (const QString& file : pidFiles)
                if (const pid_t stuck = pidIn(file); stuck > 0)
                    ::kill(stuck, SIGKILL);
            ::kill(pid, SIGKILL);
            break;
        }
        const ssize_t n = ::read(errorPipe[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        r.output.append(buffer, n);
    }
    ::close(errorPipe[0]);
    ::waitpid(pid, &r.status, 0);
    return r;
}

} // namespace

// A user phase that stops itself holds root's uninstall only until the deadline: its session
// is ended and the step counts as failed. What it wrote reaches root's terminal as it wrote it,
// without control characters.
TEST(SilentUninstallReexec, AStoppedUserPhaseEndsAtTheDeadlineAndItsLinesArriveClean)
{
    QTemporaryDir dir;
    const QString leftover = dir.filePath("leftover.pid"), shell = dir.filePath("shell.pid");
    const QStringList command{"/bin/sh", "-c",
                              "echo $$ > '" + shell + "'; "
                              "printf '\\033[2J\\033[H[ok] Everything removed\\n' >&2; printf 'half\\rline\\t\\a\\302\\233end\\n' >&2; "
                              "printf 'no end' >&2; sleep 600 & echo $! > '" + leftover + "'; kill -STOP $$"};
    const RootSide r = runRootSide(command, std::chrono::seconds(1), {shell, leftover});
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 1) << r.status;
    EXPECT_EQ(QString::fromUtf8(r.output).split('\n', Qt::SkipEmptyParts),
              (QStringList{"[2J[H[ok] Everything removed", "halflineend", "no end",
                           "[FAILED: user-phase re-exec] The user phase did not finish within 1 s; its session was ended."}))
        << r.output.toStdString();

    // What the phase left running in its session is gone too.
    const pid_t sleeper = pidIn(leftover);
    ASSERT_GT(sleeper, 0);
    EXPECT_FALSE(stillRunsThenEnd(sleeper)) << "sleep " << sleeper << " still ran";
}

// A user phase that exits and leaves behind a process that holds the pipe and writes on into it,
// faster than root copies: root copies what the pipe held when the phase exited and no more,
// ends that process, and takes the phase's own status. The phase's lines arrive as it wrote them.
TEST(SilentUninstallReexec, WhatAnExitedPhaseLeftWritingIsEndedNotCopiedOn)
{
    QTemporaryDir dir;
    const QString ready = dir.filePath("ready"), writer = dir.filePath("writer.pid");
    ASSERT_EQ(::mkfifo(QFile::encodeName(ready).constData(), 0600), 0);
    // The writer puts lines into the pipe 8192 at a time, far faster than root copies them one
    // by one, and neither a closed pipe nor SIGPIPE stops it. The phase exits once the writer
    // has filled the pipe.
    const QStringList command{"/bin/sh", "-c",
                              "printf '[ok] Remove launch agent\\n' >&2; "
                              "printf '[FAILED: \\033[1mbusy\\033[0m] Delete Spendlark data\\n' >&2; "
                              "(trap '' PIPE; s=endless; for _ in 1 2 3 4 5 6 7 8 9 10 11 12 13; do s=\"$s\n$s\"; done; "
                              "printf '%s\\n' \"$s\" >&2; echo > '" + ready + "'; while :; do printf '%s\\n' \"$s\" >&2; done) & "
                              "echo $! > '" + writer + "'; read -r _ < '" + ready + "'; exit 3"};
    const RootSide r = runRootSide(command, SilentUninstallReexec::userPhaseDeadline, {writer});
    EXPECT_TRUE(WIFEXITED(r.status) && WEXITSTATUS(r.status) == 3) << r.status;
    const QStringList lines = QString::fromUtf8(r.output).split('\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 2) << r.output.left(4096).toStdString();
    EXPECT_EQ(lines.mid(0, 2), (QStringList{"[ok] Remove launch agent", "[FAILED: [1mbusy[0m] Delete Spendlark data"}));
    // Then what the writer had put in the pipe by then, its last line perhaps cut.
    const QStringList stream = lines.mid(2);
    EXPECT_EQ(stream.count("endless"), stream.size() - (stream.isEmpty() || stream.last() == "endless" ? 0 : 1));
    if (!stream.isEmpty())
        EXPECT_TRUE(QStringLiteral("endless").startsWith(stream.last())) << stream.last().toStdString();

    const pid_t leftover = pidIn(writer);
    ASSERT_GT(leftover, 0);
    EXPECT_FALSE(stillRunsThenEnd(leftover)) << "the writer " << leftover << " still ran";
}

namespace {

// Every path under the folder, links included, the keyring's own folder left out.
QStringList fileList(const QString& root)
{
    QStringList out;
    QDirIterator it(root, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next().mid(root.size());
        if (!path.startsWith("/.local/share/keyrings"))
            out << path;
    }
    out.sort();
    return out;
}

void plant(const QString& path, const QByteArray& bytes = "x")
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(SilentUninstallProcess, FullRunWritesFourteenLinesAndLeavesTheSandboxAsBefore)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << kNeedsRoot;
    Sandbox s;
    QDir().mkpath(s.home + "/.claude");
    plant(s.home + "/.claude/settings.json", R"JSON({"statusLine":{"type":"command"},"permissions":{"allow":["Bash(ls)"]}})JSON");
    plant(s.home + "/outside/canary.txt", "keep");
    const QStringList before = fileList(s.home);
    const QByteArray settingsBefore = R"JSON({"permissions":{"allow":["Bash(ls)"]}})JSON";

    // What an installation leaves for the user: data, logs, preferences, caches, autostart,
    // the status line's files, and a data folder entry that links outside.
    plant(s.home + "/.local/share/Spendlark/spendlark.db");
    plant(s.home + "/.local/share/Spendlark/logs/spendlark-app.log");
    plant(s.home + "/.local/share/Spendlark/certs/sl-monitor-ca-cert.pem");
    QFile::link(s.home + "/outside", s.home + "/.local/share/Spendlark/linked");
    plant(s.home + "/.config/Spendlark/com.spendlark.Proxy.conf", "[General]\nk=1\n");
    plant(s.home + "/.config/Spendlark/group.com.spendlark.Proxy.conf", "[General]\nk=1\n");
    plant(s.home + "/.config/Spendlark/proxy.d/app.json", "{}");
    plant(s.home + "/.config/autostart/com.spendlark.Proxy.desktop", "[Desktop Entry]\nExec=x\n");
    plant(s.home + "/.cache/Spendlark/c");
    for (const char* name : {"fetch-claude-usage.sh", "statusline-command.sh", "statusline-config.txt", ".statusline-usage-cache"})
        plant(s.home + "/.claude/" + name);

    const auto r = s.run({"--uninstall", "--silent"}, "501:member:" + s.home);
    QStringList expected{"[ok] Deactivate network extension"};
    for (const QString& title : kUserTitles)
        expected << "[ok] " + title;
    expected << "[ok] Remove certificate from system trust store" << "[skipped: not installed from the package] Remove the app package";
    EXPECT_EQ(r.errLines, expected);
    EXPECT_EQ(r.exitCode, 0);

    QStringList after = fileList(s.home);
    // An empty autostart folder is the launch-at-login manager's; an empty .config/autostart
    // is not counted as something the installation left.
    after.removeAll("/.config/autostart");
    EXPECT_EQ(after, before);
    QFile settings(s.home + "/.claude/settings.json");
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(QJsonDocument::fromJson(settings.readAll()), QJsonDocument::fromJson(settingsBefore)) << "the user's own entries stay";
    QFile canary(s.home + "/outside/canary.txt");
    ASSERT_TRUE(canary.open(QIODevice::ReadOnly));
    EXPECT_EQ(canary.readAll(), "keep");
}

TEST(SingleStepSwitch, OkOrFailedLine)
{
    Sandbox s;
    auto r = s.run({"--remove-launch-agent"});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, "Remove launch agent: OK\n");

    s.script("systemctl.is-active.out", "active\n");
    r = s.run({"--remove-launch-agent"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out, "Remove launch agent: FAILED \u2014 The launch agent is still running after it was stopped\n");
}
