#include "NetworkExtensionManager.h"

#include "AppGroupStore.h"
#include "AppPaths.h"
#include "Clock.h"
#include "ExtensionControlLog.h"
#include "MainThread.h"
#include "PreferenceStore.h"
#include "ProxyLifecycleLog.h"
#include "ProxyManager.h"

#include "extension/SharedStoreKeys.h"

#include <QFileInfo>
#include <QPointer>
#include <QTimeZone>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

#include <unistd.h>

namespace StoreKeys = slne::SharedStoreKeys;

namespace {

using State = NetworkExtensionManager::ExtensionState;
using Board = InfrastructureStatus::State;

const QString kPrefix = QStringLiteral("NetworkExtensionManager: ");
const QString kLoadPrefix = QStringLiteral("NetworkExtensionManager: loadProviderManager");
const QString kEnablePrefix = QStringLiteral("NetworkExtensionManager: enableProxy");
const QString kRemovePrefix = QStringLiteral("NetworkExtensionManager: removeAppCreatedProxyConfigurations");

QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

void log(const QString& message) { ExtensionControlLog::log(kPrefix + message); }

// A stored time: seconds since 1970; 0, negative or absent is none.
std::optional<QDateTime> storedDate(double seconds)
{
    if (!(seconds > 0))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(qint64(seconds * 1000.0), Qt::UTC);
}

bool isUp(TunnelStatus s) { return s == TunnelStatus::connected || s == TunnelStatus::connecting; }

QCoro::Task<void> timerSleep(std::chrono::milliseconds duration) { co_await QCoro::sleepFor(duration); }

// The live preferences store over the manager's configurations: each configuration's disable
// and remove act on its file.
class LiveProxyConfigurationPreferencesStore final : public ProxyConfigurationPreferencesStore
{
public:
    LiveProxyConfigurationPreferencesStore(QPointer<NetworkExtensionManager> manager, std::shared_ptr<TransparentProxyPreferences> preferences,
                                           QString providerBundleID)
        : m_manager(std::move(manager))
        , m_preferences(std::move(preferences))
        , m_providerBundleID(std::move(providerBundleID))
    {
    }

    QCoro::Task<QList<WritableProxyConfiguration>> loadWritableConfigurations() override
    {
        if (!m_manager)
            throw ProxyConfigurationError("The extension manager is gone");
        QList<WritableProxyConfiguration> out;
        const auto matched = m_manager->matchingCandidates(m_preferences->loadAll(), m_providerBundleID);
        for (const auto& m : matched) {
            WritableProxyConfiguration w;
            w.candidate = m.candidate;
            const ProxyConfigurationRef configuration = m.configuration;
            const std::shared_ptr<TransparentProxyPreferences> preferences = m_preferences;
            w.disable = [configuration, preferences]() -> QCoro::Task<void> {
                configuration->isEnabled = false;
                configuration->localizedDescription = kUnmanagedProxyDescription;
                preferences->save(*configuration);
                co_return;
            };
            w.remove = [configuration, preferences]() -> QCoro::Task<void> {
                preferences->remove(*configuration);
                co_return;
            };
            out << std::move(w);
        }
        co_return out;
    }

private:
    QPointer<NetworkExtensionManager> m_manager;
    std::shared_ptr<TransparentProxyPreferences> m_preferences;
    QString m_providerBundleID;
};

} // namespace

// One caller of deactivateAsync() waiting for the answer.
class NetworkExtensionDeactivationWaiter : public QObject
{
    Q_OBJECT
public:
    bool answered = false;
    std::exception_ptr error;
Q_SIGNALS:
    void done();
};

// ---- Names and decisions ------------------------------------------------------------------

QString NetworkExtensionManager::rawValue(ExtensionState state)
{
    switch (state) {
    case State::unknown: return QStringLiteral("Unknown");
    case State::notInstalled: return QStringLiteral("Not Installed");
    case State::pendingApproval: return QStringLiteral("Pending Approval");
    case State::installed: return QStringLiteral("Installed");
    case State::activating: return QStringLiteral("Activating...");
    case State::active: return QStringLiteral("Active");
    case State::deactivating: return QStringLiteral("Deactivating...");
    case State::error: return QStringLiteral("Error");
    }
    return {};
}

