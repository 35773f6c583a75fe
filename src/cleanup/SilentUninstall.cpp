#include "SilentUninstall.h"

#include "AppPaths.h"
#include "StandardError.h"
#include "UninstallLog.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDBusArgument>
#include "ChildSpawn.h"
#include "TestSwitches.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

void emitLine(const QString& text) { writeStandardErrorLine(text); }

void emitResult(const StepResult& result) { emitLine(SilentUninstallOutput::formatStepResult(result).chopped(1)); }

QString homeOf(const QString& name)
{
    if (const passwd* pw = ::getpwnam(name.toLocal8Bit().constData()))
        return QString::fromLocal8Bit(pw->pw_dir);
    return {};
}

// A property of a logind object on the system bus.
QVariant logindProperty(const QString& path, const QString& interface, const QString& name)
{
    QDBusInterface properties(QStringLiteral("org.freedesktop.login1"), path, QStringLiteral("org.freedesktop.DBus.Properties"),
                              QDBusConnection::systemBus());
    const QDBusReply<QDBusVariant> reply = properties.call(QStringLiteral("Get"), interface, name);
    return reply.isValid() ? reply.value().variant() : QVariant();
}

// A (so) or (uo) structure's object path and first member.
std::pair<QVariant, QString> structPair(const QVariant& value, bool firstIsString)
{
    if (!value.canConvert<QDBusArgument>())
        return {};
    const QDBusArgument arg = value.value<QDBusArgument>();
    QVariant first;
    QDBusObjectPath path;
    arg.beginStructure();
    if (firstIsString) {
        QString s;
        arg >> s;
        first = s;
    } else {
        uint u = 0;
        arg >> u;
        first = u;
    }
    arg >> path;
    arg.endStructure();
    return {first, path.path()};
}

QString currentBinary()
{
    // The running program itself, never argv[0], which the caller controls.
    const QString exe = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    return exe.isEmpty() ? QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget() : exe;
}

// A line of the user phase as it is copied to our standard error, as the phase wrote it but
// without control characters: nothing it writes may reach root's terminal as a control sequence.
QString cleanLine(const QByteArray& line)
{
    QString text = QString::fromUtf8(line);
    text.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    return text;
}

// Kills every process of the session that `leader` started: its group, and what moved to
// other groups of the session. Returns once none of them runs any more (zombies aside), or
// after about a second for one that cannot die yet.
void endSession(pid_t leader)
{
    ::kill(-leader, SIGKILL);
    for (int round = 0; round < 100; ++round) {
        bool found = false;
        QDir proc(QStringLiteral("/proc"));
        for (const QString& entry : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            bool numeric = false;
            const pid_t pid = pid_t(entry.toInt(&numeric));
            if (!numeric || pid == leader)
                continue;
            QFile stat(QStringLiteral("/proc/") + entry + QStringLiteral("/stat"));
            if (!stat.open(QIODevice::ReadOnly))
                continue;
            // "pid (name) state ppid pgrp session …"; the name may hold anything but ends at the last ')'.
            const QByteArray line = stat.readAll();
            const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
            if (fields.size() > 3 && fields[3].toLongLong() == leader && fields[0] != "Z" && fields[0] != "X") {
                ::kill(pid, SIGKILL);
                found = true;
            }
        }
        if (!found)
            break;
        ::usleep(10000);
    }
}

int runUserPhaseReexec(const ConsoleUser& user)
{
    return SilentUninstallReexec::run(SilentUninstallReexec::userPhaseCommand(user, currentBinary()));
}

// The user steps in this process, as this process's user.
QCoro::Task<int> runUserSteps(const UninstallService& service)
{
    UninstallService::Progress report = emitResult;
    const QList<StepResult> results = co_await service.run(UninstallSteps::userSteps(), true, false, std::move(report));
    co_return SilentUninstallOutput::exitCode(results);
}

std::optional<ConsoleUser> callingUser()
{
    const passwd* pw = ::getpwuid(::geteuid());
    if (!pw)
        return std::nullopt;
    return ConsoleUser{quint32(pw->pw_uid), QString::fromLocal8Bit(pw->pw_name), QString::fromLocal8Bit(pw->pw_dir)};
}

} // namespace

