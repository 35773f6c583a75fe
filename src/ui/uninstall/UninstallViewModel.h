#pragma once

#include "UninstallService.h"
#include "UninstallStep.h"

#include <QList>
#include <QObject>

#include <memory>
#include <optional>

// The uninstaller window's state: its phase, the step results as they arrive and the step
// under way. confirmUninstall() is the one action that changes it. Main thread.
class UninstallViewModel : public QObject
{
    Q_OBJECT
public:
    enum class Phase { preflight, running, summary };

    // No service: the default one.
    explicit UninstallViewModel(std::shared_ptr<UninstallService> service = {}, QObject* parent = nullptr);

    Phase phase() const { return m_phase; }
    const QList<StepResult>& results() const { return m_results; }
    // The step being performed; none before and after the run.
    std::optional<UninstallStep> currentStep() const { return m_currentStep; }

    // Starts the run once; later calls do nothing.
    void confirmUninstall();

    // The gate's message when it stopped the run (one result, the deactivation, failed).
    std::optional<QString> blockedMessage() const;
    // The command that removes the extension by hand, when its deactivation failed.
    std::optional<QString> manualEscapeHatchCommand() const;
    bool anyFailures() const;

Q_SIGNALS:
    void phaseChanged();
    void resultsChanged();
    void currentStepChanged();

private:
    void setPhase(Phase phase);
    void setCurrentStep(std::optional<UninstallStep> step);

    std::shared_ptr<UninstallService> m_service;
    Phase m_phase = Phase::preflight;
    QList<StepResult> m_results;
    std::optional<UninstallStep> m_currentStep;
};
