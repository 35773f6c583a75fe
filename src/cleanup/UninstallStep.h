#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

enum class UninstallPhase { user, root };

// The fourteen uninstall steps; the raw value is the order of a full run.
enum class UninstallStep {
    removeLaunchAgent = 0,
    disableLaunchAtLogin,
    stopNetworkTunnel,
    removeTunnelConfig,
    deactivateSystemExtension,
    removeTrustedCertificate,
    removeSystemKeychainCertificate,
    deleteKeychainItems,
    wipeAppSupportDirectory,
    clearUserDefaults,
    clearTrustEnvVars,
    removeStatuslineFiles,
    removeLibraryArtifacts,
    selfTrashAppBundle,
};

namespace UninstallSteps {

QString displayName(UninstallStep step);
QString cliFlag(UninstallStep step);
UninstallPhase phase(UninstallStep step);
const QList<UninstallStep>& allCases();
std::optional<UninstallStep> fromRawValue(int rawValue);
QList<UninstallStep> userSteps();
QList<UninstallStep> rootSteps();
// The first step, in step order, whose switch is a whole element of the arguments.
std::optional<UninstallStep> fromCLI(const QStringList& arguments);

} // namespace UninstallSteps

struct StepStatus {
    enum class Case { skipped, failed, success };
    Case kind = Case::success;
    QString text; // the reason or the message

    static StepStatus skipped(QString reason) { return {Case::skipped, std::move(reason)}; }
    static StepStatus failed(QString message) { return {Case::failed, std::move(message)}; }
    static StepStatus success() { return {}; }
    bool isFailure() const { return kind == Case::failed; }

    // success, skipped(reason: "…"), failed(message: "…")
    QString logText() const;

    bool operator==(const StepStatus&) const = default;
};

struct StepResult {
    UninstallStep step = UninstallStep::removeLaunchAgent;
    StepStatus status;
    std::optional<QString> detail;
    bool operator==(const StepResult&) const = default;
};
