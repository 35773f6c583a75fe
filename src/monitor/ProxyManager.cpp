#include "ProxyManager.h"

#include "AppGroupStore.h"
#include "AppPaths.h"
#include "GatewayRewriteContextBridge.h"
#include "MainThread.h"
#include "MonitorAuthority.h"
#include "MonitorLog.h"
#include "MonitorProcess.h"
#include "MonitorSettingsBridge.h"
#include "PortListeners.h"
#include "PortOwnership.h"
#include "ProcessTable.h"
#include "PreferenceStore.h"
#include "ProfileContextBridge.h"
#include "ProxyLifecycleLog.h"
#include "SecretService.h"
#include "SharedDataStore.h"
#include "SigpipeBlock.h"

#include "extension/SharedStoreKeys.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <system_error>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StoreKeys = slne::SharedStoreKeys;

extern char** environ;

namespace {

using namespace std::chrono;
using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kPortPollInterval {50};
const QString kIngestVariable = QStringLiteral("SPENDLARK_INGEST_API_KEY");
const QString kSecretVariablePrefix = QStringLiteral("SPENDLARK_SECRET_");

milliseconds toMs(double seconds) { return milliseconds(qint64(std::max(seconds, 0.0) * 1000.0)); }

void sleepFor(double seconds) { std::this_thread::sleep_for(toMs(seconds)); }

QString listText(const QStringList& names)
{
    QStringList quoted;
    for (const QString& n : names)
        quoted << QLatin1Char('"') + n + QLatin1Char('"');
    return QLatin1Char('[') + quoted.join(QStringLiteral(", ")) + QLatin1Char(']');
}

std::optional<QString> readUtf8(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder(file.readAll());
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

// Writes all of data to a pipe before the deadline. False (with errno set) when the reader is
// gone (EPIPE), stops reading, or anything else fails; never raises SIGPIPE.
bool writeAllUnsignalled(int fd, const QByteArray& data, SteadyClock::time_point deadline);

bool writeAll(int fd, const QByteArray& data, SteadyClock::time_point deadline)
{
    // A reader that died is an EPIPE whatever the process does with the signal.
    const SigpipeBlock noSigpipe;
    return writeAllUnsignalled(fd, data, deadline);
}

bool writeAllUnsignalled(int fd, const QByteArray& data, SteadyClock::time_point deadline)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    qsizetype written = 0;
    while (written < data.size()) {
        const ssize_t n = ::write(fd, data.constData() + written, size_t(data.size() - written));
        if (n > 0) {
            written += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        const auto left = duration_cast<milliseconds>(deadline - SteadyClock::now());
        if (left.count() <= 0) {
            errno = ETIMEDOUT;
            return false;
        }
        pollfd p {fd, POLLOUT, 0};
        ::poll(&p, 1, int(left.count()) + 1);
    }
    return true;
}

int killSignal(pid_t pid, int signalNumber) { return ::kill(pid, signalNumber) == 0 ? 0 : errno; }

} // namespace

// ---------------------------------------------------------------------------------------------
// Set-up

ProxyManager::Environment ProxyManager::Environment::live()
{
    Environment e;
    e.appData = AppPaths::appSupportDir();
    e.monitorDirs = {AppPaths::libexecDir(), QFileInfo(AppPaths::executablePath()).absolutePath()};
    e.shareDir = AppPaths::shareDir();
    e.apiPort = 9091;
    e.appGroup = [] { return AppGroupStore::shared(); };
    e.defaults = &PreferenceStore::shared();
    e.profileContextPath = ProfileContextBridge::shared().overridePath();
    e.contextEnhancementEnabled = [] { return ContextEnhancementManager::shared().isEnabled(); };
    e.lifecycle = &ProxyLifecycleLog::shared();
    e.trustEnvironment = TrustEnvironment::live();
    return e;
}

ProxyManager& ProxyManager::shared()
{
    // Never destroyed: reaper threads and the restart queue may still run at exit.
    static ProxyManager* manager = new ProxyManager(Environment::live());
    return *manager;
}

ProxyManager::ProxyManager(Environment environment)
    : m_env(std::move(environment))
{
    if (!m_env.sendSignal)
        m_env.sendSignal = killSignal;
    if (!m_env.lifecycle)
        m_env.lifecycle = &ProxyLifecycleLog::shared();
    if (!m_env.contextEnhancementEnabled)
        m_env.contextEnhancementEnabled = [] { return true; };
    m_restartQueue.setMaxThreadCount(1);
    m_restartQueue.setObjectName(QStringLiteral("com.spendlark.proxy.restart"));
}

ProxyManager::~ProxyManager()
{
    m_alive.reset();
    m_restartQueue.clear();
    m_restartQueue.waitForDone();
    {
        std::lock_guard lock(m_operationLock);
        stopLocked();
    }
    std::list<std::shared_ptr<MonitorProcess>> launched;
    {
        std::lock_guard lock(m_fieldsLock);
        launched.swap(m_launched);
    }
    for (const auto& p : launched)
        p->joinReaper(); // their exit handlers use this object
}

MonitorAuthority& ProxyManager::authority() const { return m_env.authority ? *m_env.authority : MonitorAuthority::shared(); }

GatewayRewriteContextWriting& ProxyManager::rewriteContext() const
{
    return m_env.rewriteContext ? *m_env.rewriteContext : GatewayRewriteContextBridge::shared();
}

SecretStore& ProxyManager::secrets() const { return m_env.secrets ? *m_env.secrets : SecretService::store(); }

PreferenceStore* ProxyManager::appGroup() const { return m_env.appGroup ? m_env.appGroup() : nullptr; }

std::shared_ptr<MonitorProcess> ProxyManager::currentProcess()
{
    std::lock_guard lock(m_fieldsLock);
    return m_process;
}

// ---------------------------------------------------------------------------------------------
// State

bool ProxyManager::isRunning()
{
    const auto p = currentProcess();
    return p && !p->hasExited();
}

std::optional<qint32> ProxyManager::processIdentifier()
{
    const auto p = currentProcess();
    if (!p || p->hasExited())
        return std::nullopt;
    return qint32(p->pid());
}

std::optional<QDateTime> ProxyManager::startedAt()
{
    std::lock_guard lock(m_fieldsLock);
    return m_startedAt;
}

bool ProxyManager::lastGatewayRewriteStartReady()
{
    std::lock_guard lock(m_fieldsLock);
    return m_lastGatewayRewriteStartReady;
}

QString ProxyManager::proxyLogPath() const { return m_env.appData + QStringLiteral("/proxy.log"); }
QString ProxyManager::pidFilePath() const { return m_env.appData + QStringLiteral("/sl-monitor.pid"); }
QString ProxyManager::caRootPath() { return authority().certDirectoryPath(); }
quint16 ProxyManager::proxyPort() { return MonitorSettingsBridge::proxyPort(appGroup()); }

bool ProxyManager::gatewayRewriteStartReady(bool overrideWritten, bool portBound, bool ownedByUs)
{
    return overrideWritten && portBound && ownedByUs;
}

bool ProxyManager::verifyOwnership()
{
    const auto pid = processIdentifier();
    return pid && portHeldBy(proxyPort(), *pid);
}

bool ProxyManager::portHeldBy(quint16 port, qint32 pid) { return PortOwnership::ownedBy(port, pid); }

bool ProxyManager::waitForPort(double timeout)
{
    if (!(timeout > 0))
        return false;
    const auto deadline = SteadyClock::now() + toMs(timeout);
    const quint16 port = proxyPort();
    while (SteadyClock::now() < deadline) {
        const auto left = duration_cast<milliseconds>(deadline - SteadyClock::now());
        if (PortListeners::canConnect(port, std::min(left, milliseconds(1000))))
            return true;
        // A refused loopback connect costs next to nothing, so look often: a freshly launched
        // monitor is seen within 50 ms of listening.
        std::this_thread::sleep_for(std::min(kPortPollInterval, std::max(duration_cast<milliseconds>(deadline - SteadyClock::now()), milliseconds(0))));
    }
    return false;
}

// ---------------------------------------------------------------------------------------------
// Resources

std::optional<QString> ProxyManager::findMonitorBinary() const
{
    for (const QString& dir : m_env.monitorDirs) {
        const QFileInfo candidate(dir + QStringLiteral("/sl-monitor"));
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return std::nullopt;
}

std::optional<QString> ProxyManager::migrationsPath() const
{
    const QString path = m_env.shareDir + QStringLiteral("/migrations");
    return QFileInfo::exists(path) ? std::optional<QString>(path) : std::nullopt;
}

std::optional<QString> ProxyManager::contextConfigPath() const
{
    const QString path = m_env.shareDir + QStringLiteral("/context-config.yaml");
    return QFileInfo::exists(path) ? std::optional<QString>(path) : std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// Environment and secrets

ProxyManager::SecretEnvironment ProxyManager::gatewayRewriteSecretEnv(const QStringList& names, SecretStore& store)
{
    SecretEnvironment result;
    for (const QString& name : names) {
        QString value;
        try {
            value = store.read(SecretIdentifier::gatewayRewriteSecret(name));
        } catch (const SecretStoreError&) {
        }
        if (value.isEmpty())
            result.missing << name;
        else
            result.variables.append({kSecretVariablePrefix + name, value});
    }
    return result;
}

QStringList ProxyManager::effectiveGatewayRewriteSecretNames()
{
    const auto config = contextConfigPath();
    return MonitorSettingsBridge::referencedSecretNames(
        {config ? readUtf8(*config) : std::nullopt, readUtf8(m_env.appData + QStringLiteral("/gateway-rewrite-context.json"))});
}

QList<QByteArray> ProxyManager::monitorEnvironment()
{
    // Our own environment, as an ordered list of NAME=value.
    QList<QByteArray> env;
    for (char** e = environ; e && *e; ++e)
        env << QByteArray(*e);
    const auto setVariable = [&env](const QString& name, const std::optional<QString>& value) {
        const QByteArray prefix = name.toUtf8() + '=';
        env.removeIf([&](const QByteArray& entry) { return entry.startsWith(prefix); });
        if (value)
            env << prefix + value->toUtf8();
    };

    try {
        const QString key = secrets().read(SecretIdentifier::ingestApiKey());
        if (key.isEmpty()) {
            setVariable(kIngestVariable, std::nullopt);
            MonitorLog::log(QStringLiteral("ProxyManager: ingest key is empty; sl-monitor running unauthenticated"));
        } else {
            setVariable(kIngestVariable, key);
            m_toldNoIngestKey = false;
            MonitorLog::log(QStringLiteral("ProxyManager: ingest key provisioned to sl-monitor (auth enabled)"));
        }
    } catch (const SecretStoreError& e) {
        // Also when none is stored: an inherited value must not reach the monitor.
        setVariable(kIngestVariable, std::nullopt);
        if (e.kind() == SecretStoreError::Case::notFound) {
            // Most users never set one: said once, and not as a fault.
            if (!std::exchange(m_toldNoIngestKey, true))
                MonitorLog::logInfo(QStringLiteral("ProxyManager: no ingest key stored; sl-monitor running unauthenticated"));
        } else {
            MonitorLog::logError(QStringLiteral("ProxyManager: keychain read failed for ingest key; sl-monitor running unauthenticated"),
                                 e.description());
        }
    }

    const QStringList names = effectiveGatewayRewriteSecretNames();
    if (!names.isEmpty()) {
        const SecretEnvironment secretsEnv = gatewayRewriteSecretEnv(names, secrets());
        QStringList provided;
        for (const auto& [name, value] : secretsEnv.variables)
            setVariable(name, value);
        for (const QString& name : names)
            if (!secretsEnv.missing.contains(name))
                provided << name;
        for (const QString& name : secretsEnv.missing)
            setVariable(kSecretVariablePrefix + name, std::nullopt);
        if (!provided.isEmpty())
            MonitorLog::log(QStringLiteral("ProxyManager: provisioned %1 gateway_rewrite secret(s) to sl-monitor: %2")
                                .arg(QString::number(provided.size()), listText(provided)));
        if (!secretsEnv.missing.isEmpty())
            MonitorLog::log(QStringLiteral("ProxyManager: gateway_rewrite secret(s) not found in keychain, header will be skipped: ")
                            + listText(secretsEnv.missing));
    }
    return env;
}

// ---------------------------------------------------------------------------------------------
// Start

bool ProxyManager::start()
{
    std::lock_guard lock(m_operationLock);
    return startLocked();
}

void ProxyManager::beginTermination()
{
    std::lock_guard lock(m_operationLock);
    m_terminating = true;
}

bool ProxyManager::startLocked()
{
    if (m_terminating) {
        MonitorLog::log(QStringLiteral("ProxyManager: Application is quitting; not starting sl-monitor"));
        return false;
    }
    if (isRunning()) {
        MonitorLog::log(QStringLiteral("ProxyManager: Already running"));
        return false;
    }
    MonitorAuthority& ca = authority();
    if (!ca.hasCertificate())
        throw ProxyError::noCertificate();
    const auto binary = findMonitorBinary();
    if (!binary)
        throw ProxyError::monitorBinaryNotFound();

    const PortReapResult reap = reapStalePortOwners();
    if (reap.outcome == PortReapOutcome::foreignProcess)
        throw ProxyError::portHeldByForeignProcess(proxyPort(), reap.pid, reap.path, reap.reason);
    if (reap.outcome == PortReapOutcome::unkillableMonitor)
        throw ProxyError::portHeldByUnkillableMonitor(proxyPort(), reap.pid, reap.path);

    const quint16 port = proxyPort();
    MonitorLog::log(QStringLiteral("ProxyManager: Starting sl-monitor on port ") + QString::number(port));

    // Loopback only: the proxy must never be reachable from the network.
    QStringList args {QStringLiteral("-addr"), QStringLiteral("127.0.0.1:") + QString::number(port), QStringLiteral("-ca-root"),
                      caRootPath(), QStringLiteral("-ca-key-stdin")};
    if (const auto migrations = migrationsPath())
        args << QStringLiteral("-migrations") << *migrations;
    if (const auto config = contextConfigPath()) {
        args << QStringLiteral("-context-config") << *config;
        if (m_env.defaults)
            MonitorSettingsBridge::bridgeConfigToDefaults(*config, appGroup(), *m_env.defaults);
    }
    args << QStringLiteral("-profile-context") << m_env.profileContextPath;
    GatewayRewriteContextWriting& writer = rewriteContext();
    bool overrideWritten = true;
    try {
        writer.write();
        args << QStringLiteral("-gateway-rewrite-context") << writer.overridePath();
    } catch (const std::exception& e) {
        overrideWritten = false;
        MonitorLog::logError(QStringLiteral("ProxyManager: failed to write gateway-rewrite override, omitting "
                                            "-gateway-rewrite-context so sl-monitor falls back to its yaml baseline"),
                             e);
    }
    args << QStringLiteral("-inject-extract") << (m_env.contextEnhancementEnabled() ? QStringLiteral("true") : QStringLiteral("false"));
    if (PreferenceStore* group = appGroup()) {
        const qint64 level = group->integer(QLatin1StringView(StoreKeys::logLevel));
        if (level >= 1)
            args << QStringLiteral("-debug") << QString::number(level);
    }

    const QList<QByteArray> environment = monitorEnvironment();
    const QByteArray pem = ca.loadPrivateKeyPEM(); // its error passes through; nothing launched yet

    int keyPipe[2];
    if (::pipe2(keyPipe, O_CLOEXEC) != 0)
        throw std::system_error(errno, std::generic_category(), "Failed to launch sl-monitor");
    AppPaths::ensurePrivateDir(m_env.appData);
    const QByteArray logPath = QFile::encodeName(proxyLogPath());
    int logFd = ::open(logPath.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (logFd >= 0)
        ::fchmod(logFd, 0600);
    else
        logFd = ::open("/dev/null", O_WRONLY | O_CLOEXEC);

    MonitorProcess::Spec spec;
    spec.executable = QFile::encodeName(*binary);
    for (const QString& a : std::as_const(args))
        spec.arguments << a.toUtf8();
    spec.environment = environment;
    spec.stdinFd = keyPipe[0];
    spec.outputFd = logFd;
    int launchError = 0;
    const std::shared_ptr<MonitorProcess> process = MonitorProcess::spawn(spec, m_env.sendSignal, &launchError);
    ::close(keyPipe[0]);
    if (logFd >= 0)
        ::close(logFd); // the monitor has its own copy
    if (!process) {
        ::close(keyPipe[1]);
        throw std::system_error(launchError, std::generic_category(), "Failed to launch sl-monitor");
    }
    {
        std::lock_guard lock(m_fieldsLock);
        m_launched.push_back(process);
    }
    process->startReaper([this, raw = process.get(), pid = process->pid()](int status) { onProcessExit(raw, pid, status); });

    // The key goes to the monitor's standard input, which it reads to end of file. A monitor
    // that died or stopped reading fails the start instead of holding us.
    const bool keyDelivered = writeAll(keyPipe[1], pem, SteadyClock::now() + toMs(m_env.keyWriteTimeout));
    const int keyError = errno;
    ::close(keyPipe[1]);
    if (!keyDelivered)
        MonitorLog::logError(QStringLiteral("ProxyManager: could not hand the CA key to sl-monitor"),
                             QString::fromLocal8Bit(std::strerror(keyError)));

    const qint32 pid = qint32(process->pid());
    {
        std::lock_guard lock(m_fieldsLock);
        m_process = process;
        m_startedAt = QDateTime::currentDateTimeUtc();
    }
    QSaveFile pidFile(pidFilePath());
    if (pidFile.open(QIODevice::WriteOnly)) {
        pidFile.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        pidFile.write(QByteArray::number(pid));
        pidFile.commit();
    }
    MonitorLog::log(QStringLiteral("ProxyManager: Started sl-monitor (PID %1)").arg(pid));
    m_env.lifecycle->record(QStringLiteral("start"), std::nullopt, pid);

    bool ready = false;
    if (overrideWritten && keyDelivered) {
        const bool portBound = waitForPort(m_env.readinessTimeout);
        ready = gatewayRewriteStartReady(overrideWritten, portBound, portBound && verifyOwnership());
    }
    {
        std::lock_guard lock(m_fieldsLock);
        m_lastGatewayRewriteStartReady = ready;
    }
    writer.recordActivatedSnapshotIfReady(ready);
    return ready;
}

void ProxyManager::onProcessExit(MonitorProcess* process, qint32 pid, int status)
{
    MonitorLog::log(QStringLiteral("ProxyManager: Process exited with status %1").arg(status));
    m_env.lifecycle->record(QStringLiteral("exit"), std::nullopt, pid, status);
    std::lock_guard lock(m_fieldsLock);
    // A monitor started since (a restart) keeps its own handle.
    if (m_process.get() == process)
        m_process.reset();
    m_launched.remove_if([process](const std::shared_ptr<MonitorProcess>& p) { return p.get() == process; });
}

// ---------------------------------------------------------------------------------------------
// Stop and restart

void ProxyManager::stop()
{
    std::lock_guard lock(m_operationLock);
    stopLocked();
}

void ProxyManager::stopLocked()
{
    const auto process = currentProcess();
    if (!process || process->hasExited())
        return;
    const qint32 pid = qint32(process->pid());
    MonitorLog::log(QStringLiteral("ProxyManager: Stopping (PID %1)").arg(pid));
    m_env.lifecycle->record(QStringLiteral("stop"), std::nullopt, pid);
    process->signal(SIGTERM);
    if (!process->waitForExit(toMs(m_env.termGrace))) {
        MonitorLog::log(QStringLiteral("ProxyManager: sl-monitor did not exit after SIGTERM, sending SIGKILL"));
        process->signal(SIGKILL);
        process->waitForExit(toMs(m_env.killGrace));
    }
    {
        std::lock_guard lock(m_fieldsLock);
        if (m_process == process)
            m_process.reset();
    }
    QFile::remove(pidFilePath());
}

bool ProxyManager::restart(const QString& reason)
{
    std::lock_guard lock(m_operationLock);
    MonitorLog::log(QStringLiteral("ProxyManager: Restarting (%1)").arg(reason));
    m_env.lifecycle->record(QStringLiteral("restart"), reason);
    stopLocked();
    return startLocked();
}

void ProxyManager::applyIngestKeyChange()
{
    std::weak_ptr<int> alive = m_alive;
    m_restartQueue.start([this, alive] {
        if (alive.expired())
            return;
        if (!isRunning()) {
            MonitorLog::log(QStringLiteral("ProxyManager: ingest key changed while proxy stopped; next start will use it"));
            return;
        }
        try {
            restart(QStringLiteral("ingest-key-changed"));
            waitForPort(5);
        } catch (const std::exception& e) {
            MonitorLog::logError(QStringLiteral("ProxyManager: restart after ingest key change failed"), e);
        }
    });
}

std::exception_ptr ProxyManager::gatewayRewriteActivationResult(bool ready)
{
    return ready ? nullptr : std::make_exception_ptr(GatewayRewriteActivationError::monitorNotReady());
}

void ProxyManager::applyGatewayRewriteChange(std::function<void(std::exception_ptr)> completion)
{
    std::weak_ptr<int> alive = m_alive;
    const auto finish = [completion](std::exception_ptr error) {
        MainThread::post([completion, error] {
            if (completion)
                completion(error);
        });
    };
    m_restartQueue.start([this, alive, finish] {
        if (alive.expired()) {
            finish(nullptr);
            return;
        }
        try {
            const bool ready = restart(QStringLiteral("gateway-rewrite-change"));
            if (!ready)
                MonitorLog::logWarning(QStringLiteral("ProxyManager: gateway-rewrite Activate restarted but monitor is not live with the saved rules"));
            finish(gatewayRewriteActivationResult(ready));
        } catch (const std::exception& e) {
            MonitorLog::logError(QStringLiteral("ProxyManager: restart after gateway-rewrite change failed"), e);
            finish(std::current_exception());
        }
    });
}

// ---------------------------------------------------------------------------------------------
// Orphans, reaping and signals

void ProxyManager::killOrphanedMonitor()
{
    const auto text = readUtf8(pidFilePath());
    if (!text)
        return;
    bool ok = false;
    const qint32 pid = text->trimmed().toInt(&ok, 10);
    if (!ok || pid < 1)
        return;
    const PortOwnership::MonitorIdentity identity(m_env.monitorDirs);
    if (::kill(pid, 0) == 0 && identity.monitorPath(pid)) {
        m_env.sendSignal(pid, SIGKILL);
        MonitorLog::log(QStringLiteral("ProxyManager: Killed orphaned sl-monitor (PID %1)").arg(pid));
        sleepFor(m_env.orphanKillPause);
    } else if (recordedMonitor() == pid) {
        // Only its record says it is ours: it is never signalled, and the record stays so that
        // every start can still say who holds the port.
        MonitorLog::logWarning(QStringLiteral("ProxyManager: sl-monitor.pid records PID %1, which still runs but %2 — not killing")
                                   .arg(QString::number(pid), identity.whyNotOurs(pid)));
        return;
    }
    QFile::remove(pidFilePath());
}

std::optional<qint32> ProxyManager::recordedMonitor() const
{
    const QString path = pidFilePath();
    const auto text = readUtf8(path);
    bool ok = false;
    const qint32 pid = text ? text->trimmed().toInt(&ok, 10) : 0;
    if (!ok || pid < 1)
        return std::nullopt;
    const auto status = ProcessTable::statusOf(pid_t(pid));
    const auto started = ProcessTable::startedAt(pid_t(pid));
    const QDateTime written = QFileInfo(path).lastModified();
    if (!status || status->state == 'Z' || status->state == 'X' || !started || !written.isValid())
        return std::nullopt;
    // The boot time is read to the second: a start within two seconds after the record counts.
    if (*started > written.addSecs(2))
        return std::nullopt;
    return pid;
}

QList<quint16> ProxyManager::monitorPorts()
{
    const quint16 port = proxyPort();
    if (port == m_env.apiPort)
        return {m_env.apiPort};
    return {port, m_env.apiPort};
}

QList<qint32> ProxyManager::listenerPIDs(quint16 port) { return PortOwnership::holdersOf(port); }

std::optional<QString> ProxyManager::executablePath(qint32 pid) { return PortListeners::executablePath(pid); }

bool ProxyManager::isOwnedMonitorPath(const std::optional<QString>& path) const
{
    return PortOwnership::MonitorIdentity(m_env.monitorDirs).isOwnedMonitorPath(path);
}

void ProxyManager::waitForPortFree(quint16 port, double timeout)
{
    const auto deadline = SteadyClock::now() + toMs(timeout);
    while (SteadyClock::now() < deadline) {
        if (PortListeners::sockets(port).isEmpty())
            return;
        std::this_thread::sleep_for(milliseconds(100));
    }
}

namespace {

// The processes the port's listeners belong to, each once, and whether a listener belongs to
// nobody we can name. Only a process of ours that is one of our monitors is ever a stale
// monitor; everything else is foreign.
struct PortHolders {
    QList<qint32> ours;        // our monitors
    QList<qint32> foreign;     // any other process
    bool unattributed = false; // a listener that belongs to nobody we can name
};

PortHolders portHolders(quint16 port, quint16 apiPort, const PortOwnership::MonitorIdentity& identity, std::optional<qint32> recorded)
{
    PortHolders h;
    for (const PortOwnership::Listener& l : PortOwnership::survey(port, apiPort, recorded)) {
        h.unattributed |= l.holders.isEmpty();
        for (const qint32 pid : l.holders) {
            if (h.ours.contains(pid) || h.foreign.contains(pid))
                continue;
            if (l.ofOurUser && identity.monitorPath(pid))
                h.ours << pid;
            else
                h.foreign << pid;
        }
    }
    return h;
}

} // namespace

ProxyManager::PortReapResult ProxyManager::reapStalePortOwners()
{
    const quint16 proxy = proxyPort();
    const PortOwnership::MonitorIdentity identity(m_env.monitorDirs);
    // A monitor an earlier run launched, as its record says, is named as the holder of its
    // sockets even when it does not run as "sl-monitor".
    const std::optional<qint32> recorded = recordedMonitor();
    bool reaped = false;
    std::optional<PortReapResult> unkillable;
    const auto warnForeign = [](quint16 port, qint32 pid, const QString& path) {
        MonitorLog::logWarning(QStringLiteral("ProxyManager: port %1 held by foreign process (PID %2, %3) — not killing")
                                   .arg(QString::number(port), QString::number(pid), path));
    };
    for (const quint16 port : monitorPorts()) {
        const PortHolders holders = portHolders(port, m_env.apiPort, identity, recorded);
        for (const qint32 pid : holders.ours) {
            const QString path = identity.monitorPath(pid).value_or(PortOwnership::describe(pid));
            const int rc = m_env.sendSignal(pid, SIGKILL);
            if (rc == 0 || rc == ESRCH) {
                MonitorLog::log(QStringLiteral("ProxyManager: Reaped stale sl-monitor (PID %1, %2) holding port %3")
                                    .arg(QString::number(pid), path, QString::number(port)));
                reaped = true;
            } else {
                MonitorLog::logWarning(QStringLiteral("ProxyManager: could not kill stale sl-monitor (PID %1, %2) on port %3: %4")
                                           .arg(QString::number(pid), path, QString::number(port),
                                                QString::fromLocal8Bit(std::strerror(rc))));
                if (port == proxy)
                    unkillable = PortReapResult {PortReapOutcome::unkillableMonitor, pid, path};
            }
        }
        for (const qint32 pid : holders.foreign)
            warnForeign(port, pid, PortOwnership::describe(pid));
        if (holders.unattributed)
            warnForeign(port, 0, QStringLiteral("unknown"));
    }
    if (reaped) {
        waitForPortFree(proxy, m_env.portFreeTimeout);
        QFile::remove(pidFilePath());
    }
    if (unkillable)
        return *unkillable;

    // Second look at the proxy port: anything still there that is not a monitor of ours on its
    // way out blocks the start, including a listener that belongs to nobody we can name.
    const PortHolders second = portHolders(proxy, m_env.apiPort, identity, recorded);
    // Why the holder is left running, for the start-up board.
    const auto reason = [&](qint32 pid) {
        const QString why = identity.whyNotOurs(pid);
        if (why.isEmpty())
            return QString();
        if (recorded == pid)
            return QStringLiteral("sl-monitor.pid records it as the monitor of an earlier start, but it is left running because %1. "
                                  "End it to free the port.")
                .arg(why);
        return QStringLiteral("It is left running because %1.").arg(why);
    };
    if (!second.foreign.isEmpty()) {
        const qint32 pid = second.foreign.first();
        return {PortReapOutcome::foreignProcess, pid, PortOwnership::describe(pid), reason(pid)};
    }
    if (second.unattributed)
        return {PortReapOutcome::foreignProcess, 0, QStringLiteral("unknown"), reason(0)};
    return {reaped ? PortReapOutcome::reaped : PortReapOutcome::clear, 0, {}};
}

// ---------------------------------------------------------------------------------------------
// Trust environment

void ProxyManager::setProxyEnvironment()
{
    if (!m_env.trustEnvironment)
        return;
    MonitorAuthority& ca = authority();
    m_env.trustEnvironment->apply(ca.caCertPemPath(), ca.combinedBundlePath());
}

TrustEnvironment::Variables ProxyManager::activeEnvironmentVars()
{
    if (!m_env.trustEnvironment) {
        TrustEnvironment::Variables none;
        for (const QString& n : TrustEnvironment::names())
            none.append({n, std::nullopt});
        return none;
    }
    return m_env.trustEnvironment->active();
}
