#pragma once

#include "CertHealth.h"

#include <QColor>
#include <QString>

#include <optional>

// The two tints of the certificate card: something is broken, or it was repaired.
namespace CertHealthPalette {
QColor broken();   // sRGB 0.92, 0.42, 0.10
QColor resolved(); // sRGB 0.85, 0.65, 0.10
} // namespace CertHealthPalette

// The certificate-health texts, shared by the popover's card and the setup wizard's
// certificate step. Pure; callable from any thread.
namespace CertHealthCopy {

enum class OutcomeCopyContext { popover, wizard };

QString detail(CertHealth health);
QString hint(CertHealth health);
QString buttonTitle(CertHealth health);
QString inProgressButtonTitle(CertHealth health);
// What the last repair ended with, worded for where it is shown; none for notNeeded (and for
// recovered in the wizard).
std::optional<QString> outcomeMessage(const CertRecoveryOutcome& outcome, OutcomeCopyContext context);
std::optional<QString> wizardOutcomeMessage(const CertRecoveryOutcome& outcome);

// The card's title and the restart advice after a repair.
QString brokenTitle();
QString resolvedTitle();
QString restartAdvice();

} // namespace CertHealthCopy
