#pragma once

#include "APIUsage.h"
#include "ClaudeUsage.h"
#include "Profile.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <optional>

class Clock;
class NotificationManager;
class PreferenceStore;
class ProfileManager;
class UsageHistoryService;

// How usage moves between windows and profiles: the reset checks that keep a snapshot of each
// window that ended, and the switch to the next profile when the active one is exhausted (or
// on the shortcut). The reset maps live in memory only. Main thread.
class ProfileRotation : public QObject
{
    Q_OBJECT
public:
    struct Services {
        ProfileManager* profileManager = nullptr;
        UsageHistoryService* usageHistory = nullptr;
        NotificationManager* notifications = nullptr;
        PreferenceStore* defaults = nullptr;
        const Clock* clock = nullptr;
    };

    // Which kinds of reset were recorded for a profile since the multi-profile pass last looked.
    struct ResetFlags {
        bool session = false;
        bool weekly = false;
    };

    explicit ProfileRotation(Services services, QObject* parent = nullptr);

    // Reset tracking.
    void checkAndRecordSessionReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage, const ClaudeUsage& newUsage);
    void checkAndRecordWeeklyReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage, const ClaudeUsage& newUsage);
    void checkAndRecordBillingCycleReset(const QUuid& profileId, const std::optional<APIUsage>& previousUsage, const APIUsage& newUsage);
    static QDateTime normalizeToMinute(const QDateTime& date);
    // The profile's flags, cleared.
    ResetFlags takeResetFlags(const QUuid& profileId);
    // Forgets every reset time and flag (the hub's teardown).
    void clearResetTracking();

    // Profile switching.
    void checkAutoSwitchIfNeeded(const ClaudeUsage& usage, const Profile& currentProfile);
    std::optional<Profile> findNextAvailableProfile(const Profile& after) const;
    void switchToNextProfile();
    QSet<QUuid> autoSwitchedProfileIds() const { return m_autoSwitchedProfileIds; }

private:
    bool autoSwitchEnabled() const;
    std::optional<QUuid> activeProfileId() const;

    Services m;
    QHash<QUuid, QDateTime> m_lastKnownSessionResetTime;
    QHash<QUuid, QDateTime> m_lastKnownWeeklyResetTime;
    QHash<QUuid, QDateTime> m_lastKnownAPIResetTime;
    QHash<QUuid, ResetFlags> m_resetJustRecorded;
    QSet<QUuid> m_autoSwitchedProfileIds;
};
