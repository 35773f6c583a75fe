#pragma once

#include <QDateTime>
#include <QString>
#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <optional>

// One Claude account's usage: the five-hour session window, the seven-day window and its
// per-model variants, plus the extra-usage, organisation overage and credit figures.
// When the source reports percentages only, the token fields are a scale, not metered counts.
struct ClaudeUsage
{
    qint64 sessionTokensUsed = 0;
    qint64 sessionLimit = 0;
    double sessionPercentage = 0;
    QDateTime sessionResetTime;
    qint64 weeklyTokensUsed = 0;
    qint64 weeklyLimit = 0;
    double weeklyPercentage = 0;
    QDateTime weeklyResetTime;
    qint64 opusWeeklyTokensUsed = 0;
    double opusWeeklyPercentage = 0;
    qint64 sonnetWeeklyTokensUsed = 0;
    double sonnetWeeklyPercentage = 0;
    std::optional<QDateTime> sonnetWeeklyResetTime;
    bool hasSessionLimits = false;
    bool hasWeeklyLimits = false;
    std::optional<double> costUsed;  // extra-usage spend this month, in cents
    std::optional<double> costLimit; // its monthly limit, in cents
    std::optional<QString> costCurrency;
    std::optional<double> orgCostUsed;
    std::optional<double> orgCostLimit;
    std::optional<QString> orgCostCurrency;
    std::optional<double> overageBalance;
    std::optional<QString> overageBalanceCurrency;
    QDateTime lastUpdated;
    QTimeZone userTimezone = QTimeZone::utc();

    // The placeholder before the first fetch: nothing used, the session resetting five hours
    // from now and the week at the next Monday 12:59 in the current time zone.
    static ClaudeUsage empty();
    static ClaudeUsage empty(const QDateTime& now, const QTimeZone& zone);

    // The session figure, or 0 once the session window has reset.
    double effectiveSessionPercentage() const;
    double effectiveSessionPercentage(const QDateTime& now) const;

    // Every field takes part, the update time and the time zone included.
    bool operator==(const ClaudeUsage&) const = default;
};

// The current time zone, falling back to UTC when the system names none.
QTimeZone currentUserTimeZone();

void to_json(nlohmann::json& j, const ClaudeUsage& u);
void to_json(nlohmann::ordered_json& j, const ClaudeUsage& u);
// Throws nlohmann::json::exception naming the first missing or mistyped key.
void from_json(const nlohmann::json& j, ClaudeUsage& u);
void from_json(const nlohmann::ordered_json& j, ClaudeUsage& u);
