#include "CertHealthCopy.h"

namespace CertHealthCopy {

QString detail(CertHealth health)
{
    switch (health) {
    case CertHealth::healthy: return {};
    case CertHealth::untrusted:
        return QStringLiteral("Your system is waiting for you to trust Spendlark's certificate. Without it, Spendlark can't capture your AI telemetry.");
    case CertHealth::missing:
        return QStringLiteral("Spendlark's security certificate is missing from this computer. Recreating it takes a few seconds and needs your approval.");
    case CertHealth::keyUnreadable:
        return QStringLiteral("Your keyring is locked, so Spendlark can't reach its certificate. Unlock your keyring, then try again.");
    }
    return {};
}

QString hint(CertHealth health)
{
    switch (health) {
    case CertHealth::healthy: return {};
    case CertHealth::untrusted:
    case CertHealth::missing: return QStringLiteral("You'll be asked to approve this with your password.");
    case CertHealth::keyUnreadable:
        return QStringLiteral("You'll be asked for your keyring password, usually the same as your computer password.");
    }
    return {};
}

QString buttonTitle(CertHealth health)
{
    switch (health) {
    case CertHealth::healthy: return {};
    case CertHealth::untrusted: return QStringLiteral("Approve Certificate\u2026");
    case CertHealth::missing: return QStringLiteral("Set Up Certificate\u2026");
    case CertHealth::keyUnreadable: return QStringLiteral("Unlock Keyring\u2026");
    }
    return {};
}

QString inProgressButtonTitle(CertHealth health)
{
    switch (health) {
    case CertHealth::healthy: return {};
    case CertHealth::untrusted: return QStringLiteral("Approving\u2026");
    case CertHealth::missing: return QStringLiteral("Setting Up\u2026");
    case CertHealth::keyUnreadable: return QStringLiteral("Unlocking\u2026");
    }
    return {};
}

std::optional<QString> outcomeMessage(const CertRecoveryOutcome& outcome, OutcomeCopyContext context)
{
    using K = CertRecoveryOutcome::Kind;
    switch (outcome.kind) {
    case K::failed: return QStringLiteral("Setup couldn't finish: ") + outcome.message;
    case K::stillUnhealthy:
        if (outcome.health == CertHealth::keyUnreadable)
            return QStringLiteral("Your keyring is still locked. Unlock it in Passwords and Keys, then try again.");
        return QStringLiteral("Setup didn't take effect. Try restarting your computer, then contact your IT team if telemetry still isn't captured.");
    case K::notNeeded: return std::nullopt;
    case K::recovered:
        if (context == OutcomeCopyContext::wizard)
            return std::nullopt;
        return QStringLiteral("Restart your AI sessions (Claude Code, Cursor, and similar tools). If telemetry still isn't captured, restart your computer.");
    case K::declined:
        return QStringLiteral("Setup was cancelled. ")
            + (context == OutcomeCopyContext::wizard ? QStringLiteral("Use the button below") : QStringLiteral("Select the option above"))
            + QStringLiteral(" whenever you're ready.");
    case K::deferred: return QStringLiteral("Your keyring is still locked, so setup couldn't finish. Unlock it and try again.");
    }
    return std::nullopt;
}

std::optional<QString> wizardOutcomeMessage(const CertRecoveryOutcome& outcome)
{
    return outcomeMessage(outcome, OutcomeCopyContext::wizard);
}

} // namespace CertHealthCopy

namespace CertHealthPalette {
QColor broken() { return QColor::fromRgbF(0.92f, 0.42f, 0.10f); }
QColor resolved() { return QColor::fromRgbF(0.85f, 0.65f, 0.10f); }
} // namespace CertHealthPalette
