#include "LocalSpendSummaries.h"

#include "LocalSpendSummaryStatements.h"
#include "StorageLog.h"
#include "StorageValues.h"

#include <QScopeGuard>
#include <QThread>
#include <QThreadPool>

#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <tuple>

using namespace LocalSpendSummaryStatements;
using StorageValues::integer;

namespace {

// Epochs the calendar cuts into days (about 34,800 years either way). Every later epoch, and
// every one that is no number (the plain statements count text as later than any number),
// falls in one open-ended day after them.
constexpr qint64 kCalendarMin = -(qint64(1) << 40);
constexpr qint64 kCalendarMax = qint64(1) << 40;
constexpr qint64 kBeyond = kCalendarMax + 1;
constexpr qint64 kOpenEnd = std::numeric_limits<qint64>::max();

// How long a merge may wait for the monitor's write: on the main thread, a moment; in the
// background, a little longer, then the step is tried again later (without holding the
// connection meanwhile).
constexpr int kRefreshBusyMs = 20;
constexpr int kStepBusyMs = 100;
constexpr int kRetryPauseMs = 50;
constexpr int kMaxRetries = 100;
// Days that still differ after this many rounds of summing again, or summaries that need making
// anew again and again, mean something keeps changing the round trips: the figures stay with the
// plain statements until the next request.
constexpr int kMaxRepairs = 3;

const QString kMaxId = QStringLiteral("SELECT MAX(id) AS id FROM round_trip_records");
const QString kEventAt = QStringLiteral("SELECT event_id FROM round_trip_records WHERE id = ?1");
const QString kOutboxMax = QStringLiteral("SELECT MAX(rowid) AS id FROM shipping_state");
const QString kOutboxEventAt = QStringLiteral("SELECT event_id FROM shipping_state WHERE rowid = ?1");

qint64 single(DatabaseManager& db, const QString& sql, const DatabaseManager::Params& params = {}, const char* column = "n")
{
    const auto rows = db.query(sql, params);
    return rows.empty() ? 0 : integer(rows.front(), column, 0);
}

QVariant eventAt(DatabaseManager& db, qint64 id, const QString& sql = kEventAt)
{
    const auto rows = db.query(sql, {id});
    return rows.empty() ? QVariant() : rows.front().value(QStringLiteral("event_id"));
}

bool sameEvent(const QVariant& a, const QVariant& b)
{
    return a.isValid() == b.isValid() && (!a.isValid() || a.toString() == b.toString());
}

QString zoneName(const QTimeZone& zone)
{
    return QString::fromUtf8(zone.id());
}

// The connection's busy wait, shortened for a while.
class BusyWait
{
public:
    BusyWait(DatabaseManager& db, int ms)
        : m_db(db)
    {
        m_previous = int(single(db, QStringLiteral("PRAGMA busy_timeout"), {}, "timeout"));
        sqlite3_busy_timeout(db.connection(), ms);
    }
    ~BusyWait() { sqlite3_busy_timeout(m_db.connection(), m_previous); }

private:
    DatabaseManager& m_db;
    int m_previous = 0;
};

} // namespace

// The calendar behind spendlark_local_day(): the last day found, and the days handed out since
// the fold began (they go into spend_days with the fold's sums).
struct SpendDayCalendar {
    QTimeZone zone;
    qint64 start = 0;
    qint64 end = 0;
    std::map<qint64, qint64> produced;

    void reset(const QTimeZone& z)
    {
        zone = z;
        start = end = 0;
        produced.clear();
    }

    qint64 dayStart(qint64 epoch)
    {
        if (!(start <= epoch && epoch < end)) {
            std::tie(start, end) = LocalSpendSummaries::dayOf(epoch, zone);
            produced.emplace(start, end);
        }
        return start;
    }

    static void function(sqlite3_context* context, int, sqlite3_value** argv)
    {
        auto* calendar = static_cast<SpendDayCalendar*>(sqlite3_user_data(context));
        switch (sqlite3_value_type(argv[0])) {
        case SQLITE_INTEGER:
            sqlite3_result_int64(context, calendar->dayStart(sqlite3_value_int64(argv[0])));
            return;
        case SQLITE_FLOAT: {
            const double value = std::floor(sqlite3_value_double(argv[0]));
            const qint64 epoch = value > double(kCalendarMax) ? kBeyond : value < double(kCalendarMin) ? kCalendarMin - 1 : qint64(value);
            sqlite3_result_int64(context, calendar->dayStart(epoch));
            return;
        }
        case SQLITE_NULL:
            sqlite3_result_null(context);
            return;
        default:
            sqlite3_result_int64(context, calendar->dayStart(kBeyond));
            return;
        }
    }
};

