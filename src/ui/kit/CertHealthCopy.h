#pragma once

#include "CertHealth.h"

#include <QColor>
#include <QString>

#include <optional>

// The texts of the certificate-health card (popover) and of the setup wizard's certificate
// step: one catalogue, worded for this computer. Pure; any thread.
namespace CertHealthCopy {

enum class OutcomeCopyContext { popover, wizard };

QString detail(CertHealth health);
QString hint(CertHealth health);
QString buttonTitle(CertHealth health);
QString inProgressButtonTitle(CertHealth health);
std::optional<QString> outcomeMessage(const CertRecoveryOutcome& outcome, OutcomeCopyContext context);
std::optional<QString> wizardOutcomeMessage(const CertRecoveryOutcome& outcome);

} // namespace CertHealthCopy

// The colours of the certificate-health texts.
namespace CertHealthPalette {
QColor broken();   // sRGB 0.92, 0.42, 0.10
QColor resolved(); // sRGB 0.85, 0.65, 0.10
} // namespace CertHealthPalette
