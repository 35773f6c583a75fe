#include "InfrastructureStatus.h"

#include "Clock.h"
#include "MainThread.h"
#include "MonitorLog.h"

namespace {

struct StepName {
    InfrastructureStatus::Step step;
    const char* label;
};

constexpr StepName kStepNames[] = {
    {InfrastructureStatus::Step::envCleanup, "Env Cleanup"},
    {InfrastructureStatus::Step::venv, "Proxy Runtime"},
    {InfrastructureStatus::Step::certGenerate, "Cert Generate"},
    {InfrastructureStatus::Step::certInstall, "Cert Install"},
    {InfrastructureStatus::Step::certTrust, "Cert Trust"},
    {InfrastructureStatus::Step::certBundle, "CA Bundle"},
    {InfrastructureStatus::Step::database, "Database"},
    {InfrastructureStatus::Step::proxy, "Proxy"},
    {InfrastructureStatus::Step::shipper, "Shipper"},
    {InfrastructureStatus::Step::networkExtension, "Network Extension"},
    {InfrastructureStatus::Step::aiInterception, "AI Interception"},
};

} // namespace

const std::array<InfrastructureStatus::Step, 11>& InfrastructureStatus::allSteps()
{
    static const std::array<Step, 11> steps = [] {
        std::array<Step, 11> a {};
        for (size_t i = 0; i < a.size(); ++i)
            a[i] = kStepNames[i].step;
        return a;
    }();
    return steps;
}

QString InfrastructureStatus::rawValue(Step step) { return QString::fromLatin1(kStepNames[static_cast<int>(step)].label); }

std::optional<InfrastructureStatus::Step> InfrastructureStatus::stepFromRawValue(const QString& text)
{
    for (const auto& n : kStepNames)
        if (text == QLatin1String(n.label))
            return n.step;
    return std::nullopt;
}

QString InfrastructureStatus::rawValue(State state)
{
    switch (state) {
    case State::pending: return QStringLiteral("Pending");
    case State::inProgress: return QStringLiteral("In Progress");
    case State::ok: return QStringLiteral("OK");
    case State::failed: return QStringLiteral("Failed");
    case State::skipped: return QStringLiteral("Skipped");
    }
    return {};
}

QString InfrastructureStatus::logTag(State state)
{
    switch (state) {
    case State::pending: return QStringLiteral("PEND");
    case State::inProgress: return QStringLiteral("...");
    case State::ok: return QStringLiteral("OK");
    case State::failed: return QStringLiteral("FAIL");
    case State::skipped: return QStringLiteral("SKIP");
    }
    return {};
}

InfrastructureStatus& InfrastructureStatus::shared()
{
    // Read by views until the end; first use may come from the bring-up's worker.
    static InfrastructureStatus* board = MainThread::adopt(new InfrastructureStatus());
    return *board;
}

InfrastructureStatus::InfrastructureStatus(const Clock* clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock ? clock : &Clock::system())
{
}

std::optional<InfrastructureStatus::StepStatus> InfrastructureStatus::status(Step step) const
{
    const auto it = m_steps.constFind(step);
    if (it == m_steps.cend())
        return std::nullopt;
    return *it;
}

void InfrastructureStatus::setProxyStartupFailed(bool failed)
{
    m_proxyStartupFailed = failed;
    Q_EMIT proxyStartupFailedChanged(failed);
}

void InfrastructureStatus::update(Step step, State state, const QString& detail)
{
    const StepStatus status {state, detail, m_clock->now()};
    MonitorLog::log(QStringLiteral("Init [%1] %2: %3").arg(logTag(state), rawValue(step), detail));
    MainThread::post(this, [this, step, status] {
        m_steps.insert(step, status);
        Q_EMIT stepsChanged();
    });
}

InfrastructureStatus::Counts InfrastructureStatus::count(const QHash<Step, StepStatus>& steps)
{
    Counts c;
    c.entries = int(steps.size());
    for (const StepStatus& s : steps) {
        c.ok += s.state == State::ok;
        c.failed += s.state == State::failed;
        c.skipped += s.state == State::skipped;
    }
    return c;
}

void InfrastructureStatus::logSummary()
{
    const QDateTime now = m_clock->now();
    MainThread::post(this, [this, now] {
        m_completedAt = now;
        Q_EMIT completedAtChanged();

        const Counts c = count(m_steps);
        MonitorLog::log(QStringLiteral("Init complete: %1/%2 OK, %3 failed, %4 skipped").arg(c.ok).arg(c.entries).arg(c.failed).arg(c.skipped));
        for (Step step : allSteps()) {
            const auto it = m_steps.constFind(step);
            if (it != m_steps.cend() && it->state == State::failed)
                MonitorLog::logError(QStringLiteral("Init FAILED — %1: %2").arg(rawValue(step), it->detail));
        }
    });
}
