#include "Scheduler.h"

#include <QTimer>

#include <algorithm>
#include <climits>

Scheduler& Scheduler::system()
{
    static TimerScheduler scheduler;
    return scheduler;
}

void TimerScheduler::schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn)
{
    // QTimer takes an int of milliseconds; longer waits are chained.
    constexpr qint64 maxStep = INT_MAX / 2;
    const qint64 ms = std::max<qint64>(0, delay.count());
    if (ms > maxStep) {
        QTimer::singleShot(std::chrono::milliseconds(maxStep), context, [this, rest = ms - maxStep, context, fn = std::move(fn)]() mutable {
            schedule(std::chrono::milliseconds(rest), context, std::move(fn));
        });
        return;
    }
    QTimer::singleShot(std::chrono::milliseconds(ms), context, std::move(fn));
}

void ManualScheduler::schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn)
{
    const qint64 due = m_clock.now().toMSecsSinceEpoch() + std::max<qint64>(0, delay.count());
    m_tasks.push_back({due, m_sequence++, QPointer<QObject>(context), std::move(fn)});
}

void ManualScheduler::advance(std::chrono::milliseconds by)
{
    const qint64 end = m_clock.now().toMSecsSinceEpoch() + by.count();
    for (;;) {
        auto next = std::min_element(m_tasks.begin(), m_tasks.end(), [](const Task& a, const Task& b) {
            return a.dueMsecs != b.dueMsecs ? a.dueMsecs < b.dueMsecs : a.sequence < b.sequence;
        });
        if (next == m_tasks.end() || next->dueMsecs > end)
            break;
        Task task = std::move(*next);
        m_tasks.erase(next);
        if (task.dueMsecs > m_clock.now().toMSecsSinceEpoch())
            m_clock.set(QDateTime::fromMSecsSinceEpoch(task.dueMsecs, Qt::UTC));
        if (task.context)
            task.fn();
    }
    m_clock.set(QDateTime::fromMSecsSinceEpoch(end, Qt::UTC));
}

int ManualScheduler::pendingCount() const
{
    return int(std::count_if(m_tasks.begin(), m_tasks.end(), [](const Task& t) { return !t.context.isNull(); }));
}
