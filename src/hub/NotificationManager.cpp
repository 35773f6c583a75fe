#include "NotificationManager.h"

#include "Clock.h"
#include "DateTexts.h"
#include "DecimalText.h"
#include "FreedesktopNotificationCenter.h"
#include "HubLog.h"
#include "PreferenceReads.h"
#include "PreferenceStore.h"
#include "RawValueEnum.h"
#include "TranslatedFormat.h"
#include "Scheduler.h"

#include <QRegularExpression>
#include <QUuid>

using namespace std::chrono_literals;

namespace {

const QString usageCategory = QStringLiteral("USAGE_ALERT");
const QString statusCategory = QStringLiteral("STATUS_ALERT");
const QString successCategory = QStringLiteral("SUCCESS_ALERT");
const QString infoCategory = QStringLiteral("INFO_ALERT");

NotificationContent content(const QString& title, const QString& body, NotificationSound sound, const QString& category)
{
    return NotificationContent{title, body, std::move(sound), category};
}

} // namespace

QString NotificationManager::rawValue(AlertType type)
{
    switch (type) {
    case AlertType::sessionInfo: return QStringLiteral("session_info");
    case AlertType::sessionWarning: return QStringLiteral("session_warning");
    case AlertType::sessionCritical: return QStringLiteral("session_critical");
    case AlertType::sessionReset: return QStringLiteral("session_reset");
    case AlertType::weeklyWarning: return QStringLiteral("weekly_warning");
    case AlertType::weeklyCritical: return QStringLiteral("weekly_critical");
    case AlertType::opusWarning: return QStringLiteral("opus_warning");
    case AlertType::opusCritical: return QStringLiteral("opus_critical");
    case AlertType::sessionKeyExpiring: return QStringLiteral("session_key_expiring");
    case AlertType::notificationsEnabled: return QStringLiteral("notifications_enabled");
    }
    return {};
}

QString NotificationManager::title(AlertType type)
{
    switch (type) {
    case AlertType::sessionInfo:
        //% "Usage Info"
        return qtTrId("notification.session_info.title");
    case AlertType::sessionWarning:
        //% "Session Usage Warning"
        return qtTrId("notification.session_warning.title");
    case AlertType::sessionCritical:
        //% "Session Limit Almost Reached"
        return qtTrId("notification.session_critical.title");
    case AlertType::sessionReset:
        //% "Session Reset"
        return qtTrId("notification.session_reset.title");
    case AlertType::weeklyWarning:
        //% "Weekly Usage Warning"
        return qtTrId("notification.weekly_warning.title");
    case AlertType::weeklyCritical:
        //% "Weekly Limit Almost Reached"
        return qtTrId("notification.weekly_critical.title");
    case AlertType::opusWarning:
        //% "Opus Usage Warning"
        return qtTrId("notification.opus_warning.title");
    case AlertType::opusCritical:
        //% "Opus Limit Almost Reached"
        return qtTrId("notification.opus_critical.title");
    case AlertType::sessionKeyExpiring:
        //% "API Session Expiring"
        return qtTrId("notification.session_key_expiring.title");
    case AlertType::notificationsEnabled:
        //% "Notifications Enabled"
        return qtTrId("notification.enabled.title");
    }
    return {};
}