std::pair<qint64, qint64> LocalSpendSummaries::dayOf(qint64 epoch, const QTimeZone& zone)
{
    if (epoch > kCalendarMax)
        return {kBeyond, kOpenEnd};
    if (epoch >= kCalendarMin) {
        // As the spend service finds the start of today: the local date, from its first moment.
        const QDate date = QDateTime::fromSecsSinceEpoch(epoch, zone).date();
        const QDateTime start = date.startOfDay(zone);
        const QDateTime next = date.addDays(1).startOfDay(zone);
        if (start.isValid() && next.isValid()) {
            const qint64 a = start.toSecsSinceEpoch();
            const qint64 b = std::min(next.toSecsSinceEpoch(), kBeyond);
            if (a <= epoch && epoch < b)
                return {a, b};
        }
    }
    // A moment the calendar cannot place is a day of its own.
    return {epoch, epoch + 1};
}

LocalSpendSummaries::LocalSpendSummaries(DatabaseManager& db, Executor executor)
    : LocalSpendSummaries(db, std::move(executor), Limits())
{
}

LocalSpendSummaries::LocalSpendSummaries(DatabaseManager& db, Executor executor, Limits limits)
    : m_db(db)
    , m_executor(std::move(executor))
    , m_limits(limits)
    , m_calendar(std::make_unique<SpendDayCalendar>())
{
}

LocalSpendSummaries& LocalSpendSummaries::shared()
{
    static LocalSpendSummaries instance(DatabaseManager::shared());
    return instance;
}

LocalSpendSummaries::~LocalSpendSummaries()
{
    m_stopping = true;
    std::unique_lock guard(m_jobs->mutex);
    m_jobs->stopping = true;
    m_jobs->done.wait(guard, [this] { return m_jobs->running == 0; });
}

namespace {

// Summaries serve a period whose bounds are day starts of its own calendar.
bool servable(const LocalSpendSummaries::Period& period)
{
    return period.zone.isValid() && period.today >= period.firstDay
           && LocalSpendSummaries::dayOf(period.firstDay, period.zone).first == period.firstDay
           && LocalSpendSummaries::dayOf(period.today, period.zone).first == period.today;
}

} // namespace

std::optional<LocalSpendSummaries::State> LocalSpendSummaries::readState()
{
    const auto rows = m_db.query(kState);
    if (rows.empty())
        return std::nullopt;
    const DatabaseRow& row = rows.front();
    State state;
    state.zone = row.value(QStringLiteral("time_zone")).toString();
    state.firstDay = integer(row, "first_day", 0);
    state.watermark = integer(row, "watermark", 0);
    state.watermarkEvent = row.value(QStringLiteral("watermark_event_id"));
    state.buildCursor = StorageValues::optionalInteger(row, "build_cursor");
    state.outboxMark = integer(row, "outbox_mark", 0);
    state.outboxMarkEvent = row.value(QStringLiteral("outbox_mark_event_id"));
    state.outboxFirst = integer(row, "outbox_first", 0);
    state.outboxFirstEvent = row.value(QStringLiteral("outbox_first_event_id"));
    state.outboxCount = integer(row, "outbox_count", 0);
    return state;
}

// Round trips not yet folded and outbox rows not yet counted (an upper bound: ids may have gaps).
// The spend figures do not wait for an outbox that cannot be read; its own statement reports that.
qint64 LocalSpendSummaries::backlog(const State& state)
{
    const qint64 roundTrips = single(m_db, kMaxId, {}, "id") - state.watermark;
    try {
        return std::max(roundTrips, single(m_db, kOutboxMax, {}, "id") - state.outboxMark);
    } catch (const DatabaseError&) {
        return roundTrips;
    }
}

// Nothing counted (a mark of 0) when the outbox cannot be read.
LocalSpendSummaries::Outbox LocalSpendSummaries::countOutbox()
{
    Outbox outbox;
    try {
        outbox.mark = single(m_db, kOutboxMax, {}, "id");
        outbox.markEvent = eventAt(m_db, outbox.mark, kOutboxEventAt);
        outbox.first = single(m_db, QStringLiteral("SELECT MIN(rowid) AS id FROM shipping_state"), {}, "id");
        outbox.firstEvent = eventAt(m_db, outbox.first, kOutboxEventAt);
        outbox.count = single(m_db, QStringLiteral("SELECT COUNT(*) AS n FROM shipping_state"));
    } catch (const DatabaseError&) {
        return {};
    }
    return outbox;
}

