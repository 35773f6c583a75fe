#include "UninstallService.h"

#include "ExtensionUnit.h"
#include "LoggingService.h"
#include "SilentUninstall.h"
#include "UninstallError.h"
#include "UninstallLog.h"

#include <QRegularExpression>

#include <unistd.h>

namespace {

using Collaborators = UninstallService::Collaborators;

QString describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unexpected failure");
    }
}

QCoro::Task<StepResult> perform(std::shared_ptr<const Collaborators> c, UninstallStep step, bool silent)
{
    StepStatus status = StepStatus::success();
    std::exception_ptr error;
    try {
        switch (step) {
        case UninstallStep::removeLaunchAgent: c->launchAgent->bootout(); break;
        case UninstallStep::disableLaunchAtLogin: c->launchAtLogin->unregister(); break;
        case UninstallStep::stopNetworkTunnel: co_await c->networkExtension->stopTunnel(); break;
        case UninstallStep::removeTunnelConfig: co_await c->networkExtension->removeAppCreatedProxyConfigurations(); break;
        case UninstallStep::deactivateSystemExtension: co_await c->networkExtension->deactivate(); break;
        case UninstallStep::removeTrustedCertificate: c->certificate->removeCertificate(silent); break;
        case UninstallStep::removeSystemKeychainCertificate: c->systemKeychainCert->removeCertificate(); break;
        case UninstallStep::deleteKeychainItems: c->keychain->deleteAll(); break;
        case UninstallStep::wipeAppSupportDirectory: c->filesystem->removeAppSupportDirectory(); break;
        case UninstallStep::clearUserDefaults: c->userDefaults->clearAllDomains(); break;
        case UninstallStep::clearTrustEnvVars: c->trustVariables->clearTrustEnvVars(); break;
        case UninstallStep::removeStatuslineFiles: c->statusline->cleanup(); break;
        case UninstallStep::removeLibraryArtifacts: c->libraryArtifacts->removeLibraryArtifacts(); break;
        case UninstallStep::selfTrashAppBundle:
            if (const auto skip = co_await c->privileged->removeInstallation())
                status = StepStatus::skipped(*skip);
            break;
        }
    } catch (...) {
        error = std::current_exception();
    }
    if (error)
        status = StepStatus::failed(describe(error));
    co_return StepResult{step, status, std::nullopt};
}

void logResult(const Collaborators& c, const QString& what, const StepResult& result)
{
    if (c.logger)
        c.logger(QStringLiteral("UninstallService: ") + what + QStringLiteral(" \u2192 ") + result.status.logText());
}

QCoro::Task<SysExtRemovalGate::Decision> gate(std::shared_ptr<const Collaborators> c, bool force)
{
    std::exception_ptr error;
    try {
        co_await c->networkExtension->deactivate();
    } catch (...) {
        error = std::current_exception();
    }
    co_return SysExtRemovalGate::evaluate(error, force);
}

} // namespace

namespace SysExtRemovalGate {

QString profileRefusal()
{
    return QStringLiteral(
        "The Spendlark network extension is still kept in place by the system's policy, so it cannot be deactivated. "
        "Nothing has been removed. Ask your administrator to allow the action com.spendlark.Proxy.network-extension, "
        "then run the uninstaller again. To remove everything else now and leave the extension in place until then, "
        "re-run with --force.");
}

QString refusal(const QString& detail)
{
    return QStringLiteral("The Spendlark network extension could not be deactivated: ") + detail
        + QStringLiteral(". Nothing has been removed. Re-run with --force to remove everything else anyway.");
}

QString survivorNotice(const QString& description) { return survivorNotice(description, ::getuid()); }

QString survivorNotice(const QString& description, unsigned runningAs)
{
    // The instances that stay: this user's own; as root (which deactivates every user's), those
    // the uninstall helper named, else the console user's.
    QStringList units;
    if (runningAs != 0) {
        units << SystemdExtensionUnit::unitName(runningAs);
    } else {
        static const QRegularExpression named(QStringLiteral("the extension of user (\\d+) could not be deactivated"));
        for (auto it = named.globalMatch(description); it.hasNext();)
            units << SystemdExtensionUnit::unitName(it.next().captured(1).toUInt());
        if (units.isEmpty())
            if (const auto user = ConsoleUserResolver::current())
                units << SystemdExtensionUnit::unitName(user->uid);
    }
    const QString tail = units.isEmpty()
        ? QStringLiteral("disables the extension's service of each user (com.spendlark.Proxy.network-extension@ and the user id)")
        : QStringLiteral("runs sudo systemctl disable --now ") + units.join(u' ');
    return description + QStringLiteral(" The extension remains active and running; it is removed once an administrator ") + tail;
}

Decision evaluate(const std::exception_ptr& error, bool force)
{
    const auto report = [](StepStatus status, bool proceed) {
        return Decision{proceed, StepResult{UninstallStep::deactivateSystemExtension, std::move(status), std::nullopt}};
    };
    if (!error)
        return report(StepStatus::success(), true);
    QString domain;
    int code = 0;
    const QString description = describe(error);
    try {
        std::rethrow_exception(error);
    } catch (const UninstallError& e) {
        domain = e.domain();
        code = e.code();
    } catch (...) {
    }
    const bool frameworkError = domain == UninstallError::systemExtensionDomain;
    if (frameworkError && code == UninstallError::extensionNotFound)
        return report(StepStatus::skipped(QStringLiteral("already deactivated")), true);
    if (force)
        return report(StepStatus::failed(survivorNotice(description)), true);
    if (frameworkError && code == UninstallError::requestForbidden)
        return report(StepStatus::failed(profileRefusal()), false);
    const QString detail = (domain.isEmpty() ? QStringLiteral("Error") : domain) + QStringLiteral(" code=")
        + QString::number(code) + QStringLiteral(": ") + description;
    return report(StepStatus::failed(refusal(detail)), false);
}

} // namespace SysExtRemovalGate

