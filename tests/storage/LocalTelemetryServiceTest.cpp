#include "StorageTestSupport.h"

#include "BudgetService.h"
#include "LocalSpendStatements.h"
#include "LocalTelemetryService.h"

#include <QThreadPool>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

void runNow(std::function<void()> job)
{
    job();
}

// Every behaviour holds with the plain statements and with the day summaries (built at once here).
struct SpendFixture : ::testing::TestWithParam<bool> {
    TempDatabase t;
    ManualClock clock;
    QTimeZone zone{"Europe/Berlin"};
    BudgetService budgets{t.db, clock};
    std::unique_ptr<LocalSpendSummaries> summaries = GetParam() ? std::make_unique<LocalSpendSummaries>(t.db, runNow) : nullptr;
    LocalTelemetryService service{t.db, budgets, clock, [this] { return zone; }, summaries.get()};
    MonitorConnection monitor{t.path};
    int nextId = 0;
    LogCapture log;
    // Where the day summaries cover the bound, the last read came from them.
    bool readsFromSummaries = true;

    void TearDown() override { EXPECT_EQ(service.lastReadFromSummaries(), GetParam() && readsFromSummaries); }

    static qint64 local(const char* text, const QTimeZone& tz)
    {
        QDateTime dt = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
        dt.setTimeZone(tz);
        return dt.toSecsSinceEpoch();
    }
    qint64 berlin(const char* text) { return local(text, QTimeZone("Europe/Berlin")); }

    // One round trip, written as the monitor writes it.
    void record(qint64 epoch, const char* model, const char* usage, const char* extras, const char* provider = "anthropic")
    {
        const QString modelSql = model ? "'" + QString::fromUtf8(model) + "'" : QStringLiteral("NULL");
        monitor.exec(QStringLiteral("INSERT INTO round_trip_records (event_id, epoch, provider, request_model, usage, request_extras) "
                                    "VALUES ('e%1', %2, '%3', %4, '%5', '%6')")
                         .arg(++nextId).arg(epoch).arg(provider, modelSql, usage, extras));
    }
    void cost(qint64 epoch, double usd, const char* extras = "{}", const char* model = "m")
    {
        record(epoch, model, QStringLiteral(R"({"input_tokens":10,"output_tokens":5,"cache_read_tokens":2,"estimated_cost_usd":%1})")
                                 .arg(usd).toUtf8().constData(), extras);
    }
    void shipping(const char* status)
    {
        monitor.exec(QStringLiteral("INSERT INTO shipping_state (event_id, delivery_status) VALUES ('s%1', '%2')").arg(++nextId).arg(status));
    }
};

} // namespace

