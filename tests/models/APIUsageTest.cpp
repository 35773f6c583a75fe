#include "APIUsage.h"
#include "JsonSupport.h"
#include "ModelFixtures.h"

#include <gtest/gtest.h>

namespace {

const QLocale enUS(QLocale::English, QLocale::UnitedStates);

APIUsage fullUsage()
{
    APIUsage u;
    u.currentSpendCents = 500;
    u.resetsAt = Json::fromReferenceSeconds(760000000.25);
    u.prepaidCreditsCents = 1500;
    u.currency = QStringLiteral("USD");
    u.apiTokenCostCents = 1234;
    u.apiCostByModel = std::map<QString, double>{{"model-a", 100}, {"model-b", 300}};
    u.costBySource = std::vector<APICostSource>{
        {"key_1", "Claude Code laptop", APICostSourceType::cli, 250, {{"model-b", 250}}},
        {"key_2", "Production", APICostSourceType::api, 150, {}},
    };
    u.dailyCostCents = std::map<QString, double>{{"2025-03-01", 20}, {"2025-03-02", 50}};
    return u;
}

} // namespace

TEST(APIUsage, JsonRoundTripsInFieldOrder)
{
    EXPECT_EQ(Json::dump(nlohmann::ordered_json(fullUsage())), modelFixture("api-usage-full.json"));
    EXPECT_EQ(modelFixtureJson("api-usage-full.json").get<APIUsage>(), fullUsage());

    const APIUsage minimal = modelFixtureJson("api-usage-minimal.json").get<APIUsage>();
    EXPECT_FALSE(minimal.apiTokenCostCents || minimal.apiCostByModel || minimal.costBySource || minimal.dailyCostCents);
    EXPECT_EQ(Json::dump(nlohmann::ordered_json(minimal)), modelFixture("api-usage-minimal.json"));

    // Null optionals read as absent and are then left out; unknown keys are ignored.
    EXPECT_EQ(modelFixtureJson("api-usage-nulls.json").get<APIUsage>(), minimal);

    // The sorted form reads back the same.
    EXPECT_EQ(nlohmann::json(fullUsage()).get<APIUsage>(), fullUsage());
}

TEST(APIUsage, StrictDecodingFailures)
{
    const auto fails = [](nlohmann::ordered_json j) {
        EXPECT_THROW((void)j.get<APIUsage>(), nlohmann::json::exception) << j.dump();
    };
    for (const char* key : {"currentSpendCents", "resetsAt", "prepaidCreditsCents", "currency"}) {
        auto j = modelFixtureJson("api-usage-full.json");
        j.erase(key);
        fails(j);
        j[key] = nullptr;
        fails(j);
    }
    auto j = modelFixtureJson("api-usage-full.json");
    j["currency"] = 840;
    fails(j);
    j = modelFixtureJson("api-usage-full.json");
    j["costBySource"][1]["sourceType"] = "mobile"; // not one of the three texts
    fails(j);
    j = modelFixtureJson("api-usage-full.json");
    j["costBySource"][0].erase("costByModel");
    fails(j);
    j = modelFixtureJson("api-usage-full.json");
    j["apiCostByModel"]["model-a"] = "100";
    fails(j);
    j = modelFixtureJson("api-usage-full.json");
    j["costBySource"] = nlohmann::ordered_json::object();
    fails(j);
}

TEST(APIUsage, AmountsAndPercentages)
{
    struct Case { qint64 spent; qint64 credits; double used; double remaining; double total; double percent; };
    const Case cases[] = {
        {0, 0, 0, 0, 0, 0},
        {500, 1500, 5, 15, 20, 25},
        {1234, 0, 12.34, 0, 12.34, 100},
        {0, 999, 0, 9.99, 9.99, 0},
    };
    for (const Case& c : cases) {
        APIUsage u;
        u.currentSpendCents = c.spent;
        u.prepaidCreditsCents = c.credits;
        EXPECT_DOUBLE_EQ(u.usedAmount(), c.used);
        EXPECT_DOUBLE_EQ(u.remainingAmount(), c.remaining);
        EXPECT_DOUBLE_EQ(u.totalCredits(), c.total);
        EXPECT_DOUBLE_EQ(u.usagePercentage(), c.percent);
    }
}

TEST(APIUsage, MoneyTextsTakeCentsThroughTheRecordCurrency)
{
    APIUsage u = fullUsage();
    EXPECT_EQ(u.formattedUsed(enUS), QStringLiteral("$5.00"));
    EXPECT_EQ(u.formattedRemaining(enUS), QStringLiteral("$15.00"));
    EXPECT_EQ(u.formattedAPICost(enUS), QStringLiteral("$12.34"));
    EXPECT_EQ(u.formatCurrency(12.5, enUS), QStringLiteral("$12.50")); // units, not cents
    u.apiTokenCostCents = 0;
    EXPECT_EQ(u.formattedAPICost(enUS), std::nullopt);
    u.apiTokenCostCents.reset();
    EXPECT_EQ(u.formattedAPICost(enUS), std::nullopt);

    u.currency = QStringLiteral("EUR");
    EXPECT_EQ(u.formattedUsed(enUS), QStringLiteral("€5.00"));
    // Without a usable currency code: the code, a space and "%.2f".
    u.currency = QStringLiteral("EURO");
    EXPECT_EQ(u.formattedUsed(enUS), QStringLiteral("EURO 5.00"));
    EXPECT_EQ(APICostSource::formatCents(1250, QStringLiteral("??"), enUS), QStringLiteral("?? 12.50"));

    EXPECT_EQ(APICostSource::formatCents(1250, QStringLiteral("USD"), enUS), QStringLiteral("$12.50"));
    EXPECT_EQ(fullUsage().costBySource->at(0).formattedTotal(QStringLiteral("USD"), enUS), QStringLiteral("$2.50"));
}

