#pragma once

#include "UninstallService.h"
#include "UninstallStep.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

struct ConsoleUser {
    quint32 uid = 0;
    QString name;
    QString home;
    bool operator==(const ConsoleUser&) const = default;
};

// The user of logind's active session on seat0; none without a session, for a greeter, or for
// uid 0. SPENDLARK_CONSOLE_USER ("none", or "UID:NAME[:HOME]") stands in for logind in tests.
namespace ConsoleUserResolver {
std::optional<ConsoleUser> current();
}

struct SilentUninstallPlan {
    enum class Case { userThenRoot, abort, rootOnly };
    Case kind = Case::abort;
    std::optional<ConsoleUser> user;
    bool operator==(const SilentUninstallPlan&) const = default;
};

namespace SilentUninstallPlanner {
SilentUninstallPlan plan(const std::optional<ConsoleUser>& consoleUser, bool force);
}

namespace SilentUninstallReexec {
// runuser -u NAME -- env … HOME=… XDG_RUNTIME_DIR=… DBUS_SESSION_BUS_ADDRESS=… BINARY --uninstall-user-phase
// runuser is /usr/sbin/runuser, or SPENDLARK_RUNUSER for tests.
QStringList userPhaseCommand(const ConsoleUser& user, const QString& binaryPath);
// How long the user phase may take: the waits of its steps add up to a few minutes at most.
inline constexpr std::chrono::milliseconds userPhaseDeadline{std::chrono::minutes(5)};
// Runs the command in a session of its own, its standard input and output on /dev/null and its
// standard error copied to ours through a pipe, line by line as it wrote them but without control
// characters; the exit status, or 1 when it did not exit. Once it has exited, what its pipe holds
// then is copied and the rest of its session is ended. A command still running at the deadline
// has its session ended and counts as failed.
int run(const QStringList& command, std::chrono::milliseconds deadline = userPhaseDeadline);
}

namespace SilentUninstallOutput {
QString formatStepResult(const StepResult& result);
int exitCode(const QList<StepResult>& results);
std::optional<int> rootPhaseBailCode(int userPhaseExit, bool force);
int combinedExitCode(int userPhase, int rootPhase);
} // namespace SilentUninstallOutput

// The silent uninstall: the root phase (gate, the console user's phase as a child, the root
// steps) and the user phase. Lines go to standard error; the results are exit codes 0–3. Run by
// a user other than root, that user is the one whose phase runs, in this process.
namespace SilentUninstallRunner {
QList<UninstallStep> rootStepsAfterGate();
QCoro::Task<int> run(bool force);
QCoro::Task<int> runUserPhase();
// The same over a given service and console user (tests).
QCoro::Task<int> run(bool force, const UninstallService& service, std::optional<ConsoleUser> consoleUser);
} // namespace SilentUninstallRunner
