#include "UninstallClients.h"

#include "AppPaths.h"
#include "CertificateService.h"
#include "CleanupPlaces.h"
#include "ExtensionUnit.h"
#include "KeychainService.h"
#include "LaunchAtLoginManager.h"
#include "NetworkExtensionManager.h"
#include "ProcessRunner.h"
#include "ProgramSecrets.h"
#include "SafeRemove.h"
#include "SecretService.h"
#include "SecretStore.h"
#include "StatuslineService.h"
#include "SystemExtensionRequests.h"
#include "TrustEnvironment.h"
#include "UninstallError.h"
#include "UninstallLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <unistd.h>

namespace {

const QString kAgentUnit = QStringLiteral("com.spendlark.Proxy.agent.service");

[[noreturn]] void fail(const QString& message) { throw UninstallError(UninstallError::uninstallDomain, 1, message); }

QString adminFailure(const ProcessRunResult& r)
{
    const QString why = QString::fromUtf8(r.stderr).trimmed();
    return QStringLiteral("Privileged uninstall operations failed (admin privileges required)")
        + (why.isEmpty() ? QString() : QStringLiteral(": ") + why);
}

// The user manager's answer to is-active for a unit: "active", "inactive", …; empty when it
// cannot be asked.
QString userUnitActiveState(const QString& unit)
{
    try {
        const auto r = ProcessRunner::runWithTimeout(AppPaths::systemctlPath(),
                                                     {QStringLiteral("--user"), QStringLiteral("is-active"), unit}, 10);
        return QString::fromUtf8(r.stdout).trimmed();
    } catch (const ProcessRunError&) {
        return {};
    }
}

bool isRunningState(const QString& state)
{
    return state == QStringLiteral("active") || state == QStringLiteral("activating") || state == QStringLiteral("reloading");
}

// The links in the administrator's unit folder that enable the agent for every user, those
// whose unit is gone included.
QStringList agentUnitLinks()
{
    QStringList links;
    const QDir folder(AppPaths::systemUserUnitDir());
    for (const QString& wants : folder.entryList({QStringLiteral("*.wants")}, QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden)) {
        const QString link = folder.filePath(wants) + u'/' + kAgentUnit;
        if (QFileInfo(link).isSymLink())
            links << link;
    }
    return links;
}

ExtensionUnitState ownExtensionUnit()
{
    return SystemdExtensionUnit(AppPaths::systemctlPath(), SystemdExtensionUnit::unitName(::getuid())).state();
}

} // namespace

// --- launch agent and launch at login ----------------------------------------------------------

void DefaultLaunchAgentClient::bootout()
{
    try {
        ProcessRunner::runWithTimeout(AppPaths::systemctlPath(),
                                      {QStringLiteral("--user"), QStringLiteral("disable"), QStringLiteral("--now"), kAgentUnit}, 30);
    } catch (const ProcessRunError&) {
    }
    // A unit that is not loaded is no failure; one that still runs is.
    if (isRunningState(userUnitActiveState(kAgentUnit)))
        fail(QStringLiteral("The launch agent is still running after it was stopped"));
}

DefaultLaunchAtLoginClient::DefaultLaunchAtLoginClient(std::function<bool(bool)> setEnabled, std::function<bool()> registered)
    : m_setEnabled(setEnabled ? std::move(setEnabled) : [](bool on) { return LaunchAtLoginManager::shared().setEnabled(on); })
    , m_registered(registered ? std::move(registered) : [] { return LaunchAtLoginManager::shared().isRegistered(); })
{
}

void DefaultLaunchAtLoginClient::unregister()
{
    if (!m_setEnabled(false) || m_registered())
        fail(QStringLiteral("Failed to disable Launch at Login (the login item could not be unregistered)"));
}

// --- network extension -------------------------------------------------------------------------

DefaultNetworkExtensionClient::DefaultNetworkExtensionClient(std::shared_ptr<UninstallAdminRunner> admin, std::function<bool()> asRoot)
    : m_admin(std::move(admin))
    , m_asRoot(asRoot ? std::move(asRoot) : [] { return ::geteuid() == 0; })
{
}

