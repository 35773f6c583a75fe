#include "SpendTestData.h"

#include "LocalSpendStatements.h"
#include "LocalSpendSummaries.h"
#include "LocalSpendSummaryStatements.h"

#include <gtest/gtest.h>

// The figures read through the day summaries must be the plain statements' figures, row for row
// and type for type, on every awkward shape of round trip, and stay so when round trips arrive
// late, are deleted, or the time zone or the month changes.

namespace {

using Coverage = LocalSpendSummaries::Coverage;

qint64 at(const char* local, const QTimeZone& zone)
{
    QDateTime dt = QDateTime::fromString(QString::fromLatin1(local), Qt::ISODate);
    dt.setTimeZone(zone);
    return dt.toSecsSinceEpoch();
}

struct SummariesFixture : ::testing::Test, RoundTrips {
    LocalSpendSummaries summaries{t.db, [](std::function<void()> job) { job(); }};
    QTimeZone zone;
    LocalSpendSummaries::Period period;

    qint64 at(const char* local) const { return ::at(local, zone); }

    void setNow(const char* local, const char* zoneName)
    {
        zone = QTimeZone(zoneName);
        const QDate today = QDateTime::fromSecsSinceEpoch(at(local), zone).date();
        period = {zone, QDate(today.year(), today.month(), 1).startOfDay(zone).toSecsSinceEpoch(),
                  today.startOfDay(zone).toSecsSinceEpoch()};
    }

    Coverage coverage(qint64 since)
    {
        Coverage result = Coverage::notCovered;
        t.db.inTransaction([&] { result = summaries.coverage(since, period); });
        return result;
    }

    void deleteRoundTrips(const QString& where) { monitor.exec("DELETE FROM round_trip_records WHERE " + where); }

    // Every time-bounded statement read through the summaries, after their check and in the same
    // transaction, gives the plain statement's rows.
    void expectPlainFiguresFrom(qint64 since)
    {
        namespace plain = LocalSpendStatements;
        namespace summarised = LocalSpendSummaryStatements;
        struct Case {
            const char* name;
            const QString& summarised;
            const QString& plain;
            const char* orderedBy;
        };
        const Case cases[] = {
            {"summary", summarised::kSummary, plain::kSummary, nullptr},
            {"models", summarised::kModels, plain::kModels, "cost"},
            {"vendor summary", summarised::kVendorSummary, plain::kVendorSummary, "total_cost"},
            {"vendor models", summarised::kVendorModels, plain::kVendorModels, "cost"},
            {"API keys", summarised::kApiKeys, plain::kApiKeys, "cost"},
            {"subscription summary", summarised::kSubscriptionSummary, plain::kSubscriptionSummary, nullptr},
            {"subscription models", summarised::kSubscriptionModels, plain::kSubscriptionModels, "cost"},
        };
        std::vector<std::vector<DatabaseRow>> read;
        t.db.inTransaction([&] {
            ASSERT_EQ(summaries.coverage(since, period), Coverage::covered) << "since " << since;
            for (const Case& c : cases)
                read.push_back(t.db.query(c.summarised, {since}));
        });
        ASSERT_EQ(read.size(), std::size(cases));
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(std::string(cases[i].name) + " since " + std::to_string(since));
            EXPECT_EQ(sorted(read[i]), sorted(t.db.query(cases[i].plain, {since})));
            if (cases[i].orderedBy) {
                EXPECT_TRUE(descending(read[i], cases[i].orderedBy));
            }
        }
    }

    qint64 watermark() { return t.db.query("SELECT watermark FROM spend_summary_state").at(0).value("watermark").toLongLong(); }
    qint64 maxId() { return t.db.query("SELECT MAX(id) AS id FROM round_trip_records").at(0).value("id").toLongLong(); }
};

} // namespace

