#include "SpendTestData.h"

#include "LocalSpendStatements.h"

#include <gtest/gtest.h>

#include <map>

// The spend statements walk indexes and read groups as index ranges for speed. Each must give
// the rows of the plain GROUP BY / DISTINCT form it replaces, on data with every awkward shape
// the monitor can write: NULL and "unknown" models, missing and JSON-null keys, numeric and
// empty prefixes, vendor texts differing in case, statuses beyond the three counted ones.

namespace {

const QString kPlainModels = QStringLiteral(
    "SELECT COALESCE(request_model, 'unknown') as model, COUNT(*) as requests,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("input_tokens") " AS INTEGER)), 0) as input_tokens,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("output_tokens") " AS INTEGER)), 0) as output_tokens,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL)), 0.0) as cost"
    " FROM round_trip_records WHERE epoch >= ? GROUP BY request_model ORDER BY cost DESC");

const QString kPlainDelivery = QStringLiteral("SELECT delivery_status, COUNT(*) as count FROM shipping_state GROUP BY delivery_status");

const QString kPlainActiveKeys = QStringLiteral(
    "SELECT DISTINCT " SL_EXTRAS_VALUE("api_key_prefix") " as api_key_prefix, provider FROM round_trip_records"
    " WHERE " SL_EXTRAS_VALUE("api_key_prefix") " IS NOT NULL AND " SL_EXTRAS_VALUE("api_key_prefix") " != ''"
    " ORDER BY api_key_prefix");

const QString kPlainVendorSummary = QStringLiteral(
    "SELECT COALESCE(" SL_EXTRAS_VALUE("vendor") ", '') as vendor, COUNT(*) as requests,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("input_tokens") " AS INTEGER)), 0) as input_tokens,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("output_tokens") " AS INTEGER)), 0) as output_tokens,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("cache_read_tokens") " AS INTEGER)), 0) as cache_read_tokens,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL)), 0.0) as total_cost"
    " FROM round_trip_records WHERE epoch >= ? GROUP BY vendor ORDER BY total_cost DESC");

const QString kPlainVendorModels = QStringLiteral(
    "SELECT COALESCE(" SL_EXTRAS_VALUE("vendor") ", '') as vendor, COALESCE(request_model, 'unknown') as model,"
    " COUNT(*) as requests,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("input_tokens") " AS INTEGER)), 0) as input_tokens,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("output_tokens") " AS INTEGER)), 0) as output_tokens,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("cache_read_tokens") " AS INTEGER)), 0) as cache_read_tokens,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL)), 0.0) as cost"
    " FROM round_trip_records WHERE epoch >= ? GROUP BY vendor, model ORDER BY cost DESC");

const QString kPlainApiKeys = QStringLiteral(
    "SELECT COALESCE(" SL_EXTRAS_VALUE("api_key_prefix") ", 'unknown') as key_prefix, COUNT(*) as requests,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL)), 0.0) as cost"
    " FROM round_trip_records WHERE epoch >= ? AND " SL_EXTRAS_VALUE("api_key_type") " = 'api_key'"
    " GROUP BY key_prefix ORDER BY cost DESC");

const QString kPlainSubscriptionModels = QStringLiteral(
    "SELECT COALESCE(request_model, 'unknown') as model, COUNT(*) as requests,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("input_tokens") " AS INTEGER)), 0) as input_tokens,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("output_tokens") " AS INTEGER)), 0) as output_tokens,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("cache_read_tokens") " AS INTEGER)), 0) as cache_read_tokens,"
    " COALESCE(SUM(CAST(" SL_USAGE_VALUE("estimated_cost_usd") " AS REAL)), 0.0) as cost"
    " FROM round_trip_records WHERE epoch >= ? AND " SL_EXTRAS_VALUE("api_key_type") " IN ('oauth', 'session')"
    " GROUP BY request_model ORDER BY cost DESC");

struct StatementsFixture : ::testing::Test, RoundTrips {
};

} // namespace