QCoro::Task<void> DefaultNetworkExtensionClient::stopTunnel()
{
    auto& manager = NetworkExtensionManager::shared();
    try {
        // A fresh process knows no configuration until it loads one.
        co_await manager.loadProviderManager(false);
    } catch (const std::exception&) {
    }
    co_await manager.stopTunnelAsync();
    if (isRunningState(ownExtensionUnit().activeState))
        fail(QStringLiteral("The network tunnel is still running after it was stopped"));
}

QCoro::Task<void> DefaultNetworkExtensionClient::removeAppCreatedProxyConfigurations()
{
    co_await NetworkExtensionManager::shared().removeAppCreatedProxyConfigurationsAsync();
}

QCoro::Task<void> DefaultNetworkExtensionClient::deactivate()
{
    const QString domain = UninstallError::systemExtensionDomain;
    if (m_asRoot()) {
        // Every user's instance: a management tool uninstalls for the whole machine.
        ProcessRunResult r;
        try {
            r = m_admin->run({UninstallAdminVerbs::deactivateExtensions});
        } catch (const ProcessRunError& e) {
            throw UninstallError(domain, -1, QString::fromUtf8(e.what()));
        }
        if (r.exitCode == UninstallAdminVerbs::nothingToDo)
            throw UninstallError(domain, UninstallError::extensionNotFound, QStringLiteral("No network extension instance is installed"));
        if (r.exitCode != 0)
            throw UninstallError(domain, r.exitCode, adminFailure(r));
        co_return;
    }
    const ExtensionUnitState before = ownExtensionUnit();
    if (!before.enabled && !isRunningState(before.activeState))
        throw UninstallError(domain, UninstallError::extensionNotFound, QStringLiteral("The network extension is not active"));
    try {
        co_await NetworkExtensionManager::shared().deactivateAsync();
    } catch (const SystemExtensionRequestError& e) {
        // pkexec 127: polkit refused without asking (no rule lets this user do it).
        const int code = e.code() == 127 ? UninstallError::requestForbidden : e.code();
        throw UninstallError(domain, code, QString::fromUtf8(e.what()));
    }
    const ExtensionUnitState after = ownExtensionUnit();
    if (after.enabled || isRunningState(after.activeState))
        throw UninstallError(domain, 1, QStringLiteral("The network extension is still active after its deactivation"));
}

// --- certificates ------------------------------------------------------------------------------

void DefaultCertificateClient::removeCertificate(bool skipTrustRemoval)
{
    CertificateService::withLifecycleLock([skipTrustRemoval] { CertificateService::shared().removeCertificateLocked(skipTrustRemoval); });
}

DefaultSystemKeychainCertClient::DefaultSystemKeychainCertClient(std::shared_ptr<UninstallAdminRunner> admin)
    : m_admin(std::move(admin))
{
}

void DefaultSystemKeychainCertClient::removeCertificate()
{
    auto& service = CertificateService::shared();
    if (::geteuid() == 0) {
        const ProcessRunResult r = m_admin->run({UninstallAdminVerbs::removeCACopies});
        if (r.exitCode != 0 && r.exitCode != UninstallAdminVerbs::nothingToDo)
            fail(adminFailure(r));
        const QDir folder(service.environment().systemCopyDir);
        if (!folder.entryList({QStringLiteral("proxy-ca-*.crt")}, QDir::Files | QDir::System).isEmpty())
            fail(QStringLiteral("A Spendlark CA copy is still in ") + folder.path());
        return;
    }
    const QString copy = service.systemCopyPath();
    if (!SafeRemove::exists(copy))
        return;
    service.unregisterFromSystemKeychain();
    if (SafeRemove::exists(copy))
        fail(QStringLiteral("The Spendlark CA is still in the system store: ") + copy);
}

// --- secrets -----------------------------------------------------------------------------------

