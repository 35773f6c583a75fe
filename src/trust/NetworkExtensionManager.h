#pragma once

#include "ExtensionControl.h"
#include "ExtensionUnit.h"
#include "InfrastructureStatus.h"
#include "NetworkExtensionToggling.h"
#include "ProxyConfiguration.h"
#include "ProxyConfigurationSelection.h"
#include "RedundantProxyConfigurationDisabler.h"
#include "SystemExtensionRequests.h"

#include <QCoroTask>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

class Clock;
class NetworkExtensionDeactivationWaiter;
class PreferenceStore;
class ProxyLifecycleLog;
class ProxyManaging;

// The application's one owner of the network extension: its activation and deactivation
// (the privileged step that enables or disables the user's instance of the extension's
// service), the transparent-proxy configurations that say whether it should run, the start and
// stop of its tunnel (the instance), the pause switch, and the health figures the extension
// publishes in the App Group store, polled every 3 s. It keeps the proxy enabled for the
// lifecycle coordinator through NetworkExtensionToggling. Main thread only.
class NetworkExtensionManager final : public QObject,
                                      public ExtensionControl,
                                      public NetworkExtensionToggling,
                                      public SystemExtensionRequestDelegate
{
    Q_OBJECT
public:
    using ExtensionState = ExtensionControl::State;
    // The untranslated names, as the start-up board and the log show them.
    static QString rawValue(ExtensionState state);
    static std::optional<ExtensionState> stateFromRawValue(const QString& text);

    enum class SysExtRequestOutcome { activated, deactivated, activatesAfterReboot, deactivatesAfterReboot, unknownResult };

    // A completion arrived while no request was pending.
    class SysExtRequestError : public std::runtime_error
    {
    public:
        SysExtRequestError() : std::runtime_error("noTrackedRequest") {}
    };

    enum class EnablePath { adoptExisting, writeOwn };
    using Provenance = ProxyConfigurationCandidate::Provenance;

    static inline const QString appGroupID = QStringLiteral("group.com.spendlark.Proxy");
    static inline const QString extensionBundleID = QStringLiteral("com.spendlark.Proxy.network-extension");

    struct Dependencies {
        std::shared_ptr<TransparentProxyPreferences> preferences;
        std::shared_ptr<ExtensionUnitControl> unit;
        std::shared_ptr<SystemExtensionRequesting> requests;
        std::function<PreferenceStore*()> appGroup; // nullptr: the store is unavailable
        ProxyManaging* proxy = nullptr;             // nullptr: ProxyManager::shared() at each use
        ProxyLifecycleLog* lifecycle = nullptr;     // nullptr: ProxyLifecycleLog::shared()
        InfrastructureStatus* board = nullptr;      // nullptr: InfrastructureStatus::shared()
        std::function<bool()> extensionBinaryPresent;
        // The waits between configuration reloads and tunnel checks (default: the event loop's timer).
        std::function<QCoro::Task<void>(std::chrono::milliseconds)> sleep;
        const Clock* clock = nullptr; // the tunnel-stop deadlines
        std::chrono::milliseconds healthPollInterval {3000};

        // The live configuration folders, systemd instance, pkexec step, stores and services.
        static Dependencies live();
    };

    static NetworkExtensionManager& shared();
    explicit NetworkExtensionManager(Dependencies dependencies, QObject* parent = nullptr);
    ~NetworkExtensionManager() override;

    // Published fields.
    ExtensionState state() const override { return m_state; }
    bool isEnabled() const override { return m_isEnabled; }
    void subscribeChanges(QObject* context, std::function<void()> onChange) override;
    bool bypassEnabled() const { return m_bypassEnabled; }
    bool extensionRunning() const { return m_extensionRunning; }
    qint64 extensionTotalFlows() const { return m_extensionTotalFlows; }
    qint64 extensionMatchedFlows() const { return m_extensionMatchedFlows; }
    qint64 extensionPassedFlows() const { return m_extensionPassedFlows; }
    std::optional<QDateTime> extensionStartedAt() const { return m_extensionStartedAt; }
    std::optional<QDateTime> extensionLastHeartbeat() const { return m_extensionLastHeartbeat; }
    std::optional<QDateTime> extensionLastFlowAt() const { return m_extensionLastFlowAt; }

    // Health, bypass and the tunnel.
    void setBypass(bool enabled);
    void refreshExtensionHealth();
    // May block for up to 2 s while it waits for the monitor's port.
    void startTunnelIfProxyReady(bool updatingState) override;
    void subscribeBypass(QObject* context, std::function<void(bool)> onValue) override;

    // Configurations. Each throwing operation throws a std::exception whose what() describes it.
    QCoro::Task<ProviderManagerLoadOutcome> loadProviderManager(bool retryIfEmpty) override;
    QCoro::Task<void> enableProxy() override;
    QCoro::Task<void> disableProxy() override;
    QCoro::Task<void> stopTunnelAsync();
    QCoro::Task<void> removeAppCreatedProxyConfigurationsAsync();
    bool isSystemExtensionMissing();

    // Activation.
    void activate() override;
    // Returns when the request has been answered; throws the refusal unchanged.
    QCoro::Task<void> deactivateAsync();
    static SysExtRequestOutcome completionOutcome(SysExtRequestOperation operation, qint64 result);

    // The request's answers (SystemExtensionRequestDelegate).
    void requestDidFinish(qint64 result) override;
    void requestDidFail(const SystemExtensionRequestError& error) override;
    void requestNeedsUserApproval() override;
    ReplacementAction actionForReplacingExtension() override;

    // Decisions.
    static ProviderSelectionOutcome selectProvider(const QList<ProxyConfigurationCandidate>& candidates, const QString& providerBundleID);
    static ProviderManagerLoadOutcome loadOutcome(bool hasMatch, bool isStale, bool matchIsEnabled, bool hasDisableCandidate);
    static EnablePath enablePath(bool hasExistingManager, bool existingIsEnabled);
    static bool shouldReuseManagerForWrite(std::optional<Provenance> existingProvenance);
    static QString configurationWriteFailureReason(std::optional<Provenance> existingProvenance);
    static QString removalSummary(int found, int removed, int skipped);
    static bool isSelfCreatedConfig(const std::optional<QString>& serverAddress, const std::optional<QString>& localizedDescription);
    static QCoro::Task<void> removeAppCreatedProxyConfigurations(std::shared_ptr<ProxyConfigurationPreferencesStore> store, QString logPrefix);

    // The configurations at our provider bundle identifier with their candidates, in load order.
    struct MatchedConfiguration {
        ProxyConfigurationRef configuration;
        ProxyConfigurationCandidate candidate;
    };
    QList<MatchedConfiguration> matchingCandidates(const QList<ProxyConfigurationRef>& configurations, const QString& providerBundleID);
    TunnelStatus connectionStatus(const ProxyConfiguration& configuration);
    // The held configuration (for the views and tests).
    ProxyConfigurationRef providerManager() const { return m_providerManager; }
    // The preferences store the disabler and the removal work with.
    std::shared_ptr<ProxyConfigurationPreferencesStore> preferencesStore();

Q_SIGNALS:
    void stateChanged(NetworkExtensionManager::ExtensionState state);
    void isEnabledChanged(bool enabled);
    void bypassEnabledChanged(bool enabled);
    void extensionRunningChanged(bool running);
    // The health figures were assigned (every poll, changed or not).
    void healthRefreshed();

private:
    struct ProviderSelection {
        ProxyConfigurationRef manager;
        bool hasDisableCandidate = false;
    };

    ProviderSelection selectProviderManager(const QList<ProxyConfigurationRef>& configurations, const QString& logPrefix);
    void triggerDisableIfNeeded(const ProviderSelection& selection, const QString& logPrefix);
    PreferenceStore* sharedDefaults();
    ProxyManaging& proxy();
    void setState(ExtensionState state);
    void setIsEnabled(bool enabled);
    void reportTunnel(bool up, bool updatingState);
    void updateBoard(InfrastructureStatus::State state, const QString& detail);
    void submit(SysExtRequestOperation operation);
    void handleCompletion(qint64 result);
    void handleFailure(const SystemExtensionRequestError& error);
    void resumeDeactivations(std::exception_ptr error);
    QCoro::Task<void> autoEnableAfterActivation();
    QCoro::Task<void> waitForTunnelDown(std::chrono::milliseconds limit);

    Dependencies m_deps;

    ExtensionState m_state = ExtensionState::unknown;
    bool m_isEnabled = false;
    bool m_bypassEnabled = false;
    bool m_extensionRunning = false;
    qint64 m_extensionTotalFlows = 0;
    qint64 m_extensionMatchedFlows = 0;
    qint64 m_extensionPassedFlows = 0;
    std::optional<QDateTime> m_extensionStartedAt;
    std::optional<QDateTime> m_extensionLastHeartbeat;
    std::optional<QDateTime> m_extensionLastFlowAt;

    std::optional<PreferenceStore*> m_sharedDefaults; // computed on first use, also when none
    ProxyConfigurationRef m_providerManager;
    std::optional<SysExtRequestOperation> m_pendingRequest;
    QList<std::shared_ptr<NetworkExtensionDeactivationWaiter>> m_pendingDeactivations;
    QTimer m_healthPollTimer;
    RedundantProxyConfigurationDisabler m_redundantConfigurationDisabler;
};
