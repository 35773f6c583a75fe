#pragma once

#include "ClaudeUsage.h"
#include "Clock.h"
#include "HTTPTransport.h"

#include <QByteArray>
#include <QStringView>
#include <QTimeZone>

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

// Turns a Claude usage document (the web and OAuth usage endpoints answer alike) or the
// probe's unified rate-limit headers into a ClaudeUsage. Percentages are kept as the
// service sends them; each seven-day window carries a token figure at 1,000,000 per 100 %.
class ClaudeUsageParser
{
public:
    enum class Variant {
        // The usage endpoints: extra usage is read, a window's limit flag follows its
        // presence, an unreadable utilization is warned about, and a body that is no JSON
        // object fails with details (and is logged when debug API logging is on).
        usageEndpoint,
        // The auto-start check: the windows only, both limit flags set, no warnings, and a
        // bare failure.
        autoStart,
    };

    struct Environment {
        const Clock* clock = nullptr;              // null: the system clock
        std::function<QTimeZone()> timeZone;       // empty: the machine's current zone
        std::function<bool()> debugAPILogging;     // empty: off
    };

    explicit ClaudeUsageParser(Variant variant);
    ClaudeUsageParser(Variant variant, Environment environment);

    // Throws AppError (apiParsingFailed) when the body is not a JSON object.
    ClaudeUsage parse(const QByteArray& body) const;

    // One window's utilization: a number, or text like "45%" or " 12.5 "; anything else is 0.
    double parseUtilization(const nlohmann::json& value) const;

    // The probe's answer headers (names in any case); never fails.
    ClaudeUsage parseRateLimitHeaders(const HTTPHeaders& headers) const;

    // A decimal floating-point number in the C locale spanning the whole text, without leading
    // white space ("inf" and "nan" included).
    static std::optional<double> readDecimal(QStringView text);
    // (percentage / 100) × 1,000,000 truncated toward zero; non-finite gives 0 and a value
    // beyond 64 bits the nearest bound.
    static qint64 tokenFigure(double percentage);

private:
    QDateTime now() const;
    QTimeZone zone() const;

    Variant m_variant;
    Environment m_env;
};