void DefaultKeychainClient::deleteAll()
{
    KeychainService::shared().remove(KeychainService::Key::apiSessionKey);
    KeychainService::shared().remove(KeychainService::Key::claudeSessionKey);
    SecretService::store().deleteAll();
    // Whatever else the program wrote: every item of its schema (the CA key, profile secrets,
    // the legacy ingest key). Other programs' items carry other schemas and stay.
    if (const QString error = ProgramSecrets::deleteAll(); !error.isEmpty())
        fail(QStringLiteral("Could not delete the Spendlark keyring items: ") + error);
}

// --- files ---------------------------------------------------------------------------------------

void DefaultFileSystemClient::removeAppSupportDirectory()
{
    const CleanupPlace folder = CleanupPlaces::appSupportDir();
    if (!folder.ok())
        fail(folder.error);
    // From here on the uninstall logs to the journal only, or the log would recreate the folder.
    UninstallLog::stopFileLogging();
    if (const QString error = SafeRemove::removeItem(folder.path); !error.isEmpty())
        fail(error);
}

void DefaultUserDefaultsClient::clearAllDomains()
{
    const CleanupPlace folder = CleanupPlaces::configDir();
    if (!folder.ok())
        fail(folder.error);
    QStringList left;
    for (const QString& name : {QStringLiteral("com.spendlark.Proxy.conf"), QStringLiteral("group.com.spendlark.Proxy.conf")}) {
        const QString path = folder.path + u'/' + name;
        if (!SafeRemove::exists(path))
            continue;
        if (!QFileInfo(path).isSymLink())
            QSettings(path, QSettings::IniFormat).clear();
        SafeRemove::removeItem(path);
        if (SafeRemove::exists(path))
            left << name;
    }
    if (!left.isEmpty())
        fail(QStringLiteral("Could not remove the preference file(s): ") + left.join(QStringLiteral(", ")));
}

void DefaultTrustVariablesClient::clearTrustEnvVars()
{
    CertificateService::shared().clearTrustEnvVars();
    const TrustEnvironment environment = TrustEnvironment::live();
    QStringList left;
    try {
        const auto r = ProcessRunner::runWithTimeout(AppPaths::systemctlPath(),
                                                     {QStringLiteral("--user"), QStringLiteral("show-environment")}, 10);
        const QStringList lines = QString::fromUtf8(r.stdout).split(u'\n');
        for (const QString& name : TrustEnvironment::names())
            for (const QString& line : lines)
                if (line.startsWith(name + u'='))
                    left << name;
    } catch (const ProcessRunError&) {
    }
    if (SafeRemove::exists(environment.environmentFile()))
        left << environment.environmentFile();
    if (!left.isEmpty())
        fail(QStringLiteral("CA-trust variables are still set: ") + left.join(QStringLiteral(", ")));
}

void DefaultStatuslineCleanupClient::cleanup()
{
    QString claudeDir = qEnvironmentVariable("CLAUDE_CONFIG_DIR");
    if (claudeDir.isEmpty()) {
        const CleanupPlace home = CleanupPlaces::home();
        if (!home.ok())
            fail(home.error);
        claudeDir = home.path + QStringLiteral("/.claude");
    } else if (!QDir::isAbsolutePath(claudeDir)) {
        fail(QStringLiteral("CLAUDE_CONFIG_DIR is not an absolute path: ") + claudeDir);
    }
    if (!QFileInfo(claudeDir).isDir())
        return;
    try {
        StatuslineService::shared().updateClaudeCodeSettings(false);
    } catch (const std::exception& e) {
        UninstallLog::logError(QStringLiteral("Uninstall: statusline disable/scrub failed; settings.json left untouched"), e);
    }
    QStringList left;
    for (const char* name : {StatuslineService::fetcherScriptName, StatuslineService::statuslineScriptName,
                             StatuslineService::configFileName, StatuslineService::usageCacheFileName}) {
        const QString file = QString::fromLatin1(name);
        const QString error = SafeRemove::removeItem(claudeDir + u'/' + file);
        if (!error.isEmpty()) {
            UninstallLog::logError(QStringLiteral("Uninstall: failed to remove ") + file, std::runtime_error(error.toStdString()));
            left << file;
        }
    }
    if (!left.isEmpty())
        fail(QStringLiteral("Could not remove statusline file(s): ") + left.join(QStringLiteral(", ")));
}