TEST_F(SummariesFixture, FiguresAreThePlainOnesFromEveryDayStartIncludingADayWithoutMidnight)
{
    setNow("2025-03-10T18:00:00", "America/Havana");
    // Havana's clocks go from 00:00 to 01:00 on 9 March 2025: that day starts at 01:00.
    const qint64 noMidnight = at("2025-03-09T01:00:00");
    ASSERT_EQ(LocalSpendSummaries::dayOf(noMidnight, zone), std::pair(noMidnight, at("2025-03-10T00:00:00")));
    ASSERT_EQ(LocalSpendSummaries::dayOf(noMidnight - 1, zone), std::pair(at("2025-03-08T00:00:00"), noMidnight));

    fill({at("2025-02-28T23:59:59"), period.firstDay, at("2025-03-08T12:00:00"), noMidnight - 1, noMidnight,
          period.today, at("2025-03-10T17:59:59")},
         {noMidnight - 1, noMidnight, period.today});
    ASSERT_TRUE(summaries.update(period));
    EXPECT_EQ(watermark(), maxId());

    for (qint64 since : {period.firstDay, at("2025-03-08T00:00:00"), noMidnight, period.today})
        expectPlainFiguresFrom(since);
    // A bound before the month or inside a day is the plain statements' to answer.
    EXPECT_EQ(coverage(period.firstDay - 1), Coverage::notCovered);
    EXPECT_EQ(coverage(noMidnight + 3600), Coverage::notCovered);
}

TEST_F(SummariesFixture, RoundTripsRecordedAfterTheWatermarkCountBeforeAndAfterTheyAreFolded)
{
    setNow("2025-06-15T12:00:00", "Europe/Berlin");
    fill({at("2025-06-13T10:00:00"), at("2025-06-14T23:59:59"), period.today}, {at("2025-06-14T08:00:00")});
    ASSERT_TRUE(summaries.update(period));

    // The monitor catches up: round trips of closed days, recorded after today's.
    record(at("2025-06-15T11:00:00"), "anthropic", "a", R"({"input_tokens":4,"estimated_cost_usd":1})", R"({"api_key_type":"api_key","api_key_prefix":"sk-a"})");
    record(at("2025-06-14T09:00:00"), "openai", "b", R"({"output_tokens":2,"estimated_cost_usd":8})", R"({"vendor":"openai","api_key_type":"oauth"})");
    record(at("2025-06-01T00:00:00"), "openai", nullptr, kNotJson[3], R"({"api_key_type":"api_key"})");
    const qint64 before = watermark();
    ASSERT_LT(before, maxId());
    for (qint64 since : {period.firstDay, at("2025-06-14T00:00:00"), period.today})
        expectPlainFiguresFrom(since); // read one by one after the watermark

    summaries.refresh(period);
    EXPECT_EQ(watermark(), maxId());
    for (qint64 since : {period.firstDay, at("2025-06-14T00:00:00"), period.today})
        expectPlainFiguresFrom(since);
}

