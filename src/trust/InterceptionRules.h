#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// Which certificate authority anchors the chain a probe was shown.
enum class AnchorClass { ours, appleBuiltIn /* an ordinary root of the system store */, localTrusted };

// One host's probe result.
struct ProbeOutcome {
    enum class Kind { classified, noResult };
    Kind kind = Kind::noResult;
    AnchorClass anchor = AnchorClass::appleBuiltIn;
    std::optional<QString> issuerCN; // issuer of the leaf

    static ProbeOutcome classified(AnchorClass a, std::optional<QString> issuer) { return {Kind::classified, a, std::move(issuer)}; }
    static ProbeOutcome noResult() { return {}; }
    bool operator==(const ProbeOutcome& o) const
    {
        return kind == o.kind && (kind == Kind::noResult || (anchor == o.anchor && issuerCN == o.issuerCN));
    }
};

// The verdict on foreign interception.
struct InterceptionState {
    enum class Kind { foreignProxy, weIntercept, noInterceptor, inconclusive };
    Kind kind = Kind::inconclusive;
    std::optional<QString> issuer; // foreignProxy only; absent and empty differ

    static InterceptionState foreignProxy(std::optional<QString> issuer) { return {Kind::foreignProxy, std::move(issuer)}; }
    static InterceptionState of(Kind k) { return {k, std::nullopt}; }
    bool operator==(const InterceptionState& o) const { return kind == o.kind && (kind != Kind::foreignProxy || issuer == o.issuer); }
};
QString toString(const InterceptionState& state);

namespace ProxyInterceptionClassifier {
// ours when the anchor is our CA (checked first), localTrusted when it is in the admin or user
// set, else appleBuiltIn.
AnchorClass classifyAnchor(const QByteArray& anchorDER, const QList<QByteArray>& adminSet, const QList<QByteArray>& userSet,
                           const QByteArray& ourCADER);
InterceptionState decide(const ProbeOutcome& outcome);
} // namespace ProxyInterceptionClassifier

namespace ForeignProxyDetectorCore {
// foreignProxy (the first, with its issuer) over weIntercept over noInterceptor over inconclusive.
InterceptionState aggregate(const QList<InterceptionState>& states);
} // namespace ForeignProxyDetectorCore

// Smoothing of cycle verdicts before a warning is raised or cleared.
class ForeignProxyHysteresis
{
public:
    ForeignProxyHysteresis(int warnThreshold, int clearThreshold); // both at least 1
    void update(const InterceptionState& state);
    bool isWarning() const { return m_isWarning; }
    int warnThreshold() const { return m_warnThreshold; }
    int clearThreshold() const { return m_clearThreshold; }

private:
    int m_warnThreshold;
    int m_clearThreshold;
    bool m_isWarning = false;
    int m_foreignStreak = 0;
    int m_nonForeignStreak = 0;
};

enum class ProbeTriggerEvent { gateOpened, pathChanged, aiFlowAbsence, backstop };

struct ProbeTriggerPolicy {
    double absenceThreshold = 90;
    double backstopInterval = 600;
    double minProbeSpacing = 10;

    struct Inputs {
        QDateTime now;
        bool gateOpen = false;
        std::optional<QDateTime> lastProbeAt;
        std::optional<QDateTime> lastAIFlowAt;
    };
    bool shouldProbe(ProbeTriggerEvent event, const Inputs& inputs) const;
};
