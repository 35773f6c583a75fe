#pragma once

#include "CertificateService.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

// The local CA's health, decided from four observations.
enum class CertHealth { healthy, untrusted, missing, keyUnreadable };

enum class CertRecoveryPlan { none, trustOnly, provisionAndTrust, unlockKeychain };

namespace CertHealthRules {
// First rule that applies: no CA file or no key item → missing; keyring locked or key lookup
// failing → keyUnreadable; not trusted → untrusted; else healthy.
CertHealth evaluate(bool certPresent, std::int32_t keyStatus, bool trusted, bool keychainLocked);
bool needsAttention(CertHealth health);
CertRecoveryPlan recoveryPlan(CertHealth health);
// Whether an error text says that the person cancelled ("-128" only as a whole number).
bool isUserCancellation(const QString& message);
} // namespace CertHealthRules

QString toString(CertHealth health);
QString toString(CertRecoveryPlan plan);

// What recovery does; the live binding drives CertificateService::shared().
struct CertRecoveryActions {
    std::function<CertificateService::CAProvisionResult()> provision;
    std::function<void()> buildBundle;
    std::function<void()> installTrust;
    std::function<void()> unlockKeychain;

    static CertRecoveryActions live();
};

namespace CertRecoveryRunner {

struct Result {
    enum class Kind { failed, completed, deferred, declined };
    Kind kind = Kind::completed;
    QString message; // failed only
    bool operator==(const Result&) const = default;
    static Result failed(QString text) { return {Kind::failed, std::move(text)}; }
};

// Runs the plan under the lifecycle lock (plan none: nothing at all); never throws. Blocks for
// as long as the plan's tools and prompts take: call it off the main thread.
Result run(CertRecoveryPlan plan, const CertRecoveryActions& actions);

} // namespace CertRecoveryRunner

// What a recovery request ended with.
struct CertRecoveryOutcome {
    enum class Kind { failed, stillUnhealthy, notNeeded, recovered, declined, deferred };
    Kind kind = Kind::notNeeded;
    QString message;                   // failed
    CertHealth health = CertHealth::healthy; // stillUnhealthy

    static CertRecoveryOutcome failed(QString text) { return {Kind::failed, std::move(text), CertHealth::healthy}; }
    static CertRecoveryOutcome stillUnhealthy(CertHealth h) { return {Kind::stillUnhealthy, {}, h}; }
    static CertRecoveryOutcome of(Kind k) { return {k, {}, CertHealth::healthy}; }
    bool operator==(const CertRecoveryOutcome&) const = default;
};
// The case name, with its payload in parentheses when it has one.
QString toString(const CertRecoveryOutcome& outcome);

// The start-up's decision for the board's certInstall step.
namespace LaunchTrustStep {
enum class Outcome { noCertificate, alreadyTrusted, awaitingApproval };
Outcome decide(bool hasCertificate, bool isTrusted);
} // namespace LaunchTrustStep