QString NotificationManager::message(AlertType type, double percentage, const std::optional<QDateTime>& resetTime,
                                     const QDateTime& now)
{
    // asprintf formats in the C locale, whatever the user's.
    const QString p = QString::asprintf("%.1f%%", percentage);
    //: %1 is when, as a phrase such as "in 2 hours" or "tomorrow".
    //% "Resets %1"
    const QString resets = qtTrId("notification.resets");
    const QString r = resetTime && resetTime->isValid() ? resets.arg(FormatterHelper::timeUntilReset(*resetTime, now)) : QString();
    switch (type) {
    case AlertType::sessionInfo:
        //% "You've used %1 of your session limit. %2"
        return translatedFormat(qtTrId("notification.session_info.message"), {p, r});
    case AlertType::sessionWarning:
        //% "You've used %1 of your session limit. %2"
        return translatedFormat(qtTrId("notification.session_warning.message"), {p, r});
    case AlertType::sessionCritical:
        //% "You've used %1 of your session limit. %2"
        return translatedFormat(qtTrId("notification.session_critical.message"), {p, r});
    case AlertType::sessionReset:
        //% "Your session has reset. Full capacity is available again."
        return qtTrId("notification.session_reset.message");
    case AlertType::weeklyWarning:
        //% "You've used %1 of your weekly limit. %2"
        return translatedFormat(qtTrId("notification.weekly_warning.message"), {p, r});
    case AlertType::weeklyCritical:
        //% "You've used %1 of your weekly limit. %2"
        return translatedFormat(qtTrId("notification.weekly_critical.message"), {p, r});
    case AlertType::opusWarning:
        //% "You've used %1 of your weekly Opus limit. %2"
        return translatedFormat(qtTrId("notification.opus_warning.message"), {p, r});
    case AlertType::opusCritical:
        //% "You've used %1 of your weekly Opus limit. %2"
        return translatedFormat(qtTrId("notification.opus_critical.message"), {p, r});
    case AlertType::sessionKeyExpiring:
        if (resetTime && resetTime->isValid())
            //: %1 is when, as a phrase such as "in 2 hours" or "tomorrow".
            //% "Your API session key expires %1. Please re-authenticate to avoid interruption."
            return qtTrId("notification.session_key_expiring.message").arg(FormatterHelper::timeUntilReset(*resetTime, now));
        //% "Your API session key expires soon. Please re-authenticate to avoid interruption."
        return qtTrId("notification.session_key_expiring.soon");
    case AlertType::notificationsEnabled:
        //% "You'll be notified when your usage reaches the thresholds you set."
        return qtTrId("notification.enabled.message");
    }
    return {};
}

NotificationManager& NotificationManager::shared()
{
    static auto* manager = [] {
        auto* center = new FreedesktopNotificationCenter(QDBusConnection::sessionBus(), PreferenceStore::shared(),
                                                         Clock::system(), Scheduler::system());
        auto* m = new NotificationManager(*center, PreferenceStore::shared(), Clock::system(), Scheduler::system());
        center->setParent(m);
        return m;
    }();
    return *manager;
}

NotificationManager::NotificationManager(UserNotificationCenter& center, PreferenceStore& defaults, const Clock& clock,
                                         Scheduler& scheduler, QObject* parent)
    : QObject(parent), m_center(center), m_defaults(defaults), m_clock(clock), m_scheduler(scheduler)
{
    connect(&m_center, &UserNotificationCenter::responded, this, &NotificationManager::responded);
}

bool NotificationManager::isSoundThemeName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9][A-Za-z0-9._-]*$"));
    return pattern.match(name).hasMatch();
}

QSet<QString> NotificationManager::sentNotifications() const
{
    // Only a list of texts counts; anything else under the key reads as nothing sent.
    const QVariant value = m_defaults.value(QLatin1String(sentNotificationsKey));
    if (!value.isValid())
        return {};
    const auto list = m_defaults.stringList(QLatin1String(sentNotificationsKey));
    return list ? QSet<QString>(list->begin(), list->end()) : QSet<QString>();
}

void NotificationManager::writeSentNotifications(const QSet<QString>& identifiers)
{
    QStringList list(identifiers.begin(), identifiers.end());
    list.sort();
    m_defaults.set(QLatin1String(sentNotificationsKey), list);
}