bool LocalSpendSummaries::straddles(qint64 epoch)
{
    return !m_db.query(kStraddles, {epoch}).empty();
}

// The summaries were cut for another time zone, an earlier month, or under rules that have since
// moved a day's bounds.
bool LocalSpendSummaries::periodChanged(const State& state, const Period& period)
{
    return state.zone != zoneName(period.zone) || period.firstDay < state.firstDay || straddles(period.firstDay)
           || straddles(period.today);
}

// The round trip at the watermark is gone or another took its id: ids were reused, and round
// trips at or below the watermark may be missing from the summaries.
bool LocalSpendSummaries::watermarkLost(const State& state)
{
    return !sameEvent(eventAt(m_db, state.watermark), state.watermarkEvent);
}

qint64 LocalSpendSummaries::dataVersion()
{
    return single(m_db, QStringLiteral("PRAGMA data_version"), {}, "data_version");
}

void LocalSpendSummaries::refresh(const Period& period)
{
    if (!servable(period))
        return;
    bool needsUpdate = false;
    {
        std::unique_lock work(m_work, std::try_to_lock);
        if (!work)
            return; // the background is at it
        auto hold = m_db.lock();
        if (!m_db.isOpen())
            return;
        try {
            BusyWait wait(m_db, kRefreshBusyMs);
            const auto state = readState();
            if (!state || periodChanged(*state, period) || state->firstDay != period.firstDay || state->buildCursor) {
                needsUpdate = true;
            } else {
                const qint64 behind = backlog(*state);
                if (behind > m_limits.refreshRows)
                    needsUpdate = true;
                else if (behind > 0)
                    foldNew(*state, m_limits.refreshRows, kRefreshBusyMs);
            }
        } catch (const std::exception& e) {
            // The read that follows reports what is wrong with the database.
            StorageLog::logError(QStringLiteral("LocalSpendSummaries: refresh failed"), e);
        }
    }
    if (needsUpdate)
        requestUpdate(period);
}

LocalSpendSummaries::Coverage LocalSpendSummaries::coverage(qint64 since, const Period& period)
{
    if (!servable(period))
        return Coverage::notCovered;
    const auto state = readState();
    if (!state || state->zone != zoneName(period.zone) || state->buildCursor)
        return Coverage::needsUpdate;
    if (since < state->firstDay)
        return state->firstDay > period.firstDay ? Coverage::needsUpdate : Coverage::notCovered;
    if (straddles(since))
        return since == period.today || since == period.firstDay ? Coverage::needsUpdate : Coverage::notCovered;
    if (backlog(*state) > m_limits.refreshRows)
        return Coverage::needsUpdate; // a first build or a long backlog: the background is at it
    if (watermarkLost(*state) || !m_db.query(kDayLost, {state->firstDay}).empty())
        return Coverage::needsUpdate;
    const Version version{m_db.connection(), dataVersion()};
    std::lock_guard guard(m_versionMutex);
    m_readVersion = version;
    return Coverage::covered;
}

void LocalSpendSummaries::afterRead(const Period& period)
{
    bool count = false;
    {
        std::lock_guard guard(m_versionMutex);
        count = m_readVersion && m_readVersion != m_checkedVersion;
    }
    if (count)
        requestUpdate(period);
}

void LocalSpendSummaries::requestUpdate(const Period& period)
{
    {
        std::lock_guard guard(m_jobs->mutex);
        if (m_jobs->queued || m_jobs->stopping)
            return;
        m_jobs->queued = true;
    }
    auto job = [this, jobs = m_jobs, period] {
        {
            std::lock_guard guard(jobs->mutex);
            jobs->queued = false;
            if (jobs->stopping)
                return;
            ++jobs->running;
        }
        update(period);
        std::lock_guard guard(jobs->mutex);
        --jobs->running;
        jobs->done.notify_all();
    };
    if (m_executor)
        m_executor(std::move(job));
    else
        m_db.queue().start(std::move(job));
}

bool LocalSpendSummaries::waitBeforeRetry()
{
    if (m_stopping)
        return false;
    QThread::msleep(kRetryPauseMs);
    return true;
}