// Folding reads new round trips from their id range of the fold index, not from the documents:
// every awkward shape, documents that are not JSON among them, must sum as the plain statements
// read it.
TEST_F(SummariesFixture, RoundTripsOfEveryShapeFoldedAfterTheWatermarkGiveThePlainFigures)
{
    setNow("2025-06-15T12:00:00", "Europe/Berlin");
    fill({at("2025-06-14T08:00:00")}, {});
    ASSERT_TRUE(summaries.update(period));
    fill({at("2025-06-02T10:00:00"), at("2025-06-14T23:59:59"), period.today, at("2025-06-15T11:00:00")},
         {at("2025-06-03T00:00:00"), period.today});
    // Documents the fold's own reader must read as SQLite does, or leave to it.
    const char* extras[] = {
        R"({"vendor":"a","vendor":"b","api_key_type":"api_key","api_key_prefix":"p","api_key_prefix":"q"})",
        R"({"v\u0065ndor":"x","api_key_type":"oauth"})",
        R"({"vendor":"a\"b","api_key_type":"api_key","api_key_prefix":"p\\q"})",
        R"({"vendor":{"n":1},"api_key_type":"api_key","api_key_prefix":[1,2]})",
        R"({"vendor":1.5,"api_key_type":"api_key","api_key_prefix":true})",
        " {\n\t\"vendor\" : \"anthropic\" ,\"api_key_type\":\"api_key\" , \"api_key_prefix\": \"sk-a\"} ",
        R"({"vendor":"anthropic","note":{"vendor":"inner","list":[1,"\u00e9",null]},"api_key_type":"session"})",
        R"(["vendor","anthropic"])",
        "5",
        R"({"vendor":"openai","api_key_type":"api_key","api_key_prefix":"sk-b",})",
    };
    const char* usages[] = {
        R"({"input_tokens":1,"input_tokens":2,"estimated_cost_usd":0.5})",
        R"({"input_tokens":1e3,"output_tokens":-0,"cache_read_tokens":2.75,"estimated_cost_usd":1.5e1})",
        R"({"input_tokens":true,"output_tokens":false,"estimated_cost_usd":true})",
        R"({"input_tokens":"12","output_tokens":"7x","estimated_cost_usd":"0.25"})",
        R"({"input_tokens":12345678901234567,"output_tokens":-2.5,"estimated_cost_usd":-0.0})",
        R"({"input_tokens":{"n":3},"estimated_cost_usd":[1]})",
        " {\"output_tokens\" :\r\n 4 } ",
        R"({"estimated_cost_usd":0.125,"deep":{"estimated_cost_usd":64}})",
    };
    for (const qint64 epoch : {at("2025-06-14T10:00:00"), period.today + 60}) {
        for (size_t i = 0; i < std::size(extras); ++i)
            record(epoch, "anthropic", i % 2 ? "a" : nullptr, usages[i % std::size(usages)], extras[i]);
    }
    monitor.exec(QString("INSERT INTO round_trip_records (event_id, epoch, provider, request_model, usage, request_extras) VALUES "
                         "('real epoch', %1.5, 'openai', 'a', '{\"input_tokens\":3}', '{\"vendor\":\"openai\",\"api_key_type\":\"oauth\"}')")
                     .arg(period.today));
    ASSERT_LT(watermark(), maxId());

    summaries.refresh(period);
    EXPECT_EQ(watermark(), maxId());
    for (qint64 since : {period.firstDay, at("2025-06-14T00:00:00"), period.today})
        expectPlainFiguresFrom(since);
}

