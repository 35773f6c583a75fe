#include "StorageTestSupport.h"

#include "UsageHistoryService.h"
#include "ApplicationRepositories.h"
#include "StorageServices.h"

#include "APIUsage.h"
#include "ClaudeUsage.h"
#include "InMemoryPreferenceStore.h"
#include "IniPreferenceStore.h"
#include "JsonSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct HistoryServiceFixture : ::testing::Test {
    InMemoryPreferenceStore defaults;
    ManualClock clock{QDateTime::fromSecsSinceEpoch(1'740'837'900, Qt::UTC)}; // 2025-03-01T14:05:00Z
    UsageHistoryService service{defaults, clock, [] { return QTimeZone("Pacific/Auckland"); }};
    QUuid profile = QUuid::fromString(QStringLiteral("{ABCDEF12-3456-7890-ABCD-EF1234567890}"));
    LogCapture log;

    static ClaudeUsage usage(double sessionPct, qint64 sessionTokens = 0, double weeklyPct = 0, qint64 weeklyTokens = 0)
    {
        ClaudeUsage u;
        u.sessionPercentage = sessionPct;
        u.sessionTokensUsed = sessionTokens;
        u.weeklyPercentage = weeklyPct;
        u.weeklyTokensUsed = weeklyTokens;
        return u;
    }
    size_t count() { return service.getAllSnapshots(profile).size(); }
};

} // namespace

TEST_F(HistoryServiceFixture, PeriodicSessionSamplesAreAtLeastTenMinutesApart)
{
    EXPECT_TRUE(service.loadHistory(profile).snapshots.empty());
    service.recordSessionPeriodic(profile, usage(10));
    EXPECT_EQ(count(), 1u);
    EXPECT_TRUE(log.contains("Recorded periodic session snapshot: 10.0%"));
    clock.advance(599s);
    service.recordSessionPeriodic(profile, usage(11));
    EXPECT_EQ(count(), 1u);
    clock.advance(1s);
    service.recordSessionPeriodic(profile, usage(0));
    EXPECT_EQ(count(), 2u); // zero usage is recorded like any other

    const auto stored = service.getAllSnapshots(profile);
    EXPECT_EQ(stored[1].triggeringResetTime, clock.now());
    EXPECT_EQ(stored[1].sessionPercentage, std::optional<double>(0));
    EXPECT_EQ(stored[1].weeklyPercentage, std::nullopt);
    EXPECT_TRUE(defaults.data("usageHistory_ABCDEF12-3456-7890-ABCD-EF1234567890").has_value());
    EXPECT_TRUE(log.contains("usageHistory for profile ABCDEF12"));

    clock.advance(7200s);
    service.recordWeeklyPeriodic(profile, usage(0, 0, 50, 900));
    clock.advance(7199s);
    service.recordWeeklyPeriodic(profile, usage(0, 0, 60, 900));
    EXPECT_EQ(service.getWeeklySnapshots(profile).size(), 1u);
    EXPECT_TRUE(log.contains("Recorded periodic weekly snapshot: 50.0%"));
}

TEST_F(HistoryServiceFixture, ResetRecordersSkipEmptyOrMissingUsage)
{
    service.recordSessionReset(profile, std::nullopt, clock.now());
    EXPECT_TRUE(log.contains("recordSessionReset: No previous usage data to record"));
    service.recordSessionReset(profile, usage(0, 0), clock.now());
    EXPECT_TRUE(log.contains("recordSessionReset: Skipping snapshot - no usage to record"));
    service.recordSessionReset(profile, usage(std::nan(""), 0), clock.now());
    EXPECT_EQ(count(), 0u);

    service.recordSessionReset(profile, usage(12.5, 0), clock.now());
    EXPECT_TRUE(log.contains("Recorded session reset snapshot for profile ABCDEF12: 12.5% usage"));
    service.recordWeeklyReset(profile, usage(0, 0, 0, 0), clock.now());
    EXPECT_TRUE(log.contains("recordWeeklyReset: Skipping snapshot - no usage to record"));
    service.recordWeeklyReset(profile, usage(0, 0, 45, 0), clock.now());
    EXPECT_TRUE(log.contains("Recorded weekly reset snapshot for profile ABCDEF12: 45.0% usage"));

    APIUsage api;
    api.currency = "USD";
    api.prepaidCreditsCents = 5000;
    service.recordBillingCycleReset(profile, api, clock.now());
    EXPECT_TRUE(log.contains("recordBillingCycleReset: Skipping snapshot - no spend to record"));
    api.currentSpendCents = 1234;
    service.recordBillingCycleReset(profile, api, clock.now());
    EXPECT_TRUE(log.contains("Recorded billing cycle snapshot for profile ABCDEF12: " + api.formattedUsed() + " spent"));
    EXPECT_EQ(count(), 3u);
}

