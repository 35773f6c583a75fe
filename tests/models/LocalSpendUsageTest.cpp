// Designated initialisers leave the remaining optionals empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "LocalSpendUsage.h"

#include <gtest/gtest.h>

namespace {
const QLocale enUS(QLocale::English, QLocale::UnitedStates);
}

TEST(LocalSpendUsage, TokenCounts)
{
    struct Case { qint64 n; const char* text; };
    const Case cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1.0K"}, {1500, "1.5K"}, {999999, "1000.0K"}, {1000000, "1.0M"},
        {2345678, "2.3M"}, {-5, "-5"}, {-5000, "-5000"}, {9223372036854775807LL, "9223372036854.8M"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalSpendUsage::formatTokenCount(c.n), QString::fromLatin1(c.text)) << c.n;
}

TEST(LocalSpendUsage, MoneyTextsAreAlwaysDollars)
{
    struct Case { double amount; QLocale locale; QString text; };
    const Case cases[] = {
        {12.5, enUS, QStringLiteral("$12.50")},
        {0, enUS, QStringLiteral("$0.00")},
        {1234567.891, enUS, QStringLiteral("$1,234,567.89")},
        {12.5, QLocale(QLocale::German, QLocale::Germany), QStringLiteral("12,50\u00A0$")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LocalSpendUsage::formatCurrency(c.amount, c.locale), c.text) << c.amount;
    // The fallback when the formatter gives nothing.
    EXPECT_EQ(LocalSpendUsage::formatCurrency(std::numeric_limits<double>::infinity(), enUS), QStringLiteral("$inf"));

    LocalSpendUsage u = LocalSpendUsage::empty();
    u.totalCostUsd = 3.456;
    EXPECT_EQ(u.formattedCost(enUS), QStringLiteral("$3.46"));
    EXPECT_EQ((ApiKeySpendInfo{"sk-ant-1", 0.125, 3}).formattedCost(enUS), QStringLiteral("$0.12"));
    EXPECT_EQ((SubscriptionModelSpend{"m", 1, 100, 50, 1000, 2}).formattedCost(enUS), QStringLiteral("$2.00"));
}

TEST(LocalSpendUsage, BudgetPercentageAndTotals)
{
    LocalSpendUsage u = LocalSpendUsage::empty();
    u.totalCostUsd = 1;
    EXPECT_EQ(u.budgetPercentage(), std::nullopt);
    u.dailyBudgetUsd = 0;
    EXPECT_EQ(u.budgetPercentage(), std::nullopt);
    u.dailyBudgetUsd = -4;
    EXPECT_EQ(u.budgetPercentage(), std::nullopt);
    u.dailyBudgetUsd = 4;
    EXPECT_EQ(u.budgetPercentage(), 25.0);

    EXPECT_EQ((SubscriptionModelSpend{"m", 1, 100, 50, 1000, 0}).totalTokens(), 150);
    EXPECT_EQ((DeliveryHealth{2, 3, 4}).total(), 9);
}

TEST(LocalSpendUsage, EmptyValuesAndPartialEquality)
{
    const LocalSpendUsage empty = LocalSpendUsage::empty();
    EXPECT_EQ(empty.periodLabel, QStringLiteral("Today"));
    EXPECT_TRUE(empty.modelBreakdown.empty() && empty.activeKeys.empty());
    EXPECT_FALSE(empty.dailyBudgetUsd.has_value());
    EXPECT_EQ(empty.deliveryHealth.total(), 0);

    LocalSpendUsage other = empty;
    other.modelBreakdown.push_back({"unknown", 1, 2, 3, 4});
    other.deliveryHealth = {1, 2, 3};
    other.totalCacheReadTokens = 99;
    other.dailyBudgetUsd = 5;
    other.periodLabel = QStringLiteral("Month");
    other.activeKeys.push_back({"sk-ant", "anthropic"});
    EXPECT_EQ(other, empty);
    other.totalOutputTokens = 1;
    EXPECT_NE(other, empty);

    ApiKeyMonthlySpend keys = ApiKeyMonthlySpend::empty();
    keys.keys.push_back({"unknown", 1, 1});
    EXPECT_EQ(keys, ApiKeyMonthlySpend::empty());
    keys.totalRequests = 1;
    EXPECT_NE(keys, ApiKeyMonthlySpend::empty());

    SubscriptionMonthlySpend subs = SubscriptionMonthlySpend::empty();
    subs.totalInputTokens = 10;
    subs.models.push_back({"m", 1, 1, 1, 1, 1});
    EXPECT_EQ(subs, SubscriptionMonthlySpend::empty());
    subs.totalCostUsd = 0.01;
    EXPECT_NE(subs, SubscriptionMonthlySpend::empty());
}

TEST(Vendor, RawValuesAndDisplayNames)
{
    struct Case { const char* raw; Vendor::Kind kind; const char* rawValue; const char* display; };
    const Case cases[] = {
        {"anthropic", Vendor::Kind::anthropic, "anthropic", "Anthropic"},
        {"Anthropic", Vendor::Kind::anthropic, "anthropic", "Anthropic"},
        {"ANTHROPIC", Vendor::Kind::anthropic, "anthropic", "Anthropic"},
        {"GooGle", Vendor::Kind::google, "google", "Google Cloud"},
        {"openai", Vendor::Kind::unknown, "openai", "Openai"},
        {"mistral AI", Vendor::Kind::unknown, "mistral AI", "Mistral AI"},
        {"éclair", Vendor::Kind::unknown, "éclair", "Éclair"},
        {"", Vendor::Kind::unknown, "", "Unknown"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.raw);
        const Vendor v = Vendor::fromRawValue(QString::fromUtf8(c.raw));
        EXPECT_EQ(v.kind(), c.kind);
        EXPECT_EQ(v.rawValue(), QString::fromUtf8(c.rawValue));
        EXPECT_EQ(v.displayName(), QString::fromUtf8(c.display));
    }
    EXPECT_EQ(Vendor::fromRawValue("Anthropic"), Vendor::anthropic());
    EXPECT_EQ(Vendor::unknown("x"), Vendor::unknown("x"));
    EXPECT_NE(Vendor::unknown("x"), Vendor::unknown("X"));
    EXPECT_NE(Vendor::unknown("google"), Vendor::google());

    VendorSpend spend{.vendor = Vendor::fromRawValue("Bedrock"), .periodLabel = "Today"};
    EXPECT_EQ(spend.id(), QStringLiteral("Bedrock"));
}
