#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

struct APIUsage;
struct ClaudeUsage;

enum class ResetType { sessionReset, weeklyReset, billingCycle };

QString resetTypeRawValue(ResetType type);
std::optional<ResetType> resetTypeFromRawValue(const QString& text);

// One sample of a profile's usage figures.
struct UsageSnapshot {
    QUuid id;
    QDateTime timestamp;
    ResetType resetType = ResetType::sessionReset;
    std::optional<qint64> sessionTokensUsed;
    std::optional<double> sessionPercentage;
    std::optional<qint64> weeklyTokensUsed;
    std::optional<double> weeklyPercentage;
    std::optional<qint64> opusWeeklyTokensUsed;
    std::optional<double> opusWeeklyPercentage;
    std::optional<qint64> sonnetWeeklyTokensUsed;
    std::optional<double> sonnetWeeklyPercentage;
    std::optional<qint64> apiSpendCents;
    std::optional<qint64> apiPrepaidCreditsCents;
    std::optional<QString> apiCurrency;
    // Samples taken at a reset carry the reset time of the window that ended; periodic samples
    // carry their own recording moment.
    QDateTime triggeringResetTime;

    bool operator==(const UsageSnapshot&) const = default;

    static UsageSnapshot fromSessionReset(const ClaudeUsage& usage, const QDateTime& resetTime, const QDateTime& now);
    static UsageSnapshot fromWeeklyReset(const ClaudeUsage& usage, const QDateTime& resetTime, const QDateTime& now);
    static UsageSnapshot fromBillingCycleReset(const APIUsage& usage, const QDateTime& resetTime, const QDateTime& now);
};

// One profile's history, oldest first.
struct UsageHistoryData {
    std::vector<UsageSnapshot> snapshots;

    bool operator==(const UsageHistoryData&) const = default;

    std::vector<UsageSnapshot> snapshotsOf(ResetType type) const;
    // Samples of one type whose reset time lies at most 60 s after their timestamp, newest first.
    std::vector<UsageSnapshot> sessionSnapshots() const;
    std::vector<UsageSnapshot> weeklySnapshots() const;
    std::vector<UsageSnapshot> billingCycleSnapshots() const;
    std::vector<UsageSnapshot> resetList(ResetType type) const;

    // Pretty-printed, sorted keys, ISO 8601 dates in UTC; none when a value has no JSON form.
    std::optional<QString> exportToJSON() const;
    // Newest first, dates in `zone`. Cells with a comma, quote or line break are quoted, and
    // the currency (text from the billing service) cannot start a spreadsheet formula.
    QString exportToCSV(const QTimeZone& zone = QTimeZone::systemTimeZone()) const;

    // The stored form: compact, dates as seconds since 2001-01-01. Decoding throws
    // std::runtime_error or nlohmann::json::exception when the data does not fit.
    QByteArray encodeStored() const;
    static UsageHistoryData decodeStored(const QByteArray& bytes);
};