bool LocalSpendSummaries::update(const Period& period)
{
    if (!servable(period))
        return false;
    std::lock_guard work(m_work);
    int repairs = 0;
    int retries = 0;
    try {
        while (!m_stopping) {
            if (!m_db.isOpen())
                return false;
            std::optional<State> state;
            bool changed = true;
            qint64 behind = 0;
            m_db.inTransaction([&] {
                state = readState();
                changed = !state || periodChanged(*state, period) || watermarkLost(*state);
                if (!changed)
                    behind = backlog(*state);
            });
            if (changed || (state->buildCursor && state->firstDay != period.firstDay)) {
                if (++repairs > kMaxRepairs)
                    break;
                reset(period);
            } else if (state->firstDay < period.firstDay) {
                dropDaysBefore(period.firstDay);
            } else if (state->buildCursor) {
                const QTimeZone zone(state->zone.toUtf8());
                const auto day = dayOf(*state->buildCursor, zone);
                // The open day is the last; after it the build is done (a cursor of NULL).
                const std::optional<qint64> next = day.second == kOpenEnd ? std::nullopt : nextDayWithRoundTrips(day.second, zone);
                sumDay(zone, day, state->watermark, next);
            } else if (behind > 0) {
                if (!foldNew(*state, m_limits.stepRows, kStepBusyMs) && (++retries > kMaxRetries || !waitBeforeRetry()))
                    return false;
            } else if (checkDays(*state) > 0) {
                if (++repairs > kMaxRepairs)
                    break;
            } else {
                checkOutbox(*state);
                return !m_stopping;
            }
        }
    } catch (const std::exception& e) {
        StorageLog::logError(QStringLiteral("LocalSpendSummaries: update failed"), e);
        return false;
    }
    if (!m_stopping)
        StorageLog::logError(QStringLiteral("LocalSpendSummaries: round trips keep changing under the summaries; "
                                            "the figures come from the round trips for now"));
    return false;
}

void LocalSpendSummaries::writeInSteps(const std::function<void()>& body)
{
    for (int retries = 0; !write(body, kStepBusyMs);) {
        if (++retries > kMaxRetries || !waitBeforeRetry())
            throw DatabaseError::queryFailed(QStringLiteral("database is locked"));
    }
}

bool LocalSpendSummaries::write(const std::function<void()>& body, int busyMs)
{
    auto hold = m_db.lock();
    // The summaries can always be made again, so their commits need not wait for the disk (in
    // WAL mode a crash then loses the last commits, never the database's consistency).
    const qint64 synchronous = single(m_db, QStringLiteral("PRAGMA synchronous"), {}, "synchronous");
    m_db.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    const auto restore = qScopeGuard([&] { m_db.exec(QStringLiteral("PRAGMA synchronous = ") + QString::number(synchronous)); });
    {
        BusyWait wait(m_db, busyMs);
        try {
            m_db.exec(QStringLiteral("BEGIN IMMEDIATE"));
        } catch (const DatabaseError&) {
            return false;
        }
    }
    try {
        body();
        m_db.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        try {
            m_db.exec(QStringLiteral("ROLLBACK"));
        } catch (...) {
        }
        throw;
    }
    return true;
}

// Starts the summaries anew: every round trip recorded so far is to be summed day by day from the
// month's first day with round trips; later ones are folded as they come.
void LocalSpendSummaries::reset(const Period& period)
{
    qint64 watermark = 0;
    QVariant event;
    std::optional<qint64> cursor;
    Outbox outbox;
    m_db.inTransaction([&] {
        watermark = single(m_db, kMaxId, {}, "id");
        event = eventAt(m_db, watermark);
        cursor = nextDayWithRoundTrips(period.firstDay, period.zone);
        outbox = countOutbox();
    });
    writeInSteps([&] {
        m_db.exec(QStringLiteral("DELETE FROM spend_day_models"));
        m_db.exec(QStringLiteral("DELETE FROM spend_day_keys"));
        m_db.exec(QStringLiteral("DELETE FROM spend_days"));
        m_db.execute(QStringLiteral("INSERT OR REPLACE INTO spend_summary_state (id, time_zone, first_day, watermark, watermark_event_id, "
                                    "build_cursor, outbox_mark, outbox_mark_event_id, outbox_first, outbox_first_event_id, outbox_count) "
                                    "VALUES (1, ?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)"),
                     {zoneName(period.zone), period.firstDay, watermark, event, cursor ? QVariant(*cursor) : QVariant(), outbox.mark,
                      outbox.markEvent, outbox.first, outbox.firstEvent, outbox.count});
    });
    StorageLog::logInfo(QStringLiteral("LocalSpendSummaries: summarising the round trips of the month anew"));
}

