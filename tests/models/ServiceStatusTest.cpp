#include "ClaudeStatus.h"
#include "JsonSupport.h"
#include "SpendlarkStatus.h"

#include <gtest/gtest.h>

TEST(ClaudeStatus, EncodesAndDecodesItsTwoKeys)
{
    const ClaudeStatus status{ClaudeStatus::StatusIndicator::minor, QStringLiteral("Partially Degraded Service")};
    EXPECT_EQ(Json::dump(nlohmann::ordered_json(status)),
              R"({"indicator":"minor","description":"Partially Degraded Service"})");
    EXPECT_EQ(Json::dump(nlohmann::json(status)), R"({"description":"Partially Degraded Service","indicator":"minor"})");
    EXPECT_EQ(nlohmann::json(status).get<ClaudeStatus>(), status);
    EXPECT_EQ(nlohmann::ordered_json(status).get<ClaudeStatus>(), status);

    for (const auto indicator : allCases<ClaudeStatus::StatusIndicator>()) {
        const ClaudeStatus s{indicator, QStringLiteral("x")};
        EXPECT_EQ(nlohmann::json(s).get<ClaudeStatus>(), s);
    }
}

TEST(ClaudeStatus, StrictDecoding)
{
    for (const char* text : {
             R"({"indicator":"maintenance","description":"x"})", // the other enumeration's word
             R"({"indicator":"Minor","description":"x"})",
             R"({"indicator":"","description":"x"})",
             R"({"indicator":"none"})",
             R"({"description":"All Systems Operational"})",
             R"({"indicator":"none","description":null})",
             R"({"indicator":1,"description":"x"})",
         }) {
        const auto j = Json::parse(QByteArray(text));
        ASSERT_TRUE(j.has_value()) << text;
        EXPECT_THROW(j->get<ClaudeStatus>(), nlohmann::json::exception) << text;
    }
}

TEST(ClaudeStatus, Equality)
{
    using I = ClaudeStatus::StatusIndicator;
    EXPECT_NE((ClaudeStatus{I::major, QStringLiteral("a")}), (ClaudeStatus{I::major, QStringLiteral("b")}));
    EXPECT_NE((ClaudeStatus{I::major, QStringLiteral("a")}), (ClaudeStatus{I::critical, QStringLiteral("a")}));
    EXPECT_EQ((ClaudeStatus{I::none, QStringLiteral("a")}), (ClaudeStatus{I::none, QStringLiteral("a")}));
    EXPECT_EQ(SpendlarkStatus{SpendlarkStatus::StatusIndicator::degraded},
              SpendlarkStatus{SpendlarkStatus::StatusIndicator::degraded});
    EXPECT_NE(SpendlarkStatus{SpendlarkStatus::StatusIndicator::degraded},
              SpendlarkStatus{SpendlarkStatus::StatusIndicator::downtime});
}

TEST(ServiceStatus, IndicatorRawValues)
{
    const char* claude[] = {"none", "minor", "major", "critical", "unknown"};
    const auto claudeCases = allCases<ClaudeStatus::StatusIndicator>();
    ASSERT_EQ(claudeCases.size(), std::size(claude));
    for (std::size_t i = 0; i < claudeCases.size(); ++i) {
        EXPECT_EQ(rawValue(claudeCases[i]), QString::fromUtf8(claude[i]));
        EXPECT_EQ(fromRawValue<ClaudeStatus::StatusIndicator>(QString::fromUtf8(claude[i])), claudeCases[i]);
    }
    const char* spendlark[] = {"operational", "degraded", "downtime", "maintenance", "unknown"};
    const auto spendlarkCases = allCases<SpendlarkStatus::StatusIndicator>();
    ASSERT_EQ(spendlarkCases.size(), std::size(spendlark));
    for (std::size_t i = 0; i < spendlarkCases.size(); ++i) {
        EXPECT_EQ(rawValue(spendlarkCases[i]), QString::fromUtf8(spendlark[i]));
        EXPECT_EQ(fromRawValue<SpendlarkStatus::StatusIndicator>(QString::fromUtf8(spendlark[i])), spendlarkCases[i]);
    }

    EXPECT_FALSE(fromRawValue<ClaudeStatus::StatusIndicator>("maintenance").has_value());
    EXPECT_FALSE(fromRawValue<ClaudeStatus::StatusIndicator>("Major").has_value());
    EXPECT_FALSE(fromRawValue<SpendlarkStatus::StatusIndicator>("minor").has_value());
    // Any other status-page word stands for unknown.
    EXPECT_EQ(fromStoredValue<ClaudeStatus::StatusIndicator>(QStringLiteral("maintenance")),
              ClaudeStatus::StatusIndicator::unknown);
    EXPECT_EQ(fromStoredValue<SpendlarkStatus::StatusIndicator>(QStringLiteral("Operational")),
              SpendlarkStatus::StatusIndicator::unknown);
}