void DefaultLibraryArtifactsClient::removeLibraryArtifacts()
{
    const QList<CleanupPlace> places = {CleanupPlaces::cacheDir(), CleanupPlaces::configDir()};
    std::optional<QString> first;
    for (const CleanupPlace& place : places) {
        const QString error = place.ok() ? SafeRemove::removeItem(place.path) : place.error;
        if (error.isEmpty())
            continue;
        UninstallLog::logError(QStringLiteral("Uninstall: failed to remove ") + QFileInfo(place.path).fileName(),
                               std::runtime_error(error.toStdString()));
        if (!first)
            first = error;
    }
    if (first)
        fail(*first);
}

// --- the installation ----------------------------------------------------------------------------

DefaultPrivilegedUninstallClient::DefaultPrivilegedUninstallClient(std::shared_ptr<UninstallAdminRunner> admin,
                                                                   std::function<QString()> owningPackage)
    : m_admin(std::move(admin))
    , m_owningPackage(owningPackage ? std::move(owningPackage) : &DefaultPrivilegedUninstallClient::packageOwningRunningProgram)
{
}

QString DefaultPrivilegedUninstallClient::packageOwningRunningProgram()
{
    const QString running = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QString packaged = AppPaths::packagedExecutable();
    if (running.isEmpty() || running != QFileInfo(packaged).canonicalFilePath())
        return {};
    const QString dpkg = AppPaths::switchedPath("SPENDLARK_DPKG", QStringLiteral("/usr/bin/dpkg"));
    try {
        const auto r = ProcessRunner::runWithTimeout(dpkg, {QStringLiteral("-S"), packaged}, 30);
        const QString owner = QString::fromUtf8(r.stdout).section(u':', 0, 0).trimmed();
        if (r.exitCode == 0 && owner == QStringLiteral("spendlark"))
            return owner;
    } catch (const ProcessRunError&) {
    }
    return {};
}

QCoro::Task<std::optional<QString>> DefaultPrivilegedUninstallClient::removeInstallation()
{
    const QString agentUnit = AppPaths::systemUserUnitDir() + u'/' + kAgentUnit;
    const bool packaged = !m_owningPackage().isEmpty();
    const bool hasAgent = SafeRemove::exists(agentUnit) || !agentUnitLinks().isEmpty();
    if (!packaged && !hasAgent)
        co_return QStringLiteral("not installed from the package");
    QStringList verbs;
    if (hasAgent)
        verbs << UninstallAdminVerbs::removeAgentUnit;
    if (packaged)
        verbs << UninstallAdminVerbs::purgePackage;
    for (const QString& verb : verbs) {
        ProcessRunResult r;
        try {
            r = m_admin->run({verb});
        } catch (const ProcessRunError& e) {
            fail(QStringLiteral("Privileged uninstall operations failed (admin privileges required): ") + QString::fromUtf8(e.what()));
        }
        if (r.exitCode != 0 && r.exitCode != UninstallAdminVerbs::nothingToDo)
            throw UninstallError(UninstallError::uninstallDomain, r.exitCode, adminFailure(r));
    }
    if (SafeRemove::exists(agentUnit))
        fail(QStringLiteral("The launch agent's unit is still installed: ") + agentUnit);
    if (const QStringList links = agentUnitLinks(); !links.isEmpty())
        fail(QStringLiteral("The launch agent is still enabled: ") + links.join(QStringLiteral(", ")));
    if (!packaged)
        co_return QStringLiteral("not installed from the package");
    co_return std::nullopt;
}
