#pragma once

#include "UninstallAdmin.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// The collaborators through which each uninstall step reaches the system. Each throwing
// operation throws a std::exception whose what() is the step's failure message.

class LaunchAgentClient
{
public:
    virtual ~LaunchAgentClient() = default;
    virtual void bootout() = 0;
};

class LaunchAtLoginClient
{
public:
    virtual ~LaunchAtLoginClient() = default;
    virtual void unregister() = 0;
};

class NetworkExtensionClient
{
public:
    virtual ~NetworkExtensionClient() = default;
    virtual QCoro::Task<void> stopTunnel() = 0;
    virtual QCoro::Task<void> removeAppCreatedProxyConfigurations() = 0;
    // Throws UninstallError in the system-extension domain (4 nothing to deactivate, 10 refused
    // by policy without asking), or another error.
    virtual QCoro::Task<void> deactivate() = 0;
};

class CertificateClient
{
public:
    virtual ~CertificateClient() = default;
    virtual void removeCertificate(bool skipTrustRemoval) = 0;
};

class SystemKeychainCertClient
{
public:
    virtual ~SystemKeychainCertClient() = default;
    virtual void removeCertificate() = 0;
};

class KeychainClient
{
public:
    virtual ~KeychainClient() = default;
    virtual void deleteAll() = 0;
};

class FileSystemClient
{
public:
    virtual ~FileSystemClient() = default;
    virtual void removeAppSupportDirectory() = 0;
};

class UserDefaultsClient
{
public:
    virtual ~UserDefaultsClient() = default;
    virtual void clearAllDomains() = 0;
};

class TrustVariablesClient
{
public:
    virtual ~TrustVariablesClient() = default;
    virtual void clearTrustEnvVars() = 0;
};

class PrivilegedUninstallClient
{
public:
    virtual ~PrivilegedUninstallClient() = default;
    // Removes the administrator's agent unit and the links that enable it, then the package when
    // it owns the running program.
    // Returns the skip reason when there was nothing of ours to remove that way.
    virtual QCoro::Task<std::optional<QString>> removeInstallation() = 0;
};

class StatuslineCleanupClient
{
public:
    virtual ~StatuslineCleanupClient() = default;
    virtual void cleanup() = 0;
};

class LibraryArtifactsClient
{
public:
    virtual ~LibraryArtifactsClient() = default;
    virtual void removeLibraryArtifacts() = 0;
};

// --- defaults ---------------------------------------------------------------------------------

// systemctl --user disable --now com.spendlark.Proxy.agent.service; fails only when the agent
// still runs afterwards.
class DefaultLaunchAgentClient final : public LaunchAgentClient
{
public:
    void bootout() override;
};

class DefaultLaunchAtLoginClient final : public LaunchAtLoginClient
{
public:
    // Default: LaunchAtLoginManager::shared().setEnabled; registered: whether it still is.
    explicit DefaultLaunchAtLoginClient(std::function<bool(bool)> setEnabled = {}, std::function<bool()> registered = {});
    void unregister() override;

private:
    std::function<bool(bool)> m_setEnabled;
    std::function<bool()> m_registered;
};

// The user's own instance through the extension manager; as root every user's instance
// through the uninstall helper.
class DefaultNetworkExtensionClient final : public NetworkExtensionClient
{
public:
    // asRoot: whether to act for every user through the helper (default: running as root).
    explicit DefaultNetworkExtensionClient(std::shared_ptr<UninstallAdminRunner> admin = UninstallAdminRunner::live(),
                                           std::function<bool()> asRoot = {});
    QCoro::Task<void> stopTunnel() override;
    QCoro::Task<void> removeAppCreatedProxyConfigurations() override;
    QCoro::Task<void> deactivate() override;

private:
    std::shared_ptr<UninstallAdminRunner> m_admin;
    std::function<bool()> m_asRoot;
};

class DefaultCertificateClient final : public CertificateClient
{
public:
    void removeCertificate(bool skipTrustRemoval) override;
};

// As a user: this user's copy in the system store, through the trust helper. As root: every
// user's copy, through the uninstall helper. Fails when a copy is still there afterwards.
class DefaultSystemKeychainCertClient final : public SystemKeychainCertClient
{
public:
    explicit DefaultSystemKeychainCertClient(std::shared_ptr<UninstallAdminRunner> admin = UninstallAdminRunner::live());
    void removeCertificate() override;

private:
    std::shared_ptr<UninstallAdminRunner> m_admin;
};

// The two legacy session-key items, the secret store, then every remaining item of the
// program's Secret Service schema.
class DefaultKeychainClient final : public KeychainClient
{
public:
    void deleteAll() override;
};

class DefaultFileSystemClient final : public FileSystemClient
{
public:
    void removeAppSupportDirectory() override;
};

// Both INI stores (preferences and the App Group store); fails when one is still there.
class DefaultUserDefaultsClient final : public UserDefaultsClient
{
public:
    void clearAllDomains() override;
};

// The certificate service's trust variables; fails when one is still set afterwards.
class DefaultTrustVariablesClient final : public TrustVariablesClient
{
public:
    void clearTrustEnvVars() override;
};

class DefaultPrivilegedUninstallClient final : public PrivilegedUninstallClient
{
public:
    // owningPackage: the package dpkg says owns the running program, or empty.
    explicit DefaultPrivilegedUninstallClient(std::shared_ptr<UninstallAdminRunner> admin = UninstallAdminRunner::live(),
                                              std::function<QString()> owningPackage = {});
    QCoro::Task<std::optional<QString>> removeInstallation() override;

    // "spendlark" when dpkg owns the running executable at the packaged location, else empty.
    static QString packageOwningRunningProgram();

private:
    std::shared_ptr<UninstallAdminRunner> m_admin;
    std::function<QString()> m_owningPackage;
};

class DefaultStatuslineCleanupClient final : public StatuslineCleanupClient
{
public:
    void cleanup() override;
};

// <cache>/Spendlark and <config>/Spendlark.
class DefaultLibraryArtifactsClient final : public LibraryArtifactsClient
{
public:
    void removeLibraryArtifacts() override;
};
