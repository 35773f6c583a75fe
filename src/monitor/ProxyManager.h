#pragma once

#include "ProxyError.h"
#include "ProxyManaging.h"
#include "TrustEnvironment.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <optional>

#include <sys/types.h>

class GatewayRewriteContextWriting;
class MonitorAuthority;
class MonitorProcess;
class PreferenceStore;
class ProxyLifecycleLog;
class SecretStore;

// The one owner of the outside monitor process sl-monitor: finds it, clears stale owners of
// its ports, launches it with its arguments, environment and the CA key on its standard
// input, checks that it is the one answering on its port, stops and restarts it, and keeps
// the trust environment and the settings mirror around it.
//
// start(), stop() and restart() are serialised by one lock and block their caller (bounded:
// every wait has a limit). The exit of a monitor is seen by a reaper thread, which records it
// and clears the owner's fields without that lock.
class ProxyManager final : public ProxyManaging
{
public:
    // Everything the owner reads or runs, so tests can point it at temporary places and fakes.
    struct Environment {
        QString appData;              // proxy.log, sl-monitor.pid, gateway-rewrite-context.json
        // Where "sl-monitor" is looked for, in order: libexec/spendlark, then beside our own
        // executable. Never the source tree.
        QStringList monitorDirs;
        QString shareDir;             // migrations/ and context-config.yaml, each passed when present
        quint16 apiPort = 9091;       // the monitor's second port (shipper health, database API)
        std::function<PreferenceStore*()> appGroup; // nullptr: the store cannot be opened
        PreferenceStore* defaults = nullptr;        // standard preferences (managed port)
        SecretStore* secrets = nullptr;             // nullptr: SecretService::store()
        MonitorAuthority* authority = nullptr;      // nullptr: MonitorAuthority::shared() at each use
        GatewayRewriteContextWriting* rewriteContext = nullptr; // nullptr: GatewayRewriteContextBridge::shared()
        QString profileContextPath;
        std::function<bool()> contextEnhancementEnabled;
        ProxyLifecycleLog* lifecycle = nullptr;
        std::optional<TrustEnvironment> trustEnvironment;
        // kill(2): 0 or its errno.
        std::function<int(pid_t, int)> sendSignal;

        double readinessTimeout = 5;   // port wait of a start
        double keyWriteTimeout = 5;    // handing the key to the monitor
        double termGrace = 3;          // SIGTERM, then SIGKILL
        double killGrace = 2;
        double portFreeTimeout = 2;    // after reaping a stale monitor
        double orphanKillPause = 0.5;

        // The live locations (AppPaths), stores and services.
        static Environment live();
    };

    enum class PortReapOutcome { clear, reaped, foreignProcess, unkillableMonitor };
    struct PortReapResult {
        PortReapOutcome outcome = PortReapOutcome::clear;
        qint32 pid = 0;
        QString path;
        QString reason; // foreignProcess: why the holder is left running
    };

    static ProxyManager& shared();
    explicit ProxyManager(Environment environment);
    ~ProxyManager() override; // stops a running monitor
    ProxyManager(const ProxyManager&) = delete;
    ProxyManager& operator=(const ProxyManager&) = delete;

    // ProxyManaging.
    bool isRunning() override;
    // True when the monitor was launched with the rewrite context file, its port answered
    // within the readiness time and the listener on the port is the process just launched.
    // False when one was already running (nothing done) or the start is not confirmed ready
    // (the monitor may still be running). Throws ProxyError, the authority's key error, or a
    // std::system_error when the launch fails.
    bool start() override;
    void stop() override;
    bool waitForPort(double timeout) override;

    bool restart(const QString& reason);
    // The application is quitting: from now on start() launches nothing (it logs and returns
    // false), so a restart still in flight cannot leave a monitor behind after the stop at quit.
    void beginTermination() override;
    // Both return at once and restart on the owner's serial queue.
    void applyIngestKeyChange();
    // completion runs once on the main thread: nullptr on success, else the error
    // (GatewayRewriteActivationError::monitorNotReady or what the restart threw).
    void applyGatewayRewriteChange(std::function<void(std::exception_ptr)> completion);
    static std::exception_ptr gatewayRewriteActivationResult(bool ready);
    static bool gatewayRewriteStartReady(bool overrideWritten, bool portBound, bool ownedByUs);

    // Before the first start of this instance: kills the monitor named by a leftover PID file
    // when it is one of ours, and removes the file. A process the file still records that is
    // not recognisably one (another program name) is left running, and the file with it.
    void killOrphanedMonitor() override;
    // The process sl-monitor.pid records, while that very process runs: it started before the
    // file was written (a process that took the PID over since started after).
    std::optional<qint32> recordedMonitor() const;

    std::optional<qint32> processIdentifier();
    std::optional<QDateTime> startedAt();
    bool lastGatewayRewriteStartReady();
    // The launched monitor owns the proxy port: every listener on it is that process's
    // (PortOwnership's rule).
    bool verifyOwnership() override;
    static bool portHeldBy(quint16 port, qint32 pid);

    QString proxyLogPath() const;
    QString pidFilePath() const;
    QString caRootPath();
    quint16 proxyPort() override;
    quint16 apiPort() const { return m_env.apiPort; }

    // Ports and owners.
    QList<quint16> monitorPorts();
    // The processes the port's listeners belong to (PortOwnership's rule), ascending.
    static QList<qint32> listenerPIDs(quint16 port);
    static std::optional<QString> executablePath(qint32 pid);
    // An "sl-monitor" in a libexec/spendlark folder or in one of the monitor folders.
    bool isOwnedMonitorPath(const std::optional<QString>& path) const;
    PortReapResult reapStalePortOwners();
    void waitForPortFree(quint16 port, double timeout);

    // Settings and trust environment.
    std::optional<QString> findMonitorBinary() const;
    std::optional<QString> migrationsPath() const;
    std::optional<QString> contextConfigPath() const;
    void setProxyEnvironment() override;
    TrustEnvironment::Variables activeEnvironmentVars();
    QStringList effectiveGatewayRewriteSecretNames();
    struct SecretEnvironment {
        QList<QPair<QString, QString>> variables; // SPENDLARK_SECRET_<name>, value
        QStringList missing;
    };
    static SecretEnvironment gatewayRewriteSecretEnv(const QStringList& names, SecretStore& store);

private:
    bool startLocked();
    void stopLocked();
    MonitorAuthority& authority() const;
    GatewayRewriteContextWriting& rewriteContext() const;
    SecretStore& secrets() const;
    PreferenceStore* appGroup() const;
    std::shared_ptr<MonitorProcess> currentProcess();
    QList<QByteArray> monitorEnvironment();
    void onProcessExit(MonitorProcess* process, qint32 pid, int status);

    Environment m_env;
    std::mutex m_operationLock; // start, stop, restart
    std::mutex m_fieldsLock;    // the fields below
    std::shared_ptr<MonitorProcess> m_process;
    std::optional<QDateTime> m_startedAt;
    bool m_lastGatewayRewriteStartReady = false;
    bool m_terminating = false; // under m_operationLock
    bool m_toldNoIngestKey = false; // under m_operationLock: the absent key was logged
    std::list<std::shared_ptr<MonitorProcess>> m_launched; // until their exit handlers ran
    std::shared_ptr<int> m_alive = std::make_shared<int>(0); // weak holds for queued work
    QThreadPool m_restartQueue; // "com.spendlark.proxy.restart": one thread, in order
};
