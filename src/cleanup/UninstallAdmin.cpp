#include "UninstallAdmin.h"

#include "AppPaths.h"
#include "TestSwitches.h"

#include <QFile>
#include <unistd.h>

namespace {

class LiveUninstallAdmin final : public UninstallAdminRunner
{
public:
    ProcessRunResult run(const QStringList& verb) override
    {
        // SPENDLARK_UNINSTALL_ADMIN: a stand-in run directly, so tests never reach the real helper.
        if (const char* standIn = TestSwitches::value("SPENDLARK_UNINSTALL_ADMIN"))
            return ProcessRunner::runWithTimeout(QFile::decodeName(standIn), verb, 600);
        const QString helper = helperPath();
        if (::geteuid() == 0)
            return ProcessRunner::runWithTimeout(helper, verb, 600);
        return ProcessRunner::runWithTimeout(AppPaths::pkexecPath(), QStringList{helper} + verb, 600);
    }
};

} // namespace

std::shared_ptr<UninstallAdminRunner> UninstallAdminRunner::live() { return std::make_shared<LiveUninstallAdmin>(); }

QString UninstallAdminRunner::helperPath() { return AppPaths::libexecDir() + QStringLiteral("/spendlark-uninstall-admin"); }