TEST_F(StatementsFixture, BoundedStatementsGiveTheRowsOfTheirPlainForms)
{
    using namespace LocalSpendStatements;
    fill();
    struct Case {
        const char* name;
        const QString& fast;
        const QString& plain;
        const char* orderedBy;
    };
    const Case cases[] = {
        {"models", kModels, kPlainModels, "cost"},
        {"vendor summary", kVendorSummary, kPlainVendorSummary, "total_cost"},
        {"vendor models", kVendorModels, kPlainVendorModels, "cost"},
        {"API keys", kApiKeys, kPlainApiKeys, "cost"},
        {"subscription models", kSubscriptionModels, kPlainSubscriptionModels, "cost"},
    };
    for (qint64 bound : {0, 300, 301, 500}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " since " + std::to_string(bound));
            const auto fast = t.db.query(c.fast, {bound});
            const auto plain = t.db.query(c.plain, {bound});
            EXPECT_EQ(sorted(fast), sorted(plain));
            EXPECT_TRUE(descending(fast, c.orderedBy));
            EXPECT_EQ(fast.empty(), bound == 500);
        }
    }
}

TEST_F(StatementsFixture, DeliveryCountsAndActiveKeysMatchTheirPlainForms)
{
    using namespace LocalSpendStatements;
    const auto counts = [&](const QString& sql) {
        std::map<QString, qint64> out;
        for (const auto& row : t.db.query(sql))
            out[row.value("delivery_status").toString()] = row.value("count").toLongLong();
        return std::tuple(out["pending"], out["shipped"], out["failed"]);
    };
    // Empty tables first: no keys, all counts 0.
    EXPECT_EQ(counts(kDelivery), std::tuple(qint64(0), qint64(0), qint64(0)));
    EXPECT_TRUE(t.db.query(kActiveKeys).empty());

    fill();
    EXPECT_EQ(counts(kDelivery), counts(kPlainDelivery));
    EXPECT_EQ(counts(kDelivery), std::tuple(qint64(2), qint64(3), qint64(1)));

    // A prefix seen with several providers is one row per provider, in provider order.
    std::vector<std::string> fast;
    for (const auto& row : t.db.query(kActiveKeys))
        fast.push_back(describe(row));
    EXPECT_EQ(sorted(t.db.query(kActiveKeys)), sorted(t.db.query(kPlainActiveKeys)));
    ASSERT_EQ(fast.size(), 15u); // 7, "oat-1", "sk-a", "sk-b", "unknown", each with three providers
    EXPECT_EQ(fast.front(), "api_key_prefix=qlonglong:7 provider=QString: ");
    EXPECT_EQ(fast.back(), "api_key_prefix=QString:unknown provider=QString:openai ");
}

// The month statements must read each group's month as one index range, and the key list must
// seek from one distinct prefix to the next: a plan that scans the month and sorts it, or reads
// every round trip ever recorded, is what made the refresh slow.
TEST(LocalSpendStatements, GroupsAreReadAsIndexRangesWithoutScanningTheRoundTrips)
{
    using namespace LocalSpendStatements;
    TempDatabase t;
    const std::pair<const QString*, const char*> expected[] = {
        {&kApiKeys, "SEARCH round_trip_records USING INDEX idx_rtr_key_type_spend_by_prefix (<expr>=? AND <expr>=? AND epoch>?)"},
        {&kSubscriptionModels, "SEARCH round_trip_records USING INDEX idx_rtr_key_type_spend_by_model (request_model=? AND <expr>=? AND epoch>?)"},
        {&kActiveKeys, "SEARCH round_trip_records USING INDEX idx_rtr_key_prefix (<expr>=? AND provider>?)"},
    };
    for (const auto& [sql, search] : expected) {
        const DatabaseManager::Params params = sql->contains('?') ? DatabaseManager::Params{qint64(0)} : DatabaseManager::Params{};
        QStringList plan;
        for (const auto& row : t.db.query("EXPLAIN QUERY PLAN " + *sql, params))
            plan << row.value("detail").toString();
        EXPECT_TRUE(plan.contains(QLatin1String(search))) << search << "\n" << plan.join('\n').toStdString();
        for (const QString& step : plan)
            EXPECT_FALSE(step.startsWith(QLatin1String("SCAN round_trip_records"))) << plan.join('\n').toStdString();
    }
}