// The monitor's maintenance purges delivered round trips (every day's oldest among them) or all of
// them: the check before a read sees that at once. Any other deletion is found when the days are
// counted after the read (afterRead). Either way the days are summed again and the figures are
// the plain ones again.
TEST_F(SummariesFixture, DeletedRoundTripsAreFoundAndTheirDaysSummedAgain)
{
    setNow("2025-06-15T12:00:00", "Europe/Berlin");
    fill({at("2025-05-31T23:00:00"), at("2025-06-13T10:00:00"), at("2025-06-13T20:00:00"), at("2025-06-14T23:59:59"), period.today},
         {at("2025-06-13T08:00:00"), period.today});
    ASSERT_TRUE(summaries.update(period));
    const auto dayEnd = [&](const char* which, const char* day) {
        return QString("(SELECT %1 FROM spend_days WHERE day_start = %2)").arg(which).arg(at(day));
    };

    struct Case {
        const char* name;
        std::function<void()> change;
        bool seenAtOnce;
    };
    const Case cases[] = {
        {"some inside closed days, but no day's first or last",
         [&] {
             deleteRoundTrips(QString("id % 3 = 0 AND epoch < %1 AND id NOT IN (SELECT first_id FROM spend_days UNION SELECT last_id FROM spend_days)")
                                  .arg(period.today));
         },
         false},
        {"round trips of last month only", [&] { deleteRoundTrips(QString("epoch < %1").arg(period.firstDay)); }, false},
        {"a day's first, as a purge of delivered ones takes", [&] { deleteRoundTrips("id = " + dayEnd("first_id", "2025-06-13T00:00:00")); }, true},
        {"today's last", [&] { deleteRoundTrips("id = " + dayEnd("last_id", "2025-06-15T00:00:00")); }, true},
        {"the newest, its id then reused with other figures",
         [&] {
             const qint64 newest = maxId();
             deleteRoundTrips("id = " + QString::number(newest));
             record(at("2025-06-13T10:00:00"), "google", "g", R"({"input_tokens":1000,"estimated_cost_usd":64})", R"({"vendor":"google","api_key_type":"api_key"})");
             ASSERT_EQ(maxId(), newest);
         },
         true},
        {"every round trip", [&] { deleteRoundTrips("1"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        if (c.seenAtOnce) {
            EXPECT_EQ(coverage(period.today), Coverage::needsUpdate);
            ASSERT_TRUE(summaries.update(period));
        } else {
            EXPECT_EQ(coverage(period.today), Coverage::covered);
            summaries.afterRead(period); // the count in the background, run at once here
        }
        for (qint64 since : {period.firstDay, at("2025-06-13T00:00:00"), period.today})
            expectPlainFiguresFrom(since);
    }
}

// A first build sums day by day and keeps its place: one stopped part way (the program closed)
// goes on from the day it had reached, and the plain statements answer until it is done.
TEST_F(SummariesFixture, AFirstBuildStoppedPartWayGoesOnFromTheDayItReached)
{
    setNow("2025-06-15T12:00:00", "Europe/Berlin");
    const qint64 reached = at("2025-06-13T00:00:00");
    fill({at("2025-06-01T00:00:00"), at("2025-06-12T23:59:59"), reached, at("2025-06-14T08:00:00"), period.today},
         {reached, period.today});
    ASSERT_TRUE(summaries.update(period));
    // As the build leaves the summaries when it stops before the 13th.
    t.db.exec(QString("DELETE FROM spend_day_models WHERE day_start >= %1; DELETE FROM spend_day_keys WHERE day_start >= %1;"
                      " DELETE FROM spend_days WHERE day_start >= %1; UPDATE spend_summary_state SET build_cursor = %1")
                  .arg(reached));
    // Recorded meanwhile, on both sides of the cursor: folded once the build is done.
    record(at("2025-06-12T10:00:00"), "openai", "b", R"({"output_tokens":2,"estimated_cost_usd":8})", R"({"vendor":"openai","api_key_type":"oauth"})");
    record(at("2025-06-13T10:00:00"), "anthropic", "a", R"({"input_tokens":4,"estimated_cost_usd":1})", R"({"api_key_type":"api_key","api_key_prefix":"sk-a"})");

    EXPECT_EQ(coverage(period.today), Coverage::needsUpdate);
    EXPECT_EQ(coverage(period.firstDay), Coverage::needsUpdate);
    ASSERT_TRUE(summaries.update(period));
    EXPECT_TRUE(t.db.query("SELECT build_cursor FROM spend_summary_state").at(0).value("build_cursor").isNull());
    EXPECT_EQ(watermark(), maxId());
    for (qint64 since : {period.firstDay, reached, period.today})
        expectPlainFiguresFrom(since);
}

TEST_F(SummariesFixture, AnotherTimeZoneCutsTheDaysAnew)
{
    setNow("2025-06-15T12:00:00", "Europe/Berlin");
    const QTimeZone kathmandu("Asia/Kathmandu"); // UTC+05:45
    const qint64 midnight = ::at("2025-06-14T00:00:00", kathmandu);
    fill({midnight - 1, midnight, ::at("2025-06-14T23:59:59", kathmandu), at("2025-06-15T00:00:00"), at("2025-06-15T11:00:00")},
         {midnight - 1, midnight});
    ASSERT_TRUE(summaries.update(period));
    expectPlainFiguresFrom(period.today);

    setNow("2025-06-15T17:00:00", "Asia/Kathmandu");
    EXPECT_EQ(coverage(period.today), Coverage::needsUpdate);
    ASSERT_TRUE(summaries.update(period));
    EXPECT_EQ(LocalSpendSummaries::dayOf(midnight - 1, zone).second, midnight);
    for (qint64 since : {period.firstDay, midnight, period.today})
        expectPlainFiguresFrom(since);
}

TEST_F(SummariesFixture, ANewMonthDropsTheDaysBeforeIt)
{
    setNow("2025-03-31T22:00:00", "Europe/Berlin");
    const qint64 april = at("2025-04-01T00:00:00");
    fill({at("2025-03-30T12:00:00"), april - 1, april, at("2025-04-01T09:00:00")}, {april - 1, april});
    ASSERT_TRUE(summaries.update(period));
    expectPlainFiguresFrom(period.firstDay);
    expectPlainFiguresFrom(period.today);

    setNow("2025-04-01T10:00:00", "Europe/Berlin");
    ASSERT_EQ(period.firstDay, april);
    summaries.refresh(period); // asks for the update, which runs at once here
    for (qint64 since : {april, period.today})
        expectPlainFiguresFrom(since);
    EXPECT_EQ(t.db.query("SELECT COUNT(*) AS n FROM spend_days WHERE day_start < ?", {april}).at(0).value("n").toLongLong(), 0);
    EXPECT_EQ(t.db.query("SELECT first_day FROM spend_summary_state").at(0).value("first_day").toLongLong(), april);
}

// The outbox's row count comes from the summaries: counted as rows arrive, checked against the
// first and last counted row before each read, counted again in the background afterwards.
TEST_F(SummariesFixture, DeliveryCountsAreThePlainOnesWhileTheOutboxChanges)
{
    setNow("2025-06-15T12:00:00", "Europe/Berlin");
    const auto ship = [&](int first, int count, const char* status) {
        for (int i = first; i < first + count; ++i)
            monitor.exec(QStringLiteral("INSERT INTO shipping_state (event_id, delivery_status) VALUES ('o%1', '%2')").arg(i).arg(status));
    };
    ship(0, 20, "shipped");
    ship(20, 5, "pending");
    ship(25, 2, "failed");
    ship(27, 1, "retrying");
    ASSERT_TRUE(summaries.update(period));

    const auto delivery = [&](const QString& sql) {
        std::vector<DatabaseRow> rows;
        t.db.inTransaction([&] { rows = t.db.query(sql); });
        return sorted(rows);
    };
    const auto expectPlainDelivery = [&] {
        EXPECT_EQ(delivery(LocalSpendSummaryStatements::kDelivery), delivery(LocalSpendStatements::kDelivery));
    };
    struct Case {
        const char* name;
        std::function<void()> change;
        bool outboxStaysCounted;
    };
    const Case cases[] = {
        {"new rows, statuses changed in place",
         [&] {
             ship(100, 6, "pending");
             monitor.exec("UPDATE shipping_state SET delivery_status = 'shipped' WHERE event_id IN ('o20', 'o100', 'o101')");
             summaries.refresh(period); // counts the new rows
         },
         true},
        {"a purge of the delivered rows", [&] { monitor.exec("DELETE FROM shipping_state WHERE delivery_status = 'shipped'"); }, true},
        {"every row", [&] { monitor.exec("DELETE FROM shipping_state"); }, true},
        {"a row rewritten under a new row id",
         [&] {
             ship(200, 4, "pending");
             summaries.refresh(period);
             monitor.exec("INSERT OR REPLACE INTO shipping_state (event_id, delivery_status) VALUES ('o201', 'shipped')");
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        if (c.outboxStaysCounted)
            expectPlainDelivery(); // at once
        EXPECT_EQ(coverage(period.today), Coverage::covered);
        summaries.afterRead(period); // counts the outbox again
        expectPlainDelivery();
        EXPECT_EQ(summaries.outboxCounted(), c.outboxStaysCounted);
    }
}