namespace ConsoleUserResolver {

std::optional<ConsoleUser> current()
{
    if (const char* consoleUser = TestSwitches::value("SPENDLARK_CONSOLE_USER")) {
        const QStringList parts = QString::fromUtf8(consoleUser).split(u':');
        bool ok = false;
        const uint uid = parts.value(0).toUInt(&ok);
        if (!ok || uid == 0 || parts.value(1).isEmpty())
            return std::nullopt;
        return ConsoleUser{uid, parts[1], parts.size() > 2 ? parts[2] : homeOf(parts[1])};
    }
    const auto [sessionID, sessionPath] = structPair(
        logindProperty(QStringLiteral("/org/freedesktop/login1/seat/seat0"), QStringLiteral("org.freedesktop.login1.Seat"),
                       QStringLiteral("ActiveSession")),
        true);
    if (sessionPath.isEmpty() || sessionPath == QStringLiteral("/"))
        return std::nullopt;
    const QString klass = logindProperty(sessionPath, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Class")).toString();
    if (klass == QStringLiteral("greeter") || klass == QStringLiteral("lock-screen"))
        return std::nullopt;
    const QString name = logindProperty(sessionPath, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Name")).toString();
    const auto [uid, userPath] = structPair(
        logindProperty(sessionPath, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("User")), false);
    const uint id = uid.toUInt();
    if (name.isEmpty() || id == 0)
        return std::nullopt;
    return ConsoleUser{id, name, homeOf(name)};
}

} // namespace ConsoleUserResolver

namespace SilentUninstallPlanner {

SilentUninstallPlan plan(const std::optional<ConsoleUser>& consoleUser, bool force)
{
    if (consoleUser)
        return {SilentUninstallPlan::Case::userThenRoot, consoleUser};
    return {force ? SilentUninstallPlan::Case::rootOnly : SilentUninstallPlan::Case::abort, std::nullopt};
}

} // namespace SilentUninstallPlanner

namespace SilentUninstallReexec {

QStringList userPhaseCommand(const ConsoleUser& user, const QString& binaryPath)
{
    const QString runtime = QStringLiteral("/run/user/") + QString::number(user.uid);
    QStringList command{AppPaths::switchedPath("SPENDLARK_RUNUSER", QStringLiteral("/usr/sbin/runuser")),
                        QStringLiteral("-u"), user.name, QStringLiteral("--"), QStringLiteral("/usr/bin/env")};
    // Root's own folders must not leak into the user's phase.
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "CLAUDE_CONFIG_DIR"})
        command << QStringLiteral("-u") << QString::fromLatin1(variable);
    command << QStringLiteral("HOME=") + user.home << QStringLiteral("USER=") + user.name
            << QStringLiteral("LOGNAME=") + user.name << QStringLiteral("XDG_RUNTIME_DIR=") + runtime
            << QStringLiteral("DBUS_SESSION_BUS_ADDRESS=unix:path=") + runtime + QStringLiteral("/bus") << binaryPath
            << QStringLiteral("--uninstall-user-phase");
    return command;
}

int run(const QStringList& command, std::chrono::milliseconds deadline)
{
    // The user's phase gets a session of its own and no descriptor of our terminal: a process
    // of that user could otherwise push input into root's terminal (TIOCSTI) or signal it. Its
    // error lines come through a pipe, copied to our standard error as they arrive.
    int errorPipe[2];
    if (::pipe2(errorPipe, O_CLOEXEC) != 0) {
        emitLine(QStringLiteral("[FAILED: user-phase re-exec] ") + QString::fromLocal8Bit(std::strerror(errno)));
        return 1;
    }
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    ChildSpawn spawn;
    spawn.executable = QFile::encodeName(command.first());
    for (const QString& argument : command.mid(1))
        spawn.arguments << argument.toLocal8Bit();
    spawn.stdinFd = devNull;
    spawn.stdoutFd = devNull;
    spawn.stderrFd = errorPipe[1];
    spawn.ownSession = true;
    pid_t pid = -1;
    const int failure = devNull < 0 ? errno : spawn.spawn(&pid);
    ::close(errorPipe[1]);
    if (devNull >= 0)
        ::close(devNull);
    if (failure != 0) {
        ::close(errorPipe[0]);
        emitLine(QStringLiteral("[FAILED: user-phase re-exec] ") + QString::fromLocal8Bit(std::strerror(failure)));
        return 1;
    }

    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + deadline;
    QByteArray partial;
    const auto copyLines = [&partial](bool all) {
        for (qsizetype newline; (newline = partial.indexOf('\n')) >= 0;) {
            emitLine(cleanLine(partial.left(newline)));
            partial.remove(0, newline + 1);
        }
        // A line without an end is cut, so the phase cannot make us hold its output.
        if (!partial.isEmpty() && (all || partial.size() >= 4096)) {
            emitLine(cleanLine(partial));
            partial.clear();
        }
    };
    // The phase is left a zombie until its session is ended, so that its id, which names the
    // session, cannot pass to another process meanwhile.
    const auto hasExited = [pid] {
        siginfo_t info{};
        return ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == pid;
    };
    bool exited = false;
    bool reading = true;
    char buffer[4096];
    while (!(exited = hasExited())) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now());
        if (left.count() <= 0)
            break;
        const int wait = int(std::min<std::int64_t>(left.count(), 100));
        if (!reading) {
            ::usleep(useconds_t(wait) * 1000);
            continue;
        }
        pollfd p{errorPipe[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, wait);
        if (ready <= 0)
            continue;
        const ssize_t n = ::read(errorPipe[0], buffer, sizeof buffer);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0) {
            reading = false;
            continue;
        }
        partial.append(buffer, n);
        copyLines(false);
    }
    if (exited && reading) {
        // Only what the pipe holds now: a process the phase left behind may hold it open and
        // go on writing.
        int held = 0;
        ::fcntl(errorPipe[0], F_SETFL, ::fcntl(errorPipe[0], F_GETFL) | O_NONBLOCK);
        if (::ioctl(errorPipe[0], FIONREAD, &held) != 0)
            held = 0;
        while (held > 0) {
            const ssize_t n = ::read(errorPipe[0], buffer, std::min(sizeof buffer, size_t(held)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            held -= int(n);
            partial.append(buffer, n);
            copyLines(false);
        }
    }
    copyLines(true);
    // Nothing the phase started outlives it.
    endSession(pid);
    ::close(errorPipe[0]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!exited) {
        emitLine(QStringLiteral("[FAILED: user-phase re-exec] The user phase did not finish within %1 s; its session was ended.")
                     .arg(std::chrono::duration_cast<std::chrono::seconds>(deadline).count()));
        return 1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

} // namespace SilentUninstallReexec

namespace SilentUninstallOutput {

QString formatStepResult(const StepResult& result)
{
    QString tag;
    switch (result.status.kind) {
    case StepStatus::Case::success: tag = QStringLiteral("ok"); break;
    case StepStatus::Case::skipped: tag = QStringLiteral("skipped: ") + result.status.text; break;
    case StepStatus::Case::failed: tag = QStringLiteral("FAILED: ") + result.status.text; break;
    }
    return u'[' + tag + QStringLiteral("] ") + UninstallSteps::displayName(result.step) + u'\n';
}

int exitCode(const QList<StepResult>& results)
{
    for (const auto& r : results)
        if (r.status.isFailure())
            return 1;
    return 0;
}

std::optional<int> rootPhaseBailCode(int userPhaseExit, bool force)
{
    if (userPhaseExit != 0 && !force)
        return 1;
    return std::nullopt;
}

int combinedExitCode(int userPhase, int rootPhase) { return userPhase == 0 && rootPhase == 0 ? 0 : 1; }

} // namespace SilentUninstallOutput

namespace SilentUninstallRunner {

QList<UninstallStep> rootStepsAfterGate()
{
    QList<UninstallStep> steps = UninstallSteps::rootSteps();
    steps.removeAll(UninstallStep::deactivateSystemExtension);
    return steps;
}

QCoro::Task<int> run(bool force, const UninstallService& service, std::optional<ConsoleUser> consoleUser)
{
    const SilentUninstallPlan plan = SilentUninstallPlanner::plan(consoleUser, force);
    if (plan.kind == SilentUninstallPlan::Case::abort) {
        emitLine(QStringLiteral("[reschedule] No logged-in user; nothing removed. Re-run at login."));
        co_return 2;
    }
    const auto decision = co_await service.runRemovalGate(force);
    emitResult(decision.result);
    if (!decision.proceed)
        co_return 3;
    int userPhase = 0;
    if (plan.kind == SilentUninstallPlan::Case::userThenRoot) {
        // A user who runs it themselves has their phase run here: only root can switch users.
        userPhase = plan.user->uid == ::geteuid() ? co_await runUserSteps(service) : runUserPhaseReexec(*plan.user);
        if (const auto bail = SilentUninstallOutput::rootPhaseBailCode(userPhase, force))
            co_return *bail;
    } else {
        for (const UninstallStep step : UninstallSteps::userSteps())
            emitResult(StepResult{step, StepStatus::skipped(QStringLiteral("no console user (--force)")), std::nullopt});
    }
    UninstallService::Progress report = emitResult;
    const QList<StepResult> rootResults = co_await service.run(rootStepsAfterGate(), true, false, std::move(report));
    const int rootPhase = SilentUninstallOutput::exitCode(QList<StepResult>{decision.result} + rootResults);
    co_return SilentUninstallOutput::combinedExitCode(userPhase, rootPhase);
}

QCoro::Task<int> run(bool force)
{
    // No file log: root's would leave a data folder in root's home, and a user's would bring
    // back the data folder that the user's steps remove.
    UninstallLog::stopFileLogging();
    const UninstallService service;
    std::optional<ConsoleUser> user = ConsoleUserResolver::current();
    // Run by a user rather than by root, it is that user's own uninstall, whether or not they
    // have a session at the console (a remote shell, say).
    if (!user && ::geteuid() != 0)
        user = callingUser();
    co_return co_await run(force, service, user);
}

QCoro::Task<int> runUserPhase()
{
    const UninstallService service;
    co_return co_await runUserSteps(service);
}

} // namespace SilentUninstallRunner