void NotificationManager::sendProfileAlert(const QString& profileName, AlertType type, double percentage,
                                           std::optional<int> thresholdLevel, const std::optional<QDateTime>& resetTime,
                                           const QString& soundName)
{
    const qint64 level = thresholdLevel ? *thresholdLevel : static_cast<qint64>(percentage);
    const QString identifier = profileName + QLatin1Char('_') + rawValue(type) + QLatin1Char('_') + QString::number(level);
    if (sentNotifications().contains(identifier))
        return;

    NotificationSound sound;
    bool beepAfterDelivery = false;
    if (soundName == QLatin1String("default"))
        sound = NotificationSound::systemDefault();
    else if (soundName != QLatin1String("none")) {
        // A stored name reaches the desktop only as a sound-theme name, never as a path.
        if (isSoundThemeName(soundName))
            sound = NotificationSound::named(soundName);
        else
            beepAfterDelivery = true;
    }
    const NotificationContent body = content(profileName + QStringLiteral(" - ") + title(type),
                                             message(type, percentage, resetTime, m_clock.now()), sound, usageCategory);
    QPointer<NotificationManager> self(this);
    m_center.add(identifier, body, NotificationTrigger::immediate(),
                 [self, identifier, beepAfterDelivery](std::optional<QString> error) {
                     // A refused alert is not recorded, so the next check tries it again.
                     if (!self || error)
                         return;
                     if (beepAfterDelivery && self->beep)
                         self->beep();
                     QSet<QString> sent = self->sentNotifications();
                     sent.insert(identifier);
                     self->writeSentNotifications(sent);
                 });
}

void NotificationManager::checkAndNotify(const ClaudeUsage& usage, const QString& profileName,
                                         const NotificationSettings& settings)
{
    if (!settings.enabled)
        return;
    const QDateTime now = m_clock.now();
    const bool windowOver = usage.sessionResetTime.isValid() && usage.sessionResetTime < now;
    const double current = windowOver ? 0.0 : usage.sessionPercentage;
    const std::optional<QDateTime> resetTime = usage.sessionResetTime.isValid()
        ? std::optional<QDateTime>(usage.sessionResetTime)
        : std::nullopt;

    const auto previous = m_previousSessionPercentages.constFind(profileName);
    if (previous != m_previousSessionPercentages.constEnd() && previous.value() > 0 && current == 0) {
        // Only this profile's own alerts: the name, "_", an alert type, "_", a level. A plain
        // prefix test would also clear "Workshop" or "Work_2" when "Work" resets.
        static const QRegularExpression ownAlert(QStringLiteral(
            "^(session_info|session_warning|session_critical|session_reset|weekly_warning|weekly_critical|"
            "opus_warning|opus_critical|session_key_expiring|notifications_enabled)_-?[0-9]+$"));
        const QString prefix = profileName + QLatin1Char('_');
        QSet<QString> sent = sentNotifications();
        for (auto it = sent.begin(); it != sent.end();) {
            if (it->startsWith(prefix) && ownAlert.match(it->mid(prefix.size())).hasMatch())
                it = sent.erase(it);
            else
                ++it;
        }
        writeSentNotifications(sent);
        sendProfileAlert(profileName, AlertType::sessionReset, 0, std::nullopt, resetTime, settings.soundName);
    }
    m_previousSessionPercentages.insert(profileName, current);

    std::optional<int> threshold;
    for (int t : settings.sortedThresholds())
        if (current >= t)
            threshold = t;
    if (!threshold)
        return;
    const AlertType type = *threshold >= 95 ? AlertType::sessionCritical
        : *threshold >= 90                  ? AlertType::sessionWarning
                                            : AlertType::sessionInfo;
    sendProfileAlert(profileName, type, current, threshold, resetTime, settings.soundName);
}

void NotificationManager::post(const QString& identifier, const NotificationContent& content, const QString& failureText)
{
    m_center.add(identifier, content, NotificationTrigger::immediate(), [failureText](std::optional<QString> error) {
        if (error)
            HubLog::logError(failureText, *error);
    });
}

void NotificationManager::sendSuccessNotification()
{
    const QString identifier = QStringLiteral("usage_refresh_success_") + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    m_center.add(identifier,
                 //% "Spendlark Updated"
                 content(qtTrId("notification.refresh_success.title"),
                         //% "Successfully loaded usage data"
                         qtTrId("notification.refresh_success.message"),
                         NotificationSound::none(), successCategory),
                 NotificationTrigger::after(100ms), [](std::optional<QString> error) {
                     if (error)
                         HubLog::logError(QStringLiteral("Failed to show success notification"), *error);
                 });
    m_scheduler.schedule(2000ms, this, [this, identifier] { m_center.removeDeliveredNotifications({identifier}); });
}

