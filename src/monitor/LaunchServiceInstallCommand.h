#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

#include <sys/types.h>

// What to do after asking the service manager to start the agent.
struct LaunchdRelaunchStep {
    enum class Step { success, bootstrapAndRetry, failure };

    // 0: success; 113 (the agent is not registered): register it and try once more.
    static Step afterKickstart(int exitCode);
    static Step afterRetryKickstart(int exitCode);
};

// The per-user launch agent: a systemd user unit "com.spendlark.Proxy.agent.service" in the
// administrator's user-unit folder, which starts the program at every graphical login and
// again after it ends with a failure (at most every 10 s). It marks the instance it starts
// with XPC_SERVICE_NAME=com.spendlark.Proxy.agent.
//
// The service-manager commands keep the launch agent's vocabulary and map onto systemctl:
//   print        is-enabled (loaded: enabled for this user, or for every user) and
//                show -p MainPID --value (the pid; 0 = none)
//   bootstrap    daemon-reload, then enable --now
//   bootout      disable --now
//   kickstart    start ("unit not found" reads as 113)
//   kickstart -k --no-block restart (the caller normally runs inside the unit)
// Every run has a time limit. When run as root for a sudo user (SUDO_UID), the commands go to
// that user's manager (--machine=<user>@.host).
//
// Everything is synchronous on the calling thread; nothing here keeps state.
class LaunchServiceInstallCommand
{
public:
    static const QString agentLabel; // "com.spendlark.Proxy.agent"
    static const QString unitName;   // "com.spendlark.Proxy.agent.service"
    static constexpr int notRegisteredStatus = 113;

    // Where the command looks and what it knows of its process; live() reads the system.
    struct Context {
        QString systemctl;     // AppPaths::systemctlPath()
        QString unitDirectory; // AppPaths::systemUserUnitDir()
        QString programPath;   // AppPaths::packagedExecutable(): the unit always starts this one
        uid_t realUID = 0;
        std::optional<QByteArray> sudoUID; // the SUDO_UID variable, when set
        qint64 processID = 0;
        double toolTimeout = 30; // seconds for each systemctl run
        // The login name of a user id, or none.
        std::function<std::optional<QString>(uid_t)> userName;

        static Context live();
    };

    explicit LaunchServiceInstallCommand(Context context = Context::live());

    // The --install-launch-services command. Returns the process status, always 0 (package
    // scripts rely on it); a unit that could not be written or enabled is reported by one
    // line on standard error as well as in the log.
    int run(bool force);

    // The hand-over at start: true when the agent now runs (or already ran) the program, so
    // this process may quit.
    bool relaunchViaLaunchd();
    // Restarts the agent onto the build on disk; true when the manager accepted it. Called
    // from inside the agent, this process is normally ended by it.
    bool restartViaLaunchd();

    std::optional<qint32> supervisedPID();
    bool isSupervisedInstance();
    // The agent's unit file exists (the launch agent is installed).
    bool isPlistInstalled() const;
    // The agent starts the program at this user's next login: its unit file exists and this
    // user's manager reports it enabled, for this user or for every user (the package enables
    // it with --global). A manager that cannot be asked counts as not enabled.
    bool isEnabledForUser();

    QString unitPath() const;
    // The user whose manager the commands go to: SUDO_UID when running as root and it holds a
    // decimal number that fits 32 bits; otherwise the real user id.
    uid_t effectiveUID() const;
    // "--user", plus "--machine=<user>@.host" when that user is not this process's.
    QStringList managerArguments() const;

    // The unit file's text for a program path.
    static QByteArray unitText(const QString& programPath);

private:
    struct ToolRun {
        int status = -1;
        QByteArray output;
        QByteArray errorOutput;
        std::optional<QString> launchError; // could not be started or did not end in time
    };
    ToolRun runSystemctl(const QStringList& arguments, bool logLaunchFailure = true);

    struct Bootstrap {
        bool ok = false;
        QString failure; // what went wrong, for the command's error line
    };
    Bootstrap bootstrapAgent();
    void bootoutAgent();
    bool isAgentLoaded();
    void removePlist();
    std::optional<QString> writePlist(); // the error, or none once written

    Context m_context;
};
