#include "UsageHistoryService.h"

#include "StorageLog.h"

#include "APIUsage.h"
#include "ClaudeUsage.h"
#include "DecimalText.h"
#include "JsonSupport.h"
#include "PreferenceStore.h"

#include <QSaveFile>
#include <QSet>


namespace {

bool nothingUsed(qint64 tokens, double percentage)
{
    // A percentage that is not a number counts as nothing used.
    return tokens <= 0 && !(percentage > 0);
}

} // namespace

UsageHistoryService::UsageHistoryService(PreferenceStore& defaults, const Clock& clock, std::function<QTimeZone()> timeZone)
    : m_defaults(defaults)
    , m_clock(clock)
    , m_timeZone(std::move(timeZone))
{
}

UsageHistoryService& UsageHistoryService::shared()
{
    static UsageHistoryService instance(PreferenceStore::shared());
    return instance;
}

QString UsageHistoryService::idText(const QUuid& id) { return Json::uuidText(id); }
QString UsageHistoryService::shortId(const QUuid& id) { return idText(id).left(8); }

void UsageHistoryService::saveHistory(const UsageHistoryData& history, const QUuid& profileId)
{
    QByteArray bytes;
    try {
        bytes = history.encodeStored();
    } catch (const std::exception& e) {
        StorageLog::logStorageError(QStringLiteral("saveHistory"), StorageLog::describe(e));
        return;
    }
    const QString key = historyKeyPrefix + idText(profileId);
    // A history that did not change is not written again (each write rewrites the preference file).
    if (m_defaults.data(key) == bytes)
        return;
    m_defaults.set(key, bytes);
    StorageLog::logStorageSave(QStringLiteral("usageHistory for profile ") + shortId(profileId));
}

UsageHistoryData UsageHistoryService::loadHistory(const QUuid& profileId)
{
    const auto bytes = m_defaults.data(historyKeyPrefix + idText(profileId));
    if (!bytes)
        return {};
    try {
        return UsageHistoryData::decodeStored(*bytes);
    } catch (const std::exception& e) {
        StorageLog::logStorageError(QStringLiteral("loadHistory"), StorageLog::describe(e));
        // The next sample starts a fresh history under the key; the old one is kept aside.
        bool alreadyKept = false;
        const QString key = m_defaults.keepAside(unreadableHistoryKey(profileId), *bytes, &alreadyKept);
        if (!alreadyKept)
            StorageLog::logError(QStringLiteral("Kept the undecodable usage history of profile ") + shortId(profileId)
                                 + QStringLiteral(" under '") + key + QStringLiteral("'"));
        return {};
    }
}

void UsageHistoryService::trim(UsageHistoryData& history, ResetType type, int cap)
{
    const auto counted = history.resetList(type);
    if (counted.size() <= size_t(cap))
        return;
    QSet<QUuid> drop;
    for (size_t i = size_t(cap); i < counted.size(); ++i)
        drop.insert(counted[i].id);
    std::erase_if(history.snapshots, [&drop](const UsageSnapshot& s) { return drop.contains(s.id); });
}

void UsageHistoryService::append(const QUuid& profileId, const UsageSnapshot& snapshot,
                                 std::optional<std::pair<ResetType, int>> cap)
{
    UsageHistoryData history = loadHistory(profileId);
    history.snapshots.push_back(snapshot);
    if (cap)
        trim(history, cap->first, cap->second);
    saveHistory(history, profileId);
}

void UsageHistoryService::recordSessionReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage,
                                             const QDateTime& resetTime)
{
    if (!previousUsage) {
        StorageLog::logInfo(QStringLiteral("recordSessionReset: No previous usage data to record"));
        return;
    }
    if (nothingUsed(previousUsage->sessionTokensUsed, previousUsage->sessionPercentage)) {
        StorageLog::logInfo(QStringLiteral("recordSessionReset: Skipping snapshot - no usage to record"));
        return;
    }
    append(profileId, UsageSnapshot::fromSessionReset(*previousUsage, resetTime, m_clock.now()),
           std::pair(ResetType::sessionReset, maxSessionSnapshots));
    StorageLog::logInfo(QStringLiteral("Recorded session reset snapshot for profile ") + shortId(profileId) + QStringLiteral(": ")
                        + shortestDecimalText(previousUsage->sessionPercentage) + QStringLiteral("% usage"));
}

void UsageHistoryService::recordWeeklyReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage,
                                            const QDateTime& resetTime)
{
    if (!previousUsage) {
        StorageLog::logInfo(QStringLiteral("recordWeeklyReset: No previous usage data to record"));
        return;
    }
    if (nothingUsed(previousUsage->weeklyTokensUsed, previousUsage->weeklyPercentage)) {
        StorageLog::logInfo(QStringLiteral("recordWeeklyReset: Skipping snapshot - no usage to record"));
        return;
    }
    append(profileId, UsageSnapshot::fromWeeklyReset(*previousUsage, resetTime, m_clock.now()), std::nullopt);
    StorageLog::logInfo(QStringLiteral("Recorded weekly reset snapshot for profile ") + shortId(profileId) + QStringLiteral(": ")
                        + shortestDecimalText(previousUsage->weeklyPercentage) + QStringLiteral("% usage"));
}

void UsageHistoryService::recordBillingCycleReset(const QUuid& profileId, const std::optional<APIUsage>& previousUsage,
                                                  const QDateTime& resetTime)
{
    if (!previousUsage) {
        StorageLog::logInfo(QStringLiteral("recordBillingCycleReset: No previous usage data to record"));
        return;
    }
    if (previousUsage->currentSpendCents <= 0) {
        StorageLog::logInfo(QStringLiteral("recordBillingCycleReset: Skipping snapshot - no spend to record"));
        return;
    }
    append(profileId, UsageSnapshot::fromBillingCycleReset(*previousUsage, resetTime, m_clock.now()), std::nullopt);
    StorageLog::logInfo(QStringLiteral("Recorded billing cycle snapshot for profile ") + shortId(profileId) + QStringLiteral(": ")
                        + previousUsage->formattedUsed() + QStringLiteral(" spent"));
}

