#include "CleanupServices.h"

#include "ReconcileCommand.h"
#include "SilentUninstall.h"
#include "Theme.h"
#include "Translations.h"
#include "UninstallSeam.h"
#include "UninstallService.h"
#include "UninstallView.h"

#include <QApplication>
#include <QTranslator>

namespace {

class LiveUninstallSeam final : public UninstallSeam
{
public:
    QCoro::Task<int> reconcile() override { return ReconcileCommand::run(); }
    QCoro::Task<int> runUserPhase() override { return SilentUninstallRunner::runUserPhase(); }
    std::optional<UninstallStepChoice> stepFromCLI(const QStringList& arguments) override
    {
        const auto step = UninstallSteps::fromCLI(arguments);
        if (!step)
            return std::nullopt;
        return UninstallStepChoice{int(*step), UninstallSteps::displayName(*step)};
    }
    QCoro::Task<UninstallStepOutcome> runStep(int rawValue) override
    {
        const auto step = UninstallSteps::fromRawValue(rawValue);
        if (!step)
            co_return UninstallStepOutcome{UninstallStepOutcome::Status::failed, QStringLiteral("No such uninstall step")};
        const UninstallService service;
        const StepResult result = co_await service.runStep(*step, false);
        switch (result.status.kind) {
        case StepStatus::Case::success: co_return UninstallStepOutcome{UninstallStepOutcome::Status::success, {}};
        case StepStatus::Case::skipped: co_return UninstallStepOutcome{UninstallStepOutcome::Status::skipped, result.status.text};
        case StepStatus::Case::failed: break;
        }
        co_return UninstallStepOutcome{UninstallStepOutcome::Status::failed, result.status.text};
    }
    QCoro::Task<int> runSilent(bool force) override { return SilentUninstallRunner::run(force); }
    int runUninstallApp(int& argc, char** argv) override
    {
        QApplication app(argc, argv);
        QApplication::setApplicationName(QStringLiteral("Spendlark"));
        QApplication::setOrganizationDomain(QStringLiteral("spendlark.com"));
        QTranslator english;
        if (english.load(QStringLiteral("spendlark_en"), Translations::defaultDirectory()))
            QApplication::installTranslator(&english);
        Theme::shared();
        // A window of its own each time: nothing saves or restores its place or size.
        UninstallView window;
        window.show();
        window.raise();
        window.activateWindow();
        return app.exec();
    }
};

} // namespace

void installCleanupServices()
{
    static LiveUninstallSeam seam;
    UninstallSeam::install(&seam);
}
