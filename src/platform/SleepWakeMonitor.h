#pragma once

#include <QDBusConnection>
#include <QObject>

// The machine's sleep and wake, from logind's PrepareForSleep(bool) signal on the system bus:
// true just before the machine sleeps, false after it woke. A bus without logind simply never
// reports. Main thread.
class SleepWakeMonitor : public QObject
{
    Q_OBJECT
public:
    // On the system bus; made on first use and kept for the whole process.
    static SleepWakeMonitor& shared();
    explicit SleepWakeMonitor(QDBusConnection bus, QObject* parent = nullptr);

    // Whether the subscription to logind's signal is in place.
    bool isSubscribed() const { return m_subscribed; }

Q_SIGNALS:
    void willSleep();
    void didWake();

private Q_SLOTS:
    void onPrepareForSleep(bool start);

private:
    bool m_subscribed = false;
};
