#include "ClaudeUsageParser.h"

#include "AppError.h"
#include "ClaudeLog.h"
#include "DateTexts.h"
#include "JsonSupport.h"
#include "CaptureMasking.h"
#include "NetworkLoggerService.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace {

using json = nlohmann::json;

constexpr qint64 kSessionWindowSeconds = 18000;
constexpr qint64 kTokensPer100Percent = 1'000'000;

// The member as an object, or null when it is missing, null or of another type.
const json* objectMember(const json& document, const char* key)
{
    auto it = document.find(key);
    return it != document.end() && it->is_object() ? &*it : nullptr;
}

// An internet date-time with fractional seconds; anything else is no date.
std::optional<QDateTime> resetTime(const json& window)
{
    auto it = window.find("resets_at");
    if (it == window.end() || !it->is_string())
        return std::nullopt;
    return Json::parseIso8601(QString::fromStdString(it->get<std::string>()), Json::Fraction::Required);
}

QString typeName(const json& value)
{
    switch (value.type()) {
    case json::value_t::null: return QStringLiteral("Null");
    case json::value_t::object: return QStringLiteral("Dictionary");
    case json::value_t::array: return QStringLiteral("Array");
    case json::value_t::string: return QStringLiteral("String");
    case json::value_t::boolean: return QStringLiteral("Bool");
    default: return QStringLiteral("Number");
    }
}

QString valueText(const json& value)
{
    if (value.is_string())
        return QString::fromStdString(value.get<std::string>());
    return QString::fromStdString(value.dump(-1, ' ', false, json::error_handler_t::replace));
}

} // namespace

ClaudeUsageParser::ClaudeUsageParser(Variant variant) : ClaudeUsageParser(variant, Environment()) {}

ClaudeUsageParser::ClaudeUsageParser(Variant variant, Environment environment)
    : m_variant(variant)
    , m_env(std::move(environment))
{
}

QDateTime ClaudeUsageParser::now() const { return (m_env.clock ? *m_env.clock : Clock::system()).now(); }
QTimeZone ClaudeUsageParser::zone() const { return m_env.timeZone ? m_env.timeZone() : currentUserTimeZone(); }

std::optional<double> ClaudeUsageParser::readDecimal(QStringView text)
{
    if (text.isEmpty() || text.front().isSpace())
        return std::nullopt;
    for (QChar c : text)
        if (c.unicode() >= 0x80)
            return std::nullopt;
    const QByteArray latin = text.toLatin1();
    const char* begin = latin.constData();
    const char* end = begin + latin.size();
    // The C reader takes a leading "+"; from_chars does not.
    if (*begin == '+' && end - begin > 1 && begin[1] != '-' && begin[1] != '+')
        ++begin;
    double value = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ptr != end)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // strtod's answer: the overflowing magnitude reads as infinity, an underflow as 0.
        const bool negative = *begin == '-';
        const bool tiny = std::strtod(std::string(begin, end).c_str(), nullptr) == 0;
        return tiny ? (negative ? -0.0 : 0.0) : (negative ? -HUGE_VAL : HUGE_VAL);
    }
    if (ec != std::errc())
        return std::nullopt;
    return value;
}

qint64 ClaudeUsageParser::tokenFigure(double percentage)
{
    const double scaled = (percentage / 100.0) * double(kTokensPer100Percent);
    if (!std::isfinite(scaled))
        return 0;
    if (scaled >= 9223372036854775808.0)
        return std::numeric_limits<qint64>::max();
    if (scaled < -9223372036854775808.0)
        return std::numeric_limits<qint64>::min();
    return qint64(scaled); // truncates toward zero
}

double ClaudeUsageParser::parseUtilization(const json& value) const
{
    if (value.is_number_integer() || value.is_number_unsigned() || value.is_number_float())
        return value.get<double>();
    if (value.is_string()) {
        QString text = QString::fromStdString(value.get<std::string>()).trimmed();
        text.remove(QLatin1Char('%'));
        if (const auto number = readDecimal(text))
            return *number;
    }
    if (m_variant == Variant::usageEndpoint)
        ClaudeLog::logWarning(QStringLiteral("Failed to parse utilization value: ") + valueText(value) + QStringLiteral(" (type: ")
                              + typeName(value) + QStringLiteral(")"));
    return 0;
}

