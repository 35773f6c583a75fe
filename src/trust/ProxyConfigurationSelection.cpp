#include "ProxyConfigurationSelection.h"

#include <functional>

namespace {

using Provenance = ProxyConfigurationCandidate::Provenance;
using Candidates = QList<ProxyConfigurationCandidate>;

QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

std::optional<int> firstIndex(const Candidates& c, const std::function<bool(const ProxyConfigurationCandidate&)>& test)
{
    for (int i = 0; i < c.size(); ++i)
        if (test(c[i]))
            return i;
    return std::nullopt;
}

// App-created configurations still in contention with the adopted one, once it is connected.
QList<int> pruneList(const Candidates& c, int adopted)
{
    QList<int> prune;
    if (!c[adopted].isConnected)
        return prune;
    for (int i = 0; i < c.size(); ++i) {
        const auto& x = c[i];
        if (x.provenance == Provenance::appCreated && !(!x.isEnabled && x.wearsUnmanagedName))
            prune << i;
    }
    return prune;
}

} // namespace

Provenance ProxyConfigurationCandidate::provenanceFrom(std::optional<bool> payloadInfoIsPresent)
{
    if (!payloadInfoIsPresent)
        return Provenance::unknown;
    return *payloadInfoIsPresent ? Provenance::fromProfile : Provenance::appCreated;
}

QString ProxyConfigurationCandidate::text(Provenance provenance)
{
    switch (provenance) {
    case Provenance::fromProfile: return QStringLiteral("fromProfile");
    case Provenance::appCreated: return QStringLiteral("appCreated");
    case Provenance::unknown: break;
    }
    return QStringLiteral("unknown");
}

ProxyConfigurationDecision ProxyConfigurationDecision::own(std::optional<int> index, bool disabledProfilePresent)
{
    return {Kind::own, index, disabledProfilePresent, {}};
}

ProxyConfigurationDecision ProxyConfigurationDecision::adoptProfile(int index, QList<int> prune)
{
    return {Kind::adoptProfile, index, false, std::move(prune)};
}

ProxyConfigurationDecision ProxyConfigurationDecision::degraded(std::optional<int> index) { return {Kind::degraded, index, false, {}}; }

QString ProxyConfigurationDecision::logName() const
{
    switch (kind) {
    case Kind::own: return index ? QStringLiteral("run-own") : QStringLiteral("create-own");
    case Kind::adoptProfile: return QStringLiteral("adopt-profile");
    case Kind::degraded: break;
    }
    return QStringLiteral("degraded");
}

ProxyConfigurationDecision ProxyConfigurationSelector::select(const Candidates& c)
{
    if (c.isEmpty())
        return ProxyConfigurationDecision::own(std::nullopt, false);

    const auto is = [](Provenance p) { return [p](const ProxyConfigurationCandidate& x) { return x.provenance == p; }; };
    const auto enabledFrom = [](Provenance p) {
        return [p](const ProxyConfigurationCandidate& x) { return x.isEnabled && x.provenance == p; };
    };

    if (firstIndex(c, is(Provenance::unknown))) {
        std::optional<int> index = firstIndex(c, enabledFrom(Provenance::fromProfile));
        if (!index)
            index = firstIndex(c, enabledFrom(Provenance::appCreated));
        if (!index)
            index = firstIndex(c, [](const ProxyConfigurationCandidate& x) { return x.isEnabled; });
        if (!index)
            index = firstIndex(c, is(Provenance::appCreated));
        if (!index)
            index = firstIndex(c, is(Provenance::unknown));
        return ProxyConfigurationDecision::degraded(index);
    }

    const auto connectedProfile = firstIndex(c, [](const ProxyConfigurationCandidate& x) {
        return x.isEnabled && x.isConnected && x.provenance == Provenance::fromProfile;
    });
    if (connectedProfile)
        return ProxyConfigurationDecision::adoptProfile(*connectedProfile, pruneList(c, *connectedProfile));
    if (const auto enabledProfile = firstIndex(c, enabledFrom(Provenance::fromProfile)))
        return ProxyConfigurationDecision::adoptProfile(*enabledProfile, pruneList(c, *enabledProfile));

    return ProxyConfigurationDecision::own(firstIndex(c, is(Provenance::appCreated)), firstIndex(c, is(Provenance::fromProfile)).has_value());
}

ProviderSelectionOutcome selectProviderOutcome(const Candidates& candidates, const QString& providerBundleID)
{
    using Kind = ProxyConfigurationDecision::Kind;
    const ProxyConfigurationDecision decision = ProxyConfigurationSelector::select(candidates);

    ProviderSelectionOutcome outcome;
    outcome.chosenIndex = decision.index;
    if (decision.kind == Kind::adoptProfile)
        outcome.pruneIndices = decision.prune;

    LogFields& f = outcome.logFields;
    f.insert(QStringLiteral("provider_bundle_id"), providerBundleID);
    f.insert(QStringLiteral("matched"), QString::number(candidates.size()));
    f.insert(QStringLiteral("decision"), decision.logName());
    if (const auto i = outcome.chosenIndex) {
        const auto& chosen = candidates.at(*i);
        f.insert(QStringLiteral("chosen_index"), QString::number(*i));
        f.insert(QStringLiteral("chosen_provenance"), ProxyConfigurationCandidate::text(chosen.provenance));
        f.insert(QStringLiteral("chosen_enabled"), boolText(chosen.isEnabled));
        f.insert(QStringLiteral("chosen_connected"), boolText(chosen.isConnected));
    }
    if (!outcome.pruneIndices.isEmpty()) {
        QStringList indices;
        for (const int i : std::as_const(outcome.pruneIndices))
            indices << QString::number(i);
        f.insert(QStringLiteral("prune_indices"), indices.join(QLatin1Char(',')));
        f.insert(QStringLiteral("prune_count"), QString::number(outcome.pruneIndices.size()));
    }
    bool contending = false;
    if (decision.kind == Kind::adoptProfile) {
        qsizetype enabledOwn = 0;
        for (const auto& x : candidates)
            enabledOwn += x.isEnabled && x.provenance == ProxyConfigurationCandidate::Provenance::appCreated;
        if (enabledOwn > 0) {
            f.insert(QStringLiteral("contending_count"), QString::number(enabledOwn));
            contending = true;
        }
    }
    if ((decision.kind == Kind::own && decision.disabledProfilePresent) || contending)
        f.insert(QStringLiteral("ordering_enforced"), QStringLiteral("false"));
    return outcome;
}
