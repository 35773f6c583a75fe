#pragma once

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <optional>

// One uninstall step as the entry knows it: its raw value (step order) and its title.
struct UninstallStepChoice {
    int rawValue = 0;
    QString displayName;
    bool operator==(const UninstallStepChoice&) const = default;
};

// What one step did: success and skipped read as OK, failed carries its message.
struct UninstallStepOutcome {
    enum class Status { success, skipped, failed };
    Status status = Status::success;
    QString message; // the skip reason or the failure message
};

// What the entry asks of cleanup and uninstall. That subsystem installs its implementation
// with install() before the entry runs; until then shared() gives a stand-in that knows the
// fourteen step switches but performs nothing: every mode reports that uninstalling is not
// part of this build and fails with status 1.
class UninstallSeam
{
public:
    virtual ~UninstallSeam() = default;

    // "--clean-stale-artifacts": the process status (0, or 1 when an action failed).
    virtual QCoro::Task<int> reconcile() = 0;
    // "--uninstall-user-phase": the console user's steps; 0 or 1.
    virtual QCoro::Task<int> runUserPhase() = 0;
    // The first step, in step order, whose switch is among the arguments.
    virtual std::optional<UninstallStepChoice> stepFromCLI(const QStringList& arguments) = 0;
    virtual QCoro::Task<UninstallStepOutcome> runStep(int rawValue) = 0;
    // "--uninstall --silent": 0 all done, 1 a step failed, 2 no console user, 3 stopped at the gate.
    virtual QCoro::Task<int> runSilent(bool force) = 0;
    // "--uninstall": the uninstaller window as the process's application; the status when it ends.
    virtual int runUninstallApp(int& argc, char** argv) = 0;

    static UninstallSeam& shared();
    static void install(UninstallSeam* seam); // nullptr puts the stand-in back
};
