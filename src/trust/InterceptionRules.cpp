#include "InterceptionRules.h"

#include <cstdlib>

QString toString(const InterceptionState& state)
{
    switch (state.kind) {
    case InterceptionState::Kind::foreignProxy: return QStringLiteral("foreignProxy");
    case InterceptionState::Kind::weIntercept: return QStringLiteral("weIntercept");
    case InterceptionState::Kind::noInterceptor: return QStringLiteral("noInterceptor");
    case InterceptionState::Kind::inconclusive: return QStringLiteral("inconclusive");
    }
    return {};
}

namespace ProxyInterceptionClassifier {

AnchorClass classifyAnchor(const QByteArray& anchorDER, const QList<QByteArray>& adminSet, const QList<QByteArray>& userSet,
                           const QByteArray& ourCADER)
{
    if (!ourCADER.isEmpty() && anchorDER == ourCADER)
        return AnchorClass::ours;
    if (adminSet.contains(anchorDER) || userSet.contains(anchorDER))
        return AnchorClass::localTrusted;
    return AnchorClass::appleBuiltIn;
}

InterceptionState decide(const ProbeOutcome& outcome)
{
    if (outcome.kind == ProbeOutcome::Kind::noResult)
        return InterceptionState::of(InterceptionState::Kind::inconclusive);
    switch (outcome.anchor) {
    case AnchorClass::ours: return InterceptionState::of(InterceptionState::Kind::weIntercept);
    case AnchorClass::appleBuiltIn: return InterceptionState::of(InterceptionState::Kind::noInterceptor);
    case AnchorClass::localTrusted: return InterceptionState::foreignProxy(outcome.issuerCN);
    }
    return InterceptionState::of(InterceptionState::Kind::inconclusive);
}

} // namespace ProxyInterceptionClassifier

namespace ForeignProxyDetectorCore {

InterceptionState aggregate(const QList<InterceptionState>& states)
{
    bool we = false, none = false;
    for (const InterceptionState& s : states) {
        if (s.kind == InterceptionState::Kind::foreignProxy)
            return s;
        we |= s.kind == InterceptionState::Kind::weIntercept;
        none |= s.kind == InterceptionState::Kind::noInterceptor;
    }
    if (we)
        return InterceptionState::of(InterceptionState::Kind::weIntercept);
    if (none)
        return InterceptionState::of(InterceptionState::Kind::noInterceptor);
    return InterceptionState::of(InterceptionState::Kind::inconclusive);
}

} // namespace ForeignProxyDetectorCore

ForeignProxyHysteresis::ForeignProxyHysteresis(int warnThreshold, int clearThreshold)
    : m_warnThreshold(warnThreshold)
    , m_clearThreshold(clearThreshold)
{
    if (warnThreshold < 1 || clearThreshold < 1)
        std::abort(); // a wrong constant in the program
}

void ForeignProxyHysteresis::update(const InterceptionState& state)
{
    switch (state.kind) {
    case InterceptionState::Kind::foreignProxy:
        ++m_foreignStreak;
        m_nonForeignStreak = 0;
        if (m_foreignStreak >= m_warnThreshold)
            m_isWarning = true;
        break;
    case InterceptionState::Kind::weIntercept:
    case InterceptionState::Kind::noInterceptor:
        ++m_nonForeignStreak;
        m_foreignStreak = 0;
        if (m_nonForeignStreak >= m_clearThreshold)
            m_isWarning = false;
        break;
    case InterceptionState::Kind::inconclusive: break;
    }
}

bool ProbeTriggerPolicy::shouldProbe(ProbeTriggerEvent event, const Inputs& in) const
{
    if (!in.gateOpen)
        return false;
    const auto seconds = [&in](const QDateTime& then) { return double(then.msecsTo(in.now)) / 1000.0; };
    const std::optional<double> sinceLast = in.lastProbeAt ? std::optional<double>(seconds(*in.lastProbeAt)) : std::nullopt;
    const bool notTooSoon = !sinceLast || *sinceLast >= minProbeSpacing;
    switch (event) {
    case ProbeTriggerEvent::gateOpened:
    case ProbeTriggerEvent::pathChanged: return notTooSoon;
    case ProbeTriggerEvent::aiFlowAbsence:
        if (!in.lastAIFlowAt || !(seconds(*in.lastAIFlowAt) >= absenceThreshold))
            return false;
        return notTooSoon;
    case ProbeTriggerEvent::backstop: return !sinceLast || *sinceLast >= backstopInterval;
    }
    return false;
}