std::optional<State> NetworkExtensionManager::stateFromRawValue(const QString& text)
{
    for (const State s : {State::unknown, State::notInstalled, State::pendingApproval, State::installed, State::activating, State::active,
                          State::deactivating, State::error})
        if (rawValue(s) == text)
            return s;
    return std::nullopt;
}

State ExtensionControl::ProviderManagerLoadOutcome::state() const
{
    switch (kind) {
    case Kind::adopt: return isEnabled ? State::active : State::installed;
    case Kind::clear: return State::notInstalled;
    case Kind::failed: break;
    }
    return State::error;
}

ProviderSelectionOutcome NetworkExtensionManager::selectProvider(const QList<ProxyConfigurationCandidate>& candidates, const QString& providerBundleID)
{
    return selectProviderOutcome(candidates, providerBundleID);
}

NetworkExtensionManager::ProviderManagerLoadOutcome NetworkExtensionManager::loadOutcome(bool hasMatch, bool isStale, bool matchIsEnabled,
                                                                                         bool hasDisableCandidate)
{
    if (!hasMatch || isStale)
        return ProviderManagerLoadOutcome::clear();
    return ProviderManagerLoadOutcome::adopt(matchIsEnabled, hasDisableCandidate);
}

NetworkExtensionManager::EnablePath NetworkExtensionManager::enablePath(bool hasExistingManager, bool existingIsEnabled)
{
    return hasExistingManager && existingIsEnabled ? EnablePath::adoptExisting : EnablePath::writeOwn;
}

bool NetworkExtensionManager::shouldReuseManagerForWrite(std::optional<Provenance> existingProvenance)
{
    return existingProvenance == Provenance::appCreated || existingProvenance == Provenance::unknown;
}

QString NetworkExtensionManager::configurationWriteFailureReason(std::optional<Provenance> existingProvenance)
{
    if (!existingProvenance)
        return QStringLiteral("the system refused creating a new proxy configuration — likely no user present to approve it");
    if (*existingProvenance == Provenance::fromProfile)
        return QStringLiteral("the system refused creating a new proxy configuration; a profile-delivered one is present but must not be "
                              "rewritten, so the administrator's ordering is intact and unused");
    return QStringLiteral("the system refused rewriting an existing configuration this app believed it created");
}

QString NetworkExtensionManager::removalSummary(int found, int removed, int skipped)
{
    return QStringLiteral("found %1 configuration(s) at our provider bundle ID, removed %2, skipped %3").arg(found).arg(removed).arg(skipped);
}

bool NetworkExtensionManager::isSelfCreatedConfig(const std::optional<QString>& serverAddress, const std::optional<QString>& localizedDescription)
{
    return serverAddress == QStringLiteral("127.0.0.1")
        && (localizedDescription == kOwnProxyDescription || localizedDescription == kUnmanagedProxyDescription);
}

NetworkExtensionManager::SysExtRequestOutcome NetworkExtensionManager::completionOutcome(SysExtRequestOperation operation, qint64 result)
{
    const bool activating = operation == SysExtRequestOperation::activate;
    if (result == completed)
        return activating ? SysExtRequestOutcome::activated : SysExtRequestOutcome::deactivated;
    if (result == willCompleteAfterReboot)
        return activating ? SysExtRequestOutcome::activatesAfterReboot : SysExtRequestOutcome::deactivatesAfterReboot;
    return SysExtRequestOutcome::unknownResult;
}

// ---- Construction -------------------------------------------------------------------------

