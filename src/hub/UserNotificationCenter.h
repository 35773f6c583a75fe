#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>

struct NotificationSound {
    enum class Kind { none, systemDefault, named };
    Kind kind = Kind::none;
    QString name; // a sound-theme name, for `named`

    static NotificationSound none() { return {}; }
    static NotificationSound systemDefault() { return {Kind::systemDefault, {}}; }
    static NotificationSound named(const QString& name) { return {Kind::named, name}; }
    bool operator==(const NotificationSound&) const = default;
};

struct NotificationContent {
    QString title;
    QString body;
    NotificationSound sound;
    QString categoryIdentifier; // empty: none
    bool operator==(const NotificationContent&) const = default;
};

// When a request is delivered: at once, after an interval, or at a calendar minute (local
// time of the user's calendar), not repeating.
struct NotificationTrigger {
    enum class Kind { immediate, timeInterval, calendar };
    Kind kind = Kind::immediate;
    std::chrono::milliseconds interval{0};
    QDateTime fireDate; // calendar: the minute to deliver at

    static NotificationTrigger immediate() { return {}; }
    static NotificationTrigger after(std::chrono::milliseconds interval) { return {Kind::timeInterval, interval, {}}; }
    static NotificationTrigger atMinute(const QDateTime& minute) { return {Kind::calendar, {}, minute}; }
};

// The desktop's notification service, as the notification manager speaks to it. Main thread.
class UserNotificationCenter : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    // Empty on success, else the error's description.
    using Completion = std::function<void(std::optional<QString> error)>;

    // Adds a request; one with the identifier of a delivered notification replaces it, one with
    // the identifier of a pending request replaces that. The completion runs on the main
    // thread: for an immediate or interval trigger once the desktop took or refused the
    // notification, for a calendar trigger once the request is kept.
    virtual void add(const QString& identifier, const NotificationContent& content, const NotificationTrigger& trigger,
                     Completion completion) = 0;
    // Closes delivered notifications.
    virtual void removeDeliveredNotifications(const QStringList& identifiers) = 0;
    // Drops requests not yet delivered.
    virtual void removePendingNotificationRequests(const QStringList& identifiers) = 0;

Q_SIGNALS:
    // The user clicked a delivered notification.
    void responded(const QString& identifier);
};
