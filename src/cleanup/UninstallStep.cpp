#include "UninstallStep.h"

#include "ReconcileAction.h"

#include <array>

namespace {

struct StepInfo {
    const char* displayName;
    const char* cliFlag;
    UninstallPhase phase;
};

constexpr std::array<StepInfo, 14> kSteps{{
    {"Remove launch agent", "--remove-launch-agent", UninstallPhase::user},
    {"Disable Launch at Login", "--disable-launch-at-login", UninstallPhase::user},
    {"Stop the network tunnel", "--stop-network-tunnel", UninstallPhase::user},
    {"Remove tunnel configuration", "--remove-tunnel-config", UninstallPhase::user},
    {"Deactivate network extension", "--deactivate-system-extension", UninstallPhase::root},
    {"Remove trusted certificate", "--remove-trusted-certificate", UninstallPhase::user},
    {"Remove certificate from system trust store", "--remove-system-keychain-cert", UninstallPhase::root},
    {"Delete keyring items", "--delete-keychain-items", UninstallPhase::user},
    {"Delete Spendlark data", "--wipe-app-support", UninstallPhase::user},
    {"Clear user preferences", "--clear-user-defaults", UninstallPhase::user},
    {"Clear CA-trust environment variables", "--clear-trust-env-vars", UninstallPhase::user},
    {"Remove Claude Code statusline", "--remove-statusline", UninstallPhase::user},
    {"Remove cache and configuration folders", "--remove-library-artifacts", UninstallPhase::user},
    {"Remove the app package", "--trash-app-bundle", UninstallPhase::root},
}};

const StepInfo& info(UninstallStep step) { return kSteps[std::size_t(step)]; }

QList<UninstallStep> ofPhase(UninstallPhase phase)
{
    QList<UninstallStep> out;
    for (const UninstallStep s : UninstallSteps::allCases())
        if (info(s).phase == phase)
            out << s;
    return out;
}

} // namespace

namespace UninstallSteps {

QString displayName(UninstallStep step) { return QString::fromUtf8(info(step).displayName); }
QString cliFlag(UninstallStep step) { return QString::fromLatin1(info(step).cliFlag); }
UninstallPhase phase(UninstallStep step) { return info(step).phase; }

const QList<UninstallStep>& allCases()
{
    static const QList<UninstallStep> all = [] {
        QList<UninstallStep> out;
        for (int i = 0; i < int(kSteps.size()); ++i)
            out << UninstallStep(i);
        return out;
    }();
    return all;
}

std::optional<UninstallStep> fromRawValue(int rawValue)
{
    if (rawValue < 0 || rawValue >= int(kSteps.size()))
        return std::nullopt;
    return UninstallStep(rawValue);
}

QList<UninstallStep> userSteps() { return ofPhase(UninstallPhase::user); }
QList<UninstallStep> rootSteps() { return ofPhase(UninstallPhase::root); }

std::optional<UninstallStep> fromCLI(const QStringList& arguments)
{
    for (const UninstallStep s : allCases())
        if (arguments.contains(cliFlag(s)))
            return s;
    return std::nullopt;
}

} // namespace UninstallSteps

QString StepStatus::logText() const
{
    switch (kind) {
    case Case::success: return QStringLiteral("success");
    case Case::skipped: return QStringLiteral("skipped(reason: ") + quotedStatusText(text) + u')';
    case Case::failed: return QStringLiteral("failed(message: ") + quotedStatusText(text) + u')';
    }
    return {};
}
