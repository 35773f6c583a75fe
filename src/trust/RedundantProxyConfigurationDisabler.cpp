#include "RedundantProxyConfigurationDisabler.h"

#include "ExtensionControlLog.h"

#include <exception>

namespace {

QList<ProxyConfigurationCandidate> candidatesOf(const QList<WritableProxyConfiguration>& configurations)
{
    QList<ProxyConfigurationCandidate> out;
    for (const auto& c : configurations)
        out << c.candidate;
    return out;
}

QString joined(const QList<int>& indices)
{
    QStringList parts;
    for (const int i : indices)
        parts << QString::number(i);
    return parts.join(QLatin1Char(','));
}

} // namespace

QString RedundantProxyConfigurationDisabler::skipReason(const ProxyConfigurationDecision& decision,
                                                        const QList<ProxyConfigurationCandidate>& candidates)
{
    using Kind = ProxyConfigurationDecision::Kind;
    switch (decision.kind) {
    case Kind::own:
        return QStringLiteral("no enabled profile-delivered configuration present (it may have been removed or disabled)");
    case Kind::degraded:
        return QStringLiteral("provenance became unreadable on re-check");
    case Kind::adoptProfile:
        break;
    }
    const int index = decision.index.value_or(-1);
    const QString head = QStringLiteral("adopted configuration at index ") + QString::number(index);
    if (!decision.prune.isEmpty())
        return head + QStringLiteral(" is ready to take ") + QString::number(decision.prune.size())
            + QStringLiteral(" configuration(s) out of contention — not actually a skip");
    if (index < 0 || index >= candidates.size())
        return head + QStringLiteral(" is no longer present");
    if (candidates.at(index).isConnected)
        return head + QStringLiteral(" is connected and nothing of ours is still enabled — already converged");
    return head + QStringLiteral(" is enabled but not yet connected");
}

QCoro::Task<void> RedundantProxyConfigurationDisabler::takeRedundantOutOfContention(std::shared_ptr<ProxyConfigurationPreferencesStore> store,
                                                                                    QString providerBundleID, QString logPrefix)
{
    std::shared_ptr<bool> running = m_isRunning;
    if (*running) {
        ExtensionControlLog::log(logPrefix + QStringLiteral(": a pass is already in flight — skipping"));
        co_return;
    }
    *running = true;
    const QString failure = logPrefix + QStringLiteral(": failed to disable redundant app-created configuration");

    try {
        const QList<WritableProxyConfiguration> configurations = co_await store->loadWritableConfigurations();
        const QList<ProxyConfigurationCandidate> candidates = candidatesOf(configurations);
        const ProxyConfigurationDecision decision = ProxyConfigurationSelector::select(candidates);
        if (decision.kind != ProxyConfigurationDecision::Kind::adoptProfile || decision.prune.isEmpty()) {
            ExtensionControlLog::log(logPrefix + QStringLiteral(": writing nothing — ") + skipReason(decision, candidates));
            *running = false;
            co_return;
        }
        for (const int index : decision.prune) {
            co_await configurations.at(index).disable();
            ExtensionControlLog::log(logPrefix + QStringLiteral(": took redundant app-created configuration at index ") + QString::number(index)
                                     + QStringLiteral(" out of contention (disabled and renamed)"));
        }
        ExtensionControlLog::log(logPrefix + QStringLiteral(": redundant app-created configuration(s) disabled at [") + joined(decision.prune)
                                 + QStringLiteral("] now that the adopted profile-delivered configuration is running"));

        const QList<WritableProxyConfiguration> after = co_await store->loadWritableConfigurations();
        const ProviderSelectionOutcome outcome = selectProviderOutcome(candidatesOf(after), providerBundleID);
        ExtensionControlLog::log(logPrefix + QStringLiteral(": proxy configuration state after taking ours out of contention"), outcome.logFields);
    } catch (const std::exception& e) {
        ExtensionControlLog::logError(failure, e);
    } catch (...) {
        ExtensionControlLog::logError(failure, QStringLiteral("unknown error"));
    }
    *running = false;
}
