#include "ClaudeUsage.h"

#include "Clock.h"
#include "DateTexts.h"
#include "JsonRead.h"

using JsonRead::optional;
using JsonRead::required;

QTimeZone currentUserTimeZone()
{
    QTimeZone zone = QTimeZone::systemTimeZone();
    if (!zone.isValid() || zone.id().isEmpty())
        zone = QTimeZone::utc();
    return zone;
}

ClaudeUsage ClaudeUsage::empty() { return empty(Clock::system().now(), currentUserTimeZone()); }

ClaudeUsage ClaudeUsage::empty(const QDateTime& now, const QTimeZone& zone)
{
    ClaudeUsage u;
    u.sessionResetTime = now.addSecs(18000);
    u.weeklyLimit = 1'000'000;
    u.weeklyResetTime = DateTexts::nextMonday1259pm(now, zone);
    u.hasSessionLimits = false;
    u.hasWeeklyLimits = false;
    u.lastUpdated = now;
    u.userTimezone = zone;
    return u;
}

double ClaudeUsage::effectiveSessionPercentage() const { return effectiveSessionPercentage(Clock::system().now()); }

double ClaudeUsage::effectiveSessionPercentage(const QDateTime& now) const
{
    return sessionResetTime < now ? 0.0 : sessionPercentage;
}

namespace {

template <typename J>
void encode(J& j, const ClaudeUsage& u)
{
    using JsonRead::dateValue;
    using JsonRead::putOptional;
    j = J::object();
    j["sessionTokensUsed"] = u.sessionTokensUsed;
    j["sessionLimit"] = u.sessionLimit;
    j["sessionPercentage"] = u.sessionPercentage;
    j["sessionResetTime"] = dateValue(u.sessionResetTime);
    j["weeklyTokensUsed"] = u.weeklyTokensUsed;
    j["weeklyLimit"] = u.weeklyLimit;
    j["weeklyPercentage"] = u.weeklyPercentage;
    j["weeklyResetTime"] = dateValue(u.weeklyResetTime);
    j["opusWeeklyTokensUsed"] = u.opusWeeklyTokensUsed;
    j["opusWeeklyPercentage"] = u.opusWeeklyPercentage;
    j["sonnetWeeklyTokensUsed"] = u.sonnetWeeklyTokensUsed;
    j["sonnetWeeklyPercentage"] = u.sonnetWeeklyPercentage;
    putOptional(j, "sonnetWeeklyResetTime", u.sonnetWeeklyResetTime);
    j["hasSessionLimits"] = u.hasSessionLimits;
    j["hasWeeklyLimits"] = u.hasWeeklyLimits;
    putOptional(j, "costUsed", u.costUsed);
    putOptional(j, "costLimit", u.costLimit);
    putOptional(j, "costCurrency", u.costCurrency);
    putOptional(j, "orgCostUsed", u.orgCostUsed);
    putOptional(j, "orgCostLimit", u.orgCostLimit);
    putOptional(j, "orgCostCurrency", u.orgCostCurrency);
    putOptional(j, "overageBalance", u.overageBalance);
    putOptional(j, "overageBalanceCurrency", u.overageBalanceCurrency);
    j["lastUpdated"] = dateValue(u.lastUpdated);
    J zone = J::object();
    zone["identifier"] = QString::fromUtf8(u.userTimezone.id());
    j["userTimezone"] = std::move(zone);
}

template <typename J>
void decode(const J& j, ClaudeUsage& out)
{
    JsonRead::requireObject(j, "ClaudeUsage");
    ClaudeUsage u;
    u.sessionTokensUsed = required<qint64>(j, "sessionTokensUsed");
    u.sessionLimit = required<qint64>(j, "sessionLimit");
    u.sessionPercentage = required<double>(j, "sessionPercentage");
    u.sessionResetTime = required<QDateTime>(j, "sessionResetTime");
    u.weeklyTokensUsed = required<qint64>(j, "weeklyTokensUsed");
    u.weeklyLimit = required<qint64>(j, "weeklyLimit");
    u.weeklyPercentage = required<double>(j, "weeklyPercentage");
    u.weeklyResetTime = required<QDateTime>(j, "weeklyResetTime");
    u.opusWeeklyTokensUsed = required<qint64>(j, "opusWeeklyTokensUsed");
    u.opusWeeklyPercentage = required<double>(j, "opusWeeklyPercentage");
    u.sonnetWeeklyTokensUsed = required<qint64>(j, "sonnetWeeklyTokensUsed");
    u.sonnetWeeklyPercentage = required<double>(j, "sonnetWeeklyPercentage");
    u.sonnetWeeklyResetTime = optional<QDateTime>(j, "sonnetWeeklyResetTime");
    // Records written before these flags existed had both windows.
    u.hasSessionLimits = optional<bool>(j, "hasSessionLimits").value_or(true);
    u.hasWeeklyLimits = optional<bool>(j, "hasWeeklyLimits").value_or(true);
    u.costUsed = optional<double>(j, "costUsed");
    u.costLimit = optional<double>(j, "costLimit");
    u.costCurrency = optional<QString>(j, "costCurrency");
    u.orgCostUsed = optional<double>(j, "orgCostUsed");
    u.orgCostLimit = optional<double>(j, "orgCostLimit");
    u.orgCostCurrency = optional<QString>(j, "orgCostCurrency");
    u.overageBalance = optional<double>(j, "overageBalance");
    u.overageBalanceCurrency = optional<QString>(j, "overageBalanceCurrency");
    u.lastUpdated = required<QDateTime>(j, "lastUpdated");

    const J* zone = JsonRead::member(j, "userTimezone");
    if (!zone)
        JsonRead::missingKey("userTimezone");
    if (!zone->is_object())
        JsonRead::wrongType("userTimezone", "object");
    const QString identifier = required<QString>(*zone, "identifier");
    const QTimeZone tz(identifier.toUtf8());
    if (!tz.isValid())
        JsonRead::wrongType("userTimezone", "a known time zone identifier");
    u.userTimezone = tz;
    out = std::move(u);
}

} // namespace

void to_json(nlohmann::json& j, const ClaudeUsage& u) { encode(j, u); }
void to_json(nlohmann::ordered_json& j, const ClaudeUsage& u) { encode(j, u); }
void from_json(const nlohmann::json& j, ClaudeUsage& u) { decode(j, u); }
void from_json(const nlohmann::ordered_json& j, ClaudeUsage& u) { decode(j, u); }
