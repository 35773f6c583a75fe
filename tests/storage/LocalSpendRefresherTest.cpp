#include "SpendTestData.h"

#include "BudgetService.h"
#include "LocalSpendRefresher.h"

#include "support/WaitUntil.h"

#include <QThread>
#include <QThreadPool>

#include <thread>

#include <gtest/gtest.h>

// The menu bar's local spend figures are read on a worker: the main thread gets finished figures
// only, an "updating" state while the summaries are first built, and the plain statements'
// figures in the end; before the database opens nothing is read or reported.

namespace {

const QDateTime kNow = QDateTime(QDate(2025, 6, 15), QTime(18, 0), Qt::UTC);

struct Event {
    enum class Kind { updating, idle, figures } kind;
    std::optional<LocalSpendFigures> figures;
};

struct RefresherFixture : ::testing::Test, RoundTrips {
    ManualClock clock{kNow};
    QThreadPool worker;
    bool ranOnMainThread = false;
    LocalSpendSummaries summaries{t.db};
    std::unique_ptr<LocalSpendRefresher> refresher;
    std::vector<Event> events;

    RefresherFixture() { worker.setMaxThreadCount(1); }
    ~RefresherFixture() override { refresher.reset(); }

    LocalSpendRefresher& make(DatabaseManager& db, LocalSpendSummaries* over)
    {
        refresher = std::make_unique<LocalSpendRefresher>(db, over, clock, [] { return QTimeZone::utc(); },
                                                          [this](std::function<void()> job) {
                                                              worker.start([this, job = std::move(job)] {
                                                                  ranOnMainThread |= QThread::currentThread() == qApp->thread();
                                                                  job();
                                                              });
                                                          });
        QObject::connect(refresher.get(), &LocalSpendRefresher::updatingChanged, refresher.get(), [this](bool updating) {
            events.push_back({updating ? Event::Kind::updating : Event::Kind::idle, std::nullopt});
        });
        QObject::connect(refresher.get(), &LocalSpendRefresher::figuresChanged, refresher.get(),
                         [this](const LocalSpendFigures& f) { events.push_back({Event::Kind::figures, f}); });
        return *refresher;
    }

    // The figures the plain statements give, read here and now.
    LocalSpendFigures plainFigures(DatabaseManager& db)
    {
        BudgetService budgets(db, clock);
        LocalTelemetryService plain(db, budgets, clock, [] { return QTimeZone::utc(); });
        return {plain.fetchTodayUsage(), plain.fetchMonthApiKeySpend(), plain.fetchMonthSubscriptionSpend(),
                plain.fetchTodayUsageByVendor()};
    }

    bool settled()
    {
        worker.waitForDone();
        QCoreApplication::processEvents();
        return !events.empty() && events.back().kind != Event::Kind::updating && !refresher->isUpdating();
    }

    int count(Event::Kind kind) const
    {
        return int(std::count_if(events.begin(), events.end(), [kind](const Event& e) { return e.kind == kind; }));
    }
};

} // namespace

TEST_F(RefresherFixture, AFirstBuildShowsUpdatingThenThePlainStatementsFigures)
{
    const qint64 day = QDateTime(kNow.date(), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    fill({day - 5 * 86400, day + 60, day + 3600, kNow.toSecsSinceEpoch() - 1}, {day + 60});
    const LocalSpendFigures expected = plainFigures(t.db);
    ASSERT_GT(expected.today.totalRequests, 0);

    LocalSpendRefresher& spend = make(t.db, &summaries);
    spend.refresh();
    EXPECT_TRUE(events.empty()) << "nothing is read on the caller's thread";
    ASSERT_TRUE(waitUntil([&] { return settled(); }));
    EXPECT_FALSE(ranOnMainThread);

    // Updating while the summaries are built, the plain figures meanwhile (nothing was shown
    // before), then the summaries' figures, which are the same.
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front().kind, Event::Kind::updating);
    EXPECT_EQ(events.back().kind, Event::Kind::idle);
    ASSERT_TRUE(spend.figures());
    EXPECT_EQ(*spend.figures(), expected);
    for (const Event& e : events)
        if (e.figures)
            EXPECT_EQ(*e.figures, expected);

    // Built: the next refresh reads the summaries without an updating state, and takes in a round
    // trip recorded since.
    events.clear();
    record(kNow.toSecsSinceEpoch() - 10, "anthropic", "a",
           R"({"input_tokens":1,"output_tokens":1,"cache_read_tokens":1,"estimated_cost_usd":0.25})",
           R"({"vendor":"anthropic","api_key_type":"api_key","api_key_prefix":"sk-a"})");
    spend.refresh();
    ASSERT_TRUE(waitUntil([&] {
        worker.waitForDone();
        QCoreApplication::processEvents();
        return count(Event::Kind::figures) > 0 && !spend.isUpdating();
    }));
    EXPECT_EQ(count(Event::Kind::updating), 0);
    ASSERT_TRUE(spend.figures());
    EXPECT_EQ(*spend.figures(), plainFigures(t.db));
    EXPECT_EQ(spend.figures()->today.totalRequests, expected.today.totalRequests + 1);
}

TEST_F(RefresherFixture, BeforeTheDatabaseOpensNothingIsReadOrLoggedAndTheRefreshRunsOnceItDoes)
{
    const qint64 day = QDateTime(kNow.date(), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
    fill({day + 60}, {});
    DatabaseManager closed(t.path, shippedMigrationsDir());
    LocalSpendSummaries closedSummaries(closed);
    LogCapture log;
    LocalSpendRefresher& spend = make(closed, &closedSummaries);
    spend.refresh();
    worker.waitForDone();
    QCoreApplication::processEvents();
    EXPECT_EQ(count(Event::Kind::figures), 0);
    EXPECT_FALSE(spend.figures());
    for (const auto& line : log.lines())
        EXPECT_NE(line.kind, StorageLog::Kind::Error) << line.message.toStdString();

    std::thread opener([&] { closed.open(); }); // as the start-up's bring-up opens it
    opener.join();
    ASSERT_TRUE(waitUntil([&] {
        worker.waitForDone();
        QCoreApplication::processEvents();
        return spend.figures().has_value() && !spend.isUpdating();
    }));
    EXPECT_EQ(*spend.figures(), plainFigures(closed));
    refresher.reset();
}
