#include "StorageTestSupport.h"

#include "UsageHistory.h"

#include "APIUsage.h"
#include "ClaudeUsage.h"
#include "JsonSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include <cmath>

namespace {

QDateTime utc(const char* iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODateWithMs).toUTC();
}

UsageSnapshot snapshot(const char* id, const char* timestamp, ResetType type)
{
    UsageSnapshot s;
    s.id = QUuid::fromString(QString::fromLatin1(id));
    s.timestamp = utc(timestamp);
    s.resetType = type;
    s.triggeringResetTime = s.timestamp;
    return s;
}

// Every kind of row the exports meet, in stored (recording) order.
UsageHistoryData goldenHistory()
{
    UsageHistoryData h;
    auto s1 = snapshot("{11111111-1111-1111-1111-111111111111}", "2025-03-01T14:05:00Z", ResetType::sessionReset);
    s1.sessionPercentage = 45.5;
    s1.sessionTokensUsed = 12000;
    s1.triggeringResetTime = utc("2025-03-01T14:00:00Z");
    auto s2 = snapshot("{22222222-2222-2222-2222-222222222222}", "2025-03-02T08:00:00.250Z", ResetType::weeklyReset);
    s2.weeklyPercentage = 100;
    s2.weeklyTokensUsed = 0;
    s2.opusWeeklyPercentage = 33.33;
    s2.opusWeeklyTokensUsed = 7;
    s2.sonnetWeeklyPercentage = 0;
    s2.sonnetWeeklyTokensUsed = -3;
    auto s3 = snapshot("{33333333-3333-3333-3333-333333333333}", "2025-03-03T09:30:00Z", ResetType::billingCycle);
    s3.apiSpendCents = 1200;
    s3.apiPrepaidCreditsCents = 500;
    s3.apiCurrency = "USD";
    auto s4 = snapshot("{44444444-4444-4444-4444-444444444444}", "2025-03-04T10:00:00Z", ResetType::billingCycle);
    s4.apiSpendCents = 5;
    s4.apiCurrency = "=HYPERLINK(\"http://x\",\"y\")";
    auto s5 = snapshot("{55555555-5555-5555-5555-555555555555}", "2025-03-01T14:05:00Z", ResetType::sessionReset);
    h.snapshots = {s1, s2, s3, s4, s5};
    return h;
}

QString golden(const char* name)
{
    QFile f(QStringLiteral(SL_TEST_SOURCE_DIR "/golden/") + QString::fromLatin1(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

} // namespace

TEST(UsageHistory, CsvExportMatchesTheGoldenFile)
{
    EXPECT_EQ(goldenHistory().exportToCSV(QTimeZone("Europe/Berlin")), golden("usage-history.csv"));
}

TEST(UsageHistory, JsonExportMatchesTheGoldenFile)
{
    EXPECT_EQ(goldenHistory().exportToJSON(), std::optional<QString>(golden("usage-history.json")));
}

TEST(UsageHistory, EmptyHistoryExportsHeaderAndEmptyList)
{
    const UsageHistoryData empty;
    const QString header = "Timestamp,Reset Type,Session %,Session Tokens,Weekly %,Weekly Tokens,Opus %,Sonnet %,API Spend,Currency\n";
    EXPECT_EQ(header.size(), 104);
    EXPECT_EQ(empty.exportToCSV(), header);
    EXPECT_EQ(empty.exportToJSON(), std::optional<QString>("{\n  \"snapshots\": []\n}"));
    EXPECT_TRUE(empty.sessionSnapshots().empty());
}

TEST(UsageHistory, CsvCellsFromTheBillingServiceCannotBreakRowsOrStartFormulas)
{
    struct Case { QString currency; QString cell; };
    const Case cases[] = {{"USD", "USD"},
                          {"+1", "'+1"},
                          {"-2", "'-2"},
                          {"@SUM(A1)", "'@SUM(A1)"},
                          {"a,b", "\"a,b\""},
                          {"say \"hi\"", "\"say \"\"hi\"\"\""},
                          {"two\nlines", "\"two\nlines\""}};
    for (const auto& c : cases) {
        UsageHistoryData h;
        auto s = snapshot("{66666666-6666-6666-6666-666666666666}", "2025-03-01T00:00:00Z", ResetType::billingCycle);
        s.apiCurrency = c.currency;
        h.snapshots = {s};
        const QString csv = h.exportToCSV(QTimeZone::utc());
        EXPECT_EQ(csv.section('\n', 1), "2025-03-01 00:00:00,billingCycle,,,,,,,," + c.cell + "\n") << c.currency.toStdString();
    }
}

TEST(UsageHistory, ResetListsKeepSamplesWhoseResetLiesAtMostAMinuteAhead)
{
    UsageHistoryData h;
    auto older = snapshot("{11111111-1111-1111-1111-111111111111}", "2025-03-01T10:00:00Z", ResetType::sessionReset);
    auto at60 = snapshot("{22222222-2222-2222-2222-222222222222}", "2025-03-01T11:00:00Z", ResetType::sessionReset);
    at60.triggeringResetTime = at60.timestamp.addSecs(60);
    auto at61 = snapshot("{33333333-3333-3333-3333-333333333333}", "2025-03-01T12:00:00Z", ResetType::sessionReset);
    at61.triggeringResetTime = at61.timestamp.addSecs(61);
    auto sameTime = snapshot("{44444444-4444-4444-4444-444444444444}", "2025-03-01T10:00:00Z", ResetType::sessionReset);
    auto weekly = snapshot("{55555555-5555-5555-5555-555555555555}", "2025-03-01T13:00:00Z", ResetType::weeklyReset);
    h.snapshots = {older, at60, at61, sameTime, weekly};

    const auto list = h.sessionSnapshots();
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0], at60);
    EXPECT_EQ(list[1], older);
    EXPECT_EQ(list[2], sameTime);
    EXPECT_EQ(h.snapshotsOf(ResetType::sessionReset).size(), 4u);
    EXPECT_EQ(h.weeklySnapshots().size(), 1u);
    EXPECT_EQ(h.exportToCSV().count('\n'), 6);
}