NetworkExtensionManager::Dependencies NetworkExtensionManager::Dependencies::live()
{
    Dependencies d;
    d.preferences = std::make_shared<ProxyConfigurationFiles>(AppPaths::managedProxyConfigDir(), AppPaths::proxyConfigDir());
    auto unit = std::make_shared<SystemdExtensionUnit>(AppPaths::systemctlPath(), SystemdExtensionUnit::unitName(::getuid()));
    d.unit = unit;
    PkexecExtensionRequests::Options requests;
    requests.pkexec = AppPaths::pkexecPath();
    requests.helper = AppPaths::libexecDir() + QStringLiteral("/spendlark-extension-admin");
    requests.extensionEnabled = [unit] { return unit->state().enabled; };
    d.requests = std::make_shared<PkexecExtensionRequests>(requests);
    d.appGroup = [] { return AppGroupStore::shared(); };
    d.extensionBinaryPresent = [] { return QFileInfo(AppPaths::libexecDir() + QStringLiteral("/spendlark-network-extension")).isExecutable(); };
    return d;
}

NetworkExtensionManager& NetworkExtensionManager::shared()
{
    static NetworkExtensionManager* manager = MainThread::adopt(new NetworkExtensionManager(Dependencies::live()));
    return *manager;
}

NetworkExtensionManager::NetworkExtensionManager(Dependencies dependencies, QObject* parent)
    : QObject(parent)
    , m_deps(std::move(dependencies))
{
    if (!m_deps.lifecycle)
        m_deps.lifecycle = &ProxyLifecycleLog::shared();
    if (!m_deps.board)
        m_deps.board = &InfrastructureStatus::shared();
    if (!m_deps.sleep)
        m_deps.sleep = timerSleep;
    if (!m_deps.clock)
        m_deps.clock = &Clock::system();
    if (!m_deps.extensionBinaryPresent)
        m_deps.extensionBinaryPresent = [] { return false; };

    if (PreferenceStore* store = sharedDefaults()) {
        m_bypassEnabled = store->boolean(QLatin1StringView(StoreKeys::bypassEnabled));
        m_extensionRunning = store->boolean(QLatin1StringView(StoreKeys::extensionRunning));
    }

    m_healthPollTimer.setInterval(m_deps.healthPollInterval);
    connect(&m_healthPollTimer, &QTimer::timeout, this, [this] {
        MainThread::post(this, [this] { refreshExtensionHealth(); });
    });
    m_healthPollTimer.start();
}

NetworkExtensionManager::~NetworkExtensionManager()
{
    // No caller may stay suspended on a manager that is gone.
    resumeDeactivations(std::make_exception_ptr(std::runtime_error("The network extension manager was shut down")));
}

PreferenceStore* NetworkExtensionManager::sharedDefaults()
{
    if (!m_sharedDefaults)
        m_sharedDefaults = m_deps.appGroup ? m_deps.appGroup() : nullptr;
    return *m_sharedDefaults;
}

ProxyManaging& NetworkExtensionManager::proxy() { return m_deps.proxy ? *m_deps.proxy : ProxyManager::shared(); }

void NetworkExtensionManager::setState(ExtensionState state)
{
    m_state = state;
    Q_EMIT stateChanged(state);
}

void NetworkExtensionManager::setIsEnabled(bool enabled)
{
    m_isEnabled = enabled;
    Q_EMIT isEnabledChanged(enabled);
}

void NetworkExtensionManager::updateBoard(InfrastructureStatus::State state, const QString& detail)
{
    m_deps.board->update(InfrastructureStatus::Step::networkExtension, state, detail);
}

// ---- Health, bypass and the tunnel ---------------------------------------------------------

void NetworkExtensionManager::refreshExtensionHealth()
{
    PreferenceStore* store = sharedDefaults();
    if (!store)
        return;
    store->sync();
    const bool was = m_extensionRunning;
    m_extensionRunning = store->boolean(QLatin1StringView(StoreKeys::extensionRunning));
    Q_EMIT extensionRunningChanged(m_extensionRunning);
    if (m_extensionRunning != was)
        m_deps.lifecycle->record(m_extensionRunning ? QStringLiteral("ne-running") : QStringLiteral("ne-stopped"));
    m_extensionTotalFlows = store->integer(QLatin1StringView(StoreKeys::extensionTotalFlows));
    m_extensionMatchedFlows = store->integer(QLatin1StringView(StoreKeys::extensionMatchedFlows));
    m_extensionPassedFlows = store->integer(QLatin1StringView(StoreKeys::extensionPassedFlows));
    m_extensionStartedAt = storedDate(store->doubleValue(QLatin1StringView(StoreKeys::extensionStartedAt)));
    m_extensionLastHeartbeat = storedDate(store->doubleValue(QLatin1StringView(StoreKeys::extensionLastHeartbeat)));
    m_extensionLastFlowAt = storedDate(store->doubleValue(QLatin1StringView(StoreKeys::extensionLastFlowAt)));
    Q_EMIT healthRefreshed();
}

