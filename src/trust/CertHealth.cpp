#include "CertHealth.h"

#include "GenericPasswordKeychain.h"
#include "SecretStore.h"

#include <exception>

namespace CertHealthRules {

CertHealth evaluate(bool certPresent, std::int32_t keyStatus, bool trusted, bool keychainLocked)
{
    if (!certPresent || keyStatus == KeychainStatus::itemNotFound)
        return CertHealth::missing;
    if (keychainLocked || keyStatus != KeychainStatus::success)
        return CertHealth::keyUnreadable;
    return trusted ? CertHealth::healthy : CertHealth::untrusted;
}

bool needsAttention(CertHealth health) { return health != CertHealth::healthy; }

CertRecoveryPlan recoveryPlan(CertHealth health)
{
    switch (health) {
    case CertHealth::healthy: return CertRecoveryPlan::none;
    case CertHealth::untrusted: return CertRecoveryPlan::trustOnly;
    case CertHealth::missing: return CertRecoveryPlan::provisionAndTrust;
    case CertHealth::keyUnreadable: return CertRecoveryPlan::unlockKeychain;
    }
    return CertRecoveryPlan::none;
}

bool isUserCancellation(const QString& message)
{
    const QString text = message.toLower();
    for (const char* marker : {"usercancel", "user cancel", "cancelled by the user", "canceled by the user"})
        if (text.contains(QLatin1String(marker)))
            return true;
    // The cancel status as a number of its own: "-1280" or "2-128" are other numbers.
    for (qsizetype at = text.indexOf(QLatin1String("-128")); at >= 0; at = text.indexOf(QLatin1String("-128"), at + 1)) {
        const bool digitBefore = at > 0 && text.at(at - 1).isDigit();
        const bool digitAfter = at + 4 < text.size() && text.at(at + 4).isDigit();
        if (!digitBefore && !digitAfter)
            return true;
    }
    return false;
}

} // namespace CertHealthRules

QString toString(CertHealth health)
{
    switch (health) {
    case CertHealth::healthy: return QStringLiteral("healthy");
    case CertHealth::untrusted: return QStringLiteral("untrusted");
    case CertHealth::missing: return QStringLiteral("missing");
    case CertHealth::keyUnreadable: return QStringLiteral("keyUnreadable");
    }
    return {};
}

QString toString(CertRecoveryPlan plan)
{
    switch (plan) {
    case CertRecoveryPlan::none: return QStringLiteral("none");
    case CertRecoveryPlan::trustOnly: return QStringLiteral("trustOnly");
    case CertRecoveryPlan::provisionAndTrust: return QStringLiteral("provisionAndTrust");
    case CertRecoveryPlan::unlockKeychain: return QStringLiteral("unlockKeychain");
    }
    return {};
}

QString toString(const CertRecoveryOutcome& o)
{
    switch (o.kind) {
    case CertRecoveryOutcome::Kind::failed: return QStringLiteral("failed(") + o.message + QLatin1Char(')');
    case CertRecoveryOutcome::Kind::stillUnhealthy: return QStringLiteral("stillUnhealthy(") + toString(o.health) + QLatin1Char(')');
    case CertRecoveryOutcome::Kind::notNeeded: return QStringLiteral("notNeeded");
    case CertRecoveryOutcome::Kind::recovered: return QStringLiteral("recovered");
    case CertRecoveryOutcome::Kind::declined: return QStringLiteral("declined");
    case CertRecoveryOutcome::Kind::deferred: return QStringLiteral("deferred");
    }
    return {};
}

CertRecoveryActions CertRecoveryActions::live()
{
    CertRecoveryActions a;
    a.provision = [] { return CertificateService::withLifecycleLock([] { return CertificateService::shared().generateCertificateLocked(); }); };
    a.buildBundle = [] { CertificateService::withLifecycleLock([] { CertificateService::shared().buildCombinedBundleLocked(); }); };
    a.installTrust = [] { CertificateService::shared().installCertificate(); };
    a.unlockKeychain = [] { CertificateService::unlockLoginKeychainWithPrompt(); };
    return a;
}

namespace CertRecoveryRunner {

Result run(CertRecoveryPlan plan, const CertRecoveryActions& actions)
{
    if (plan == CertRecoveryPlan::none)
        return {};
    std::lock_guard lock(CertificateService::lifecycleLock());
    QString message;
    try {
        switch (plan) {
        case CertRecoveryPlan::none: break;
        case CertRecoveryPlan::provisionAndTrust:
            if (actions.provision() == CertificateService::CAProvisionResult::deferred)
                return {Result::Kind::deferred, {}};
            actions.buildBundle();
            actions.installTrust();
            break;
        case CertRecoveryPlan::trustOnly: actions.installTrust(); break;
        case CertRecoveryPlan::unlockKeychain: actions.unlockKeychain(); break;
        }
        return {};
    } catch (const CertificateError& e) {
        message = e.description();
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("unknown error");
    }
    if (CertHealthRules::isUserCancellation(message))
        return {Result::Kind::declined, {}};
    return Result::failed(message);
}

} // namespace CertRecoveryRunner

namespace LaunchTrustStep {

Outcome decide(bool hasCertificate, bool isTrusted)
{
    if (!hasCertificate)
        return Outcome::noCertificate;
    return isTrusted ? Outcome::alreadyTrusted : Outcome::awaitingApproval;
}

} // namespace LaunchTrustStep