bool UsageHistoryService::dueForPeriodic(const QString& key, const QDateTime& moment, double interval) const
{
    const auto last = m_defaults.date(key);
    if (!last)
        return true;
    const double elapsed = double(last->msecsTo(moment)) / 1000.0;
    return elapsed >= interval;
}

void UsageHistoryService::recordSessionPeriodic(const QUuid& profileId, const ClaudeUsage& usage)
{
    const QDateTime moment = m_clock.now();
    const QString key = lastSessionRecordTimePrefix + idText(profileId);
    if (!dueForPeriodic(key, moment, sessionRecordingInterval))
        return;
    append(profileId, UsageSnapshot::fromSessionReset(usage, moment, m_clock.now()),
           std::pair(ResetType::sessionReset, maxSessionSnapshots));
    m_defaults.set(key, moment);
    StorageLog::logInfo(QStringLiteral("Recorded periodic session snapshot: ") + shortestDecimalText(usage.sessionPercentage) + QStringLiteral("%"));
}

void UsageHistoryService::recordWeeklyPeriodic(const QUuid& profileId, const ClaudeUsage& usage)
{
    const QDateTime moment = m_clock.now();
    const QString key = lastWeeklyRecordTimePrefix + idText(profileId);
    if (!dueForPeriodic(key, moment, weeklyRecordingInterval))
        return;
    append(profileId, UsageSnapshot::fromWeeklyReset(usage, moment, m_clock.now()),
           std::pair(ResetType::weeklyReset, maxWeeklySnapshots));
    m_defaults.set(key, moment);
    StorageLog::logInfo(QStringLiteral("Recorded periodic weekly snapshot: ") + shortestDecimalText(usage.weeklyPercentage) + QStringLiteral("%"));
}

std::vector<UsageSnapshot> UsageHistoryService::getSessionSnapshots(const QUuid& profileId) { return loadHistory(profileId).sessionSnapshots(); }
std::vector<UsageSnapshot> UsageHistoryService::getWeeklySnapshots(const QUuid& profileId) { return loadHistory(profileId).weeklySnapshots(); }
std::vector<UsageSnapshot> UsageHistoryService::getBillingCycleSnapshots(const QUuid& profileId) { return loadHistory(profileId).billingCycleSnapshots(); }
std::vector<UsageSnapshot> UsageHistoryService::getAllSnapshots(const QUuid& profileId) { return loadHistory(profileId).snapshots; }

QString UsageHistoryService::proposedExportName(const std::optional<ResetType>& resetType, ExportFormat format) const
{
    const QString type = resetType ? resetTypeRawValue(*resetType) : QStringLiteral("all");
    const QString date = m_clock.now().toTimeZone(m_timeZone()).toString(QStringLiteral("yyyy-MM-dd"));
    return QStringLiteral("claude-usage-history-") + type + QLatin1Char('-') + date
           + (format == ExportFormat::csv ? QStringLiteral(".csv") : QStringLiteral(".json"));
}

void UsageHistoryService::exportToFile(const QUuid& profileId, const std::optional<ResetType>& resetType, ExportFormat format)
{
    const UsageHistoryData history = loadHistory(profileId);
    const UsageHistoryData selected = resetType ? UsageHistoryData{history.snapshotsOf(*resetType)} : history;
    const QString content = format == ExportFormat::json ? selected.exportToJSON().value_or(QString())
                                                         : selected.exportToCSV(m_timeZone());
    if (content.isEmpty()) {
        StorageLog::logError(QStringLiteral("Failed to export history"));
        return;
    }
    if (!m_savePanel) {
        StorageLog::logError(QStringLiteral("Failed to save export file: no save dialog is available"));
        return;
    }
    m_savePanel(proposedExportName(resetType, format), [content](const std::optional<QString>& path) {
        if (!path)
            return;
        QSaveFile file(*path);
        const QByteArray bytes = content.toUtf8();
        if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
            StorageLog::logInfo(QStringLiteral("Exported history to ") + *path);
        else
            StorageLog::logError(QStringLiteral("Failed to save export file: ") + file.errorString());
    });
}

QString UsageHistoryService::unreadableHistoryKey(const QUuid& profileId)
{
    return historyKeyPrefix + idText(profileId) + QStringLiteral(".unreadable");
}

void UsageHistoryService::deleteHistory(const QUuid& profileId)
{
    m_defaults.remove(historyKeyPrefix + idText(profileId));
    const QString kept = unreadableHistoryKey(profileId);
    for (const QString& key : m_defaults.keys()) {
        if (key == kept || key.startsWith(kept + QLatin1Char('.')))
            m_defaults.remove(key);
    }
    m_defaults.remove(lastSessionRecordTimePrefix + idText(profileId));
    m_defaults.remove(lastWeeklyRecordTimePrefix + idText(profileId));
    StorageLog::logInfo(QStringLiteral("Deleted usage history for profile ") + shortId(profileId));
}

void UsageHistoryService::clearHistory(const QUuid& profileId)
{
    m_defaults.remove(historyKeyPrefix + idText(profileId));
}

void UsageHistoryService::clearHistory(const QUuid& profileId, ResetType resetType)
{
    UsageHistoryData history = loadHistory(profileId);
    std::erase_if(history.snapshots, [resetType](const UsageSnapshot& s) { return s.resetType == resetType; });
    saveHistory(history, profileId);
}