TEST(APIUsage, SortedBreakdowns)
{
    APIUsage u = fullUsage();
    EXPECT_EQ(u.sortedModelCosts(enUS), (ModelCostTexts{{"model-b", "$3.00"}, {"model-a", "$1.00"}}));
    const APICostSource source{"k", "n", APICostSourceType::api, 0, {{"x", 5}, {"y", 700}}};
    EXPECT_EQ(source.sortedModelCosts(QStringLiteral("USD"), enUS), (ModelCostTexts{{"y", "$7.00"}, {"x", "$0.05"}}));
    u.apiCostByModel = std::map<QString, double>{};
    EXPECT_TRUE(u.sortedModelCosts(enUS).empty());
    u.apiCostByModel.reset();
    EXPECT_TRUE(u.sortedModelCosts(enUS).empty());

    // Highest total first; equal totals keep the filler's order.
    u.costBySource = std::vector<APICostSource>{
        {"a", "a", APICostSourceType::unknown, 10, {}},
        {"b", "b", APICostSourceType::unknown, 30, {}},
        {"c", "c", APICostSourceType::unknown, 10, {}},
        {"d", "d", APICostSourceType::unknown, 30, {}},
    };
    QStringList order;
    for (const auto& s : u.sortedCostSources())
        order << s.keyId;
    EXPECT_EQ(order, QStringList({"b", "d", "a", "c"}));
    EXPECT_TRUE(u.hasMultipleSources());
    u.costBySource->resize(1);
    EXPECT_FALSE(u.hasMultipleSources());
    u.costBySource.reset();
    EXPECT_FALSE(u.hasMultipleSources());
    EXPECT_TRUE(u.sortedCostSources().empty());
}

TEST(APIUsage, DailyCostsBecomeLocalMidnights)
{
    const QTimeZone zone("America/New_York");
    APIUsage u;
    u.dailyCostCents = std::map<QString, double>{{"2025-03-02", 50}, {"2025-03-01", 20}, {"not a date", 99},
                                                 {"2025-02-30", 1}, {"2025-03-01T00:00", 1}};
    const auto days = u.sortedDailyCosts(zone);
    ASSERT_EQ(days.size(), 2u);
    EXPECT_EQ(days[0].first, QDateTime(QDate(2025, 3, 1), QTime(0, 0), zone));
    EXPECT_EQ(days[0].second, 20);
    EXPECT_EQ(days[1].first, QDateTime(QDate(2025, 3, 2), QTime(0, 0), zone));
    EXPECT_EQ(days[1].second, 50);
    u.dailyCostCents.reset();
    EXPECT_TRUE(u.sortedDailyCosts(zone).empty());
}

TEST(APICostSourceType, DetectsFromTheKeyName)
{
    struct Case { const char* name; APICostSourceType type; };
    const Case cases[] = {
        {"My CLI key", APICostSourceType::cli},
        {"Claude-Code dev box", APICostSourceType::cli},
        {"claude code", APICostSourceType::cli},
        {"client", APICostSourceType::cli},
        {"Production", APICostSourceType::api},
        {"Mobile application", APICostSourceType::api},
        {"SDK", APICostSourceType::api},
        {"Marketing", APICostSourceType::unknown},
        {"", APICostSourceType::unknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(detectAPICostSourceType(QString::fromUtf8(c.name)), c.type);
    }
    EXPECT_EQ(apiCostSourceTypeIcon(APICostSourceType::cli), QStringLiteral("terminal.fill"));
    EXPECT_EQ(apiCostSourceTypeIcon(APICostSourceType::api), QStringLiteral("chevron.left.forwardslash.chevron.right"));
    EXPECT_EQ(apiCostSourceTypeIcon(APICostSourceType::unknown), QStringLiteral("key.fill"));
}

TEST(APIOrganization, JsonFormAndEquality)
{
    const APIOrganization org{"6f1c-uuid", "Acme"};
    EXPECT_EQ(Json::dump(nlohmann::ordered_json(org)), R"({"id":"6f1c-uuid","name":"Acme"})");
    EXPECT_EQ(nlohmann::json::parse(R"({"name":"Acme","id":"6f1c-uuid"})").get<APIOrganization>(), org);
    EXPECT_NE(org, (APIOrganization{"6f1c-uuid", "Other"}));
    EXPECT_THROW((void)nlohmann::json::parse(R"({"id":"x"})").get<APIOrganization>(), nlohmann::json::exception);
}
