#include "ProfileRotation.h"

#include "AppEvents.h"
#include "Clock.h"
#include "HubLog.h"
#include "JsonSupport.h"
#include "MainThread.h"
#include "NotificationManager.h"
#include "PreferenceStore.h"
#include "ProfileManager.h"
#include "ProfileServices.h"
#include "UsageHistoryService.h"

#include <QPointer>

#include <memory>

namespace {

const QString kAutoSwitchKey = QStringLiteral("autoSwitchProfileEnabled");

QString shortId(const QUuid& id) { return Json::uuidText(id).left(8); }

} // namespace

ProfileRotation::ProfileRotation(Services services, QObject* parent) : QObject(parent), m(std::move(services)) {}

bool ProfileRotation::autoSwitchEnabled() const { return m.defaults && m.defaults->boolean(kAutoSwitchKey); }

std::optional<QUuid> ProfileRotation::activeProfileId() const
{
    const auto& active = m.profileManager->activeProfile();
    return active ? std::optional<QUuid>(active->id) : std::nullopt;
}

ProfileRotation::ResetFlags ProfileRotation::takeResetFlags(const QUuid& profileId)
{
    const ResetFlags flags = m_resetJustRecorded.value(profileId);
    m_resetJustRecorded[profileId] = ResetFlags{};
    return flags;
}

void ProfileRotation::clearResetTracking()
{
    m_lastKnownSessionResetTime.clear();
    m_lastKnownWeeklyResetTime.clear();
    m_lastKnownAPIResetTime.clear();
    m_resetJustRecorded.clear();
}

// MARK: - Reset tracking

QDateTime ProfileRotation::normalizeToMinute(const QDateTime& date)
{
    if (!date.isValid())
        return date;
    const QDateTime local = date.toLocalTime();
    QDateTime truncated(local.date(), QTime(local.time().hour(), local.time().minute()), local.timeZone());
    return truncated.isValid() ? truncated : date;
}

namespace {

// One window's reset check: true when the reset time moved to another minute since the last
// fetch of the profile. The first sight only primes the map (logging `initialLog` if given).
bool resetTimeMoved(QHash<QUuid, QDateTime>& lastKnown, const QUuid& profileId, const QDateTime& resetTime,
                    const QString& initialLog, const QString& changeLog)
{
    const QDateTime fresh = ProfileRotation::normalizeToMinute(resetTime);
    const auto known = lastKnown.constFind(profileId);
    if (known == lastKnown.constEnd()) {
        if (!initialLog.isEmpty())
            HubLog::log(initialLog + shortId(profileId) + QStringLiteral(": ") + fresh.toString(Qt::ISODate));
        lastKnown.insert(profileId, fresh);
        return false;
    }
    const QDateTime old = ProfileRotation::normalizeToMinute(*known);
    lastKnown.insert(profileId, fresh);
    if (fresh == old)
        return false;
    HubLog::log(changeLog + shortId(profileId) + QStringLiteral(". Old: ") + old.toString(Qt::ISODate) + QStringLiteral(", New: ")
                + fresh.toString(Qt::ISODate));
    return true;
}

// The record runs just after the pass that found the reset: it keeps the pass's write batch
// open until then, so it reaches the preference file in the pass's one write.
std::shared_ptr<PreferenceStore::WriteBatch> holdWrites(UsageHistoryService& history)
{
    return std::make_shared<PreferenceStore::WriteBatch>(history.batchWrites());
}

} // namespace

void ProfileRotation::checkAndRecordSessionReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage,
                                                 const ClaudeUsage& newUsage)
{
    if (!resetTimeMoved(m_lastKnownSessionResetTime, profileId, newUsage.sessionResetTime, {},
                        QStringLiteral("History: Session reset detected for profile ")))
        return;
    if (previousUsage) {
        UsageHistoryService* history = m.usageHistory;
        const ClaudeUsage previous = *previousUsage;
        MainThread::post(this, [history, profileId, previous, held = holdWrites(*history)] { history->recordSessionReset(profileId, previous, previous.sessionResetTime); });
    }
    m_resetJustRecorded[profileId].session = true;
}

