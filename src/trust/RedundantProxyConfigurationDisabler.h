#pragma once

#include "ProxyConfigurationSelection.h"

#include <QCoroTask>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

// A configuration as read, with two operations on it. Each throws a std::exception whose
// what() describes the failure.
struct WritableProxyConfiguration {
    ProxyConfigurationCandidate candidate;
    // Take it out of contention: disabled, described "Unmanaged Spendlark AI Monitor", saved.
    std::function<QCoro::Task<void>()> disable;
    std::function<QCoro::Task<void>()> remove;
};

// The configurations at one provider bundle identifier, in load order, with their operations.
class ProxyConfigurationPreferencesStore
{
public:
    virtual ~ProxyConfigurationPreferencesStore() = default;
    // Throws a std::exception when the configurations cannot be read.
    virtual QCoro::Task<QList<WritableProxyConfiguration>> loadWritableConfigurations() = 0;
};

// Once an adopted profile-delivered configuration runs, disables our redundant app-created
// ones and gives them the unmanaged description. It never writes, disables or removes a
// profile-delivered configuration. Main thread; one pass at a time.
class RedundantProxyConfigurationDisabler
{
public:
    bool isRunning() const { return *m_isRunning; }

    // Reads the configurations afresh, decides again and disables what the decision prunes.
    // Never fails towards the caller: every failure is logged and ends the pass. A pass that
    // starts while one runs only logs that it skips. The pass may outlive this object.
    QCoro::Task<void> takeRedundantOutOfContention(std::shared_ptr<ProxyConfigurationPreferencesStore> store, QString providerBundleID,
                                                   QString logPrefix);

    // Why a pass wrote nothing.
    static QString skipReason(const ProxyConfigurationDecision& decision, const QList<ProxyConfigurationCandidate>& candidates);

private:
    std::shared_ptr<bool> m_isRunning = std::make_shared<bool>(false);
};
