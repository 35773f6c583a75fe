// The hub's local spend: read off the main thread over a real database; while the summaries are
// first built the hub keeps its figures and says it is updating, then publishes the right ones.

#include "hub/MenuBarTestSupport.h"

#include "BudgetService.h"
#include "DatabaseManager.h"
#include "LocalSpendRefresher.h"

#include <QTemporaryDir>
#include <QThreadPool>

using namespace std::chrono_literals;

namespace {

struct SpendTest : ::testing::Test, HubFixture {
    QTemporaryDir dir;
    DatabaseManager db{dir.filePath(QStringLiteral("Spendlark/spendlark.db")), QStringLiteral(SL_BUILD_DIR "/share/spendlark/migrations")};

    void SetUp() override
    {
        ASSERT_TRUE(notificationServer.isReady());
        db.open();
    }

    // Round trips as the monitor records them: vendors, models and both kinds of key.
    void record(int count, qint64 from, qint64 step)
    {
        const char* vendors[] = {"anthropic", "openai", "google"};
        const char* types[] = {"api_key", "oauth", "session"};
        for (int i = 0; i < count; ++i) {
            db.execute(QStringLiteral("INSERT INTO round_trip_records (event_id, epoch, provider, request_model, usage, request_extras) "
                                      "VALUES (?, ?, ?, ?, ?, ?)"),
                       {QStringLiteral("e%1-%2").arg(from).arg(i), from + i * step, QString::fromLatin1(vendors[i % 3]),
                        QStringLiteral("model-%1").arg(i % 4),
                        QStringLiteral(R"({"input_tokens":%1,"output_tokens":3,"cache_read_tokens":1,"estimated_cost_usd":0.25})").arg(i),
                        QStringLiteral(R"({"vendor":"%1","api_key_type":"%2","api_key_prefix":"sk-%3"})")
                            .arg(QString::fromLatin1(vendors[i % 3]), QString::fromLatin1(types[i % 3]))
                            .arg(i % 5)});
        }
    }
};

} // namespace

TEST_F(SpendTest, TheCardsSayUpdatingDuringAFirstBuildAndShowTheRightFiguresAfter)
{
    const qint64 day = QDateTime(clock.now().toUTC().date(), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    record(40, day - 86400, 60);
    record(60, day + 30, 1);
    LocalSpendSummaries summaries(db);
    QThreadPool worker;
    worker.setMaxThreadCount(1);
    LocalSpendRefresher refresher(db, &summaries, clock, [] { return QTimeZone::utc(); },
                                  [&worker](std::function<void()> job) { worker.start(std::move(job)); });
    MenuBarManager::Services s = services();
    s.spendRefresher = &refresher;
    hub = std::make_unique<MenuBarManager>(s);

    QList<bool> updating;
    QObject::connect(hub.get(), &MenuBarManager::spendUpdatingChanged, hub.get(), [&] { updating << hub->isSpendUpdating(); });
    hub->refreshLocalSpend();
    EXPECT_FALSE(hub->localSpend()) << "the caller does not wait for the figures";
    ASSERT_TRUE(waitUntil([&] {
        worker.waitForDone();
        drain();
        return hub->localSpend() && !hub->isSpendUpdating() && !updating.isEmpty();
    }));
    EXPECT_EQ(updating, (QList<bool>{true, false}));

    BudgetService budgets(db, clock);
    LocalTelemetryService plain(db, budgets, clock, [] { return QTimeZone::utc(); });
    const LocalSpendFigures expected{plain.fetchTodayUsage(), plain.fetchMonthApiKeySpend(), plain.fetchMonthSubscriptionSpend(),
                                     plain.fetchTodayUsageByVendor()};
    EXPECT_EQ((LocalSpendFigures{*hub->localSpend(), *hub->apiKeyMonthlySpend(), *hub->subscriptionSpend(), hub->vendorSpends()}),
              expected);
    EXPECT_EQ(hub->localSpend()->modelBreakdown.size(), expected.today.modelBreakdown.size());
    EXPECT_EQ(hub->vendorSpends().size(), expected.vendors.size());
    EXPECT_GT(hub->localSpend()->totalRequests, 0);
    hub.reset();
}
