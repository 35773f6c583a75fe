#pragma once

#include "LoggingService.h"

#include <QList>
#include <QString>

#include <optional>

// One transparent-proxy configuration at our provider bundle identifier, as read: whether it
// is enabled, whether its tunnel is connected, where it came from and whether it already
// wears the unmanaged description.
struct ProxyConfigurationCandidate {
    enum class Provenance { fromProfile, appCreated, unknown };

    bool isEnabled = false;
    bool isConnected = false; // connection status connected (3); any other status is false
    Provenance provenance = Provenance::unknown;
    bool wearsUnmanagedName = false;

    bool operator==(const ProxyConfigurationCandidate&) const = default;

    // true: a managed deployment delivered it; false: an application wrote it; none: cannot be told.
    static Provenance provenanceFrom(std::optional<bool> payloadInfoIsPresent);
    static QString text(Provenance provenance); // the case name
};

inline const QString kOwnProxyDescription = QStringLiteral("Spendlark AI Monitor");
inline const QString kUnmanagedProxyDescription = QStringLiteral("Unmanaged Spendlark AI Monitor");

// Which configuration to work with.
struct ProxyConfigurationDecision {
    enum class Kind {
        own,          // no profile-delivered configuration is enabled: run ours at index, or create one
        adoptProfile, // adopt the enabled profile-delivered one at index, pruning ours in `prune`
        degraded,     // some provenance cannot be read: index is a best-effort choice
    };

    Kind kind = Kind::own;
    std::optional<int> index;            // always present for adoptProfile
    bool disabledProfilePresent = false; // own only
    QList<int> prune;                    // adoptProfile only, ascending

    static ProxyConfigurationDecision own(std::optional<int> index, bool disabledProfilePresent);
    static ProxyConfigurationDecision adoptProfile(int index, QList<int> prune);
    static ProxyConfigurationDecision degraded(std::optional<int> index);

    // "run-own", "create-own", "adopt-profile" or "degraded".
    QString logName() const;
    bool operator==(const ProxyConfigurationDecision&) const = default;
};

// The selection rule: a pure function of the candidates, in load order.
namespace ProxyConfigurationSelector {
ProxyConfigurationDecision select(const QList<ProxyConfigurationCandidate>& candidates);
}

// The decision with the index to work with, the configurations to take out of contention and
// the structured log fields that describe it.
struct ProviderSelectionOutcome {
    std::optional<int> chosenIndex;
    QList<int> pruneIndices;
    LogFields logFields;
};

ProviderSelectionOutcome selectProviderOutcome(const QList<ProxyConfigurationCandidate>& candidates, const QString& providerBundleID);
