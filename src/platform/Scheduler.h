#pragma once

#include "Clock.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>
#include <vector>

// Delayed work on the calling thread's event loop. Code whose timing a test drives takes a
// Scheduler& and pairs it with the same test's ManualClock.
class Scheduler
{
public:
    virtual ~Scheduler() = default;
    // Runs fn once, about `delay` from now, unless context is destroyed first.
    virtual void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) = 0;

    // Single-shot timers on the event loop.
    static Scheduler& system();
};

class TimerScheduler final : public Scheduler
{
public:
    void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) override;
};

// Runs work only when its ManualClock is advanced through advance(); for tests.
class ManualScheduler final : public Scheduler
{
public:
    explicit ManualScheduler(ManualClock& clock) : m_clock(clock) {}

    void schedule(std::chrono::milliseconds delay, QObject* context, std::function<void()> fn) override;
    // Moves the clock forward, running each task as its time comes (in time order, ties in
    // the order scheduled); tasks scheduled meanwhile run too when they fall inside.
    void advance(std::chrono::milliseconds by);
    // Tasks waiting, their context still alive.
    int pendingCount() const;

private:
    struct Task {
        qint64 dueMsecs;
        quint64 sequence;
        QPointer<QObject> context;
        std::function<void()> fn;
    };
    ManualClock& m_clock;
    std::vector<Task> m_tasks;
    quint64 m_sequence = 0;
};