void NetworkExtensionManager::setBypass(bool enabled)
{
    if (PreferenceStore* store = sharedDefaults())
        store->set(QLatin1StringView(StoreKeys::bypassEnabled), enabled);
    m_bypassEnabled = enabled;
    Q_EMIT bypassEnabledChanged(enabled);
    log(QStringLiteral("Bypass ") + (enabled ? QStringLiteral("enabled") : QStringLiteral("disabled")));
    m_deps.lifecycle->record(enabled ? QStringLiteral("bypass-on") : QStringLiteral("bypass-off"), QStringLiteral("menu-toggle"));
}

void NetworkExtensionManager::subscribeChanges(QObject* context, std::function<void()> onChange)
{
    connect(this, &NetworkExtensionManager::stateChanged, context, onChange);
    connect(this, &NetworkExtensionManager::isEnabledChanged, context, std::move(onChange));
}

void NetworkExtensionManager::subscribeBypass(QObject* context, std::function<void(bool)> onValue)
{
    onValue(m_bypassEnabled);
    connect(this, &NetworkExtensionManager::bypassEnabledChanged, context, std::move(onValue));
}

TunnelStatus NetworkExtensionManager::connectionStatus(const ProxyConfiguration& configuration)
{
    if (!configuration.isEnabled)
        return TunnelStatus::disconnected;
    PreferenceStore* store = sharedDefaults();
    bool running = false;
    if (store) {
        store->sync();
        running = store->boolean(QLatin1StringView(StoreKeys::extensionRunning));
    }
    return tunnelStatus(true, m_deps.unit->state(), running);
}

void NetworkExtensionManager::reportTunnel(bool up, bool updatingState)
{
    if (!updatingState)
        return;
    setIsEnabled(up);
    setState(up ? State::active : State::installed);
}

void NetworkExtensionManager::startTunnelIfProxyReady(bool updatingState)
{
    const ProxyConfigurationRef configuration = m_providerManager;
    if (!configuration || !configuration->isEnabled)
        return;
    if (isUp(connectionStatus(*configuration))) {
        reportTunnel(true, updatingState);
        return;
    }
    if (!proxy().isRunning()) {
        log(QStringLiteral("Proxy not running — deferring tunnel start"));
        reportTunnel(false, updatingState);
        return;
    }
    if (!proxy().waitForPort(2.0)) {
        log(QStringLiteral("Proxy port not responding — deferring tunnel start"));
        reportTunnel(false, updatingState);
        return;
    }
    try {
        m_deps.unit->start();
    } catch (const std::exception& e) {
        ExtensionControlLog::logError(kPrefix + QStringLiteral("Failed to start tunnel"), e);
        reportTunnel(false, updatingState);
        return;
    }
    log(QStringLiteral("VPN tunnel started (proxy ready)"));
    reportTunnel(true, updatingState);
}

// ---- Configurations -------------------------------------------------------------------------

QList<NetworkExtensionManager::MatchedConfiguration> NetworkExtensionManager::matchingCandidates(const QList<ProxyConfigurationRef>& configurations,
                                                                                                  const QString& providerBundleID)
{
    QList<MatchedConfiguration> out;
    std::optional<ExtensionUnitState> unit; // asked once, for the first enabled configuration
    std::optional<bool> running;
    for (const ProxyConfigurationRef& c : configurations) {
        if (!c->providerBundleIdentifier || *c->providerBundleIdentifier != providerBundleID)
            continue;
        ProxyConfigurationCandidate candidate;
        candidate.isEnabled = c->isEnabled;
        if (c->isEnabled) {
            if (!unit) {
                unit = m_deps.unit->state();
                PreferenceStore* store = sharedDefaults();
                if (store)
                    store->sync();
                running = store && store->boolean(QLatin1StringView(StoreKeys::extensionRunning));
            }
            candidate.isConnected = tunnelStatus(true, *unit, *running) == TunnelStatus::connected;
        }
        candidate.provenance = ProxyConfigurationCandidate::provenanceFrom(c->payloadInfoIsPresent);
        candidate.wearsUnmanagedName = c->localizedDescription == kUnmanagedProxyDescription;
        out << MatchedConfiguration {c, candidate};
    }
    return out;
}

