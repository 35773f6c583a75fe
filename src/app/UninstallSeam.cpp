#include "UninstallSeam.h"

#include "InstalledService.h"

#include <array>
#include <cstdio>

namespace {

const char* const kNotBuilt = "Uninstalling is not part of this build";

struct StepSwitch {
    const char* cliFlag;
    const char* displayName;
};

// The step switches in step order; the steps themselves belong to the uninstaller.
constexpr std::array<StepSwitch, 14> kSteps{{
    {"--remove-launch-agent", "Remove LaunchAgent"},
    {"--disable-launch-at-login", "Disable Launch at Login"},
    {"--stop-network-tunnel", "Stop the network tunnel"},
    {"--remove-tunnel-config", "Remove tunnel configuration"},
    {"--deactivate-system-extension", "Deactivate system extension"},
    {"--remove-trusted-certificate", "Remove trusted certificate"},
    {"--remove-system-keychain-cert", "Remove certificate from System keychain"},
    {"--delete-keychain-items", "Delete keychain items"},
    {"--wipe-app-support", "Delete Spendlark data"},
    {"--clear-user-defaults", "Clear user preferences"},
    {"--clear-trust-env-vars", "Clear CA-trust environment variables"},
    {"--remove-statusline", "Remove Claude Code statusline"},
    {"--remove-library-artifacts", "Remove Library caches and data"},
    {"--trash-app-bundle", "Move app to Trash"},
}};

class UninstallStandIn final : public UninstallSeam
{
public:
    QCoro::Task<int> reconcile() override
    {
        std::fprintf(stderr, "sl: ERROR: Cleanup is not part of this build\n");
        co_return 1;
    }
    QCoro::Task<int> runUserPhase() override
    {
        std::fprintf(stderr, "%s\n", kNotBuilt);
        co_return 1;
    }
    std::optional<UninstallStepChoice> stepFromCLI(const QStringList& arguments) override
    {
        for (std::size_t i = 0; i < kSteps.size(); ++i)
            if (arguments.contains(QString::fromLatin1(kSteps[i].cliFlag)))
                return UninstallStepChoice{int(i), QString::fromLatin1(kSteps[i].displayName)};
        return std::nullopt;
    }
    QCoro::Task<UninstallStepOutcome> runStep(int) override
    {
        co_return UninstallStepOutcome{UninstallStepOutcome::Status::failed, QString::fromLatin1(kNotBuilt)};
    }
    QCoro::Task<int> runSilent(bool) override
    {
        std::fprintf(stderr, "%s\n", kNotBuilt);
        co_return 1;
    }
    int runUninstallApp(int&, char**) override
    {
        std::fprintf(stderr, "%s\n", kNotBuilt);
        return 1;
    }
};

} // namespace

UninstallSeam& UninstallSeam::shared() { return installedServiceOrStandIn<UninstallSeam, UninstallStandIn>(); }

void UninstallSeam::install(UninstallSeam* seam) { installedService<UninstallSeam>().store(seam); }