TEST_F(HistoryServiceFixture, SessionSamplesAreCappedByDroppingTheOldest)
{
    UsageHistoryData seeded;
    for (int i = 0; i < 1000; ++i) {
        UsageSnapshot s;
        s.id = QUuid::createUuid();
        // Stored out of time order: the oldest sample is the 500th.
        s.timestamp = clock.now().addSecs(-3600 - ((i * 7919) % 1000) * 60);
        s.resetType = ResetType::sessionReset;
        s.triggeringResetTime = s.timestamp;
        seeded.snapshots.push_back(s);
    }
    UsageSnapshot billing = seeded.snapshots.front();
    billing.id = QUuid::createUuid();
    billing.resetType = ResetType::billingCycle;
    billing.timestamp = clock.now().addDays(-400);
    billing.triggeringResetTime = billing.timestamp;
    seeded.snapshots.push_back(billing);
    const QUuid oldest = seeded.resetList(ResetType::sessionReset).back().id;
    service.saveHistory(seeded, profile);

    service.recordSessionReset(profile, usage(50, 10), clock.now());

    const auto history = service.loadHistory(profile);
    EXPECT_EQ(history.sessionSnapshots().size(), 1000u);
    EXPECT_EQ(history.snapshots.size(), 1001u);
    for (const auto& s : history.snapshots)
        EXPECT_NE(s.id, oldest);
    EXPECT_EQ(history.billingCycleSnapshots().size(), 1u);
}

TEST_F(HistoryServiceFixture, ExportWritesWhatTheUserPicks)
{
    QTemporaryDir dir;
    QString proposed;
    std::optional<QString> answer = dir.path() + "/out.csv";
    service.setSavePanel([&](const QString& name, std::function<void(const std::optional<QString>&)> done) {
        proposed = name;
        done(answer);
    });

    service.exportToFile(profile, std::nullopt, UsageHistoryService::ExportFormat::csv);
    // 14:05 UTC on 1 March is already 2 March in Auckland.
    EXPECT_EQ(proposed, "claude-usage-history-all-2025-03-02.csv");
    QFile csv(*answer);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll(), "Timestamp,Reset Type,Session %,Session Tokens,Weekly %,Weekly Tokens,Opus %,Sonnet %,API Spend,Currency\n");
    EXPECT_TRUE(log.contains("Exported history to " + *answer));

    service.recordWeeklyPeriodic(profile, usage(0, 0, 20, 5));
    service.recordSessionPeriodic(profile, usage(30, 5));
    answer = dir.path() + "/weekly.json";
    service.exportToFile(profile, ResetType::weeklyReset, UsageHistoryService::ExportFormat::json);
    EXPECT_EQ(proposed, "claude-usage-history-weeklyReset-2025-03-02.json");
    QFile json(*answer);
    ASSERT_TRUE(json.open(QIODevice::ReadOnly));
    const auto parsed = Json::parse(json.readAll());
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->at("snapshots").size(), 1u);

    const auto before = log.lines().size();
    answer = std::nullopt;
    service.exportToFile(profile, std::nullopt, UsageHistoryService::ExportFormat::csv);
    EXPECT_EQ(log.lines().size(), before); // cancelled: nothing written, nothing logged

    answer = dir.path() + "/missing-folder/x.csv";
    service.exportToFile(profile, std::nullopt, UsageHistoryService::ExportFormat::csv);
    bool failed = false;
    for (const auto& l : log.lines())
        failed |= l.kind == StorageLog::Kind::Error && l.message.startsWith("Failed to save export file: ");
    EXPECT_TRUE(failed);
}

TEST_F(HistoryServiceFixture, DeletingStartsAFreshHistoryAndPeriodicClock)
{
    service.recordSessionPeriodic(profile, usage(10));
    service.recordWeeklyPeriodic(profile, usage(0, 0, 10, 1));
    service.deleteHistory(profile);
    EXPECT_TRUE(log.contains("Deleted usage history for profile ABCDEF12"));
    EXPECT_TRUE(defaults.keys().isEmpty());

    clock.advance(1s);
    service.recordSessionPeriodic(profile, usage(20));
    EXPECT_EQ(count(), 1u);
}

