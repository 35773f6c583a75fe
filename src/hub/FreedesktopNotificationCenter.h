#pragma once

#include "UserNotificationCenter.h"

#include <QDBusConnection>
#include <QHash>
#include <QSet>

#include <vector>

class Clock;
class PreferenceStore;
class QDBusMessage;
class Scheduler;

// The notification centre on org.freedesktop.Notifications. Our string identifiers map to
// the server's numbers, so a notification shown again replaces the earlier one and can be
// closed later. Calendar requests are kept in the preferences ("scheduledNotifications") and
// armed again when the next centre starts; one whose minute passed meanwhile shows then.
class FreedesktopNotificationCenter final : public UserNotificationCenter
{
    Q_OBJECT
public:
    static constexpr const char* serviceName = "org.freedesktop.Notifications";
    static constexpr const char* scheduledKey = "scheduledNotifications";

    FreedesktopNotificationCenter(QDBusConnection bus, PreferenceStore& defaults, const Clock& clock,
                                  Scheduler& scheduler, QObject* parent = nullptr);
    ~FreedesktopNotificationCenter() override;

    void add(const QString& identifier, const NotificationContent& content, const NotificationTrigger& trigger,
             Completion completion) override;
    void removeDeliveredNotifications(const QStringList& identifiers) override;
    void removePendingNotificationRequests(const QStringList& identifiers) override;

    // Identifiers of requests not yet delivered, in no order.
    QStringList pendingIdentifiers() const;
    // True while a delivery waits for the server's answer; its completion has run once false.
    bool hasDeliveriesInFlight() const { return !m_inFlight.isEmpty(); }

private Q_SLOTS:
    void onActionInvoked(uint serverId, const QString& actionKey, const QDBusMessage& message);
    void onNotificationClosed(uint serverId, uint reason, const QDBusMessage& message);

private:
    struct Scheduled {
        QString identifier;
        NotificationContent content;
        QDateTime fireDate;
    };

    void deliver(const QString& identifier, const NotificationContent& content, Completion completion);
    void notify(const QString& identifier, const NotificationContent& content, Completion completion);
    void withCapabilities(std::function<void()> next);
    void armTimer(const QString& identifier, std::chrono::milliseconds delay, std::function<void()> fire);
    void armCalendar(const Scheduled& request);
    void restoreScheduled();
    std::vector<Scheduled> loadScheduled() const;
    void saveScheduled(const std::vector<Scheduled>& requests);
    void forgetServerId(uint serverId);
    bool fromServer(const QDBusMessage& message) const;

    QDBusConnection m_bus;
    PreferenceStore& m_defaults;
    const Clock& m_clock;
    Scheduler& m_scheduler;

    QHash<QString, uint> m_serverIds;     // our identifier → the server's number
    QHash<uint, QString> m_identifiers;   // and back
    QHash<QString, int> m_inFlight;       // Notify calls not yet answered, per identifier
    QSet<QString> m_closeOnDelivery;      // closes asked while Notify was in flight
    QHash<QString, quint64> m_pending;    // requests waiting for their trigger → generation
    quint64 m_generation = 0;
    QString m_serverOwner;                // unique bus name of the server that answered last

    enum class Capabilities { unknown, asking, known };
    Capabilities m_capabilitiesState = Capabilities::unknown;
    bool m_bodyMarkup = false;
    std::vector<std::function<void()>> m_waitingForCapabilities;
};