std::shared_ptr<ProxyConfigurationPreferencesStore> NetworkExtensionManager::preferencesStore()
{
    return std::make_shared<LiveProxyConfigurationPreferencesStore>(QPointer<NetworkExtensionManager>(this), m_deps.preferences, extensionBundleID);
}

NetworkExtensionManager::ProviderSelection NetworkExtensionManager::selectProviderManager(const QList<ProxyConfigurationRef>& configurations,
                                                                                         const QString& logPrefix)
{
    const QList<MatchedConfiguration> matched = matchingCandidates(configurations, extensionBundleID);
    QList<ProxyConfigurationCandidate> candidates;
    for (const auto& m : matched)
        candidates << m.candidate;
    const ProviderSelectionOutcome outcome = selectProvider(candidates, extensionBundleID);
    ExtensionControlLog::log(logPrefix + QStringLiteral(": chose a proxy configuration"), outcome.logFields);
    ProviderSelection selection;
    if (outcome.chosenIndex)
        selection.manager = matched.at(*outcome.chosenIndex).configuration;
    selection.hasDisableCandidate = !outcome.pruneIndices.isEmpty();
    return selection;
}

void NetworkExtensionManager::triggerDisableIfNeeded(const ProviderSelection& selection, const QString& logPrefix)
{
    if (!selection.hasDisableCandidate)
        return;
    QCoro::connect(m_redundantConfigurationDisabler.takeRedundantOutOfContention(preferencesStore(), extensionBundleID, logPrefix), this, [] {});
}

bool NetworkExtensionManager::isSystemExtensionMissing()
{
    return !m_deps.unit->state().enabled || !m_deps.extensionBinaryPresent();
}

