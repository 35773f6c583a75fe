#pragma once

#include <QDBusConnection>
#include <QObject>

// The moments the desktop comes back to the person: the machine woke (logind PrepareForSleep
// false), the session was unlocked (logind's session Unlock, the screensaver's ActiveChanged
// false) or became active again (the session's Active turning true). Buses without these
// services simply never report. Main thread.
class SessionEventMonitor : public QObject
{
    Q_OBJECT
public:
    static SessionEventMonitor& shared(); // the system and session buses
    SessionEventMonitor(QDBusConnection systemBus, QDBusConnection sessionBus, QObject* parent = nullptr);

Q_SIGNALS:
    void sessionResumed();

private Q_SLOTS:
    void onPrepareForSleep(bool start);
    void onSessionUnlock();
    void onSessionProperties(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);
    void onScreenSaverActiveChanged(bool active);

private:
    void watchSession(const QString& path);

    QDBusConnection m_system;
    QDBusConnection m_session;
    bool m_sessionActive = true;
};
