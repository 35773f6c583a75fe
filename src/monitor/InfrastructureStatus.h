#pragma once

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

class Clock;

// The start-up board: the last status of each bring-up step of the capture pipeline, the
// time the summary was written and whether the monitor failed to start at launch. Writers
// may call update() from any thread; the board itself changes on the main thread only, in
// the order the updates were issued, and every change is also logged.
class InfrastructureStatus final : public QObject
{
    Q_OBJECT
public:
    enum class Step {
        envCleanup,
        venv,
        certGenerate,
        certInstall,
        certTrust,
        certBundle,
        database,
        proxy,
        shipper,
        networkExtension,
        aiInterception,
    };
    enum class State { pending, inProgress, ok, failed, skipped };

    struct StepStatus {
        State state = State::pending;
        QString detail;
        QDateTime timestamp;
        bool operator==(const StepStatus&) const = default;
    };

    static const std::array<Step, 11>& allSteps(); // declaration order
    static QString rawValue(Step step);              // the display label, e.g. "Cert Trust"
    static std::optional<Step> stepFromRawValue(const QString& text); // exact labels only
    static QString rawValue(State state);            // e.g. "In Progress"
    static QString logTag(State state);              // e.g. "..."

    // Main-thread object, made on first use.
    static InfrastructureStatus& shared();
    explicit InfrastructureStatus(const Clock* clock = nullptr, QObject* parent = nullptr);

    // Any thread. Logs "Init [<tag>] <step>: <detail>" at once; the board changes on the main queue.
    void update(Step step, State state, const QString& detail);
    // Any thread. Counts and logs on the main queue, after the updates already queued there.
    void logSummary();

    // The entries of a board, and how many of them are OK, failed and skipped.
    struct Counts {
        int entries = 0, ok = 0, failed = 0, skipped = 0;
    };
    static Counts count(const QHash<Step, StepStatus>& steps);

    // Main thread.
    QHash<Step, StepStatus> steps() const { return m_steps; }
    std::optional<StepStatus> status(Step step) const;
    std::optional<QDateTime> completedAt() const { return m_completedAt; }
    bool proxyStartupFailed() const { return m_proxyStartupFailed; }
    void setProxyStartupFailed(bool failed);

Q_SIGNALS:
    void stepsChanged();
    void completedAtChanged();
    void proxyStartupFailedChanged(bool failed);

private:
    const Clock* m_clock;
    QHash<Step, StepStatus> m_steps;
    std::optional<QDateTime> m_completedAt;
    bool m_proxyStartupFailed = false;
};
