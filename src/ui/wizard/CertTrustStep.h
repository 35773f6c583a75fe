#pragma once

#include "CertHealth.h"
#include "OnTopRelease.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class CertHealthMonitor;
class WizardButton;

// Which of its four appearances the certificate step takes.
enum class CertTrustPresentation { needsAction, justRecovered, alreadyTrusted, healthyWithIssue };

namespace CertTrustPresentations {
CertTrustPresentation from(CertHealth health, const std::optional<CertRecoveryOutcome>& outcome);
bool isDone(CertTrustPresentation presentation);
QString title(CertTrustPresentation presentation);
QString headerSubtitle(CertTrustPresentation presentation, const std::optional<CertRecoveryOutcome>& outcome);
QString glyph(CertTrustPresentation presentation);
} // namespace CertTrustPresentations

// The certificate step drawn from its five inputs.
class CertTrustStepView : public QWidget
{
    Q_OBJECT
public:
    CertTrustStepView(CertHealth health, bool isRecovering, std::optional<CertRecoveryOutcome> outcome, std::function<void()> onRecover,
                      std::function<void()> onFinish, QWidget* parent = nullptr);

    CertTrustPresentation presentation() const { return m_presentation; }

private:
    CertTrustPresentation m_presentation;
};

// The certificate step over the health monitor: probes once when shown, runs the recovery the
// person asks for and follows the monitor's state. While a recovery runs the window gives up
// staying on top, so the system's authentication dialog is never hidden behind it.
class CertTrustStepSection : public QWidget
{
    Q_OBJECT
public:
    CertTrustStepSection(std::function<void()> onFinish, CertHealthMonitor* monitor, QWidget* parent = nullptr);
    ~CertTrustStepSection() override;

    CertTrustStepView* view() const { return m_view; }

private:
    void redraw();

    std::function<void()> m_onFinish;
    QPointer<CertHealthMonitor> m_monitor;
    bool m_hasProbed = false;
    QPointer<CertTrustStepView> m_view;
    OnTopRelease m_onTop;
};