void NotificationManager::sendAutoSwitchNotification(const QString& fromProfile, const QString& toProfile)
{
    const double seconds = double(m_clock.now().toMSecsSinceEpoch()) / 1000.0;
    //% "Profile Switched"
    const QString title = qtTrId("notification.profile_auto_switched.title");
    //% "Switched from %1 to %2."
    const QString body = translatedFormat(qtTrId("notification.profile_auto_switched.message"), {fromProfile, toProfile});
    post(QStringLiteral("auto_switch_") + shortestDecimalText(seconds),
         content(title, body, NotificationSound::systemDefault(), infoCategory),
         QStringLiteral("Failed to send auto-switch notification"));
}

void NotificationManager::scheduleSessionKeyExpiryNotification(const QDateTime& expiryDate)
{
    m_center.removePendingNotificationRequests({QLatin1String(sessionKeyExpiryId)});
    const QDateTime triggerMoment = expiryDate.addSecs(-86400);
    if (triggerMoment <= m_clock.now()) {
        sendSimpleAlert(AlertType::sessionKeyExpiring);
        return;
    }
    // The reminder fires at the start of the trigger moment's minute in the user's calendar.
    QDateTime minute = triggerMoment.toLocalTime();
    minute.setTime(QTime(minute.time().hour(), minute.time().minute()));
    const QString body = message(AlertType::sessionKeyExpiring, 0, expiryDate, triggerMoment);
    m_center.add(QLatin1String(sessionKeyExpiryId),
                 content(title(AlertType::sessionKeyExpiring), body, NotificationSound::systemDefault(), infoCategory),
                 NotificationTrigger::atMinute(minute), [](std::optional<QString> error) {
                     if (error)
                         HubLog::logError(QStringLiteral("Failed to schedule session key expiry notification"), *error);
                 });
}

void NotificationManager::cancelSessionKeyExpiryNotification()
{
    m_center.removePendingNotificationRequests({QLatin1String(sessionKeyExpiryId)});
}

void NotificationManager::sendStatusChangeNotification(const ClaudeStatus& newStatus, bool wasOperational)
{
    Q_UNUSED(wasOperational);
    if (!PreferenceReads::flag(m_defaults, QStringLiteral("notificationsEnabled"), false))
        return;
    const QString identifier = QStringLiteral("claude_status_") + ::rawValue(newStatus.indicator) + QLatin1Char('_')
        + QString::number(m_clock.now().toSecsSinceEpoch());
    //% "Claude API Recovered"
    const QString recovered = qtTrId("notification.claude_status.recovered");
    //% "Claude API Status Change"
    const QString changed = qtTrId("notification.claude_status.changed");
    const QString title = newStatus.indicator == ClaudeStatus::StatusIndicator::none ? recovered : changed;
    post(identifier, content(title, newStatus.description, NotificationSound::systemDefault(), statusCategory),
         QStringLiteral("Failed to send status change notification"));
}

void NotificationManager::sendCertHealthAttentionNotification()
{
    m_center.removeDeliveredNotifications({QLatin1String(certHealthRecoveredId)});
    post(QLatin1String(certHealthAttentionId),
         //% "Spendlark"
         content(qtTrId("notification.cert_health.title"),
                 //% "AI telemetry isn't being captured. Click to fix."
                 qtTrId("notification.cert_health.attention"),
                 NotificationSound::systemDefault(), {}),
         QStringLiteral("Failed to send cert-health attention notification"));
}

void NotificationManager::sendCertHealthRecoveredNotification()
{
    m_center.removeDeliveredNotifications({QLatin1String(certHealthAttentionId)});
    post(QLatin1String(certHealthRecoveredId),
         //% "Spendlark"
         content(qtTrId("notification.cert_health.title"),
                 //% "AI telemetry is being captured again. Click to see next steps."
                 qtTrId("notification.cert_health.recovered"),
                 NotificationSound::systemDefault(), {}),
         QStringLiteral("Failed to send cert-health recovered notification"));
}

void NotificationManager::sendSimpleAlert(AlertType type)
{
    m_center.add(rawValue(type),
                 content(title(type), message(type, 0, std::nullopt, m_clock.now()), NotificationSound::systemDefault(),
                         infoCategory),
                 NotificationTrigger::immediate(), {});
}
