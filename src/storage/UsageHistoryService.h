#pragma once

#include "UsageHistory.h"

#include "Clock.h"
#include "PreferenceStore.h"
#include "ProfileServices.h"

#include <QTimeZone>
#include <QUuid>

#include <functional>
#include <optional>

struct APIUsage;
struct ClaudeUsage;

// Per-profile usage history in the per-user preferences: samples before each session, weekly
// and billing-cycle reset, periodic samples between resets, caps, export and deletion.
// Main thread only; nothing throws.
class UsageHistoryService : public UsageHistoryEraser
{
public:
    enum class ExportFormat { json, csv };

    // Asks the user where to save a file, proposing `proposedName`; calls `done` with the chosen
    // path, or with none when the user cancelled. The window layer supplies the dialog.
    using SavePanel = std::function<void(const QString& proposedName, std::function<void(const std::optional<QString>&)> done)>;

    static inline const QString historyKeyPrefix = QStringLiteral("usageHistory_");
    static inline const QString lastSessionRecordTimePrefix = QStringLiteral("lastSessionRecordTime_");
    static inline const QString lastWeeklyRecordTimePrefix = QStringLiteral("lastWeeklyRecordTime_");
    static constexpr int maxSessionSnapshots = 1000;
    static constexpr int maxWeeklySnapshots = 500;
    static constexpr double sessionRecordingInterval = 600;
    static constexpr double weeklyRecordingInterval = 7200;

    explicit UsageHistoryService(PreferenceStore& defaults, const Clock& clock = Clock::system(),
                                 std::function<QTimeZone()> timeZone = [] { return QTimeZone::systemTimeZone(); });
    ~UsageHistoryService() override = default;

    static UsageHistoryService& shared();

    void setSavePanel(SavePanel panel) { m_savePanel = std::move(panel); }

    // Holds the history's preference writes back until dropped, so that what one refresh pass
    // records reaches the file in one write.
    [[nodiscard]] PreferenceStore::WriteBatch batchWrites() { return m_defaults.batchWrites(); }

    virtual void saveHistory(const UsageHistoryData& history, const QUuid& profileId);
    virtual UsageHistoryData loadHistory(const QUuid& profileId);
    virtual void recordSessionReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage, const QDateTime& resetTime);
    virtual void recordWeeklyReset(const QUuid& profileId, const std::optional<ClaudeUsage>& previousUsage, const QDateTime& resetTime);
    virtual void recordBillingCycleReset(const QUuid& profileId, const std::optional<APIUsage>& previousUsage, const QDateTime& resetTime);
    virtual void recordSessionPeriodic(const QUuid& profileId, const ClaudeUsage& usage);
    virtual void recordWeeklyPeriodic(const QUuid& profileId, const ClaudeUsage& usage);
    virtual std::vector<UsageSnapshot> getSessionSnapshots(const QUuid& profileId);
    virtual std::vector<UsageSnapshot> getWeeklySnapshots(const QUuid& profileId);
    virtual std::vector<UsageSnapshot> getBillingCycleSnapshots(const QUuid& profileId);
    virtual std::vector<UsageSnapshot> getAllSnapshots(const QUuid& profileId);
    virtual void exportToFile(const QUuid& profileId, const std::optional<ResetType>& resetType, ExportFormat format);
    void deleteHistory(const QUuid& profileId) override;
    virtual void clearHistory(const QUuid& profileId);
    virtual void clearHistory(const QUuid& profileId, ResetType resetType);

    // Where a stored history that no longer decodes is kept before a new sample replaces it
    // (with a time stamp added when that key holds another one).
    static QString unreadableHistoryKey(const QUuid& profileId);

    // The file name the save panel proposes, e.g. "claude-usage-history-all-2025-03-01.csv".
    QString proposedExportName(const std::optional<ResetType>& resetType, ExportFormat format) const;

private:
    static QString idText(const QUuid& id);
    static QString shortId(const QUuid& id);
    static void trim(UsageHistoryData& history, ResetType type, int cap);
    bool dueForPeriodic(const QString& key, const QDateTime& moment, double interval) const;
    void append(const QUuid& profileId, const UsageSnapshot& snapshot, std::optional<std::pair<ResetType, int>> cap);

    PreferenceStore& m_defaults;
    const Clock& m_clock;
    std::function<QTimeZone()> m_timeZone;
    SavePanel m_savePanel;
};
