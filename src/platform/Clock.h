#pragma once

#include <QDateTime>

#include <atomic>
#include <chrono>
#include <memory>

// The one source of "now". Code that a test must drive through time takes a Clock&.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;

    // Monotonic time for deadlines and durations.
    virtual std::chrono::steady_clock::time_point steadyNow() const { return std::chrono::steady_clock::now(); }

    static Clock& system();
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc(); }
};

// A clock that moves only when told to; for tests.
class ManualClock final : public Clock
{
public:
    explicit ManualClock(QDateTime start = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC))
        : m_msecs(start.toMSecsSinceEpoch())
    {
    }
    QDateTime now() const override { return QDateTime::fromMSecsSinceEpoch(m_msecs.load(), Qt::UTC); }
    std::chrono::steady_clock::time_point steadyNow() const override
    {
        return std::chrono::steady_clock::time_point(std::chrono::milliseconds(m_msecs.load()));
    }
    void set(const QDateTime& t) { m_msecs = t.toMSecsSinceEpoch(); }
    void advance(std::chrono::milliseconds d) { m_msecs += d.count(); }

private:
    std::atomic<qint64> m_msecs;
};