void LocalSpendSummaries::dropDaysBefore(qint64 firstDay)
{
    writeInSteps([&] {
        m_db.execute(QStringLiteral("DELETE FROM spend_day_models WHERE day_start < ?1"), {firstDay});
        m_db.execute(QStringLiteral("DELETE FROM spend_day_keys WHERE day_start < ?1"), {firstDay});
        m_db.execute(QStringLiteral("DELETE FROM spend_days WHERE day_start < ?1"), {firstDay});
        m_db.execute(QStringLiteral("UPDATE spend_summary_state SET first_day = ?1 WHERE id = 1"), {firstDay});
    });
}

void LocalSpendSummaries::startFold(const QTimeZone& zone)
{
    m_calendar->reset(zone);
    const int rc = sqlite3_create_function_v2(m_db.connection(), "spendlark_local_day", 1, SQLITE_UTF8 | SQLITE_DIRECTONLY,
                                              m_calendar.get(), &SpendDayCalendar::function, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw DatabaseError::queryFailed(QString::fromUtf8(sqlite3_errmsg(m_db.connection())));
    m_db.exec(kCreateFold);
    m_db.exec(kClearFold);
}

// The folded days' ends, as the calendar cut them.
void LocalSpendSummaries::finishFold()
{
    for (const auto& [start, end] : m_calendar->produced)
        m_db.execute(QStringLiteral("INSERT OR REPLACE INTO temp.spend_fold_days (day_start, day_end) VALUES (?1, ?2)"), {start, end});
}

void LocalSpendSummaries::mergeFold()
{
    m_db.execute(kMergeFoldModels);
    m_db.execute(kMergeFoldKeys);
    m_db.execute(kMergeFoldDays);
    m_db.execute(kNameFoldDays);
}

bool LocalSpendSummaries::foldNew(const State& state, qint64 rows, int busyMs)
{
    qint64 end = state.watermark;
    QVariant event;
    qint64 outboxEnd = state.outboxMark;
    qint64 outboxAdded = 0;
    QVariant outboxEvent;
    // One snapshot, so the sums, the days' ends and the counts agree. Writes only the temporary
    // tables, so the monitor is not held up.
    m_db.inTransaction([&] {
        // The monitor's ids come one after the other, so this holds at most `rows` round trips.
        end = std::min(state.watermark + std::max<qint64>(rows, 1), single(m_db, kMaxId, {}, "id"));
        if (end > state.watermark) {
            startFold(QTimeZone(state.zone.toUtf8()));
            m_db.execute(kFoldIds, {state.watermark, end, state.firstDay});
            m_db.exec(kSplitFold);
            finishFold();
            event = eventAt(m_db, end);
        }
        // Outbox rows after the mark are counted as they come; a mark beyond the last row (rows
        // at the end deleted) is left for the background count.
        try {
            outboxEnd = std::max(single(m_db, kOutboxMax, {}, "id"), state.outboxMark);
            if (outboxEnd > state.outboxMark) {
                outboxAdded = single(m_db, QStringLiteral("SELECT COUNT(*) AS n FROM shipping_state WHERE rowid > ?1 AND rowid <= ?2"),
                                     {state.outboxMark, outboxEnd});
                outboxEvent = eventAt(m_db, outboxEnd, kOutboxEventAt);
            }
        } catch (const DatabaseError&) {
            outboxEnd = state.outboxMark;
        }
    });
    if (end <= state.watermark && outboxEnd <= state.outboxMark)
        return true;
    return write(
        [&] {
            const auto now = readState();
            if (!now || now->watermark != state.watermark || now->outboxMark != state.outboxMark || now->zone != state.zone)
                return; // nothing else folds while the work lock is held; keep to what was read
            if (end > state.watermark) {
                mergeFold();
                m_db.execute(QStringLiteral("UPDATE spend_summary_state SET watermark = ?1, watermark_event_id = ?2 WHERE id = 1"),
                             {end, event});
            }
            if (outboxEnd > state.outboxMark)
                m_db.execute(QStringLiteral("UPDATE spend_summary_state SET outbox_mark = ?1, outbox_mark_event_id = ?2, "
                                            "outbox_count = outbox_count + ?3 WHERE id = 1"),
                             {outboxEnd, outboxEvent, outboxAdded});
        },
        busyMs);
}

void LocalSpendSummaries::checkOutbox(const State& state)
{
    Outbox outbox;
    qint64 counted = 0;
    bool marksKept = false;
    try {
        m_db.inTransaction([&] {
            outbox = countOutbox();
            counted = outbox.count
                      - single(m_db, QStringLiteral("SELECT COUNT(*) AS n FROM shipping_state WHERE rowid > ?1"), {state.outboxMark});
            marksKept = sameEvent(eventAt(m_db, state.outboxMark, kOutboxEventAt), state.outboxMarkEvent)
                        && sameEvent(eventAt(m_db, state.outboxFirst, kOutboxEventAt), state.outboxFirstEvent);
        });
    } catch (const DatabaseError&) {
        return; // the outbox cannot be read; its statement says so
    }
    if (marksKept && counted != state.outboxCount && m_outboxCounted.exchange(false))
        StorageLog::logWarning(QStringLiteral("LocalSpendSummaries: outbox rows went missing without a purge; "
                                              "delivery counts count every row from now on"));
    writeInSteps([&] {
        m_db.execute(QStringLiteral("UPDATE spend_summary_state SET outbox_mark = ?1, outbox_mark_event_id = ?2, outbox_first = ?3, "
                                    "outbox_first_event_id = ?4, outbox_count = ?5 WHERE id = 1"),
                     {outbox.mark, outbox.markEvent, outbox.first, outbox.firstEvent, outbox.count});
    });
}

int LocalSpendSummaries::checkDays(const State& state)
{
    struct Day {
        qint64 start;
        qint64 end;
        qint64 summed;
        bool lost;
    };
    std::vector<Day> days;
    m_db.inTransaction([&] {
        // Writes committed from here on are counted by the next check.
        const Version version{m_db.connection(), dataVersion()};
        {
            std::lock_guard guard(m_versionMutex);
            m_checkedVersion = version;
        }
        for (const auto& row : m_db.query(kDays))
            days.push_back({integer(row, "day_start", 0), integer(row, "day_end", 0), integer(row, "summed", 0),
                            integer(row, "lost", 0) != 0});
    });
    int differing = 0;
    for (const Day& day : days) {
        if (m_stopping)
            return differing;
        qint64 present = 0;
        {
            auto hold = m_db.lock();
            present = single(m_db, day.end == kOpenEnd ? kCountOpenDay : kCountDay, {day.start, day.end, state.watermark});
        }
        if (present != day.summed || day.lost) {
            sumDay(QTimeZone(state.zone.toUtf8()), {day.start, day.end}, state.watermark);
            ++differing;
        }
    }
    return differing;
}

void LocalSpendSummaries::sumDay(const QTimeZone& zone, std::pair<qint64, qint64> day, qint64 watermark,
                                 std::optional<std::optional<qint64>> next)
{
    const auto [start, end] = day;
    m_db.inTransaction([&] {
        startFold(zone);
        const bool open = end == kOpenEnd;
        m_db.execute(open ? kFoldOpenDayModels : kFoldDayModels, {start, end, watermark});
        m_db.execute(open ? kFoldOpenDayKeys : kFoldDayKeys, {start, end, watermark});
        finishFold();
    });
    writeInSteps([&] {
        m_db.execute(QStringLiteral("DELETE FROM spend_day_models WHERE day_start = ?1"), {start});
        m_db.execute(QStringLiteral("DELETE FROM spend_day_keys WHERE day_start = ?1"), {start});
        m_db.execute(QStringLiteral("DELETE FROM spend_days WHERE day_start = ?1"), {start});
        mergeFold();
        if (next)
            m_db.execute(QStringLiteral("UPDATE spend_summary_state SET build_cursor = ?1 WHERE id = 1"),
                         {*next ? QVariant(**next) : QVariant()});
    });
}

std::optional<qint64> LocalSpendSummaries::nextDayWithRoundTrips(qint64 from, const QTimeZone& zone)
{
    const auto rows = m_db.query(QStringLiteral("SELECT MIN(epoch) AS epoch FROM round_trip_records WHERE epoch >= ?1"), {from});
    const QVariant epoch = rows.empty() ? QVariant() : rows.front().value(QStringLiteral("epoch"));
    switch (epoch.typeId()) {
    case QMetaType::LongLong:
        return dayOf(epoch.toLongLong(), zone).first;
    case QMetaType::Double: {
        const double value = std::floor(epoch.toDouble());
        return value > double(kCalendarMax) ? kBeyond : dayOf(qint64(value), zone).first;
    }
    case QMetaType::UnknownType:
        return std::nullopt;
    default:
        return kBeyond; // text or a blob: later than any number
    }
}