TEST_F(HistoryServiceFixture, UndecodableStoredHistoryIsKeptAsideBeforeTheNextRecordingStartsAfresh)
{
    const QByteArray undecodable(R"({"snapshots":[{"id":"x"}]})");
    defaults.set("usageHistory_ABCDEF12-3456-7890-ABCD-EF1234567890", undecodable);
    EXPECT_TRUE(service.loadHistory(profile).snapshots.empty());
    bool logged = false;
    for (const auto& l : log.lines())
        logged |= l.kind == StorageLog::Kind::StorageError && l.operation == "loadHistory";
    EXPECT_TRUE(logged);

    service.recordSessionReset(profile, usage(5, 1), clock.now());
    service.recordSessionReset(profile, usage(6, 1), clock.now());
    EXPECT_EQ(count(), 2u);
    const QString kept = "usageHistory_ABCDEF12-3456-7890-ABCD-EF1234567890.unreadable";
    EXPECT_EQ(UsageHistoryService::unreadableHistoryKey(profile), kept);
    EXPECT_EQ(defaults.data(kept), undecodable);
    EXPECT_TRUE(log.contains("Kept the undecodable usage history of profile ABCDEF12 under '" + kept + "'"));

    service.deleteHistory(profile); // the profile's history goes whole
    EXPECT_TRUE(defaults.keys().isEmpty());
}

// A pass records inside a write batch: the sample reaches the preference file when the batch
// ends, in the stored form that other readers of "usageHistory_<ID>" rely on (compact UTF-8 JSON
// data, dates in seconds since 2001, upper-case ids). A history saved unchanged is not written.
TEST(UsageHistoryFile, ABatchedSampleLandsInTheStoredFormAndAnUnchangedHistoryIsNotWritten)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("com.spendlark.Proxy.conf");
    IniPreferenceStore defaults(path);
    ManualClock clock{QDateTime::fromSecsSinceEpoch(1'740'837'900, Qt::UTC)};
    UsageHistoryService service{defaults, clock};
    const QUuid profile = QUuid::fromString(QStringLiteral("{abcdef12-3456-7890-abcd-ef1234567890}"));
    const QString key = "usageHistory_ABCDEF12-3456-7890-ABCD-EF1234567890";
    ClaudeUsage usage;
    usage.sessionPercentage = 42.5;
    usage.sessionTokensUsed = 7;
    {
        const auto batch = service.batchWrites();
        service.recordSessionPeriodic(profile, usage);
        EXPECT_EQ(service.getAllSnapshots(profile).size(), 1u);
        EXPECT_FALSE(QFile::exists(path) && QFile(path).size() > 0) << "held back until the batch ends";
    }

    // Read as another process reads it: a copy of the file (this process shares one cache per file).
    const QString copy = dir.filePath("copy.conf");
    ASSERT_TRUE(QFile::copy(path, copy));
    IniPreferenceStore reread(copy);
    const auto bytes = reread.data(key);
    ASSERT_TRUE(bytes.has_value()) << "stored as data";
    EXPECT_FALSE(bytes->contains(' ') || bytes->contains('\n')) << bytes->toStdString();
    const auto json = nlohmann::json::parse(bytes->toStdString());
    ASSERT_EQ(json.at("snapshots").size(), 1u);
    const auto& sample = json["snapshots"][0];
    EXPECT_EQ(sample.at("timestamp").get<double>(), 1'740'837'900.0 - 978'307'200.0);
    EXPECT_EQ(sample.at("sessionPercentage").get<double>(), 42.5);
    EXPECT_EQ(sample.at("resetType").get<std::string>(), "sessionReset");
    const QString id = QString::fromStdString(sample.at("id").get<std::string>());
    EXPECT_EQ(id, id.toUpper());
    EXPECT_EQ(UsageHistoryData::decodeStored(*bytes), service.loadHistory(profile));
    EXPECT_TRUE(reread.date("lastSessionRecordTime_ABCDEF12-3456-7890-ABCD-EF1234567890").has_value());

    int writes = 0;
    QObject::connect(&defaults, &PreferenceStore::valueChanged, &defaults, [&](const QString& k) { writes += k == key; });
    service.saveHistory(service.loadHistory(profile), profile);
    service.clearHistory(profile, ResetType::weeklyReset); // holds no weekly sample
    service.recordSessionPeriodic(profile, usage);        // not due yet
    EXPECT_EQ(writes, 0);
}

TEST(StorageServices, InstallHandsTheSettingsLayerTheDatabaseWriters)
{
    installStorageServices();
    EXPECT_EQ(&UsageHistoryEraser::shared(), static_cast<UsageHistoryEraser*>(&UsageHistoryService::shared()));
    auto writer = IdentityDatabase::makeActiveIdentityWriter();
    ASSERT_TRUE(writer);
    EXPECT_NE(dynamic_cast<ActiveProfileIdentityRepository*>(writer.get()), nullptr);
}
