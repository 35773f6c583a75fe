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
// spend statements tell apart, the sums of the round trips recorded so far (spend_day_models by
// vendor and model, spend_day_keys by kind of key).
// The spend figures then read a few rows per day, plus the round trips recorded after the
// summaries' watermark, and give exactly the rows of the plain statements.
//
// The monitor's table gets no trigger, so the summaries check what they cover instead:
// - round trips are folded in by id, so one recorded late for an earlier day still counts;
// - before every read, the round trip at the watermark and each day's first and last folded
//   round trip must still be there. The monitor's maintenance purges delivered round trips (a
//   day's oldest among them) or all of them, and either shows here at once;
// - after a read that followed writes of the monitor, the background counts each day's round
//   trips against its totals, so any other deletion is found by the next refresh;
// - a day whose round trips changed is summed again; a reused id makes the summaries anew;
// - days are cut in the time zone the summaries were made in; in another zone, or when the
//   zone's rules moved a day's bounds, they are made anew;
// - they cover the current month only; older days are dropped when a month begins.
// Round trips are taken to be written once: one rewritten in place keeps its old sums.
//
// Folding first sums the new round trips into temporary tables while reading only, then merges
// the sums in one short write transaction, so the monitor's inserts hardly wait. A refresh folds
// what little is new itself; a first build, a rebuild, a long backlog and the counting run in
// the background in short steps, and until the summaries are whole the figures come from the
// plain statements.
class LocalSpendSummaries
{
public:
    using Executor = std::function<void(std::function<void()>)>;

    struct Limits {
        // Round trips a refresh on the reader's thread folds in itself; a longer backlog goes
        // to the background.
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

    // The summaries of the shared database.
    static LocalSpendSummaries& shared();
    LocalSpendSummaries& operator=(const LocalSpendSummaries&) = delete;

    // Before a read, on the reader's thread: folds in the round trips recorded since the last
    // call when they are few; asks for background work when the summaries need more.
    void refresh(const Period& period);

    enum class Coverage {
        covered,     // the summaries plus the round trips after the watermark hold every one
        notCovered,  // read this bound with the plain statements
        needsUpdate, // the same, and the summaries need update() (ask after the transaction)
    };
    // Inside the reader's transaction, so that the check and the read see the same database:
    // whether the summaries answer for every round trip from `since` on. Throws on a database
    // error.
    Coverage coverage(qint64 since, const Period& period);

    // After a read the summaries covered: asks the background to count the days again when the
    // monitor has written since they were last counted.
    void afterRead(const Period& period);

    // Runs update() through the executor, unless it is already waiting to run.
    void requestUpdate(const Period& period);

    // Brings the summaries fully up to date for `period`, in short steps: makes them anew for a
    // new time zone, drops the days of earlier months, folds in every new round trip, counts
    // each day's round trips and sums again the days that lost some. Returns false when it could
    // not finish (a database error, a database that stays busy, or the summaries shutting down).
    bool update(const Period& period);

    // Whether reads may take the outbox's row count from the summaries. False for the rest of the
    // run once a count found outbox rows gone that neither the mark nor the first row showed (a
    // monitor that rewrites rows instead of updating them); the delivery counts then count
    // every row.
    bool outboxCounted() const { return m_outboxCounted; }

    // Where a day starts and ends (exclusive), in Unix seconds, as the summaries cut days: the
    // local day of `epoch` in `zone`. Epochs beyond any calendar share one open-ended day.
    static std::pair<qint64, qint64> dayOf(qint64 epoch, const QTimeZone& zone);

private:
    struct State {
        QString zone;
        qint64 firstDay = 0;
        qint64 watermark = 0;
        QVariant watermarkEvent;
        std::optional<qint64> buildCursor;
        qint64 outboxMark = 0;
        QVariant outboxMarkEvent;
        qint64 outboxFirst = 0;
        QVariant outboxFirstEvent;
        qint64 outboxCount = 0;
    };
    // The outbox counted in one snapshot.
    struct Outbox {
        qint64 mark = 0;
        QVariant markEvent;
        qint64 first = 0;
        QVariant firstEvent;
        qint64 count = 0;
    };

    std::optional<State> readState();
    bool straddles(qint64 epoch);
    bool periodChanged(const State& state, const Period& period);
    bool watermarkLost(const State& state);
    void reset(const Period& period);
    void dropDaysBefore(qint64 firstDay);
    // Folds round trips after the watermark, at most `rows` of them, and counts the outbox rows
    // after its mark. Returns false when the merge found the database busy for longer than
    // `busyMs`.
    bool foldNew(const State& state, qint64 rows, int busyMs);
    qint64 backlog(const State& state);
    Outbox countOutbox();
    // Counts the outbox again and sets its mark anew.
    void checkOutbox(const State& state);
    // Counts each day's round trips and sums again those whose count or ends differ; returns
    // how many did.
    int checkDays(const State& state);
    // Sums one day's round trips up to the watermark from the spend indexes and replaces the
    // day's totals with them; while building, moves the build on to `next`.
    void sumDay(const QTimeZone& zone, std::pair<qint64, qint64> day, qint64 watermark,
                std::optional<std::optional<qint64>> next = std::nullopt);
    // The start of the first day from `from` on that has round trips, if any.
    std::optional<qint64> nextDayWithRoundTrips(qint64 from, const QTimeZone& zone);
    void startFold(const QTimeZone& zone);
    void finishFold();
    void mergeFold();
    qint64 dataVersion();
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

    std::mutex m_work; // one folder at a time: the temporary tables and the watermark are its
    std::unique_ptr<SpendDayCalendar> m_calendar;

    // data_version of the connection when a covered read last ran, and when the days were last
    // counted: other connections' commits change it, the summaries' own do not.
    using Version = std::pair<sqlite3*, qint64>;
    std::mutex m_versionMutex;
    std::optional<Version> m_readVersion;
    std::optional<Version> m_checkedVersion;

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
    std::atomic<bool> m_outboxCounted{true};
};