QCoro::Task<NetworkExtensionManager::ProviderManagerLoadOutcome> NetworkExtensionManager::loadProviderManager(bool retryIfEmpty)
{
    QPointer<NetworkExtensionManager> self(this);
    std::shared_ptr<TransparentProxyPreferences> preferences = m_deps.preferences;
    const auto sleep = m_deps.sleep;
    QList<ProxyConfigurationRef> all;
    int retries = 0;
    std::optional<QString> failure;
    try {
        all = preferences->loadAll();
        while (retryIfEmpty && all.isEmpty() && retries < 10) {
            co_await sleep(std::chrono::milliseconds(500));
            all = preferences->loadAll();
            ++retries;
        }
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (!self)
        co_return failure ? ProviderManagerLoadOutcome::failed() : ProviderManagerLoadOutcome::clear();
    if (failure) {
        ExtensionControlLog::logError(kPrefix + QStringLiteral("Failed to load providers"), *failure);
        setState(State::error);
        co_return ProviderManagerLoadOutcome::failed();
    }

    QStringList identifiers;
    for (const auto& c : std::as_const(all))
        identifiers << QLatin1Char('"') + c->providerBundleIdentifier.value_or(QStringLiteral("nil<cast-failed>")) + QLatin1Char('"');
    log(QStringLiteral("loadAll returned %1 (retries: %2): [%3]").arg(all.size()).arg(retries).arg(identifiers.join(QStringLiteral(", "))));

    const ProviderSelection selection = selectProviderManager(all, kLoadPrefix);
    ProviderManagerLoadOutcome outcome = ProviderManagerLoadOutcome::clear();
    if (!selection.manager) {
        log(QStringLiteral("No existing provider found"));
    } else {
        const bool missing = isSystemExtensionMissing();
        const bool enabled = selection.manager->isEnabled;
        outcome = loadOutcome(true, missing, enabled, selection.hasDisableCandidate);
        if (missing) {
            log(QStringLiteral("System extension not registered yet; re-activating (keeping the existing proxy configuration)"));
        } else {
            log(QStringLiteral("Loaded existing provider (enabled: %1, tunnel: %2)")
                    .arg(boolText(enabled))
                    .arg(int(connectionStatus(*selection.manager))));
            triggerDisableIfNeeded(selection, kLoadPrefix);
        }
    }
    m_providerManager = outcome.clearsProviderManager() ? nullptr : selection.manager;
    setIsEnabled(outcome.publishedIsEnabled());
    setState(outcome.state());
    co_return outcome;
}

QCoro::Task<void> NetworkExtensionManager::enableProxy()
{
    QPointer<NetworkExtensionManager> self(this);
    ProxyConfigurationRef existing = m_providerManager;
    if (!existing) {
        co_await loadProviderManager(true);
        if (!self)
            throw std::runtime_error("The network extension manager was shut down");
        existing = m_providerManager;
        if (!existing)
            existing = selectProviderManager(m_deps.preferences->loadAll(), kEnablePrefix).manager;
    }

    if (enablePath(bool(existing), existing && existing->isEnabled) == EnablePath::adoptExisting) {
        m_providerManager = existing;
        log(QStringLiteral("Adopted the existing enabled proxy configuration (no save)"));
        startTunnelIfProxyReady(true);
        co_return;
    }

    const std::optional<Provenance> provenance =
        existing ? std::optional<Provenance>(ProxyConfigurationCandidate::provenanceFrom(existing->payloadInfoIsPresent)) : std::nullopt;
    const ProxyConfigurationRef target = shouldReuseManagerForWrite(provenance) ? existing : std::make_shared<ProxyConfiguration>();
    target->providerBundleIdentifier = extensionBundleID;
    target->serverAddress = QStringLiteral("127.0.0.1");
    target->localizedDescription = kOwnProxyDescription;
    target->isEnabled = true;
    try {
        m_deps.preferences->save(*target);
        m_deps.preferences->reload(*target);
    } catch (const std::exception& e) {
        m_providerManager = nullptr;
        setIsEnabled(false);
        setState(State::error);
        ExtensionControlLog::logError(kPrefix + QStringLiteral("Failed to save proxy configuration — ") + configurationWriteFailureReason(provenance), e);
        throw;
    }
    m_providerManager = target;
    setIsEnabled(true);
    setState(State::active);
    log(QStringLiteral("Proxy enabled"));
    startTunnelIfProxyReady(true);
}

QCoro::Task<void> NetworkExtensionManager::waitForTunnelDown(std::chrono::milliseconds limit)
{
    QPointer<NetworkExtensionManager> self(this);
    const ProxyConfigurationRef configuration = m_providerManager;
    const QDateTime deadline = m_deps.clock->now().addMSecs(limit.count());
    const Clock* clock = m_deps.clock;
    const auto sleep = m_deps.sleep;
    while (self && clock->now() < deadline) {
        const TunnelStatus s = connectionStatus(*configuration);
        if (s == TunnelStatus::disconnected || s == TunnelStatus::invalid)
            co_return;
        co_await sleep(std::chrono::milliseconds(100));
    }
}

QCoro::Task<void> NetworkExtensionManager::disableProxy()
{
    QPointer<NetworkExtensionManager> self(this);
    if (!m_providerManager) {
        log(QStringLiteral("disableProxy — providerManager nil, loading..."));
        co_await loadProviderManager(false);
        if (!self)
            co_return;
        if (!m_providerManager) {
            log(QStringLiteral("disableProxy — no providerManager after load, aborting"));
            co_return;
        }
    }
    const ProxyConfigurationRef configuration = m_providerManager;
    const TunnelStatus status = connectionStatus(*configuration);
    log(QStringLiteral("disableProxy — connection status: %1, isEnabled: %2").arg(int(status)).arg(boolText(configuration->isEnabled)));
    if (isUp(status)) {
        try {
            m_deps.unit->stop();
        } catch (const std::exception&) {
            // As the system's stop request, this reports nothing; the wait below shows the outcome.
        }
        co_await waitForTunnelDown(std::chrono::milliseconds(3000));
        if (!self)
            co_return;
        log(QStringLiteral("disableProxy — tunnel stopped, status: %1").arg(int(connectionStatus(*configuration))));
    }
    configuration->isEnabled = false;
    try {
        m_deps.preferences->save(*configuration);
    } catch (const std::exception& e) {
        ExtensionControlLog::logError(kPrefix + QStringLiteral("disableProxy — saveToPreferences failed"), e);
        throw;
    }
    log(QStringLiteral("disableProxy — saveToPreferences succeeded"));
    setIsEnabled(false);
    setState(State::installed);
    log(QStringLiteral("Proxy disabled"));
}

QCoro::Task<void> NetworkExtensionManager::stopTunnelAsync()
{
    const ProxyConfigurationRef configuration = m_providerManager;
    if (!configuration || !isUp(connectionStatus(*configuration)))
        co_return;
    try {
        m_deps.unit->stop();
    } catch (const std::exception&) {
    }
    co_await waitForTunnelDown(std::chrono::milliseconds(5000));
}

QCoro::Task<void> NetworkExtensionManager::removeAppCreatedProxyConfigurations(std::shared_ptr<ProxyConfigurationPreferencesStore> store, QString logPrefix)
{
    const QList<WritableProxyConfiguration> configurations = co_await store->loadWritableConfigurations();
    int removed = 0;
    int skipped = 0;
    for (int i = 0; i < configurations.size(); ++i) {
        const auto provenance = configurations[i].candidate.provenance;
        if (provenance != Provenance::appCreated) {
            ExtensionControlLog::log(logPrefix + QStringLiteral(": skipping index %1 — provenance %2 is never removed on uninstall")
                                                     .arg(i)
                                                     .arg(ProxyConfigurationCandidate::text(provenance)));
            ++skipped;
            continue;
        }
        try {
            co_await configurations[i].remove();
        } catch (...) {
            ExtensionControlLog::log(logPrefix + QStringLiteral(": ") + removalSummary(int(configurations.size()), removed, skipped));
            throw;
        }
        ExtensionControlLog::log(logPrefix + QStringLiteral(": removed index %1").arg(i));
        ++removed;
    }
    ExtensionControlLog::log(logPrefix + QStringLiteral(": ") + removalSummary(int(configurations.size()), removed, skipped));
}

QCoro::Task<void> NetworkExtensionManager::removeAppCreatedProxyConfigurationsAsync()
{
    QPointer<NetworkExtensionManager> self(this);
    co_await removeAppCreatedProxyConfigurations(preferencesStore(), kRemovePrefix);
    if (!self)
        co_return;
    m_providerManager = nullptr;
    setIsEnabled(false);
    setState(State::notInstalled);
}

// ---- Activation -----------------------------------------------------------------------------

void NetworkExtensionManager::submit(SysExtRequestOperation operation)
{
    m_pendingRequest = operation;
    m_deps.requests->submit(operation, this, this);
}

void NetworkExtensionManager::activate()
{
    setState(State::activating);
    log(QStringLiteral("Requesting activation"));
    submit(SysExtRequestOperation::activate);
}

QCoro::Task<void> NetworkExtensionManager::deactivateAsync()
{
    // Every caller waits for its own answer: a second deactivation while one waits is resumed
    // with the same answer as the first, and neither is left suspended.
    auto waiter = std::make_shared<NetworkExtensionDeactivationWaiter>();
    m_pendingDeactivations << waiter;
    setState(State::deactivating);
    log(QStringLiteral("Requesting deactivation (async)"));
    submit(SysExtRequestOperation::deactivate);
    if (!waiter->answered)
        co_await qCoro(waiter.get(), &NetworkExtensionDeactivationWaiter::done);
    if (waiter->error)
        std::rethrow_exception(waiter->error);
}

void NetworkExtensionManager::resumeDeactivations(std::exception_ptr error)
{
    const auto waiters = std::exchange(m_pendingDeactivations, {});
    for (const auto& w : waiters) {
        w->answered = true;
        w->error = error;
        Q_EMIT w->done();
    }
}

void NetworkExtensionManager::requestDidFinish(qint64 result)
{
    MainThread::post(this, [this, result] { handleCompletion(result); });
}

void NetworkExtensionManager::handleCompletion(qint64 result)
{
    if (!m_pendingRequest) {
        const SysExtRequestError error;
        ExtensionControlLog::logError(kPrefix + QStringLiteral("completion with no tracked request"), error);
        resumeDeactivations(std::make_exception_ptr(error));
        return;
    }
    const SysExtRequestOperation operation = *std::exchange(m_pendingRequest, std::nullopt);
    switch (completionOutcome(operation, result)) {
    case SysExtRequestOutcome::activated:
        log(QStringLiteral("Extension activated successfully"));
        setState(State::installed);
        updateBoard(Board::inProgress, QStringLiteral("Extension installed — enabling proxy"));
        MainThread::post(this, [this] { QCoro::connect(autoEnableAfterActivation(), this, [] {}); });
        break;
    case SysExtRequestOutcome::deactivated:
        log(QStringLiteral("Extension deactivated successfully"));
        setState(State::notInstalled);
        break;
    case SysExtRequestOutcome::activatesAfterReboot:
        log(QStringLiteral("Extension will activate after reboot"));
        setState(State::pendingApproval);
        updateBoard(Board::ok, QStringLiteral("Will complete after reboot"));
        break;
    case SysExtRequestOutcome::deactivatesAfterReboot:
        log(QStringLiteral("Extension will deactivate after reboot"));
        setState(State::deactivating);
        break;
    case SysExtRequestOutcome::unknownResult:
        log(QStringLiteral("Unknown result: ") + QString::number(result));
        break;
    }
    resumeDeactivations(nullptr);
}

QCoro::Task<void> NetworkExtensionManager::autoEnableAfterActivation()
{
    QPointer<NetworkExtensionManager> self(this);
    try {
        co_await enableProxy();
    } catch (const std::exception& e) {
        if (!self)
            co_return;
        ExtensionControlLog::logError(kPrefix + QStringLiteral("Auto-enable proxy failed"), e);
        updateBoard(Board::ok, QStringLiteral("Extension installed — enable transparent proxy in Settings"));
        co_return;
    }
    if (!self)
        co_return;
    startTunnelIfProxyReady(false);
    updateBoard(Board::ok, m_state == State::active ? QStringLiteral("Extension active") : QStringLiteral("Extension installed — waiting for proxy"));
}

void NetworkExtensionManager::requestDidFail(const SystemExtensionRequestError& error)
{
    MainThread::post(this, [this, error] { handleFailure(error); });
}

void NetworkExtensionManager::handleFailure(const SystemExtensionRequestError& error)
{
    m_pendingRequest.reset();
    ExtensionControlLog::logError(kPrefix + QStringLiteral("Extension request failed"), error);
    setState(State::error);
    updateBoard(Board::failed, QString::fromUtf8(error.what()));
    resumeDeactivations(std::make_exception_ptr(error));
}

void NetworkExtensionManager::requestNeedsUserApproval()
{
    MainThread::post(this, [this] {
        log(QStringLiteral("Awaiting administrator approval — no authentication agent is running"));
        setState(State::pendingApproval);
        updateBoard(Board::inProgress, QStringLiteral("Waiting for administrator approval — no authentication agent is running"));
        // pkexec has already given up and no later answer comes, so a waiting deactivation ends
        // here; the privileged step never ran.
        if (m_pendingRequest == SysExtRequestOperation::deactivate) {
            m_pendingRequest.reset();
            resumeDeactivations(std::make_exception_ptr(
                SystemExtensionRequestError(QStringLiteral("No authentication agent is running to ask for administrator approval"), -1)));
        }
    });
}

SystemExtensionRequestDelegate::ReplacementAction NetworkExtensionManager::actionForReplacingExtension()
{
    log(QStringLiteral("Replacing existing extension"));
    return ReplacementAction::replace;
}

#include "NetworkExtensionManager.moc"
