#include "LaunchServiceInstallCommand.h"

#include "AppPaths.h"
#include "MonitorLog.h"
#include "ProcessRunner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cstdio>
#include <cstring>
#include <limits>
#include <vector>

#include <pwd.h>
#include <unistd.h>

const QString LaunchServiceInstallCommand::agentLabel = QStringLiteral("com.spendlark.Proxy.agent");
const QString LaunchServiceInstallCommand::unitName = QStringLiteral("com.spendlark.Proxy.agent.service");

namespace {

void log(const QString& message) { MonitorLog::log(QStringLiteral("LaunchServiceInstall: ") + message); }

std::optional<QString> passwdName(uid_t uid)
{
    std::vector<char> buffer(16384);
    passwd entry {};
    passwd* found = nullptr;
    if (::getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
        return std::nullopt;
    return QString::fromLocal8Bit(found->pw_name);
}

// The first line of a tool's error output, for a one-line report.
QString firstLine(const QByteArray& bytes)
{
    for (const QByteArray& line : bytes.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (!text.isEmpty())
            return text;
    }
    return {};
}

} // namespace

LaunchdRelaunchStep::Step LaunchdRelaunchStep::afterKickstart(int exitCode)
{
    if (exitCode == 0)
        return Step::success;
    if (exitCode == LaunchServiceInstallCommand::notRegisteredStatus)
        return Step::bootstrapAndRetry;
    return Step::failure;
}

LaunchdRelaunchStep::Step LaunchdRelaunchStep::afterRetryKickstart(int exitCode)
{
    return exitCode == 0 ? Step::success : Step::failure;
}

LaunchServiceInstallCommand::Context LaunchServiceInstallCommand::Context::live()
{
    Context c;
    c.systemctl = AppPaths::systemctlPath();
    c.unitDirectory = AppPaths::systemUserUnitDir();
    c.programPath = AppPaths::packagedExecutable();
    c.realUID = ::getuid();
    if (qEnvironmentVariableIsSet("SUDO_UID"))
        c.sudoUID = qgetenv("SUDO_UID");
    c.processID = ::getpid();
    c.userName = passwdName;
    return c;
}

LaunchServiceInstallCommand::LaunchServiceInstallCommand(Context context)
    : m_context(std::move(context))
{
    if (!m_context.userName)
        m_context.userName = passwdName;
}

QString LaunchServiceInstallCommand::unitPath() const { return m_context.unitDirectory + QLatin1Char('/') + unitName; }

bool LaunchServiceInstallCommand::isPlistInstalled() const { return QFileInfo::exists(unitPath()); }

bool LaunchServiceInstallCommand::isEnabledForUser() { return isPlistInstalled() && isAgentLoaded(); }

uid_t LaunchServiceInstallCommand::effectiveUID() const
{
    if (m_context.realUID != 0 || !m_context.sudoUID)
        return m_context.realUID;
    const QByteArray& text = *m_context.sudoUID;
    if (text.isEmpty() || text.size() > 10)
        return m_context.realUID;
    for (const char c : text)
        if (c < '0' || c > '9')
            return m_context.realUID;
    const qulonglong value = text.toULongLong();
    if (value > std::numeric_limits<std::uint32_t>::max())
        return m_context.realUID;
    return uid_t(value);
}

QStringList LaunchServiceInstallCommand::managerArguments() const
{
    QStringList args {QStringLiteral("--user")};
    const uid_t target = effectiveUID();
    if (target != m_context.realUID) {
        const std::optional<QString> name = m_context.userName(target);
        args << QStringLiteral("--machine=%1@.host").arg(name.value_or(QString::number(target)));
    }
    return args;
}

QByteArray LaunchServiceInstallCommand::unitText(const QString& programPath)
{
    return QStringLiteral("[Unit]\n"
                          "Description=Spendlark\n"
                          "PartOf=graphical-session.target\n"
                          "After=graphical-session.target\n"
                          "\n"
                          "[Service]\n"
                          "ExecStart=%1\n"
                          "Environment=XPC_SERVICE_NAME=%2\n"
                          "Restart=on-failure\n"
                          "RestartSec=10\n"
                          "\n"
                          "[Install]\n"
                          "WantedBy=graphical-session.target\n")
        .arg(programPath, agentLabel)
        .toUtf8();
}

LaunchServiceInstallCommand::ToolRun LaunchServiceInstallCommand::runSystemctl(const QStringList& arguments, bool logLaunchFailure)
{
    ToolRun run;
    QString verb;
    for (const QString& a : arguments) {
        if (!a.startsWith(QLatin1Char('-'))) {
            verb = a;
            break;
        }
    }
    try {
        const ProcessRunResult r = ProcessRunner::runWithTimeout(m_context.systemctl, managerArguments() + arguments, m_context.toolTimeout);
        run.status = r.exitCode;
        run.output = r.stdout;
        run.errorOutput = r.stderr;
    } catch (const ProcessRunError& e) {
        run.launchError = e.kind() == ProcessRunError::Kind::timeout
            ? QStringLiteral("did not finish within %1 s").arg(m_context.toolTimeout)
            : QString::fromLocal8Bit(std::strerror(e.errorNumber()));
        if (logLaunchFailure)
            log(QStringLiteral("systemctl %1 failed to launch — %2").arg(verb, *run.launchError));
    }
    return run;
}

LaunchServiceInstallCommand::Bootstrap LaunchServiceInstallCommand::bootstrapAgent()
{
    Bootstrap result;
    ToolRun run = runSystemctl({QStringLiteral("daemon-reload")});
    QString step = QStringLiteral("daemon-reload");
    if (run.status == 0 && !run.launchError) {
        run = runSystemctl({QStringLiteral("enable"), QStringLiteral("--now"), unitName});
        step = QStringLiteral("enable");
    }
    if (run.status == 0 && !run.launchError) {
        log(QStringLiteral("Agent bootstrapped for gui/%1").arg(effectiveUID()));
        result.ok = true;
        return result;
    }
    log(QStringLiteral("bootstrap exited %1").arg(run.status));
    if (run.launchError)
        result.failure = QStringLiteral("systemctl %1 failed to launch — %2").arg(step, *run.launchError);
    else
        result.failure = QStringLiteral("systemctl %1 exited %2").arg(step).arg(run.status);
    const QString detail = firstLine(run.errorOutput);
    if (!detail.isEmpty())
        result.failure += QStringLiteral(": ") + detail;
    return result;
}

void LaunchServiceInstallCommand::bootoutAgent()
{
    const ToolRun run = runSystemctl({QStringLiteral("disable"), QStringLiteral("--now"), unitName}, false);
    if (run.launchError)
        log(QStringLiteral("bootout failed — ") + *run.launchError);
}

bool LaunchServiceInstallCommand::isAgentLoaded()
{
    const ToolRun run = runSystemctl({QStringLiteral("is-enabled"), unitName});
    return !run.launchError && run.status == 0;
}

std::optional<qint32> LaunchServiceInstallCommand::supervisedPID()
{
    const ToolRun run = runSystemctl({QStringLiteral("show"), QStringLiteral("-p"), QStringLiteral("MainPID"), QStringLiteral("--value"), unitName});
    if (run.launchError || run.status != 0)
        return std::nullopt;
    for (const QByteArray& line : run.output.split('\n')) {
        const QByteArray value = line.trimmed();
        if (value.isEmpty())
            continue;
        bool ok = false;
        const qint32 pid = value.toInt(&ok, 10);
        // MainPID=0: loaded, but nothing runs.
        if (!ok || pid == 0)
            return std::nullopt;
        return pid;
    }
    return std::nullopt;
}

bool LaunchServiceInstallCommand::isSupervisedInstance()
{
    const auto pid = supervisedPID();
    return pid && qint64(*pid) == m_context.processID;
}

void LaunchServiceInstallCommand::removePlist() { QFile::remove(unitPath()); }

std::optional<QString> LaunchServiceInstallCommand::writePlist()
{
    const QString dir = m_context.unitDirectory;
    if (!QFileInfo::exists(dir)) {
        if (!QDir().mkpath(dir))
            return QStringLiteral("could not create %1").arg(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadUser
                                       | QFileDevice::WriteUser | QFileDevice::ExeUser | QFileDevice::ReadGroup | QFileDevice::ExeGroup
                                       | QFileDevice::ReadOther | QFileDevice::ExeOther);
    }
    // 0644 whatever the umask: the user's own manager must read a unit root wrote.
    QSaveFile file(unitPath());
    const QByteArray text = unitText(m_context.programPath);
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser
                        | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (file.write(text) != text.size() || !file.commit())
        return file.errorString();
    return std::nullopt;
}

int LaunchServiceInstallCommand::run(bool force)
{
    if (!force && isAgentLoaded()) {
        log(QStringLiteral("Agent already loaded — skipping"));
        return 0;
    }
    if (force) {
        log(QStringLiteral("--force — removing existing agent"));
        bootoutAgent();
        removePlist();
    }

    std::optional<QString> failure;
    if (!isPlistInstalled()) {
        log(QStringLiteral("Unit file not found at %1 — writing").arg(unitPath()));
        if (const auto error = writePlist()) {
            log(QStringLiteral("Failed to write unit file — %1 (may need admin privileges)").arg(*error));
            failure = QStringLiteral("could not write %1 — %2").arg(unitPath(), *error);
        } else {
            log(QStringLiteral("Wrote unit file to ") + unitPath());
        }
    }
    const Bootstrap bootstrap = bootstrapAgent();
    if (!bootstrap.ok && !failure)
        failure = QStringLiteral("the agent is not enabled — ") + bootstrap.failure;

    // Never silent: the exit status stays 0 for the package scripts, so say what went wrong.
    if (failure) {
        const QString line = QStringLiteral("LaunchServiceInstall: ERROR: ") + *failure;
        MonitorLog::logError(line);
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    log(QStringLiteral("Done"));
    return 0;
}

bool LaunchServiceInstallCommand::relaunchViaLaunchd()
{
    const auto kickstart = [this] {
        const ToolRun run = runSystemctl({QStringLiteral("start"), unitName});
        if (run.launchError)
            return -1;
        // systemctl says "Unit … not found." where the launch agent's tool answers 113.
        if (run.status != 0 && run.errorOutput.contains(" not found"))
            return notRegisteredStatus;
        return run.status;
    };

    const int status = kickstart();
    switch (LaunchdRelaunchStep::afterKickstart(status)) {
    case LaunchdRelaunchStep::Step::success:
        return true;
    case LaunchdRelaunchStep::Step::failure:
        log(QStringLiteral("relaunch handoff failed — kickstart exited %1; running unsupervised").arg(status));
        return false;
    case LaunchdRelaunchStep::Step::bootstrapAndRetry:
        break;
    }

    log(QStringLiteral("agent not registered (kickstart 113) — bootstrapping then retrying"));
    const bool bootstrapped = bootstrapAgent().ok;
    const int retry = kickstart();
    if (LaunchdRelaunchStep::afterRetryKickstart(retry) == LaunchdRelaunchStep::Step::success) {
        if (bootstrapped)
            log(QStringLiteral("agent bootstrapped and started via self-heal"));
        else
            log(QStringLiteral("agent registered concurrently — deferring to the supervised instance"));
        return true;
    }
    log(QStringLiteral("retry kickstart exited %1 after bootstrap (ok=%2); running unsupervised")
            .arg(retry)
            .arg(bootstrapped ? QStringLiteral("true") : QStringLiteral("false")));
    return false;
}

bool LaunchServiceInstallCommand::restartViaLaunchd()
{
    if (!isAgentLoaded()) {
        log(QStringLiteral("agent not registered before restart — bootstrapping"));
        bootstrapAgent();
    }
    // --no-block: the caller is normally the unit's own process, which the restart stops.
    const ToolRun run = runSystemctl({QStringLiteral("--no-block"), QStringLiteral("restart"), unitName});
    if (!run.launchError && run.status == 0) {
        log(QStringLiteral("kickstart -k restarted the agent onto the on-disk build"));
        return true;
    }
    log(QStringLiteral("kickstart -k exited %1; stale build not replaced").arg(run.status));
    return false;
}
