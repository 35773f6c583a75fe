// Reading usage documents and rate-limit headers.

#include "AppError.h"
#include "ClaudeLog.h"
#include "ClaudeUsageParser.h"

#include "logging/LogTapCapture.h"
#include "settings/QtPrinters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// Monday 3 February 2025, 09:00 in Berlin.
const QTimeZone kBerlin("Europe/Berlin");
const QDateTime kMonday0900(QDate(2025, 2, 3), QTime(9, 0), kBerlin);
const QDateTime kNextMonday1259(QDate(2025, 2, 10), QTime(12, 59), kBerlin);

struct ParserHarness {
    ManualClock clock{kMonday0900.toUTC()};
    bool debug = false;
    LogTapCapture<ClaudeLog> log;
    ClaudeUsageParser parser(ClaudeUsageParser::Variant variant = ClaudeUsageParser::Variant::usageEndpoint)
    {
        return ClaudeUsageParser(variant, {&clock, [] { return kBerlin; }, [this] { return debug; }});
    }
    QStringList warnings() const
    {
        QStringList out;
        for (const auto& l : log.lines())
            if (l.kind == LogTapLine::Kind::Warning)
                out << l.message;
        return out;
    }
};

} // namespace

TEST(ClaudeUsageParser, EmptyDocumentGivesTheDefaults)
{
    ParserHarness h;
    const ClaudeUsage u = h.parser().parse("{}");
    EXPECT_EQ(u.sessionPercentage, 0);
    EXPECT_EQ(u.weeklyPercentage, 0);
    EXPECT_EQ(u.weeklyTokensUsed, 0);
    EXPECT_FALSE(u.hasSessionLimits);
    EXPECT_FALSE(u.hasWeeklyLimits);
    EXPECT_EQ(u.sessionResetTime, kMonday0900.addSecs(18000));
    EXPECT_EQ(u.weeklyResetTime, kNextMonday1259); // a Monday gives next week's, whatever the hour
    EXPECT_EQ(u.weeklyLimit, 1000000);
    EXPECT_EQ(u.sessionLimit, 0);
    EXPECT_FALSE(u.sonnetWeeklyResetTime);
    EXPECT_FALSE(u.costUsed || u.costLimit || u.costCurrency || u.orgCostUsed || u.overageBalance);
    EXPECT_EQ(u.lastUpdated, kMonday0900);
    EXPECT_EQ(u.userTimezone, kBerlin);
}