// A document that is not JSON reads as one without any of the keys: every statement gives the
// same rows as when the monitor had stored NULL in its place. The round trip still counts.
TEST(LocalSpendStatements, DocumentsThatAreNotJsonCountAsDocumentsWithoutTheirKeys)
{
    using namespace LocalSpendStatements;
    RoundTrips stored;
    stored.fill();
    RoundTrips nulls;
    nulls.notJsonAsNull = true;
    nulls.fill();
    EXPECT_EQ(stored.t.db.query("SELECT COUNT(*) AS n FROM round_trip_records WHERE usage IS NOT NULL AND NOT json_valid(usage)").at(0).value("n").toLongLong(),
              qint64(3 * 3 * std::size(kNotJson)));

    const std::pair<const char*, const QString*> statements[] = {
        {"summary", &kSummary},
        {"models", &kModels},
        {"active keys", &kActiveKeys},
        {"vendor summary", &kVendorSummary},
        {"vendor models", &kVendorModels},
        {"API keys", &kApiKeys},
        {"subscription summary", &kSubscriptionSummary},
        {"subscription models", &kSubscriptionModels},
    };
    for (qint64 bound : {0, 301}) {
        for (const auto& [name, sql] : statements) {
            SCOPED_TRACE(std::string(name) + " since " + std::to_string(bound));
            const DatabaseManager::Params params = sql->contains('?') ? DatabaseManager::Params{bound} : DatabaseManager::Params{};
            const auto rows = stored.t.db.query(*sql, params);
            EXPECT_FALSE(rows.empty());
            EXPECT_EQ(sorted(rows), sorted(nulls.t.db.query(*sql, params)));
        }
    }
}

// The figures of the good round trips beside one with a broken usage and one with broken extras.
TEST(LocalSpendStatements, RoundTripsBesideOnesThatAreNotJsonKeepTheirFigures)
{
    using namespace LocalSpendStatements;
    RoundTrips r;
    const char* key = R"({"vendor":"anthropic","api_key_type":"api_key","api_key_prefix":"sk-a"})";
    const char* subscription = R"({"vendor":"openai","api_key_type":"oauth","api_key_prefix":"oat-1"})";
    r.record(100, "anthropic", "a", R"({"input_tokens":10,"output_tokens":5,"cache_read_tokens":2,"estimated_cost_usd":0.5})", key);
    r.record(100, "openai", "b", R"({"input_tokens":20,"output_tokens":4,"cache_read_tokens":1,"estimated_cost_usd":0.25})", subscription);
    r.record(100, "anthropic", "a", kNotJson[3], key);
    r.record(100, "openai", "b", R"({"input_tokens":1,"output_tokens":1,"cache_read_tokens":1,"estimated_cost_usd":8})", kNotJson[5]);

    const auto one = [&](const QString& sql) {
        const auto rows = r.t.db.query(sql, {qint64(0)});
        return rows.size() == 1 ? describe(rows[0]) : "rows: " + std::to_string(rows.size());
    };
    EXPECT_EQ(one(kSummary),
              "cache_read_tokens=qlonglong:4 input_tokens=qlonglong:31 output_tokens=qlonglong:10 requests=qlonglong:4 total_cost=double:8.75 ");
    EXPECT_EQ(one(kApiKeys), "cost=double:0.5 key_prefix=QString:sk-a requests=qlonglong:2 ");
    EXPECT_EQ(one(kSubscriptionSummary),
              "cache_read_tokens=qlonglong:1 input_tokens=qlonglong:20 output_tokens=qlonglong:4 requests=qlonglong:1 total_cost=double:0.25 ");
    EXPECT_EQ(one(kSubscriptionModels),
              "cache_read_tokens=qlonglong:1 cost=double:0.25 input_tokens=qlonglong:20 model=QString:b output_tokens=qlonglong:4 requests=qlonglong:1 ");

    std::vector<std::string> vendors;
    for (const auto& row : r.t.db.query(kVendorSummary, {qint64(0)}))
        vendors.push_back(describe(row));
    EXPECT_EQ(vendors, (std::vector<std::string>{
                           "cache_read_tokens=qlonglong:1 input_tokens=qlonglong:1 output_tokens=qlonglong:1 requests=qlonglong:1 total_cost=double:8 vendor=QString: ",
                           "cache_read_tokens=qlonglong:2 input_tokens=qlonglong:10 output_tokens=qlonglong:5 requests=qlonglong:2 total_cost=double:0.5 vendor=QString:anthropic ",
                           "cache_read_tokens=qlonglong:1 input_tokens=qlonglong:20 output_tokens=qlonglong:4 requests=qlonglong:1 total_cost=double:0.25 vendor=QString:openai ",
                       }));
}

