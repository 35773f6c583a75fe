#include "ClaudeUsage.h"
#include "JsonSupport.h"
#include "ModelFixtures.h"

#include <gtest/gtest.h>

namespace {

QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0, int ms = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms), Qt::UTC);
}

ClaudeUsage fullUsage()
{
    ClaudeUsage u;
    u.sessionPercentage = 42.5;
    u.sessionResetTime = utc(2025, 1, 15, 15, 0);
    u.weeklyTokensUsed = 350000;
    u.weeklyLimit = 1000000;
    u.weeklyPercentage = 35;
    u.weeklyResetTime = utc(2025, 1, 20, 11, 59);
    u.opusWeeklyTokensUsed = 10000;
    u.opusWeeklyPercentage = 1;
    u.sonnetWeeklyTokensUsed = 120000;
    u.sonnetWeeklyPercentage = 12;
    u.sonnetWeeklyResetTime = utc(2025, 1, 20, 11, 59);
    u.hasSessionLimits = true;
    u.hasWeeklyLimits = false;
    u.costUsed = 1250;
    u.costLimit = 5000;
    u.costCurrency = QStringLiteral("USD");
    u.orgCostUsed = 300;
    u.orgCostLimit = 10000;
    u.orgCostCurrency = QStringLiteral("EUR");
    u.overageBalance = 2500;
    u.overageBalanceCurrency = QStringLiteral("USD");
    u.lastUpdated = utc(2025, 1, 15, 10, 0, 0, 500);
    u.userTimezone = QTimeZone("Europe/Berlin");
    return u;
}

} // namespace

TEST(ClaudeUsage, EncodesEveryKeyInFieldOrder)
{
    const nlohmann::ordered_json j = fullUsage();
    EXPECT_EQ(Json::dump(j), modelFixture("claude-usage-full.json"));
    EXPECT_EQ(modelFixtureJson("claude-usage-full.json").get<ClaudeUsage>(), fullUsage());

    // The sorted form carries the same members.
    const nlohmann::json sorted = fullUsage();
    EXPECT_EQ(sorted.get<ClaudeUsage>(), fullUsage());
}

TEST(ClaudeUsage, EmptyLeavesOutOptionalsAndResetsOnMonday)
{
    const QTimeZone berlin("Europe/Berlin");
    const QDateTime wednesday = utc(2025, 1, 15, 10, 0);
    const ClaudeUsage empty = ClaudeUsage::empty(wednesday, berlin);
    EXPECT_EQ(empty.sessionResetTime, wednesday.addSecs(5 * 3600));
    EXPECT_EQ(empty.weeklyResetTime, QDateTime(QDate(2025, 1, 20), QTime(12, 59), berlin));
    EXPECT_EQ(empty.weeklyLimit, 1000000);
    EXPECT_FALSE(empty.hasSessionLimits);
    EXPECT_FALSE(empty.hasWeeklyLimits);
    EXPECT_EQ(Json::dump(nlohmann::ordered_json(empty)), modelFixture("claude-usage-empty.json"));

    // Built a second apart, the placeholders differ in their times.
    EXPECT_NE(ClaudeUsage::empty(wednesday, berlin), ClaudeUsage::empty(wednesday.addSecs(1), berlin));
    EXPECT_EQ(ClaudeUsage::empty(wednesday, berlin), ClaudeUsage::empty(wednesday, berlin));
    EXPECT_NE(ClaudeUsage::empty(wednesday, berlin), ClaudeUsage::empty(wednesday, QTimeZone("Asia/Tokyo")));
}

TEST(ClaudeUsage, WeeklyFallbackIsNextMondayAtTwelveFiftyNine)
{
    const QTimeZone zone("America/New_York");
    struct Case { QDateTime from; QDate expected; };
    const Case cases[] = {
        {QDateTime(QDate(2025, 1, 19), QTime(9, 0), zone), QDate(2025, 1, 20)},   // Sunday: the next day
        {QDateTime(QDate(2025, 1, 20), QTime(13, 30), zone), QDate(2025, 1, 27)}, // Monday afternoon: a week on
        {QDateTime(QDate(2025, 1, 20), QTime(8, 0), zone), QDate(2025, 1, 27)},   // Monday morning too
        {QDateTime(QDate(2025, 1, 25), QTime(23, 0), zone), QDate(2025, 1, 27)},  // Saturday
        {QDateTime(QDate(2025, 1, 21), QTime(0, 30), zone), QDate(2025, 1, 27)},  // Tuesday
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.toString(Qt::ISODate).toStdString());
        EXPECT_EQ(ClaudeUsage::empty(c.from.toUTC(), zone).weeklyResetTime, QDateTime(c.expected, QTime(12, 59), zone));
    }
}

TEST(ClaudeUsage, LegacyRecordReadsBothWindowsAsPresent)
{
    const ClaudeUsage u = modelFixtureJson("claude-usage-legacy.json").get<ClaudeUsage>();
    EXPECT_TRUE(u.hasSessionLimits);
    EXPECT_TRUE(u.hasWeeklyLimits);
    EXPECT_EQ(u.sessionPercentage, 42.0);
    EXPECT_FALSE(u.sonnetWeeklyResetTime.has_value());
    EXPECT_FALSE(u.costUsed.has_value());
    EXPECT_EQ(u.userTimezone, QTimeZone::utc());
    EXPECT_EQ(u.lastUpdated, utc(2025, 1, 15, 10, 0));

    // Explicit false flags stay false.
    auto j = modelFixtureJson("claude-usage-legacy.json");
    j["hasSessionLimits"] = false;
    j["hasWeeklyLimits"] = false;
    const ClaudeUsage flagged = j.get<ClaudeUsage>();
    EXPECT_FALSE(flagged.hasSessionLimits);
    EXPECT_FALSE(flagged.hasWeeklyLimits);
}

TEST(ClaudeUsage, MissingOrMistypedKeyFailsNamingIt)
{
    struct Case { const char* key; nlohmann::ordered_json value; bool remove; };
    const Case cases[] = {
        {"lastUpdated", nullptr, true},
        {"userTimezone", nullptr, true},
        {"sessionLimit", nullptr, true},
        {"sessionLimit", "0", false},
        {"weeklyTokensUsed", 1.5, false},
        {"sessionResetTime", "2025-01-15T15:00:00Z", false},
        {"hasSessionLimits", 1, false},
        {"costCurrency", 5, false},
        {"userTimezone", nlohmann::ordered_json{{"identifier", "Mars/Olympus_Mons"}}, false},
        {"userTimezone", "UTC", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        auto j = modelFixtureJson("claude-usage-full.json");
        if (c.remove)
            j.erase(c.key);
        else
            j[c.key] = c.value;
        try {
            (void)j.get<ClaudeUsage>();
            ADD_FAILURE() << "decoded";
        } catch (const nlohmann::json::exception& e) {
            EXPECT_NE(std::string(e.what()).find(c.key), std::string::npos) << e.what();
        }
    }
    EXPECT_THROW((void)nlohmann::json::array().get<ClaudeUsage>(), nlohmann::json::exception);
}

TEST(ClaudeUsage, EffectiveSessionPercentageDropsToZeroAfterReset)
{
    ClaudeUsage u = fullUsage();
    EXPECT_EQ(u.effectiveSessionPercentage(u.sessionResetTime.addSecs(-1)), 42.5);
    EXPECT_EQ(u.effectiveSessionPercentage(u.sessionResetTime), 42.5);
    EXPECT_EQ(u.effectiveSessionPercentage(u.sessionResetTime.addMSecs(1)), 0.0);
}
