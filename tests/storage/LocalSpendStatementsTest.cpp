#include "StorageTestSupport.h"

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
    " COALESCE(SUM(CAST(json_extract(usage, '$.input_tokens') AS INTEGER)), 0) as input_tokens,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.output_tokens') AS INTEGER)), 0) as output_tokens,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.estimated_cost_usd') AS REAL)), 0.0) as cost"
    " FROM round_trip_records WHERE epoch >= ? GROUP BY request_model ORDER BY cost DESC");

const QString kPlainDelivery = QStringLiteral("SELECT delivery_status, COUNT(*) as count FROM shipping_state GROUP BY delivery_status");

const QString kPlainActiveKeys = QStringLiteral(
    "SELECT DISTINCT json_extract(request_extras, '$.api_key_prefix') as api_key_prefix, provider FROM round_trip_records"
    " WHERE json_extract(request_extras, '$.api_key_prefix') IS NOT NULL AND json_extract(request_extras, '$.api_key_prefix') != ''"
    " ORDER BY api_key_prefix");

const QString kPlainVendorSummary = QStringLiteral(
    "SELECT COALESCE(json_extract(request_extras, '$.vendor'), '') as vendor, COUNT(*) as requests,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.input_tokens') AS INTEGER)), 0) as input_tokens,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.output_tokens') AS INTEGER)), 0) as output_tokens,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.cache_read_tokens') AS INTEGER)), 0) as cache_read_tokens,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.estimated_cost_usd') AS REAL)), 0.0) as total_cost"
    " FROM round_trip_records WHERE epoch >= ? GROUP BY vendor ORDER BY total_cost DESC");

const QString kPlainVendorModels = QStringLiteral(
    "SELECT COALESCE(json_extract(request_extras, '$.vendor'), '') as vendor, COALESCE(request_model, 'unknown') as model,"
    " COUNT(*) as requests,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.input_tokens') AS INTEGER)), 0) as input_tokens,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.output_tokens') AS INTEGER)), 0) as output_tokens,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.cache_read_tokens') AS INTEGER)), 0) as cache_read_tokens,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.estimated_cost_usd') AS REAL)), 0.0) as cost"
    " FROM round_trip_records WHERE epoch >= ? GROUP BY vendor, model ORDER BY cost DESC");

const QString kPlainApiKeys = QStringLiteral(
    "SELECT COALESCE(json_extract(request_extras, '$.api_key_prefix'), 'unknown') as key_prefix, COUNT(*) as requests,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.estimated_cost_usd') AS REAL)), 0.0) as cost"
    " FROM round_trip_records WHERE epoch >= ? AND json_extract(request_extras, '$.api_key_type') = 'api_key'"
    " GROUP BY key_prefix ORDER BY cost DESC");

const QString kPlainSubscriptionModels = QStringLiteral(
    "SELECT COALESCE(request_model, 'unknown') as model, COUNT(*) as requests,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.input_tokens') AS INTEGER)), 0) as input_tokens,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.output_tokens') AS INTEGER)), 0) as output_tokens,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.cache_read_tokens') AS INTEGER)), 0) as cache_read_tokens,"
    " COALESCE(SUM(CAST(json_extract(usage, '$.estimated_cost_usd') AS REAL)), 0.0) as cost"
    " FROM round_trip_records WHERE epoch >= ? AND json_extract(request_extras, '$.api_key_type') IN ('oauth', 'session')"
    " GROUP BY request_model ORDER BY cost DESC");

// A row as text with each value's type, so 1 and "1" or 2 and 2.0 stay apart.
std::string describe(const DatabaseRow& row)
{
    std::string out;
    for (auto it = row.begin(); it != row.end(); ++it)
        out += it.key().toStdString() + "=" + it.value().typeName() + ":" + it.value().toString().toStdString() + " ";
    return out;
}

// Rows that tie on the sort key may come in any order: compare as sorted lists, and check the
// order of the key separately.
std::vector<std::string> sorted(const std::vector<DatabaseRow>& rows)
{
    std::vector<std::string> out;
    for (const auto& row : rows)
        out.push_back(describe(row));
    std::sort(out.begin(), out.end());
    return out;
}

bool descending(const std::vector<DatabaseRow>& rows, const char* column)
{
    for (size_t i = 1; i < rows.size(); ++i) {
        if (rows[i - 1].value(column).toDouble() < rows[i].value(column).toDouble())
            return false;
    }
    return true;
}

struct StatementsFixture : ::testing::Test {
    TempDatabase t;
    MonitorConnection monitor{t.path};
    int nextId = 0;

    // Sums are binary fractions, so they are exact whatever order the rows are added in.
    void record(qint64 epoch, const char* provider, const char* model, const char* usage, const char* extras)
    {
        const auto quoted = [](const char* s) { return s ? "'" + QString::fromUtf8(s) + "'" : QStringLiteral("NULL"); };
        monitor.exec(QStringLiteral("INSERT INTO round_trip_records (event_id, epoch, provider, request_model, usage, request_extras) "
                                    "VALUES ('e%1', %2, '%3', %4, %5, %6)")
                         .arg(++nextId).arg(epoch).arg(provider, quoted(model), quoted(usage), quoted(extras)));
    }

    void fill()
    {
        const char* models[] = {"a", "b", "unknown", nullptr};
        const char* usages[] = {
            R"({"input_tokens":10,"output_tokens":5,"cache_read_tokens":2,"estimated_cost_usd":0.5})",
            R"({"input_tokens":"20","estimated_cost_usd":2})",
            R"({"output_tokens":1,"estimated_cost_usd":null})",
            nullptr,
            R"({"input_tokens":1,"output_tokens":1,"cache_read_tokens":1,"estimated_cost_usd":0.25})",
        };
        const char* extras[] = {
            R"({"vendor":"anthropic","api_key_type":"api_key","api_key_prefix":"sk-a"})",
            R"({"vendor":"Anthropic","api_key_type":"api_key","api_key_prefix":"sk-b"})",
            R"({"vendor":"google","api_key_type":"api_key"})",
            R"({"api_key_type":"api_key","api_key_prefix":"unknown"})",
            R"({"vendor":null,"api_key_type":"api_key","api_key_prefix":null})",
            R"({"vendor":"","api_key_type":"api_key","api_key_prefix":7})",
            R"({"api_key_type":"api_key","api_key_prefix":""})",
            R"({"vendor":"openai","api_key_type":"oauth","api_key_prefix":"oat-1"})",
            R"({"vendor":"openai","api_key_type":"session"})",
            R"({"api_key_type":"other","api_key_prefix":"sk-a"})",
            R"({"api_key_type":null})",
            "{}",
            nullptr,
        };
        const char* providers[] = {"anthropic", "openai", ""};
        int i = 0;
        for (qint64 epoch : {100, 200, 300, 300, 400}) {
            for (const char* extra : extras) {
                for (const char* model : models) {
                    ++i;
                    record(epoch, providers[i % 3], model, usages[i % 5], extra);
                }
            }
        }
        for (const char* status : {"pending", "pending", "shipped", "shipped", "shipped", "failed", "retrying", "Shipped", "a", "zzz"})
            monitor.exec(QStringLiteral("INSERT INTO shipping_state (event_id, delivery_status) VALUES ('s%1', '%2')").arg(++nextId).arg(status));
    }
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
