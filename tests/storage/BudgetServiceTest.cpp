#include "StorageTestSupport.h"

#include "BudgetService.h"
#include "LocalSpendUsage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

struct BudgetFixture : ::testing::Test {
    TempDatabase t;
    ManualClock clock{QDateTime::fromSecsSinceEpoch(1'750'000'000, Qt::UTC)};
    BudgetService budgets{t.db, clock};
    LogCapture log;

    QStringList patterns()
    {
        QStringList out;
        for (const auto& e : budgets.fetchAll())
            out << e.keyPattern;
        return out;
    }
};

} // namespace

TEST_F(BudgetFixture, EmptyTableHasNoBudgets)
{
    EXPECT_TRUE(budgets.fetchAll().empty());
    EXPECT_EQ(budgets.globalBudget(), std::nullopt);
}

TEST_F(BudgetFixture, GlobalBudgetIsStoredAsARealAndLogged)
{
    budgets.setGlobalBudget(25);
    EXPECT_EQ(budgets.globalBudget(), std::optional<double>(25.0));
    EXPECT_EQ(t.db.query("SELECT typeof(budget_amount) AS k FROM budget_config").at(0).value("k").toString(), "real");
    const auto all = budgets.fetchAll();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0].keyPattern, "*");
    EXPECT_EQ(all[0].periodType, "daily");
    EXPECT_FALSE(all[0].hidden);
    EXPECT_EQ(all[0].budgetAmount, 25.0);
    EXPECT_TRUE(log.contains("BudgetService: global budget set to " + LocalSpendUsage::formatCurrency(25)));
}

TEST_F(BudgetFixture, SecondSetKeepsCreationTimeAndUpdatesAmount)
{
    budgets.setGlobalBudget(10);
    clock.advance(std::chrono::seconds(60));
    budgets.setGlobalBudget(12.5);
    const auto rows = t.db.query("SELECT budget_amount, created_at, updated_at FROM budget_config");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value("budget_amount").toDouble(), 12.5);
    EXPECT_EQ(rows[0].value("created_at").toLongLong(), 1'750'000'000);
    EXPECT_EQ(rows[0].value("updated_at").toLongLong(), 1'750'000'060);
}

TEST_F(BudgetFixture, FetchAllListsGlobalFirstThenPrefixesInByteOrder)
{
    budgets.setKeyBudget(3, "a");
    budgets.setKeyBudget(2, "B");
    budgets.setGlobalBudget(1);
    EXPECT_THAT(patterns(), ::testing::ElementsAre("*", "B", "a"));
    EXPECT_TRUE(log.contains("BudgetService: budget for B set to " + LocalSpendUsage::formatCurrency(2)));

    budgets.deleteBudget("*");
    EXPECT_EQ(budgets.globalBudget(), std::nullopt);
    budgets.deleteBudget("never-there");
    EXPECT_THAT(patterns(), ::testing::ElementsAre("B", "a"));
}

TEST_F(BudgetFixture, HiddenGlobalRowStaysInvisibleEvenAfterASet)
{
    t.db.exec("INSERT INTO budget_config (key_pattern, budget_amount, period_type, hidden, created_at, updated_at) "
              "VALUES ('*', 5.0, 'daily', 1, 0, 0)");
    EXPECT_TRUE(budgets.fetchAll().empty());
    budgets.setGlobalBudget(40);
    EXPECT_EQ(budgets.globalBudget(), std::nullopt);
    EXPECT_EQ(t.db.query("SELECT budget_amount FROM budget_config").at(0).value("budget_amount").toDouble(), 40.0);
}

TEST_F(BudgetFixture, DiscoveredPrefixesComeMostExpensiveFirst)
{
    MonitorConnection monitor(t.path);
    monitor.exec(R"(INSERT INTO round_trip_records (event_id, epoch, provider, usage, request_extras) VALUES
        ('1', 1, 'anthropic', '{"estimated_cost_usd":0.5}', '{"api_key_prefix":"P"}'),
        ('2', 2, 'anthropic', '{}',                         '{"api_key_prefix":"P"}'),
        ('3', 3, 'anthropic', '{"estimated_cost_usd":1.0}', '{"api_key_prefix":"P"}'),
        ('4', 4, 'openai',    '{"estimated_cost_usd":2.0}', '{"api_key_prefix":"Q"}'),
        ('5', 5, 'openai',    '{"estimated_cost_usd":9.0}', '{"api_key_prefix":""}'),
        ('6', 6, 'openai',    '{"estimated_cost_usd":9.0}', '{}'),
        ('7', 7, 'anthropic', '{"estimated_cost_usd":5.0',  '{"api_key_prefix":"P"}'),
        ('8', 8, 'openai',    '{"estimated_cost_usd":9.0}', '{"api_key_prefix":"Q"'))");
    // Text that is not JSON counts as a document without the key: no cost, no prefix.
    const auto found = budgets.discoveredKeyPrefixes();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], (DiscoveredKeyPrefix{"Q", "openai", 1, 2.0}));
    EXPECT_EQ(found[1], (DiscoveredKeyPrefix{"P", "anthropic", 4, 1.5}));
}

TEST_F(BudgetFixture, ClosedDatabaseFailsQuietlyForReadsAndLogsWrites)
{
    t.db.close();
    EXPECT_TRUE(budgets.fetchAll().empty());
    EXPECT_EQ(budgets.globalBudget(), std::nullopt);
    budgets.setGlobalBudget(5);
    EXPECT_TRUE(budgets.discoveredKeyPrefixes().empty());
    bool logged = false;
    for (const auto& line : log.lines())
        if (line.message == "BudgetService: setGlobalBudget failed" && line.error == "DB open failed: not open")
            logged = true;
    EXPECT_TRUE(logged);
}
