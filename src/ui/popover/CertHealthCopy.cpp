#include "CertHealthCopy.h"

#include <QCoreApplication>

QColor CertHealthPalette::broken() { return QColor::fromRgbF(0.92f, 0.42f, 0.10f); }
QColor CertHealthPalette::resolved() { return QColor::fromRgbF(0.85f, 0.65f, 0.10f); }

namespace CertHealthCopy {

QString detail(CertHealth health)
{
    switch (health) {
    case CertHealth::healthy:
        return {};
    case CertHealth::untrusted:
        //% "Your computer is waiting for you to trust Spendlark's certificate. Without it, Spendlark can't capture your AI telemetry."
        return qtTrId("cert_health.detail.untrusted");
    case CertHealth::missing:
        //% "Spendlark's security certificate is missing from this computer. Recreating it takes a few seconds."
        return qtTrId("cert_health.detail.missing");
    case CertHealth::keyUnreadable:
        //% "Your keyring is locked, so Spendlark can't reach its certificate. Unlock your keyring, then try again."
        return qtTrId("cert_health.detail.key_unreadable");
    }
    return {};
}

QString hint(CertHealth health)
{
    switch (health) {
    case CertHealth::healthy:
        return {};
    case CertHealth::untrusted:
    case CertHealth::missing:
        //% "You may be asked for your keyring password."
        return qtTrId("cert_health.hint.approve");
    case CertHealth::keyUnreadable:
        //% "You'll be asked for your keyring password, usually the same as your login password."
        return qtTrId("cert_health.hint.key_unreadable");
    }
    return {};
}

QString buttonTitle(CertHealth health)
{
    switch (health) {
    case CertHealth::healthy:
        return {};
    case CertHealth::untrusted:
        //% "Approve Certificate…"
        return qtTrId("cert_health.button.untrusted");
    case CertHealth::missing:
        //% "Set Up Certificate…"
        return qtTrId("cert_health.button.missing");
    case CertHealth::keyUnreadable:
        //% "Unlock Keyring…"
        return qtTrId("cert_health.button.key_unreadable");
    }
    return {};
}

QString inProgressButtonTitle(CertHealth health)
{
    switch (health) {
    case CertHealth::healthy:
        return {};
    case CertHealth::untrusted:
        //% "Approving…"
        return qtTrId("cert_health.progress.untrusted");
    case CertHealth::missing:
        //% "Setting Up…"
        return qtTrId("cert_health.progress.missing");
    case CertHealth::keyUnreadable:
        //% "Unlocking…"
        return qtTrId("cert_health.progress.key_unreadable");
    }
    return {};
}

std::optional<QString> outcomeMessage(const CertRecoveryOutcome& outcome, OutcomeCopyContext context)
{
    using K = CertRecoveryOutcome::Kind;
    switch (outcome.kind) {
    case K::failed:
        //% "Setup couldn't finish: %1"
        return qtTrId("cert_health.outcome.failed").arg(outcome.message);
    case K::stillUnhealthy:
        if (outcome.health == CertHealth::keyUnreadable)
            //% "Your keyring is still locked. Unlock it when the password prompt appears, then try again."
            return qtTrId("cert_health.outcome.still_locked");
        //% "Setup didn't take effect. Try restarting your computer, then contact your IT team if telemetry still isn't captured."
        return qtTrId("cert_health.outcome.still_unhealthy");
    case K::notNeeded:
        return std::nullopt;
    case K::recovered:
        if (context == OutcomeCopyContext::wizard)
            return std::nullopt;
        return restartAdvice();
    case K::declined:
        if (context == OutcomeCopyContext::wizard)
            //% "Setup was cancelled. Use the button below whenever you're ready."
            return qtTrId("cert_health.outcome.declined_in_wizard");
        //% "Setup was cancelled. Select the option above whenever you're ready."
        return qtTrId("cert_health.outcome.declined_in_popover");
    case K::deferred:
        //% "Your keyring is still locked, so setup couldn't finish. Unlock it and try again."
        return qtTrId("cert_health.outcome.deferred");
    }
    return std::nullopt;
}

std::optional<QString> wizardOutcomeMessage(const CertRecoveryOutcome& outcome)
{
    return outcomeMessage(outcome, OutcomeCopyContext::wizard);
}

QString brokenTitle()
{
    //% "AI telemetry isn't being captured"
    return qtTrId("cert_health.title.broken");
}

QString resolvedTitle()
{
    //% "AI telemetry is being captured again"
    return qtTrId("cert_health.title.resolved");
}

QString restartAdvice()
{
    //% "Restart your AI sessions (Claude Code, Cursor, and similar tools). If telemetry still isn't captured, restart your computer."
    return qtTrId("cert_health.outcome.recovered");
}

} // namespace CertHealthCopy
