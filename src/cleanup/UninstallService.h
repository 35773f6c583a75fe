#pragma once

#include "UninstallClients.h"
#include "UninstallStep.h"

#include <QCoroTask>

#include <exception>
#include <functional>
#include <memory>

// Whether an uninstall may go on after the extension's deactivation.
namespace SysExtRemovalGate {

struct Decision {
    bool proceed = false;
    StepResult result;
};

// error: what the deactivation threw, or null when it completed.
Decision evaluate(const std::exception_ptr& error, bool force);

QString profileRefusal();
QString refusal(const QString& detail);
// The error's text and how an administrator removes what stays: the instance of the user the
// process runs as, or, for root, of each user the uninstall helper named (else the console
// user's).
QString survivorNotice(const QString& description, unsigned runningAs);
QString survivorNotice(const QString& description);

} // namespace SysExtRemovalGate

// Performs uninstall steps one at a time on the main thread and reports a result per step. A
// full run deactivates the extension first and stops there when the gate refuses.
class UninstallService
{
public:
    struct Collaborators {
        std::shared_ptr<LaunchAgentClient> launchAgent;
        std::shared_ptr<LaunchAtLoginClient> launchAtLogin;
        std::shared_ptr<NetworkExtensionClient> networkExtension;
        std::shared_ptr<CertificateClient> certificate;
        std::shared_ptr<SystemKeychainCertClient> systemKeychainCert;
        std::shared_ptr<KeychainClient> keychain;
        std::shared_ptr<FileSystemClient> filesystem;
        std::shared_ptr<UserDefaultsClient> userDefaults;
        std::shared_ptr<TrustVariablesClient> trustVariables;
        std::shared_ptr<PrivilegedUninstallClient> privileged;
        std::shared_ptr<StatuslineCleanupClient> statusline;
        std::shared_ptr<LibraryArtifactsClient> libraryArtifacts;
        std::function<void(const QString&)> logger;

        // Every default, the privileged helper through `admin`.
        static Collaborators defaults(std::shared_ptr<UninstallAdminRunner> admin = UninstallAdminRunner::live());
    };

    UninstallService();
    explicit UninstallService(Collaborators collaborators);

    using Progress = std::function<void(const StepResult&)>;
    // A step is announced through onStart just before it is performed (the gate included).
    QCoro::Task<QList<StepResult>> run(QList<UninstallStep> steps, bool silent, bool force, Progress onProgress = {},
                                       std::function<void(UninstallStep)> onStart = {}) const;
    QCoro::Task<StepResult> runStep(UninstallStep step, bool silent) const;
    QCoro::Task<SysExtRemovalGate::Decision> runRemovalGate(bool force) const;

private:
    std::shared_ptr<const Collaborators> m_c;
};
