#include "UninstallAdmin.h"

#include "AppPaths.h"

#include <unistd.h>

namespace {

class LiveUninstallAdmin final : public UninstallAdminRunner
{
public:
    ProcessRunResult run(const QStringList& verb) override
    {
        // SPENDLARK_UNINSTALL_ADMIN: a stand-in run directly, so tests never reach the real helper.
        const QString standIn = qEnvironmentVariable("SPENDLARK_UNINSTALL_ADMIN");
        if (!standIn.isEmpty())
            return ProcessRunner::runWithTimeout(standIn, verb, 600);
        const QString helper = helperPath();
        if (::geteuid() == 0)
            return ProcessRunner::runWithTimeout(helper, verb, 600);
        return ProcessRunner::runWithTimeout(AppPaths::pkexecPath(), QStringList{helper} + verb, 600);
    }
};

} // namespace

std::shared_ptr<UninstallAdminRunner> UninstallAdminRunner::live() { return std::make_shared<LiveUninstallAdmin>(); }

QString UninstallAdminRunner::helperPath() { return AppPaths::libexecDir() + QStringLiteral("/spendlark-uninstall-admin"); }
