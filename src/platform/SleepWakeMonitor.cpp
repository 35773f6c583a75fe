#include "SleepWakeMonitor.h"

SleepWakeMonitor& SleepWakeMonitor::shared()
{
    static SleepWakeMonitor* monitor = new SleepWakeMonitor(QDBusConnection::systemBus());
    return *monitor;
}

SleepWakeMonitor::SleepWakeMonitor(QDBusConnection bus, QObject* parent)
    : QObject(parent)
{
    if (!bus.isConnected())
        return;
    m_subscribed = bus.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                               QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                               SLOT(onPrepareForSleep(bool)));
}

void SleepWakeMonitor::onPrepareForSleep(bool start)
{
    if (start)
        Q_EMIT willSleep();
    else
        Q_EMIT didWake();
}
