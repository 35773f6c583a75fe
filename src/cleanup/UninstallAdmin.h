#pragma once

#include "ProcessRunner.h"

#include <QString>
#include <QStringList>

#include <memory>

// The privileged helper spendlark-uninstall-admin and its fixed verbs. As root it is run
// directly; otherwise through pkexec under the polkit action com.spendlark.Proxy.uninstall.
// Tests put their own runner in place.
class UninstallAdminRunner
{
public:
    virtual ~UninstallAdminRunner() = default;
    // Throws ProcessRunError when the helper cannot be started or does not end in time.
    virtual ProcessRunResult run(const QStringList& verb) = 0;

    static std::shared_ptr<UninstallAdminRunner> live();
    static QString helperPath(); // <libexec>/spendlark-uninstall-admin
};

namespace UninstallAdminVerbs {
inline const QString deactivateExtensions = QStringLiteral("deactivate-extensions"); // every user's instance
inline const QString removeCACopies = QStringLiteral("remove-ca-copies");            // every user's CA copy
inline const QString removeAgentUnit = QStringLiteral("remove-agent-unit");
inline const QString purgePackage = QStringLiteral("purge-package");
constexpr int nothingToDo = 4; // exit status of a verb that found nothing
} // namespace UninstallAdminVerbs
