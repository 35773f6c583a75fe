#pragma once

#include <QObject>

#include <QCoroSignal>
#include <QCoroTask>

// An event that happens once and can be awaited by any number of coroutines, before or after it
// happened (a QCoro::Task can be awaited only once). Main thread.
class OneShot final : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    bool hasFired() const { return m_fired; }
    // The first call wins; later calls do nothing.
    void fire()
    {
        if (m_fired)
            return;
        m_fired = true;
        Q_EMIT fired();
    }

    // Keep the object alive across the wait (the caller holds a shared pointer to it).
    static QCoro::Task<> wait(OneShot* event)
    {
        if (!event->hasFired())
            co_await qCoro(event, &OneShot::fired);
    }

Q_SIGNALS:
    void fired();

private:
    bool m_fired = false;
};