void ProfileRotation::checkAndRecordWeeklyReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage,
                                                const ClaudeUsage& newUsage)
{
    if (!resetTimeMoved(m_lastKnownWeeklyResetTime, profileId, newUsage.weeklyResetTime,
                        QStringLiteral("History: Initial weekly reset time for profile "),
                        QStringLiteral("History: Weekly reset detected for profile ")))
        return;
    if (previousUsage) {
        UsageHistoryService* history = m.usageHistory;
        const ClaudeUsage previous = *previousUsage;
        MainThread::post(this, [history, profileId, previous, held = holdWrites(*history)] { history->recordWeeklyReset(profileId, previous, previous.weeklyResetTime); });
    }
    m_resetJustRecorded[profileId].weekly = true;
}

void ProfileRotation::checkAndRecordBillingCycleReset(const QUuid& profileId, const std::optional<APIUsage>& previousUsage,
                                                      const APIUsage& newUsage)
{
    if (!resetTimeMoved(m_lastKnownAPIResetTime, profileId, newUsage.resetsAt, QStringLiteral("History: Initial API reset time for profile "),
                        QStringLiteral("History: Billing cycle reset detected for profile ")))
        return;
    if (previousUsage) {
        UsageHistoryService* history = m.usageHistory;
        const APIUsage previous = *previousUsage;
        MainThread::post(this, [history, profileId, previous, held = holdWrites(*history)] { history->recordBillingCycleReset(profileId, previous, previous.resetsAt); });
    }
}

// MARK: - Profile switching

void ProfileRotation::checkAutoSwitchIfNeeded(const ClaudeUsage& usage, const Profile& currentProfile)
{
    if (!autoSwitchEnabled())
        return;
    if (m.profileManager->profiles().size() < 2)
        return;
    if (usage.sessionResetTime < m.clock->now() || usage.sessionPercentage < 100.0) {
        m_autoSwitchedProfileIds.remove(currentProfile.id);
        return;
    }
    if (m_autoSwitchedProfileIds.contains(currentProfile.id))
        return;
    m_autoSwitchedProfileIds.insert(currentProfile.id);
    const std::optional<Profile> target = findNextAvailableProfile(currentProfile);
    if (!target) {
        HubLog::log(QStringLiteral("AutoSwitch: All profiles at 100% or unavailable, staying on '") + currentProfile.name
                    + QStringLiteral("'"));
        return;
    }
    HubLog::log(QStringLiteral("AutoSwitch: Switching from '") + currentProfile.name + QStringLiteral("' to '") + target->name
                + QStringLiteral("'"));
    QPointer<ProfileRotation> self(this);
    const QUuid targetId = target->id;
    const QString from = currentProfile.name;
    const QString to = target->name;
    MainThread::post(this, [self, targetId, from, to] {
        if (!self)
            return;
        self->m.profileManager->activateProfile(targetId);
        // The profile manager may have refused (a switch already running): only a switch that
        // happened is announced.
        if (self->activeProfileId() != targetId)
            return;
        self->m.notifications->sendAutoSwitchNotification(from, to);
        AppEvents::shared().post(AppEvents::autoSwitchProfileTriggered);
    });
}

std::optional<Profile> ProfileRotation::findNextAvailableProfile(const Profile& after) const
{
    const QList<Profile>& profiles = m.profileManager->profiles();
    const int n = int(profiles.size());
    int index = -1;
    for (int i = 0; i < n; ++i)
        if (profiles[i].id == after.id)
            index = i;
    if (index < 0)
        return std::nullopt;
    const QDateTime at = m.clock->now();
    for (int k = 1; k < n; ++k) {
        const Profile& candidate = profiles[(index + k) % n];
        const bool usable = candidate.hasClaudeAI() || candidate.hasAPIConsole()
                            || (candidate.cliCredentialsJSON && !isCliTokenExpired(*candidate.cliCredentialsJSON, at));
        if (!usable)
            continue;
        if (!candidate.claudeUsage || candidate.claudeUsage->sessionResetTime < at
            || candidate.claudeUsage->sessionPercentage < 100.0)
            return candidate;
    }
    return std::nullopt;
}

void ProfileRotation::switchToNextProfile()
{
    const QList<Profile>& profiles = m.profileManager->profiles();
    const auto active = activeProfileId();
    if (profiles.size() < 2 || !active)
        return;
    int index = -1;
    for (int i = 0; i < profiles.size(); ++i)
        if (profiles[i].id == *active)
            index = i;
    if (index < 0)
        return;
    const QUuid next = profiles[(index + 1) % profiles.size()].id;
    QPointer<ProfileRotation> self(this);
    MainThread::post(this, [self, next] {
        if (self)
            self->m.profileManager->activateProfile(next);
    });
}