INSTANTIATE_TEST_SUITE_P(Paths, SpendFixture, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Summaries" : "Statements"; });

TEST_P(SpendFixture, DayAndMonthBoundsFollowLocalMidnightAndTheFirstOfTheMonth)
{
    // 00:30 on 1 March in Berlin is still 28 February in UTC.
    clock.set(QDateTime::fromSecsSinceEpoch(berlin("2025-03-01T00:30:00"), Qt::UTC));
    cost(berlin("2025-02-28T23:59:59"), 1.0, R"({"api_key_type":"api_key","api_key_prefix":"K"})");
    cost(berlin("2025-03-01T00:00:00"), 2.0, R"({"api_key_type":"api_key","api_key_prefix":"K"})");
    cost(berlin("2025-03-01T00:20:00"), 4.0, R"({"api_key_type":"oauth"})");

    auto today = service.fetchTodayUsage();
    EXPECT_EQ(today.totalRequests, 2);
    EXPECT_DOUBLE_EQ(today.totalCostUsd, 6.0);
    EXPECT_EQ(service.fetchMonthApiKeySpend().totalRequests, 1);
    EXPECT_EQ(service.fetchMonthSubscriptionSpend().totalRequests, 1);
    EXPECT_EQ(service.lastFailure(), std::nullopt);

    // A day later the daily bound has moved; the monthly one has not.
    clock.advance(std::chrono::hours(24));
    cost(berlin("2025-03-02T00:10:00"), 8.0, R"({"api_key_type":"session"})");
    EXPECT_EQ(service.fetchTodayUsage().totalRequests, 1);
    EXPECT_EQ(service.fetchMonthSubscriptionSpend().totalRequests, 2);

    // A change of time zone takes effect at the next call.
    zone = QTimeZone("America/New_York");
    EXPECT_EQ(service.startOfDayEpoch(), local("2025-03-01T00:00:00", zone));
    EXPECT_EQ(service.startOfMonthEpoch(), local("2025-03-01T00:00:00", zone));
    clock.set(QDateTime::fromSecsSinceEpoch(berlin("2025-03-01T03:00:00"), Qt::UTC)); // 21:00 on 28 Feb in New York
    EXPECT_EQ(service.startOfMonthEpoch(), local("2025-02-01T00:00:00", zone));
}

TEST_P(SpendFixture, TodayUsageSumsTotalsAndListsModelsDeliveriesKeysAndBudget)
{
    clock.set(QDateTime::fromSecsSinceEpoch(berlin("2025-06-15T12:00:00"), Qt::UTC));
    const qint64 now = berlin("2025-06-15T11:00:00");
    record(now, "opus", R"({"input_tokens":100,"output_tokens":50,"cache_read_tokens":7,"estimated_cost_usd":1.5})",
           R"({"api_key_prefix":"sk-b","vendor":"anthropic"})");
    record(now, "opus", R"({"input_tokens":"20","output_tokens":5,"estimated_cost_usd":0.5})", R"({"api_key_prefix":"sk-a"})", "openai");
    record(now, "sonnet", R"({"input_tokens":1,"output_tokens":1,"estimated_cost_usd":0.25})", R"({"api_key_prefix":"sk-a"})");
    record(now, nullptr, R"({"input_tokens":3,"estimated_cost_usd":0.1})", R"({"api_key_prefix":""})");
    record(now, "unknown", R"({"input_tokens":4})", "{}");
    record(berlin("2025-06-14T23:00:00"), "old", R"({"estimated_cost_usd":100})", R"({"api_key_prefix":"sk-old"})");
    for (const char* s : {"pending", "pending", "shipped", "failed", "retrying"})
        shipping(s);
    budgets.setGlobalBudget(20);

    const auto usage = service.fetchTodayUsage();
    EXPECT_EQ(usage.periodLabel, "Today");
    EXPECT_EQ(usage.totalRequests, 5);
    EXPECT_EQ(usage.totalInputTokens, 128);
    EXPECT_EQ(usage.totalOutputTokens, 56);
    EXPECT_EQ(usage.totalCacheReadTokens, 7);
    EXPECT_DOUBLE_EQ(usage.totalCostUsd, 2.35);
    ASSERT_EQ(usage.modelBreakdown.size(), 2u); // NULL and "unknown" count only in the totals
    EXPECT_EQ(usage.modelBreakdown[0].model, "opus");
    EXPECT_EQ(usage.modelBreakdown[0].requests, 2);
    EXPECT_EQ(usage.modelBreakdown[0].inputTokens, 120);
    EXPECT_DOUBLE_EQ(usage.modelBreakdown[0].costUsd, 2.0);
    EXPECT_EQ(usage.modelBreakdown[1].model, "sonnet");
    EXPECT_EQ(usage.deliveryHealth.pending, 2);
    EXPECT_EQ(usage.deliveryHealth.shipped, 1);
    EXPECT_EQ(usage.deliveryHealth.failed, 1);
    // Keys over all time, by prefix; a prefix seen with two providers is listed twice.
    std::vector<std::pair<QString, QString>> keys;
    for (const auto& k : usage.activeKeys)
        keys.emplace_back(k.prefix, k.provider);
    EXPECT_THAT(keys, ::testing::ElementsAre(std::pair<QString, QString>{"sk-a", "anthropic"}, std::pair<QString, QString>{"sk-a", "openai"},
                                             std::pair<QString, QString>{"sk-b", "anthropic"}, std::pair<QString, QString>{"sk-old", "anthropic"}));
    EXPECT_EQ(usage.dailyBudgetUsd, std::optional<double>(20.0));
}

TEST_P(SpendFixture, NoRoundTripsSinceTheBoundStillReadsDeliveriesKeysAndBudget)
{
    clock.set(QDateTime::fromSecsSinceEpoch(berlin("2025-06-15T12:00:00"), Qt::UTC));
    cost(berlin("2025-06-01T10:00:00"), 3.0, R"({"api_key_prefix":"sk-x"})");
    shipping("failed");
    budgets.setGlobalBudget(7);
    const auto usage = service.fetchUsage(berlin("2025-06-15T00:00:00"), "Week");
    EXPECT_EQ(usage.totalRequests, 0);
    EXPECT_EQ(usage.totalCostUsd, 0.0);
    EXPECT_TRUE(usage.modelBreakdown.empty());
    EXPECT_EQ(usage.deliveryHealth.failed, 1);
    EXPECT_EQ(usage.deliveryHealth.pending, 0);
    EXPECT_EQ(usage.activeKeys.size(), 1u);
    EXPECT_EQ(usage.dailyBudgetUsd, std::optional<double>(7.0));
    EXPECT_EQ(usage.periodLabel, "Week");
    EXPECT_EQ(service.lastFailure(), std::nullopt);
}

TEST_P(SpendFixture, VendorsGroupByExactTextWithTheirOwnModels)
{
    clock.set(QDateTime::fromSecsSinceEpoch(berlin("2025-06-15T12:00:00"), Qt::UTC));
    const qint64 t0 = berlin("2025-06-15T09:00:00");
    cost(t0, 1.0, R"({"vendor":"Anthropic"})", "opus");
    cost(t0, 4.0, R"({"vendor":"anthropic"})", "sonnet");
    cost(t0, 2.0, R"({"vendor":"google"})", "gemini");
    cost(t0, 0.5, "{}", "local");
    cost(t0, 0.5, "{}", "unknown");

    const auto vendors = service.fetchTodayUsageByVendor();
    ASSERT_EQ(vendors.size(), 4u);
    EXPECT_EQ(vendors[0].vendor, Vendor::anthropic());
    EXPECT_EQ(vendors[0].models.at(0).model, "sonnet");
    EXPECT_EQ(vendors[1].vendor, Vendor::google());
    EXPECT_EQ(vendors[2].vendor, Vendor::anthropic());
    EXPECT_EQ(vendors[2].models.at(0).model, "opus");
    EXPECT_EQ(vendors[3].vendor, Vendor::unknown(""));
    EXPECT_EQ(vendors[3].totalRequests, 2);
    ASSERT_EQ(vendors[3].models.size(), 1u);
    EXPECT_EQ(vendors[3].models[0].model, "local");
    EXPECT_EQ(vendors[3].models[0].cacheReadTokens, 2);
    EXPECT_EQ(vendors[3].periodLabel, "Today");
}

TEST_P(SpendFixture, MonthlySpendSeparatesApiKeysFromSubscriptions)
{
    clock.set(QDateTime::fromSecsSinceEpoch(berlin("2025-06-15T12:00:00"), Qt::UTC));
    const qint64 t0 = berlin("2025-06-03T09:00:00");
    cost(t0, 1.0, R"({"api_key_type":"api_key","api_key_prefix":"sk-a"})");
    cost(t0, 3.0, R"({"api_key_type":"api_key","api_key_prefix":"sk-b"})");
    cost(t0, 0.5, R"({"api_key_type":"api_key"})");
    cost(t0, 2.0, R"({"api_key_type":"oauth"})", "opus");
    cost(t0, 1.0, R"({"api_key_type":"session"})", "unknown");
    cost(t0, 9.0, R"({"api_key_prefix":"sk-c"})");

    const auto keys = service.fetchMonthApiKeySpend();
    ASSERT_EQ(keys.keys.size(), 3u);
    EXPECT_EQ(keys.keys[0].prefix, "sk-b");
    EXPECT_EQ(keys.keys[2].prefix, "unknown");
    EXPECT_DOUBLE_EQ(keys.totalCostUsd, 4.5);
    EXPECT_EQ(keys.totalRequests, 3);

    const auto subs = service.fetchMonthSubscriptionSpend();
    EXPECT_EQ(subs.totalRequests, 2);
    EXPECT_DOUBLE_EQ(subs.totalCostUsd, 3.0);
    EXPECT_EQ(subs.totalInputTokens, 20);
    ASSERT_EQ(subs.models.size(), 1u);
    EXPECT_EQ(subs.models[0].model, "opus");
}

TEST_P(SpendFixture, FailedSummaryGivesTheEmptyTodayValueAndReportsTheFailure)
{
    readsFromSummaries = false;
    budgets.setGlobalBudget(5);
    t.db.close();
    const auto usage = service.fetchUsage(0, "Week");
    EXPECT_EQ(usage.periodLabel, "Today");
    EXPECT_EQ(usage.dailyBudgetUsd, std::nullopt);
    EXPECT_EQ(service.lastFailure(), std::optional<QString>("DB open failed: not open"));
    EXPECT_TRUE(log.contains("LocalTelemetryService: summary query failed"));
    EXPECT_TRUE(service.fetchUsageByVendor(0, "Today").empty());
    EXPECT_TRUE(log.contains("LocalTelemetryService: vendor summary query failed"));
    EXPECT_TRUE(service.fetchMonthApiKeySpend().keys.empty());
    EXPECT_TRUE(log.contains("LocalTelemetryService: API key monthly query failed"));
    service.fetchMonthSubscriptionSpend();
    EXPECT_TRUE(log.contains("LocalTelemetryService: subscription monthly query failed"));
}

TEST_P(SpendFixture, ALaterFailedStatementDegradesOnlyItsPart)
{
    clock.set(QDateTime::fromSecsSinceEpoch(berlin("2025-06-15T12:00:00"), Qt::UTC));
    cost(berlin("2025-06-15T09:00:00"), 1.0, R"({"api_key_prefix":"sk-a"})");
    monitor.exec("ALTER TABLE shipping_state RENAME TO shipping_state_old");
    const auto usage = service.fetchTodayUsage();
    EXPECT_EQ(usage.totalRequests, 1);
    EXPECT_EQ(usage.modelBreakdown.size(), 1u);
    EXPECT_EQ(usage.deliveryHealth.total(), 0);
    EXPECT_EQ(usage.activeKeys.size(), 1u);
    EXPECT_TRUE(log.contains("LocalTelemetryService: delivery query failed"));
    ASSERT_TRUE(service.lastFailure());
    EXPECT_THAT(service.lastFailure()->toStdString(), ::testing::HasSubstr("no such table: shipping_state"));
}

TEST_P(SpendFixture, LockedDatabaseReportsAnErrorInsteadOfZeroSpend)
{
    readsFromSummaries = false;
    zone = QTimeZone::utc();
    // Outside WAL mode a writer's exclusive lock keeps readers out; leave it while alone.
    t.db.exec("PRAGMA journal_mode = DELETE");
    monitor.exec(QStringLiteral("INSERT INTO round_trip_records (event_id, epoch, usage) VALUES ('e', %1, '{\"estimated_cost_usd\":3}')")
                     .arg(clock.now().toSecsSinceEpoch()));
    EXPECT_EQ(service.fetchTodayUsage().totalRequests, 1);
    EXPECT_EQ(service.lastReadFromSummaries(), GetParam());

    monitor.exec("BEGIN EXCLUSIVE; DELETE FROM round_trip_records;");
    const auto usage = service.fetchTodayUsage();
    monitor.exec("ROLLBACK");

    EXPECT_EQ(service.lastFailure(), std::optional<QString>("Query failed: database is locked"));
    EXPECT_EQ(usage.totalRequests, 0);
    bool logged = false;
    for (const auto& line : log.lines())
        logged |= line.message == "LocalTelemetryService: summary query failed" && line.error == "Query failed: database is locked";
    EXPECT_TRUE(logged);
}

TEST(LocalSpendStatements, ShippedIndexesServeTheSpendStatements)
{
    using namespace LocalSpendStatements;
    TempDatabase t;
    const std::pair<const QString*, const char*> expected[] = {
        {&kSummary, "idx_rtr_epoch_spend"},          {&kModels, "idx_rtr_epoch_spend"},
        {&kVendorSummary, "idx_rtr_epoch_spend"},    {&kVendorModels, "idx_rtr_epoch_spend"},
        {&kApiKeys, "idx_rtr_key_type_spend"},        {&kSubscriptionSummary, "idx_rtr_key_type_spend"},
        {&kSubscriptionModels, "idx_rtr_key_type_spend"}, {&kActiveKeys, "idx_rtr_key_prefix"},
        {&kDelivery, "idx_shipping_state_status"},
    };
    for (const auto& [sql, index] : expected) {
        const DatabaseManager::Params params = sql->contains('?') ? DatabaseManager::Params{qint64(0)} : DatabaseManager::Params{};
        QString plan;
        for (const auto& row : t.db.query("EXPLAIN QUERY PLAN " + *sql, params))
            plan += row.value("detail").toString() + "\n";
        EXPECT_TRUE(plan.contains(QLatin1String(index))) << index << "\n" << plan.toStdString();
    }
}

// Summaries made or caught up in the background: until they are, the plain statements answer;
// a few new round trips are folded in by the call itself; the next start finds them ready.
TEST(LocalTelemetryService, SummariesAreBuiltInTheBackgroundAndAnswerOnceReady)
{
    TempDatabase t;
    ManualClock clock;
    BudgetService budgets(t.db, clock);
    MonitorConnection monitor(t.path);
    std::vector<std::function<void()>> queued;
    const auto runQueued = [&] {
        for (auto jobs = std::exchange(queued, {}); auto& job : jobs)
            job();
    };
    LocalSpendSummaries::Limits limits;
    limits.refreshRows = 5;
    limits.stepRows = 3;
    LocalSpendSummaries summaries(t.db, [&](std::function<void()> job) { queued.push_back(std::move(job)); }, limits);
    LocalTelemetryService service(t.db, budgets, clock, [] { return QTimeZone::utc(); }, &summaries);
    int nextId = 0;
    const auto record = [&](int count) {
        for (int i = 0; i < count; ++i) {
            ++nextId;
            monitor.exec(QStringLiteral("INSERT INTO round_trip_records (event_id, epoch, request_model, usage, request_extras) "
                                        "VALUES ('e%1', %2, 'm%3', '{\"input_tokens\":%1,\"estimated_cost_usd\":0.5}', '{\"api_key_type\":\"oauth\"}')")
                             .arg(nextId).arg(clock.now().toSecsSinceEpoch() - nextId).arg(nextId % 2));
        }
    };

    record(10);
    const LocalSpendUsage plain = service.fetchTodayUsage();
    EXPECT_FALSE(service.lastReadFromSummaries());
    EXPECT_EQ(plain.totalRequests, 10);
    service.fetchMonthSubscriptionSpend();
    EXPECT_EQ(queued.size(), 1u); // asked for once while waiting
    runQueued();
    EXPECT_EQ(service.fetchTodayUsage(), plain);
    EXPECT_TRUE(service.lastReadFromSummaries());

    record(4); // few: folded by the call, which then asks for the days to be counted
    EXPECT_EQ(service.fetchMonthSubscriptionSpend().totalRequests, 14);
    EXPECT_TRUE(service.lastReadFromSummaries());
    EXPECT_EQ(queued.size(), 1u);
    runQueued();
    service.fetchTodayUsage();
    EXPECT_TRUE(queued.empty()); // nothing written since they were counted

    record(6); // a longer backlog: the background catches up
    EXPECT_EQ(service.fetchMonthSubscriptionSpend().totalRequests, 20);
    EXPECT_FALSE(service.lastReadFromSummaries());
    runQueued();
    EXPECT_EQ(service.fetchMonthSubscriptionSpend().totalRequests, 20);
    EXPECT_TRUE(service.lastReadFromSummaries());
    runQueued();

    // The next start of the program reads the stored summaries at once, before any background work.
    LocalSpendSummaries again(t.db, [&](std::function<void()> job) { queued.push_back(std::move(job)); });
    LocalTelemetryService restarted(t.db, budgets, clock, [] { return QTimeZone::utc(); }, &again);
    EXPECT_EQ(restarted.fetchTodayUsage().totalRequests, 20);
    EXPECT_TRUE(restarted.lastReadFromSummaries());
    runQueued();
}

// The default executor is the database's serial queue, a real second thread.
TEST(LocalTelemetryService, SummariesCatchUpOnTheDatabaseQueue)
{
    TempDatabase t;
    ManualClock clock;
    BudgetService budgets(t.db, clock);
    LocalSpendSummaries summaries(t.db);
    LocalTelemetryService service(t.db, budgets, clock, [] { return QTimeZone("Asia/Kolkata"); }, &summaries);
    MonitorConnection monitor(t.path);
    for (int i = 0; i < 50; ++i)
        monitor.exec(QStringLiteral("INSERT INTO round_trip_records (event_id, epoch, usage) VALUES ('e%1', %2, '{\"estimated_cost_usd\":0.25}')")
                         .arg(i).arg(clock.now().toSecsSinceEpoch() - i * 600));
    const LocalSpendUsage plain = service.fetchTodayUsage();
    t.db.queue().waitForDone();
    EXPECT_EQ(service.fetchTodayUsage(), plain);
    EXPECT_TRUE(service.lastReadFromSummaries());
}
