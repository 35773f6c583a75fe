#include "SessionEventMonitor.h"

#include "MainThread.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace {
const QString kLogin1 = QStringLiteral("org.freedesktop.login1");
} // namespace

SessionEventMonitor& SessionEventMonitor::shared()
{
    static auto* monitor = MainThread::adopt(new SessionEventMonitor(QDBusConnection::systemBus(), QDBusConnection::sessionBus()));
    return *monitor;
}

SessionEventMonitor::SessionEventMonitor(QDBusConnection systemBus, QDBusConnection sessionBus, QObject* parent)
    : QObject(parent)
    , m_system(std::move(systemBus))
    , m_session(std::move(sessionBus))
{
    m_system.connect(kLogin1, QStringLiteral("/org/freedesktop/login1"), QStringLiteral("org.freedesktop.login1.Manager"),
                     QStringLiteral("PrepareForSleep"), this, SLOT(onPrepareForSleep(bool)));
    for (const QString& service : {QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("org.gnome.ScreenSaver")})
        m_session.connect(QString(), QString(), service, QStringLiteral("ActiveChanged"), this, SLOT(onScreenSaverActiveChanged(bool)));

    // Our own session's object: its Unlock signal and its Active property.
    QDBusMessage call = QDBusMessage::createMethodCall(kLogin1, QStringLiteral("/org/freedesktop/login1"),
                                                       QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("GetSession"));
    call << QStringLiteral("auto");
    auto* watcher = new QDBusPendingCallWatcher(m_system.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isValid())
            watchSession(reply.value().path());
        w->deleteLater();
    });
}

void SessionEventMonitor::watchSession(const QString& path)
{
    m_system.connect(kLogin1, path, QStringLiteral("org.freedesktop.login1.Session"), QStringLiteral("Unlock"), this, SLOT(onSessionUnlock()));
    m_system.connect(kLogin1, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"), this,
                     SLOT(onSessionProperties(QString, QVariantMap, QStringList)));
}

void SessionEventMonitor::onPrepareForSleep(bool start)
{
    if (!start)
        Q_EMIT sessionResumed();
}

void SessionEventMonitor::onSessionUnlock() { Q_EMIT sessionResumed(); }

void SessionEventMonitor::onSessionProperties(const QString& interface, const QVariantMap& changed, const QStringList&)
{
    if (interface != QLatin1String("org.freedesktop.login1.Session") || !changed.contains(QStringLiteral("Active")))
        return;
    const bool active = changed.value(QStringLiteral("Active")).toBool();
    const bool becameActive = active && !m_sessionActive;
    m_sessionActive = active;
    if (becameActive)
        Q_EMIT sessionResumed();
}

void SessionEventMonitor::onScreenSaverActiveChanged(bool active)
{
    if (!active)
        Q_EMIT sessionResumed();
}