// A round trip whose usage is not JSON, stored before the spend indexes existed, does not stop the
// upgrade that adds them; afterwards the monitor can still store such a round trip, the good rows
// keep their figures, and the statements read from the indexes.
TEST(LocalSpendStatements, UpgradeAndLaterInsertsAcceptRoundTripsThatAreNotJson)
{
    using namespace LocalSpendStatements;
    QTemporaryDir dir;
    const QString migrations = dir.path() + "/migrations";
    const QString path = dir.path() + "/Spendlark/spendlark.db";
    QDir().mkpath(migrations);
    const QStringList shipped = QDir(shippedMigrationsDir()).entryList({"*.sql"}, QDir::Files, QDir::Name);
    ASSERT_TRUE(shipped.contains("0004_spend_indexes.sql"));
    const auto copy = [&](const QString& name) { ASSERT_TRUE(QFile::copy(shippedMigrationsDir() + "/" + name, migrations + "/" + name)); };
    for (const QString& name : shipped) {
        if (name < "0004")
            copy(name);
    }
    const char* good = "INSERT INTO round_trip_records (event_id, epoch, usage, request_extras) "
                       "VALUES ('e1', 10, '{\"input_tokens\":10,\"estimated_cost_usd\":0.5}', '{\"vendor\":\"v\"}')";
    const char* notJson = "INSERT INTO round_trip_records (event_id, epoch, usage, request_extras) "
                          "VALUES ('e2', 10, '{\"input_tokens\":7', '{\"vendor\":\"v\"}')";
    const char* extrasNotJson = "INSERT INTO round_trip_records (event_id, epoch, usage, request_extras) "
                                "VALUES ('e3', 10, '{\"input_tokens\":1}', 'vendor=v')";
    {
        DatabaseManager before(path, migrations);
        before.open();
        ASSERT_EQ(before.schemaVersion(), 3);
        MonitorConnection monitor(path);
        monitor.exec(good);
        monitor.exec(notJson);
    }
    for (const QString& name : shipped) {
        if (name >= "0004")
            copy(name);
    }
    DatabaseManager db(path, migrations);
    db.open();
    EXPECT_EQ(db.schemaVersion(), 6);
    MonitorConnection(path).exec(extrasNotJson);

    const auto summary = db.query(kSummary, {qint64(0)});
    ASSERT_EQ(summary.size(), 1u);
    EXPECT_EQ(describe(summary[0]),
              "cache_read_tokens=qlonglong:0 input_tokens=qlonglong:11 output_tokens=qlonglong:0 requests=qlonglong:3 total_cost=double:0.5 ");
    QString plan;
    for (const auto& row : db.query("EXPLAIN QUERY PLAN " + kSummary, {qint64(0)}))
        plan += row.value("detail").toString() + "\n";
    EXPECT_TRUE(plan.contains("USING INDEX idx_rtr_epoch_spend")) << plan.toStdString();
}