TEST(UsageHistory, StoredFormRoundTripsAndRejectsBadSnapshots)
{
    const UsageHistoryData h = goldenHistory();
    EXPECT_EQ(UsageHistoryData::decodeStored(h.encodeStored()), h);
    const auto stored = Json::parse(h.encodeStored());
    EXPECT_DOUBLE_EQ(stored->at("snapshots").at(0).at("timestamp").get<double>(), 762530700.0);
    EXPECT_EQ(stored->at("snapshots").at(0).at("id"), "11111111-1111-1111-1111-111111111111");

    // Missing and null optionals read as absent.
    const auto nulls = UsageHistoryData::decodeStored(
        R"({"snapshots":[{"id":"11111111-1111-1111-1111-111111111111","timestamp":1,"resetType":"weeklyReset","triggeringResetTime":1,"weeklyPercentage":null}]})");
    EXPECT_EQ(nulls.snapshots.at(0).weeklyPercentage, std::nullopt);

    for (const char* bad : {R"({"snapshots":[{"id":"11111111-1111-1111-1111-111111111111","timestamp":1,"resetType":"daily","triggeringResetTime":1}]})",
                            R"({"snapshots":[{"id":"11111111-1111-1111-1111-111111111111","resetType":"weeklyReset","triggeringResetTime":1}]})",
                            R"({"snapshots":[{"id":"11111111-1111-1111-1111-111111111111","timestamp":1,"resetType":"weeklyReset","triggeringResetTime":1,"weeklyTokensUsed":"7"}]})",
                            R"({"snaps":[]})", "nonsense"})
        EXPECT_ANY_THROW(UsageHistoryData::decodeStored(bad)) << bad;
}

TEST(UsageHistory, NonFiniteFiguresHaveNoJsonExport)
{
    UsageHistoryData h;
    auto s = snapshot("{11111111-1111-1111-1111-111111111111}", "2025-03-01T10:00:00Z", ResetType::sessionReset);
    s.sessionPercentage = std::nan("");
    h.snapshots = {s};
    EXPECT_EQ(h.exportToJSON(), std::nullopt);
    EXPECT_THAT(h.exportToCSV(QTimeZone::utc()).toStdString(), ::testing::HasSubstr(",sessionReset,nan,"));
}

TEST(UsageHistory, CsvPercentagesAreWrittenAsPrintfWritesThem)
{
    for (double pct : {12.25, 0.25, 12.35, 0.05, 99.95, 2.5, 100.0, -0.04, 1e-9}) {
        UsageHistoryData h;
        auto s = snapshot("{11111111-1111-1111-1111-111111111111}", "2025-03-01T10:00:00Z", ResetType::sessionReset);
        s.sessionPercentage = pct;
        h.snapshots = {s};
        char expected[64];
        std::snprintf(expected, sizeof expected, "%.1f", pct);
        const QString row = h.exportToCSV(QTimeZone::utc()).section(QLatin1Char('\n'), 1, 1);
        EXPECT_EQ(row.section(QLatin1Char(','), 2, 2), QString::fromLatin1(expected)) << pct;
    }
}

TEST(UsageHistory, ResetSnapshotsCopyTheirWindowsFigures)
{
    ClaudeUsage usage;
    usage.sessionTokensUsed = 10;
    usage.sessionPercentage = 12.5;
    usage.weeklyTokensUsed = 0;
    usage.weeklyPercentage = 0;
    const QDateTime now = utc("2025-03-01T10:00:00Z");
    const QDateTime reset = utc("2025-03-01T09:59:30Z");

    const auto weekly = UsageSnapshot::fromWeeklyReset(usage, reset, now);
    EXPECT_EQ(weekly.weeklyTokensUsed, std::optional<qint64>(0));
    EXPECT_EQ(weekly.opusWeeklyPercentage, std::optional<double>(0));
    EXPECT_EQ(weekly.sessionPercentage, std::nullopt);
    EXPECT_EQ(weekly.triggeringResetTime, reset);

    const auto session = UsageSnapshot::fromSessionReset(usage, reset, now);
    EXPECT_EQ(session.sessionPercentage, std::optional<double>(12.5));
    EXPECT_EQ(session.weeklyPercentage, std::nullopt);

    APIUsage api;
    api.currentSpendCents = 1234;
    api.prepaidCreditsCents = 99;
    api.currency = "EUR";
    const auto billing = UsageSnapshot::fromBillingCycleReset(api, reset, now);
    EXPECT_EQ(billing.apiSpendCents, std::optional<qint64>(1234));
    EXPECT_EQ(billing.apiPrepaidCreditsCents, std::optional<qint64>(99));
    EXPECT_EQ(billing.apiCurrency, std::optional<QString>("EUR"));
    EXPECT_NE(billing.id, session.id);
}
