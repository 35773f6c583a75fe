#include "CleanupServices.h"

#include "ReconcileCommand.h"
#include "UninstallSeam.h"


namespace {


class LiveUninstallSeam final : public UninstallSeam
{
public:
    explicit LiveUninstallSeam(UninstallSeam& previous) : m_previous(previous) {}

    QCoro::Task<int> reconcile() override { return ReconcileCommand::run(); }
    QCoro::Task<int> runUserPhase() override { return m_previous.runUserPhase(); }
    std::optional<UninstallStepChoice> stepFromCLI(const QStringList& arguments) override
    {
        return m_previous.stepFromCLI(arguments);
    }
    QCoro::Task<UninstallStepOutcome> runStep(int rawValue) override { return m_previous.runStep(rawValue); }
    QCoro::Task<int> runSilent(bool force) override { return m_previous.runSilent(force); }
    int runUninstallApp(int& argc, char** argv) override { return m_previous.runUninstallApp(argc, argv); }

private:
    UninstallSeam& m_previous;
};

} // namespace

void installCleanupServices()
{
    static LiveUninstallSeam seam(UninstallSeam::shared());
    UninstallSeam::install(&seam);
}
