#include "OpenAIUsage.h"

#include "Clock.h"
#include "JsonRead.h"

#include <cmath>

using JsonRead::optional;
using JsonRead::putOptional;

std::optional<QDateTime> OpenAIUsage::Window::resetDate() const
{
    if (!resetAt || !std::isfinite(*resetAt))
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(std::llround(*resetAt * 1000.0)), Qt::UTC);
}

std::optional<QString> OpenAIUsage::Window::durationLabel() const
{
    if (!limitWindowSeconds || !(*limitWindowSeconds > 0))
        return std::nullopt;
    const double x = *limitWindowSeconds;
    double n = 0;
    const char* unit = "minute";
    if (x >= 86400 && std::fmod(x, 86400) == 0) {
        n = x / 86400;
        unit = "day";
    } else if (x >= 3600 && std::fmod(x, 3600) == 0) {
        n = x / 3600;
        unit = "hour";
    } else {
        n = std::round(x / 60); // halves away from zero
    }
    // A count beyond a 64-bit integer (or an infinite length) gets no label.
    if (!(n < 9223372036854775808.0))
        return std::nullopt;
    const qint64 count = static_cast<qint64>(n);
    if (count < 1)
        return std::nullopt;
    return QString::number(count) + QLatin1Char('-') + QLatin1String(unit) + QLatin1String(" window");
}

bool OpenAIUsage::hasDisplayableData() const
{
    if (credits && (credits->balance || credits->unlimited.value_or(false) || credits->hasCredits.value_or(false)))
        return true;
    if (rateLimit && rateLimit->primaryWindow && rateLimit->primaryWindow->usedPercent)
        return true;
    if (rateLimit && rateLimit->secondaryWindow && rateLimit->secondaryWindow->usedPercent)
        return true;
    return false;
}

namespace {

template <typename J>
void encodeWindow(J& j, const OpenAIUsage::Window& w)
{
    j = J::object();
    putOptional(j, "used_percent", w.usedPercent);
    putOptional(j, "limit_window_seconds", w.limitWindowSeconds);
    putOptional(j, "reset_after_seconds", w.resetAfterSeconds);
    putOptional(j, "reset_at", w.resetAt);
}

template <typename J>
void decodeWindow(const J& j, OpenAIUsage::Window& out)
{
    JsonRead::requireObject(j, "OpenAIUsage.Window");
    OpenAIUsage::Window w;
    w.usedPercent = optional<double>(j, "used_percent");
    w.limitWindowSeconds = optional<double>(j, "limit_window_seconds");
    w.resetAfterSeconds = optional<double>(j, "reset_after_seconds");
    w.resetAt = optional<double>(j, "reset_at");
    out = w;
}

template <typename J>
void encodeRateLimit(J& j, const OpenAIUsage::RateLimit& r)
{
    j = J::object();
    putOptional(j, "allowed", r.allowed);
    putOptional(j, "limit_reached", r.limitReached);
    putOptional(j, "primary_window", r.primaryWindow);
    putOptional(j, "secondary_window", r.secondaryWindow);
}

template <typename J>
void decodeRateLimit(const J& j, OpenAIUsage::RateLimit& out)
{
    JsonRead::requireObject(j, "OpenAIUsage.RateLimit");
    OpenAIUsage::RateLimit r;
    r.allowed = optional<bool>(j, "allowed");
    r.limitReached = optional<bool>(j, "limit_reached");
    r.primaryWindow = optional<OpenAIUsage::Window>(j, "primary_window");
    r.secondaryWindow = optional<OpenAIUsage::Window>(j, "secondary_window");
    out = r;
}

template <typename J>
void encodeCredits(J& j, const OpenAIUsage::Credits& c)
{
    j = J::object();
    putOptional(j, "balance", c.balance);
    putOptional(j, "has_credits", c.hasCredits);
    putOptional(j, "unlimited", c.unlimited);
    putOptional(j, "overage_limit_reached", c.overageLimitReached);
}

template <typename J>
void decodeCredits(const J& j, OpenAIUsage::Credits& out)
{
    JsonRead::requireObject(j, "OpenAIUsage.Credits");
    OpenAIUsage::Credits c;
    c.balance = optional<double>(j, "balance");
    c.hasCredits = optional<bool>(j, "has_credits");
    c.unlimited = optional<bool>(j, "unlimited");
    c.overageLimitReached = optional<bool>(j, "overage_limit_reached");
    out = c;
}

template <typename J>
void encodeSpendControl(J& j, const OpenAIUsage::SpendControl& s)
{
    j = J::object();
    putOptional(j, "reached", s.reached);
}

template <typename J>
void decodeSpendControl(const J& j, OpenAIUsage::SpendControl& out)
{
    JsonRead::requireObject(j, "OpenAIUsage.SpendControl");
    OpenAIUsage::SpendControl s;
    s.reached = optional<bool>(j, "reached");
    out = s;
}

template <typename J>
void encodeUsage(J& j, const OpenAIUsage& u)
{
    j = J::object();
    putOptional(j, "plan_type", u.planType);
    putOptional(j, "rate_limit", u.rateLimit);
    putOptional(j, "credits", u.credits);
    putOptional(j, "spend_control", u.spendControl);
    j["lastUpdated"] = JsonRead::dateValue(u.lastUpdated);
}

template <typename J>
OpenAIUsage decodeUsage(const J& j, const Clock& clock)
{
    JsonRead::requireObject(j, "OpenAIUsage");
    OpenAIUsage u;
    u.planType = optional<QString>(j, "plan_type");
    u.rateLimit = optional<OpenAIUsage::RateLimit>(j, "rate_limit");
    u.credits = optional<OpenAIUsage::Credits>(j, "credits");
    u.spendControl = optional<OpenAIUsage::SpendControl>(j, "spend_control");
    // A fresh endpoint reply has no stamp: it is stamped when read.
    u.lastUpdated = optional<QDateTime>(j, "lastUpdated").value_or(clock.now());
    return u;
}

} // namespace

