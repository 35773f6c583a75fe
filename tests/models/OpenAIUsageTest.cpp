// Designated initialisers leave the remaining optionals empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "Clock.h"
#include "JsonSupport.h"
#include "ModelFixtures.h"
#include "OpenAIUsage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

const QDateTime kFetched(QDate(2025, 1, 15), QTime(10, 0), Qt::UTC);

OpenAIUsage::Window windowOf(std::optional<double> length)
{
    OpenAIUsage::Window w;
    w.limitWindowSeconds = length;
    return w;
}

} // namespace

TEST(OpenAIUsage, EndpointReplyIsStampedAndStoredWithSnakeCaseKeys)
{
    const ManualClock clock(kFetched);
    const OpenAIUsage u = OpenAIUsage::fromJson(modelFixtureJson("openai-usage-endpoint.json"), clock);
    EXPECT_EQ(u.lastUpdated, kFetched);
    EXPECT_EQ(u.planType, QStringLiteral("plus"));
    ASSERT_TRUE(u.rateLimit && u.rateLimit->primaryWindow);
    EXPECT_EQ(u.rateLimit->primaryWindow->usedPercent, 12.0);
    EXPECT_FALSE(u.rateLimit->secondaryWindow.has_value()); // null reads as absent
    ASSERT_TRUE(u.credits);
    EXPECT_FALSE(u.credits->balance.has_value());
    EXPECT_EQ(u.spendControl, OpenAIUsage::SpendControl{false});

    EXPECT_EQ(Json::dump(nlohmann::ordered_json(u)), modelFixture("openai-usage-stored.json"));
    // The stored form keeps its own stamp, whatever the clock says.
    const ManualClock later(kFetched.addDays(3));
    EXPECT_EQ(OpenAIUsage::fromJson(modelFixtureJson("openai-usage-stored.json"), later), u);
    EXPECT_EQ(nlohmann::json(u).get<OpenAIUsage>(), u);
}

TEST(OpenAIUsage, EmptyObjectDecodesToNothingToShow)
{
    const ManualClock clock(kFetched);
    const OpenAIUsage u = OpenAIUsage::fromJson(nlohmann::json::object(), clock);
    EXPECT_EQ(u, OpenAIUsage{.lastUpdated = kFetched});
    EXPECT_FALSE(u.hasDisplayableData());
    EXPECT_EQ(Json::dump(nlohmann::ordered_json(u)), R"({"lastUpdated":758628000.0})");

    // Only the time differs: not equal.
    EXPECT_NE(u, OpenAIUsage{.lastUpdated = kFetched.addSecs(1)});
}

TEST(OpenAIUsage, WrongTypesFailTheWholeRecord)
{
    const ManualClock clock(kFetched);
    for (const char* text : {
             R"([])",
             R"("text")",
             R"({"plan_type":5})",
             R"({"rate_limit":[]})",
             R"({"rate_limit":{"allowed":"yes"}})",
             R"({"rate_limit":{"primary_window":{"used_percent":"12"}}})",
             R"({"credits":{"balance":"5.00"}})",
             R"({"spend_control":{"reached":1}})",
             R"({"lastUpdated":"2025-01-15T10:00:00Z"})",
         }) {
        SCOPED_TRACE(text);
        EXPECT_THROW((void)OpenAIUsage::fromJson(nlohmann::json::parse(text), clock), nlohmann::json::exception);
    }
}

TEST(OpenAIUsage, DisplayableData)
{
    using Credits = OpenAIUsage::Credits;
    using Window = OpenAIUsage::Window;
    using RateLimit = OpenAIUsage::RateLimit;
    struct Case { const char* name; OpenAIUsage usage; bool expected; };
    const Window lengthOnly{.limitWindowSeconds = 18000, .resetAfterSeconds = 60, .resetAt = 1.7e9};
    const Case cases[] = {
        {"nothing", {}, false},
        {"spend control only", {.spendControl = OpenAIUsage::SpendControl{true}}, false},
        {"plan only", {.planType = QStringLiteral("plus")}, false},
        {"credits flags off", {.credits = Credits{.hasCredits = false, .unlimited = false, .overageLimitReached = true}}, false},
        {"zero balance", {.credits = Credits{.balance = 0.0}}, true},
        {"unlimited", {.credits = Credits{.unlimited = true}}, true},
        {"has credits", {.credits = Credits{.hasCredits = true}}, true},
        {"window without share", {.rateLimit = RateLimit{.allowed = true, .limitReached = true, .primaryWindow = lengthOnly}}, false},
        {"primary share", {.rateLimit = RateLimit{.primaryWindow = Window{.usedPercent = 0.0}}}, true},
        {"secondary share", {.rateLimit = RateLimit{.secondaryWindow = Window{.usedPercent = 50.0}}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.usage.hasDisplayableData(), c.expected);
    }
}

TEST(OpenAIUsage, WindowDurationLabels)
{
    struct Case { std::optional<double> seconds; std::optional<QString> label; };
    const Case cases[] = {
        {18000, QStringLiteral("5-hour window")},
        {604800, QStringLiteral("7-day window")},
        {86400, QStringLiteral("1-day window")},
        {172800, QStringLiteral("2-day window")},
        {90000, QStringLiteral("25-hour window")},
        {5400, QStringLiteral("90-minute window")},
        {3601, QStringLiteral("60-minute window")},
        {30, QStringLiteral("1-minute window")},
        {89.9, QStringLiteral("1-minute window")},
        {90, QStringLiteral("2-minute window")},
        {29, std::nullopt},
        {0, std::nullopt},
        {-3600, std::nullopt},
        {std::nullopt, std::nullopt},
        {std::numeric_limits<double>::infinity(), std::nullopt},
        {std::nan(""), std::nullopt},
        {1e30, std::nullopt}, // more days than a 64-bit count holds
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds ? std::to_string(*c.seconds) : "none");
        EXPECT_EQ(windowOf(c.seconds).durationLabel(), c.label);
    }
}

TEST(OpenAIUsage, WindowResetDateIsUnixSeconds)
{
    OpenAIUsage::Window w;
    EXPECT_EQ(w.resetDate(), std::nullopt);
    w.resetAt = 1736938800.5;
    EXPECT_EQ(w.resetDate(), QDateTime(QDate(2025, 1, 15), QTime(11, 0, 0, 500), Qt::UTC));
    w.limitWindowSeconds = 18000;
    EXPECT_EQ(w.windowDuration(), 18000.0);
}
