#include "UninstallViewModel.h"

#include <QPointer>

#include <QCoroTask>

#include <unistd.h>

UninstallViewModel::UninstallViewModel(std::shared_ptr<UninstallService> service, QObject* parent)
    : QObject(parent)
    , m_service(service ? std::move(service) : std::make_shared<UninstallService>())
{
}

void UninstallViewModel::confirmUninstall()
{
    if (m_phase != Phase::preflight)
        return;
    setPhase(Phase::running);
    const QPointer<UninstallViewModel> self(this);
    // The callbacks are named objects handed over by move: a temporary converted into a
    // coroutine's by-value parameter is destroyed twice by this compiler.
    auto run = [](std::shared_ptr<UninstallService> service, QPointer<UninstallViewModel> self) -> QCoro::Task<QList<StepResult>> {
        UninstallService::Progress onProgress = [self](const StepResult& result) {
            if (!self)
                return;
            self->m_results << result;
            Q_EMIT self->resultsChanged();
        };
        std::function<void(UninstallStep)> onStart = [self](UninstallStep step) {
            if (self)
                self->setCurrentStep(step);
        };
        QList<UninstallStep> steps = UninstallSteps::allCases();
        co_return co_await service->run(std::move(steps), false, false, std::move(onProgress), std::move(onStart));
    };
    QCoro::connect(run(m_service, self), this, [this](const QList<StepResult>& results) {
        m_results = results;
        Q_EMIT resultsChanged();
        setCurrentStep(std::nullopt);
        setPhase(Phase::summary);
    });
}

std::optional<QString> UninstallViewModel::blockedMessage() const
{
    if (m_results.size() == 1 && m_results[0].step == UninstallStep::deactivateSystemExtension
        && m_results[0].status.kind == StepStatus::Case::failed)
        return m_results[0].status.text;
    return std::nullopt;
}

std::optional<QString> UninstallViewModel::manualEscapeHatchCommand() const
{
    for (const auto& r : m_results) {
        if (r.step != UninstallStep::deactivateSystemExtension)
            continue;
        if (r.status.kind != StepStatus::Case::failed)
            return std::nullopt;
        return QStringLiteral("sudo systemctl disable --now com.spendlark.Proxy.network-extension@%1.service").arg(::getuid());
    }
    return std::nullopt;
}

bool UninstallViewModel::anyFailures() const
{
    for (const auto& r : m_results)
        if (r.status.isFailure())
            return true;
    return false;
}

void UninstallViewModel::setPhase(Phase phase)
{
    if (m_phase == phase)
        return;
    m_phase = phase;
    Q_EMIT phaseChanged();
}

void UninstallViewModel::setCurrentStep(std::optional<UninstallStep> step)
{
    if (m_currentStep == step)
        return;
    m_currentStep = step;
    Q_EMIT currentStepChanged();
}