TEST(ClaudeUsageParser, WindowsUtilizationsAndResetTimes)
{
    struct Case {
        const char* body;
        double session;
        bool hasSession;
        QDateTime sessionReset;
        QStringList warnings;
    };
    const QDateTime fiveHours = kMonday0900.addSecs(18000);
    const QDateTime at17 = QDateTime(QDate(2025, 1, 31), QTime(17, 0), QTimeZone::utc());
    const QList<Case> cases = {
        {R"({"five_hour":{}})", 0, true, fiveHours, {}},
        {R"({"five_hour":null})", 0, false, fiveHours, {}},
        {R"({"five_hour":"busy"})", 0, false, fiveHours, {}},
        {R"({"five_hour":{"utilization":"45%"}})", 45, true, fiveHours, {}},
        {R"({"five_hour":{"utilization":" 12.5 \n"}})", 12.5, true, fiveHours, {}},
        {R"({"five_hour":{"utilization":"+7"}})", 7, true, fiveHours, {}},
        {R"({"five_hour":{"utilization":null}})", 0, true, fiveHours,
         {QStringLiteral("Failed to parse utilization value: null (type: Null)")}},
        {R"({"five_hour":{"utilization":"45 %"}})", 0, true, fiveHours,
         {QStringLiteral("Failed to parse utilization value: 45 % (type: String)")}},
        {R"({"five_hour":{"utilization":"0x1A"}})", 0, true, fiveHours,
         {QStringLiteral("Failed to parse utilization value: 0x1A (type: String)")}},
        {R"({"five_hour":{"utilization":true}})", 0, true, fiveHours,
         {QStringLiteral("Failed to parse utilization value: true (type: Bool)")}},
        {R"({"five_hour":{"utilization":150,"resets_at":"2025-01-31T17:00:00.123456+00:00"}})", 150, true,
         at17.addMSecs(123), {}},
        {R"({"five_hour":{"utilization":1,"resets_at":"2025-01-31T18:00:00.5+01:00"}})", 1, true, at17.addMSecs(500), {}},
        {R"({"five_hour":{"utilization":1,"resets_at":"2025-01-31T17:00:00Z"}})", 1, true, fiveHours, {}},
        {R"({"five_hour":{"utilization":1,"resets_at":1738342800}})", 1, true, fiveHours, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        ParserHarness h;
        const ClaudeUsage u = h.parser().parse(c.body);
        EXPECT_EQ(u.sessionPercentage, c.session);
        EXPECT_EQ(u.hasSessionLimits, c.hasSession);
        EXPECT_EQ(u.sessionResetTime, c.sessionReset);
        EXPECT_EQ(h.warnings(), c.warnings);
    }
}

TEST(ClaudeUsageParser, SevenDayWindowsCarryTheTokenScale)
{
    ParserHarness h;
    const ClaudeUsage u = h.parser().parse(
        R"({"seven_day":{"utilization":45.5,"resets_at":"2025-02-05T10:00:00.000Z"},"seven_day_opus":{"utilization":33.3,"resets_at":"2025-02-04T00:00:00.0Z"},)"
        R"("seven_day_sonnet":{"utilization":0.00004,"resets_at":"2025-02-06T00:00:00Z"}})");
    EXPECT_TRUE(u.hasWeeklyLimits);
    EXPECT_EQ(u.weeklyTokensUsed, 455000);
    EXPECT_EQ(u.opusWeeklyTokensUsed, 332999);
    EXPECT_EQ(u.sonnetWeeklyTokensUsed, 0);
    EXPECT_EQ(u.weeklyResetTime, QDateTime(QDate(2025, 2, 5), QTime(10, 0), QTimeZone::utc()));
    EXPECT_FALSE(u.sonnetWeeklyResetTime); // no fraction: no reset, no default
    EXPECT_EQ(u.sessionTokensUsed, 0);

    struct Tokens {
        double percentage;
        qint64 tokens;
    };
    for (const Tokens& t : {Tokens{45.5, 455000}, Tokens{33.3, 332999}, Tokens{150, 1500000}, Tokens{-12.5, -125000},
                            Tokens{std::numeric_limits<double>::infinity(), 0}, Tokens{std::nan(""), 0},
                            Tokens{1e300, std::numeric_limits<qint64>::max()}, Tokens{-1e300, std::numeric_limits<qint64>::min()}})
        EXPECT_EQ(ClaudeUsageParser::tokenFigure(t.percentage), t.tokens) << t.percentage;
    const ClaudeUsage infinite = h.parser().parse(R"({"seven_day":{"utilization":"inf"}})");
    EXPECT_TRUE(std::isinf(infinite.weeklyPercentage));
    EXPECT_EQ(infinite.weeklyTokensUsed, 0);
}

TEST(ClaudeUsageParser, ExtraUsageOnlyWhenEnabled)
{
    struct Case {
        const char* body;
        std::optional<double> used, limit;
        std::optional<QString> currency;
    };
    const QList<Case> cases = {
        {R"({"extra_usage":{"is_enabled":true,"used_credits":12,"monthly_limit":50.5,"currency":"EUR"}})", 12.0, 50.5, QStringLiteral("EUR")},
        {R"({"extra_usage":{"is_enabled":false,"used_credits":12,"monthly_limit":50,"currency":"EUR"}})", {}, {}, {}},
        {R"({"extra_usage":{"is_enabled":"true","used_credits":12}})", {}, {}, {}},
        {R"({"extra_usage":{"is_enabled":true,"used_credits":"12","monthly_limit":50,"currency":7}})", {}, 50.0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        ParserHarness h;
        const ClaudeUsage u = h.parser().parse(c.body);
        EXPECT_EQ(u.costUsed, c.used);
        EXPECT_EQ(u.costLimit, c.limit);
        EXPECT_EQ(u.costCurrency, c.currency);
    }
}

TEST(ClaudeUsageParser, ABodyThatIsNoObjectFailsAndIsLoggedMaskedOnlyWithDebugLogging)
{
    for (bool debug : {false, true}) {
        for (const QByteArray body : {QByteArray("[1,2]"), QByteArray("<html>sk-ant-sid01-secret</html>")}) {
            ParserHarness h;
            h.debug = debug;
            try {
                h.parser().parse(body);
                ADD_FAILURE() << "parsed";
            } catch (const AppError& e) {
                EXPECT_EQ(e.code.rawValue(), "E3007");
                EXPECT_EQ(e.message, "Failed to parse usage data");
                EXPECT_EQ(e.technicalDetails, QStringLiteral("Unable to parse JSON response structure"));
                EXPECT_FALSE(e.isRecoverable);
                EXPECT_EQ(e.recoverySuggestion, QStringLiteral("Please check the error log and report this issue"));
                EXPECT_FALSE(e.underlyingError);
            }
            const bool logged = h.log.anyContains(QStringLiteral("Failed to parse usage response: "));
            EXPECT_EQ(logged, debug);
            EXPECT_FALSE(h.log.anyContains(QStringLiteral("secret")));
        }
    }
}

TEST(ClaudeUsageParser, AutoStartVariantReadsWindowsOnlyAndFailsBare)
{
    ParserHarness h;
    const auto parser = h.parser(ClaudeUsageParser::Variant::autoStart);
    const ClaudeUsage u = parser.parse(
        R"({"five_hour":{"utilization":null,"resets_at":null},"seven_day_opus":{"utilization":"12%"},)"
        R"("extra_usage":{"is_enabled":true,"used_credits":3}})");
    EXPECT_TRUE(u.hasSessionLimits);
    EXPECT_TRUE(u.hasWeeklyLimits);
    EXPECT_EQ(u.sessionPercentage, 0);
    EXPECT_EQ(u.sessionResetTime, kMonday0900.addSecs(18000));
    EXPECT_EQ(u.opusWeeklyTokensUsed, 120000);
    EXPECT_FALSE(u.costUsed);
    EXPECT_TRUE(h.warnings().isEmpty());
    try {
        parser.parse("nope");
        ADD_FAILURE() << "parsed";
    } catch (const AppError& e) {
        EXPECT_EQ(e.code.rawValue(), "E3007");
        EXPECT_EQ(e.message, "Failed to parse usage data");
        EXPECT_FALSE(e.technicalDetails);
        EXPECT_FALSE(e.recoverySuggestion);
        EXPECT_FALSE(e.isRecoverable);
    }
}

TEST(ClaudeUsageParser, RateLimitHeaders)
{
    struct Case {
        const char* name;
        HTTPHeaders headers;
        double session, weekly;
        bool hasSession, hasWeekly;
        std::optional<QDateTime> sessionReset, weeklyReset; // none: the defaults
    };
    const qint64 now = kMonday0900.toSecsSinceEpoch();
    const QByteArray future = QByteArray::number(now + 3600), past = QByteArray::number(now - 60);
    const QList<Case> cases = {
        {"half used, future reset", {{"Anthropic-Ratelimit-Unified-5h-Utilization", "0.5"}, {"anthropic-ratelimit-unified-5h-reset", future}},
         50, 0, true, false, QDateTime::fromSecsSinceEpoch(now + 3600, QTimeZone::utc()), std::nullopt},
        {"reset passed", {{"anthropic-ratelimit-unified-5h-utilization", "0.9"}, {"anthropic-ratelimit-unified-5h-reset", past}},
         0, 0, true, false, QDateTime::fromSecsSinceEpoch(now - 60, QTimeZone::utc()), std::nullopt},
        {"no headers", {}, 0, 0, false, false, std::nullopt, std::nullopt},
        {"reset of 0 is missing", {{"anthropic-ratelimit-unified-5h-reset", "0"}, {"anthropic-ratelimit-unified-7d-utilization", "0.25"}},
         0, 25, false, true, std::nullopt, std::nullopt},
        {"unreadable values", {{"anthropic-ratelimit-unified-5h-utilization", " 0.5"}, {"anthropic-ratelimit-unified-7d-reset", "soon"}},
         0, 0, false, false, std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ParserHarness h;
        const ClaudeUsage u = h.parser().parseRateLimitHeaders(c.headers);
        EXPECT_EQ(u.sessionPercentage, c.session);
        EXPECT_EQ(u.weeklyPercentage, c.weekly);
        EXPECT_EQ(u.weeklyTokensUsed, ClaudeUsageParser::tokenFigure(c.weekly));
        EXPECT_EQ(u.hasSessionLimits, c.hasSession);
        EXPECT_EQ(u.hasWeeklyLimits, c.hasWeekly);
        EXPECT_EQ(u.sessionResetTime, c.sessionReset.value_or(kMonday0900.addSecs(18000)));
        EXPECT_EQ(u.weeklyResetTime, c.weeklyReset.value_or(kNextMonday1259));
        EXPECT_EQ(u.weeklyLimit, 1000000);
    }
    ParserHarness h;
    h.parser().parseRateLimitHeaders({{"anthropic-ratelimit-unified-5h-utilization", "0.123"}});
    EXPECT_TRUE(h.log.contains(QStringLiteral("ClaudeAPIService: Parsed usage from headers - session: 12.3%, weekly: 0.0%")));
}
