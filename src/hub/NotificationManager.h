#pragma once

#include "ClaudeStatus.h"
#include "ClaudeUsage.h"
#include "NotificationSettings.h"
#include "UserNotificationCenter.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>

#include <functional>
#include <optional>

class Clock;
class PreferenceStore;
class Scheduler;

// Every user notification of the application: usage thresholds and session resets per
// profile, the usage-loaded notice, the profile auto-switch, the Console session-key expiry
// reminder, Claude status changes, the certificate-health notices and simple alerts.
// Profile alerts are de-duplicated across launches through "sentNotifications". Main thread.
class NotificationManager final : public QObject
{
    Q_OBJECT
public:
    enum class AlertType {
        sessionInfo,
        sessionWarning,
        sessionCritical,
        sessionReset,
        weeklyWarning,
        weeklyCritical,
        opusWarning,
        opusCritical,
        sessionKeyExpiring,
        notificationsEnabled,
    };
    static QString rawValue(AlertType type);
    static QString title(AlertType type);
    // P is the percentage as "80.0%", R "Resets " and the relative phrase of the reset time
    // as seen from `now`, or empty without a reset time.
    static QString message(AlertType type, double percentage, const std::optional<QDateTime>& resetTime,
                           const QDateTime& now);

    static constexpr const char* sentNotificationsKey = "sentNotifications";
    static constexpr const char* certHealthAttentionId = "com.spendlark.CertHealth.attention";
    static constexpr const char* certHealthRecoveredId = "com.spendlark.CertHealth.recovered";
    static constexpr const char* sessionKeyExpiryId = "api_session_key_expiry";

    static NotificationManager& shared();
    NotificationManager(UserNotificationCenter& center, PreferenceStore& defaults, const Clock& clock,
                        Scheduler& scheduler, QObject* parent = nullptr);

    // The system beep, played after a profile alert whose sound name is not a sound-theme
    // name. Set by the application layer; empty plays nothing.
    std::function<void()> beep;

    void sendSimpleAlert(AlertType type);
    void sendSuccessNotification();
    void checkAndNotify(const ClaudeUsage& usage, const QString& profileName, const NotificationSettings& settings);
    void sendAutoSwitchNotification(const QString& fromProfile, const QString& toProfile);
    void scheduleSessionKeyExpiryNotification(const QDateTime& expiryDate);
    // Takes back a pending expiry reminder (the key was removed, or replaced by one without expiry).
    void cancelSessionKeyExpiryNotification();
    void sendStatusChangeNotification(const ClaudeStatus& newStatus, bool wasOperational);
    void sendCertHealthAttentionNotification();
    void sendCertHealthRecoveredNotification();

    // The delivered profile alerts, read afresh.
    QSet<QString> sentNotifications() const;

    // Letters, digits, ".", "-" and "_", starting with a letter or digit: a name that can only
    // mean a sound of the desktop's sound theme.
    static bool isSoundThemeName(const QString& name);

Q_SIGNALS:
    // The user clicked one of our notifications; the application delegate answers it.
    void responded(const QString& identifier);

private:
    void sendProfileAlert(const QString& profileName, AlertType type, double percentage,
                          std::optional<int> thresholdLevel, const std::optional<QDateTime>& resetTime,
                          const QString& soundName);
    void writeSentNotifications(const QSet<QString>& identifiers);
    // Adds an immediate request whose failure is logged as `failureText`.
    void post(const QString& identifier, const NotificationContent& content, const QString& failureText);

    UserNotificationCenter& m_center;
    PreferenceStore& m_defaults;
    const Clock& m_clock;
    Scheduler& m_scheduler;
    QHash<QString, double> m_previousSessionPercentages;
};