ClaudeUsage ClaudeUsageParser::parse(const QByteArray& body) const
{
    const json document = json::parse(body.cbegin(), body.cend(), nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        if (m_variant == Variant::autoStart)
            throw AppError(ErrorCode::apiParsingFailed, QStringLiteral("Failed to parse usage data"), std::nullopt, nullptr, false);
        if (m_env.debugAPILogging && m_env.debugAPILogging() && QUtf8StringView(body).isValidUtf8())
            ClaudeLog::logDebug(QStringLiteral("Failed to parse usage response: ")
                                + CaptureMasking::maskText(QString::fromUtf8(body)));
        throw AppError(ErrorCode::apiParsingFailed, QStringLiteral("Failed to parse usage data"),
                       QStringLiteral("Unable to parse JSON response structure"), nullptr, false,
                       QStringLiteral("Please check the error log and report this issue"));
    }

    const QDateTime at = now();
    const QTimeZone tz = zone();
    ClaudeUsage usage;
    usage.sessionResetTime = at.addSecs(kSessionWindowSeconds);
    usage.weeklyResetTime = DateTexts::nextMonday1259pm(at, tz);
    usage.weeklyLimit = kTokensPer100Percent;
    usage.lastUpdated = at;
    usage.userTimezone = tz;
    const bool autoStart = m_variant == Variant::autoStart;
    usage.hasSessionLimits = autoStart;
    usage.hasWeeklyLimits = autoStart;

    // A window object without "utilization" reads 0 without a warning.
    auto utilization = [this](const json& window) {
        auto it = window.find("utilization");
        return it == window.end() ? 0.0 : parseUtilization(*it);
    };

    if (const json* w = objectMember(document, "five_hour")) {
        usage.hasSessionLimits = true;
        usage.sessionPercentage = utilization(*w);
        if (auto reset = resetTime(*w))
            usage.sessionResetTime = *reset;
    }
    if (const json* w = objectMember(document, "seven_day")) {
        usage.hasWeeklyLimits = true;
        usage.weeklyPercentage = utilization(*w);
        if (auto reset = resetTime(*w))
            usage.weeklyResetTime = *reset;
    }
    if (const json* w = objectMember(document, "seven_day_opus"))
        usage.opusWeeklyPercentage = utilization(*w);
    if (const json* w = objectMember(document, "seven_day_sonnet")) {
        usage.sonnetWeeklyPercentage = utilization(*w);
        usage.sonnetWeeklyResetTime = resetTime(*w);
    }
    usage.weeklyTokensUsed = tokenFigure(usage.weeklyPercentage);
    usage.opusWeeklyTokensUsed = tokenFigure(usage.opusWeeklyPercentage);
    usage.sonnetWeeklyTokensUsed = tokenFigure(usage.sonnetWeeklyPercentage);

    if (!autoStart) {
        const json* extra = objectMember(document, "extra_usage");
        auto enabled = extra ? extra->find("is_enabled") : document.end();
        if (extra && enabled != extra->end() && enabled->is_boolean() && enabled->get<bool>()) {
            auto number = [extra](const char* key) -> std::optional<double> {
                auto it = extra->find(key);
                return it != extra->end() && it->is_number() ? std::optional<double>(it->get<double>()) : std::nullopt;
            };
            usage.costUsed = number("used_credits");
            usage.costLimit = number("monthly_limit");
            auto currency = extra->find("currency");
            if (currency != extra->end() && currency->is_string())
                usage.costCurrency = QString::fromStdString(currency->get<std::string>());
        }
    }
    return usage;
}

ClaudeUsage ClaudeUsageParser::parseRateLimitHeaders(const HTTPHeaders& headers) const
{
    auto headerDouble = [&headers](const char* name) -> std::optional<double> {
        const auto value = findHeader(headers, name);
        return value ? readDecimal(QString::fromLatin1(*value)) : std::nullopt;
    };
    // A reset of 0 or below counts as missing.
    auto resetHeader = [&](const char* name) -> std::optional<QDateTime> {
        const auto seconds = headerDouble(name);
        if (!seconds || !(*seconds > 0) || !std::isfinite(*seconds) || *seconds > 253402300799.0)
            return std::nullopt;
        return QDateTime::fromMSecsSinceEpoch(qint64(std::llround(*seconds * 1000.0)), QTimeZone::utc());
    };

    const QDateTime at = now();
    const QTimeZone tz = zone();
    const double u5 = headerDouble("anthropic-ratelimit-unified-5h-utilization").value_or(0);
    const auto sessionReset = resetHeader("anthropic-ratelimit-unified-5h-reset");
    const double u7 = headerDouble("anthropic-ratelimit-unified-7d-utilization").value_or(0);
    const auto weeklyReset = resetHeader("anthropic-ratelimit-unified-7d-reset");

    ClaudeUsage usage;
    usage.sessionResetTime = sessionReset.value_or(at.addSecs(kSessionWindowSeconds));
    usage.sessionPercentage = usage.sessionResetTime < at ? 0.0 : u5 * 100.0;
    usage.weeklyPercentage = u7 * 100.0;
    usage.weeklyResetTime = weeklyReset.value_or(DateTexts::nextMonday1259pm(at, tz));
    usage.weeklyTokensUsed = tokenFigure(usage.weeklyPercentage);
    usage.weeklyLimit = kTokensPer100Percent;
    usage.hasSessionLimits = u5 > 0 || sessionReset.has_value();
    usage.hasWeeklyLimits = u7 > 0 || weeklyReset.has_value();
    usage.lastUpdated = at;
    usage.userTimezone = tz;
    ClaudeLog::log(QStringLiteral("ClaudeAPIService: Parsed usage from headers - session: %1%, weekly: %2%")
                       .arg(QString::asprintf("%.1f", usage.sessionPercentage), QString::asprintf("%.1f", usage.weeklyPercentage)));
    return usage;
}
