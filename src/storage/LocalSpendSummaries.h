#pragma once

#include "DatabaseManager.h"

#include <QTimeZone>

#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

struct sqlite3;
struct SpendDayCalendar;

// The application's own summaries of the monitor's round trips: per local day and per group the
// spend statements tell apart, the sums of the round trips recorded so far (spend_day_totals).
// The spend figures then read a few rows per day, plus the round trips recorded after the
// summaries' watermark, and give exactly the rows of the plain statements.
//
// The monitor's table gets no trigger, so the summaries check what they cover instead:
// - round trips are folded in by id, so one recorded late for an earlier day still counts;
// - the count of round trips up to the watermark, and the one at the watermark, must be as
//   folded; a deletion (the monitor's maintenance purges delivered rows) or a reused id shows
//   there, and the days whose round trips changed are summed again;
// - the days are cut in the time zone the summaries were made in; in another zone, or when the
//   zone's rules moved a day's bounds, they are made again;
// - they cover the current month only; older days are dropped when a month begins.
// Round trips are taken to be written once: a round trip rewritten in place keeps its old sums.
//
// Folding first sums the new round trips into a temporary table while reading only, then merges
// the sums in one short write transaction, so the monitor's inserts hardly wait. A refresh on
// the main thread folds what little is new itself; a first build, a rebuild or a long backlog
// runs in the background in short steps, and until it is done the figures come from the plain
// statements.
class LocalSpendSummaries
{
public:
    using Executor = std::function<void(std::function<void()>)>;

    struct Limits {
        // Round trips a refresh on the main thread folds in itself; a longer backlog goes to
        // the background.
        qint64 refreshRows = 5000;
        // Round trips per step of background work; the connection is free between steps.
        qint64 stepRows = 2000;
    };

    // What to summarise: local days in `zone` from `firstDay` (the start of the current month);
    // `today` is the start of the current day.
    struct Period {
        QTimeZone zone;
        qint64 firstDay = 0;
        qint64 today = 0;
    };

    // Background work goes through `executor`; by default the database's serial queue.
    explicit LocalSpendSummaries(DatabaseManager& db, Executor executor = {});
    LocalSpendSummaries(DatabaseManager& db, Executor executor, Limits limits);
    ~LocalSpendSummaries();
    LocalSpendSummaries(const LocalSpendSummaries&) = delete;
    LocalSpendSummaries& operator=(const LocalSpendSummaries&) = delete;

    // Before a read, on the reader's thread: folds in the round trips recorded since the last
    // call when they are few; asks for background work when the summaries need more.
    void refresh(const Period& period);

    enum class Coverage {
        covered,     // the summaries plus the round trips after the watermark are exact
        notCovered,  // read this bound with the plain statements
        needsUpdate, // the same, and the summaries need update() (ask after the transaction)
    };
    // Inside the reader's transaction, so that the check and the read see the same database:
    // whether the summaries answer exactly for every round trip from `since` on. Throws on a
    // database error.
    Coverage coverage(qint64 since, const Period& period);

    // Runs update() through the executor, unless it is already waiting or running.
    void requestUpdate(const Period& period);

    // Brings the summaries fully up to date for `period`, in short steps: makes them anew for a
    // new time zone, drops the days of earlier months, folds in every new round trip and sums
    // again the days whose round trips were deleted. Returns false when it could not finish
    // (a database error, or the summaries shutting down).
    bool update(const Period& period);

    // Where a day starts and ends (exclusive), in Unix seconds, as the summaries cut days: the
    // local day of `epoch` in `zone`. Epochs beyond any calendar share one open-ended day.
    static std::pair<qint64, qint64> dayOf(qint64 epoch, const QTimeZone& zone);

private:
    struct State {
        QString zone;
        qint64 firstDay = 0;
        qint64 watermark = 0;
        QVariant watermarkEvent;
        qint64 covered = 0;
        std::optional<qint64> buildTarget;
    };
    enum class Integrity { intact, countsDiffer, watermarkLost };

    std::optional<State> readState();
    bool straddles(qint64 epoch);
    bool periodChanged(const State& state, const Period& period);
    Integrity integrity(const State& state);
    void reset(const Period& period);
    void dropDaysBefore(qint64 firstDay);
    // Folds round trips after the watermark, at most `rows` of them. Returns false when the
    // merge found the database busy for longer than `busyMs`.
    bool foldNewRoundTrips(const State& state, qint64 rows, int busyMs);
    void repair(const State& state);
    void sumDayAgain(const QTimeZone& zone, qint64 dayStart, qint64 dayEnd, qint64 watermark);
    void startFold(const QTimeZone& zone);
    void mergeFold();
    // Runs `body` in a write transaction, waiting at most `busyMs` for the monitor to finish
    // a write; false when it did not.
    bool write(const std::function<void()>& body, int busyMs);
    // The same in the background: tries again after a pause, and throws when the database
    // stays busy.
    void writeInSteps(const std::function<void()>& body);
    bool waitBeforeRetry();

    DatabaseManager& m_db;
    Executor m_executor;
    Limits m_limits;

    std::mutex m_work; // one folder at a time: the temporary table and the watermark are its
    std::unique_ptr<SpendDayCalendar> m_calendar;
    std::mutex m_intactMutex;
    std::optional<std::pair<sqlite3*, qint64>> m_intactAt; // data_version at the last intact check

    // Shared with queued jobs: one that starts after the summaries are gone does nothing.
    struct Jobs {
        std::mutex mutex;
        std::condition_variable done;
        int running = 0;
        bool queued = false;
        bool stopping = false;
    };
    std::shared_ptr<Jobs> m_jobs = std::make_shared<Jobs>();
    std::atomic<bool> m_stopping{false};
};