Collaborators Collaborators::defaults(std::shared_ptr<UninstallAdminRunner> admin)
{
    Collaborators c;
    c.launchAgent = std::make_shared<DefaultLaunchAgentClient>();
    c.launchAtLogin = std::make_shared<DefaultLaunchAtLoginClient>();
    c.networkExtension = std::make_shared<DefaultNetworkExtensionClient>(admin);
    c.certificate = std::make_shared<DefaultCertificateClient>();
    c.systemKeychainCert = std::make_shared<DefaultSystemKeychainCertClient>(admin);
    c.keychain = std::make_shared<DefaultKeychainClient>();
    c.filesystem = std::make_shared<DefaultFileSystemClient>();
    c.userDefaults = std::make_shared<DefaultUserDefaultsClient>();
    c.trustVariables = std::make_shared<DefaultTrustVariablesClient>();
    c.privileged = std::make_shared<DefaultPrivilegedUninstallClient>(admin);
    c.statusline = std::make_shared<DefaultStatuslineCleanupClient>();
    c.libraryArtifacts = std::make_shared<DefaultLibraryArtifactsClient>();
    c.logger = [](const QString& line) { UninstallLog::log(line); };
    return c;
}

UninstallService::UninstallService()
    : UninstallService(Collaborators::defaults())
{
}

UninstallService::UninstallService(Collaborators collaborators)
    : m_c(std::make_shared<const Collaborators>(std::move(collaborators)))
{
}

QCoro::Task<SysExtRemovalGate::Decision> UninstallService::runRemovalGate(bool force) const { return gate(m_c, force); }

QCoro::Task<StepResult> UninstallService::runStep(UninstallStep step, bool silent) const
{
    const auto c = m_c;
    const StepResult result = co_await perform(c, step, silent);
    logResult(*c, UninstallSteps::displayName(step), result);
    co_return result;
}

QCoro::Task<QList<StepResult>> UninstallService::run(QList<UninstallStep> steps, bool silent, bool force, Progress onProgress,
                                                     std::function<void(UninstallStep)> onStart) const
{
    const auto c = m_c;
    QList<StepResult> results;
    if (steps.isEmpty())
        co_return results;
    if (const qsizetype at = steps.indexOf(UninstallStep::deactivateSystemExtension); at >= 0) {
        steps.removeAt(at);
        if (onStart)
            onStart(UninstallStep::deactivateSystemExtension);
        const auto decision = co_await gate(c, force);
        logResult(*c, QStringLiteral("removal gate"), decision.result);
        if (onProgress)
            onProgress(decision.result);
        results << decision.result;
        if (!decision.proceed)
            co_return results;
    }
    for (const UninstallStep step : steps) {
        if (onStart)
            onStart(step);
        const StepResult result = co_await perform(c, step, silent);
        logResult(*c, UninstallSteps::displayName(step), result);
        if (onProgress)
            onProgress(result);
        results << result;
    }
    co_return results;
}