OpenAIUsage OpenAIUsage::fromJson(const nlohmann::json& j, const Clock& clock) { return decodeUsage(j, clock); }
OpenAIUsage OpenAIUsage::fromJson(const nlohmann::ordered_json& j, const Clock& clock)
{
    return decodeUsage(j, clock);
}

void to_json(nlohmann::json& j, const OpenAIUsage::Window& w) { encodeWindow(j, w); }
void to_json(nlohmann::ordered_json& j, const OpenAIUsage::Window& w) { encodeWindow(j, w); }
void from_json(const nlohmann::json& j, OpenAIUsage::Window& w) { decodeWindow(j, w); }
void from_json(const nlohmann::ordered_json& j, OpenAIUsage::Window& w) { decodeWindow(j, w); }
void to_json(nlohmann::json& j, const OpenAIUsage::RateLimit& r) { encodeRateLimit(j, r); }
void to_json(nlohmann::ordered_json& j, const OpenAIUsage::RateLimit& r) { encodeRateLimit(j, r); }
void from_json(const nlohmann::json& j, OpenAIUsage::RateLimit& r) { decodeRateLimit(j, r); }
void from_json(const nlohmann::ordered_json& j, OpenAIUsage::RateLimit& r) { decodeRateLimit(j, r); }
void to_json(nlohmann::json& j, const OpenAIUsage::Credits& c) { encodeCredits(j, c); }
void to_json(nlohmann::ordered_json& j, const OpenAIUsage::Credits& c) { encodeCredits(j, c); }
void from_json(const nlohmann::json& j, OpenAIUsage::Credits& c) { decodeCredits(j, c); }
void from_json(const nlohmann::ordered_json& j, OpenAIUsage::Credits& c) { decodeCredits(j, c); }
void to_json(nlohmann::json& j, const OpenAIUsage::SpendControl& s) { encodeSpendControl(j, s); }
void to_json(nlohmann::ordered_json& j, const OpenAIUsage::SpendControl& s) { encodeSpendControl(j, s); }
void from_json(const nlohmann::json& j, OpenAIUsage::SpendControl& s) { decodeSpendControl(j, s); }
void from_json(const nlohmann::ordered_json& j, OpenAIUsage::SpendControl& s) { decodeSpendControl(j, s); }
void to_json(nlohmann::json& j, const OpenAIUsage& u) { encodeUsage(j, u); }
void to_json(nlohmann::ordered_json& j, const OpenAIUsage& u) { encodeUsage(j, u); }
void from_json(const nlohmann::json& j, OpenAIUsage& u) { u = decodeUsage(j, Clock::system()); }
void from_json(const nlohmann::ordered_json& j, OpenAIUsage& u) { u = decodeUsage(j, Clock::system()); }
