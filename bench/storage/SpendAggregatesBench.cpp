// Times one menu-bar refresh of local spend (today's usage, this month's API-key and
// subscription spend, today's spend per vendor: every statement of the local spend service)
// on a database of 1,000,000 round trips spread over 60 days, and the same statements run by
// the sqlite3 command-line tool on the same file. Also times the monitor's insert of a round
// trip into that database, which pays for every spend index. Then the same refresh through the
// day summaries (steady state: 2,000 round trips new since the last refresh), their first build
// from nothing, and the monitor's inserts while they are built and folded. Last, the menu bar's
// refresh as the program runs it (the figures read on the database's queue, the main thread
// handed the finished figures): the main thread's longest stall, measured by how late a 1 ms
// timer on it fires, in the steady state and during a first build.
//
//   build/bench/bench_storage [--db PATH] [--migrations DIR] [google-benchmark flags]
//
// --migrations runs against another set of migration files than the build ships, e.g. an
// earlier schema's (a copy of the folder without the newest files) for before/after figures.
//
// The database is built once (about a minute) and kept at PATH (default
// /tmp/spendlark-bench/spendlark.db) for later runs.

#include "BudgetService.h"
#include "DatabaseManager.h"
#include "LocalSpendRefresher.h"
#include "LocalSpendStatements.h"
#include "LocalSpendSummaries.h"
#include "LocalTelemetryService.h"
#include "StorageLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QThreadPool>
#include <QTimer>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <random>
#include <thread>

namespace {

constexpr qint64 kRecords = 1'000'000;
constexpr qint64 kSpanSeconds = 60LL * 86400;
// "Now" is the middle of a month: the month so far holds about a quarter of the records.
const QDateTime kNow = QDateTime(QDate(2025, 6, 15), QTime(18, 0), Qt::UTC);

QString g_dbPath = QStringLiteral("/tmp/spendlark-bench/spendlark.db");
QString g_migrations = QStringLiteral(SL_MIGRATIONS_DIR);

void check(int rc, sqlite3* db, const char* what)
{
    if (rc != SQLITE_OK && rc != SQLITE_DONE) {
        std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
        std::exit(1);
    }
}

qint64 recordCount()
{
    if (!QFileInfo::exists(g_dbPath))
        return 0;
    DatabaseManager db(g_dbPath, g_migrations);
    db.open();
    return db.query(QStringLiteral("SELECT COUNT(*) AS n FROM round_trip_records")).at(0).value("n").toLongLong();
}

// Fills the database as the monitor would: one round trip and one shipping row per event.
void buildDatabase()
{
    if (recordCount() == kRecords)
        return;
    // Only the database and its journal files: the folder may hold anything else.
    for (const char* suffix : {"", "-wal", "-shm"})
        QFile::remove(g_dbPath + QLatin1String(suffix));
    QDir().mkpath(QFileInfo(g_dbPath).absolutePath());
    {
        DatabaseManager db(g_dbPath, g_migrations);
        db.open(); // schema and indexes
        BudgetService(db).setGlobalBudget(50);
    }
    std::fprintf(stderr, "building %lld round trips in %s ...\n", static_cast<long long>(kRecords), qPrintable(g_dbPath));

    sqlite3* db = nullptr;
    check(sqlite3_open(g_dbPath.toUtf8().constData(), &db), db, "open");
    check(sqlite3_exec(db, "PRAGMA synchronous = OFF; BEGIN", nullptr, nullptr, nullptr), db, "begin");
    sqlite3_stmt* trip = nullptr;
    sqlite3_stmt* ship = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO round_trip_records (event_id, trace_id, epoch, provider, method, host, path, "
                             "status_code, duration_ms, request_model, response_model, usage, request_extras) "
                             "VALUES (?, ?, ?, ?, 'POST', ?, ?, 200, ?, ?, ?, ?, ?)",
                             -1, &trip, nullptr),
          db, "prepare");
    check(sqlite3_prepare_v2(db, "INSERT INTO shipping_state (event_id, delivery_status, attempts) VALUES (?, ?, 1)", -1, &ship, nullptr),
          db, "prepare");

    struct Vendor { const char* provider; const char* vendor; const char* host; const char* path; std::vector<const char*> models; };
    const Vendor vendors[] = {
        {"anthropic", "anthropic", "api.anthropic.com", "/v1/messages", {"claude-sonnet-4-5", "claude-opus-4-1", "claude-haiku-4-5"}},
        {"openai", "openai", "api.openai.com", "/v1/responses", {"gpt-5", "gpt-5-mini"}},
        {"google", "google", "generativelanguage.googleapis.com", "/v1beta/models", {"gemini-2.5-pro", "gemini-2.5-flash"}},
    };
    const char* keyTypes[] = {"api_key", "api_key", "api_key", "api_key", "oauth", "oauth", "oauth", "session", "session", nullptr};
    std::mt19937_64 rng(20250615);
    const qint64 start = kNow.toSecsSinceEpoch() - kSpanSeconds;

    for (qint64 i = 0; i < kRecords; ++i) {
        const Vendor& v = vendors[rng() % 3];
        const char* model = (rng() % 50 == 0) ? nullptr : v.models[rng() % v.models.size()];
        const char* keyType = keyTypes[rng() % 10];
        const int prefix = int(rng() % 12);
        const qint64 epoch = start + i * kSpanSeconds / kRecords;
        const qint64 input = 200 + qint64(rng() % 20000);
        const qint64 output = 50 + qint64(rng() % 4000);
        const qint64 cacheRead = qint64(rng() % 50000);
        const double cost = double(input) * 3e-6 + double(output) * 15e-6 + double(cacheRead) * 3e-7;

        const QByteArray eventId = QByteArray::number(i, 16).rightJustified(16, '0').prepend("ev-");
        const QByteArray traceId = QByteArray::number(qulonglong(rng()), 16);
        const QByteArray usage = QStringLiteral(R"({"input_tokens":%1,"output_tokens":%2,"cache_read_tokens":%3,"cache_creation_tokens":0,"estimated_cost_usd":%4})")
                                     .arg(input).arg(output).arg(cacheRead).arg(cost, 0, 'g', 12).toUtf8();
        QByteArray extras = QByteArray(R"({"vendor":")") + v.vendor + R"(","client":"cli")";
        if (keyType) {
            extras += QByteArray(R"(,"api_key_type":")") + keyType + '"';
            extras += QByteArray(R"(,"api_key_prefix":")") + (keyType == std::string_view("api_key") ? "sk-" : "oat-")
                      + v.provider + "-" + QByteArray::number(prefix) + '"';
        }
        extras += '}';

        sqlite3_bind_text(trip, 1, eventId.constData(), int(eventId.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(trip, 2, traceId.constData(), int(traceId.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(trip, 3, epoch);
        sqlite3_bind_text(trip, 4, v.provider, -1, SQLITE_STATIC);
        sqlite3_bind_text(trip, 5, v.host, -1, SQLITE_STATIC);
        sqlite3_bind_text(trip, 6, v.path, -1, SQLITE_STATIC);
        sqlite3_bind_int64(trip, 7, 300 + qint64(rng() % 30000));
        if (model)
            sqlite3_bind_text(trip, 8, model, -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(trip, 8);
        if (model)
            sqlite3_bind_text(trip, 9, model, -1, SQLITE_STATIC);
        else
            sqlite3_bind_null(trip, 9);
        sqlite3_bind_text(trip, 10, usage.constData(), int(usage.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(trip, 11, extras.constData(), int(extras.size()), SQLITE_TRANSIENT);
        check(sqlite3_step(trip), db, "insert round trip");
        sqlite3_reset(trip);

        const unsigned roll = unsigned(rng() % 100);
        const char* status = roll < 2 ? "pending" : roll < 3 ? "failed" : "shipped";
        sqlite3_bind_text(ship, 1, eventId.constData(), int(eventId.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(ship, 2, status, -1, SQLITE_STATIC);
        check(sqlite3_step(ship), db, "insert shipping");
        sqlite3_reset(ship);
    }
    sqlite3_finalize(trip);
    sqlite3_finalize(ship);
    check(sqlite3_exec(db, "COMMIT; PRAGMA wal_checkpoint(TRUNCATE);", nullptr, nullptr, nullptr), db, "commit");
    sqlite3_close(db);
}

// The middle refresh: on a shared machine, a few refreshes held up by other work move the mean
// (the benchmark's time) far more than the median.
double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Bounds {
    qint64 day;
    qint64 month;
};

Bounds bounds()
{
    ManualClock clock(kNow);
    DatabaseManager db(g_dbPath, g_migrations);
    BudgetService budgets(db, clock);
    LocalTelemetryService service(db, budgets, clock, [] { return QTimeZone::utc(); });
    return {service.startOfDayEpoch(), service.startOfMonthEpoch()};
}

void BM_SpendRefresh_App(benchmark::State& state)
{
    ManualClock clock(kNow);
    DatabaseManager db(g_dbPath, g_migrations);
    db.open();
    BudgetService budgets(db, clock);
    LocalTelemetryService service(db, budgets, clock, [] { return QTimeZone::utc(); });
    std::vector<double> refreshes;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        auto today = service.fetchTodayUsage();
        auto keys = service.fetchMonthApiKeySpend();
        auto subscriptions = service.fetchMonthSubscriptionSpend();
        auto vendors = service.fetchTodayUsageByVendor();
        refreshes.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (service.lastFailure() || today.totalRequests == 0 || keys.totalRequests == 0 || vendors.empty())
            state.SkipWithError("a statement failed");
        benchmark::DoNotOptimize(subscriptions);
    }
    state.counters["median_ms"] = median(refreshes);
}

// The same statements, in the same order, with their bounds written in, as one sqlite3 script.
QByteArray cliScript()
{
    using namespace LocalSpendStatements;
    const Bounds b = bounds();
    const auto bind = [](QString sql, qint64 bound) {
        return sql.replace(QLatin1String("?1"), QString::number(bound)).replace(QLatin1Char('?'), QString::number(bound));
    };
    const QStringList statements = {
        bind(kSummary, b.day), bind(kModels, b.day), kDelivery, kActiveKeys, kGlobalBudget,
        bind(kApiKeys, b.month),
        bind(kSubscriptionSummary, b.month), bind(kSubscriptionModels, b.month),
        bind(kVendorSummary, b.day), bind(kVendorModels, b.day),
    };
    return (QStringLiteral(".timer on\n") + statements.join(QStringLiteral(";\n")) + QStringLiteral(";\n")).toUtf8();
}

// Time inside the tool: the sum of its own per-statement timer (process start-up excluded).
void BM_SpendRefresh_SqliteCli(benchmark::State& state)
{
    const QByteArray script = cliScript();
    static const QRegularExpression timer(QStringLiteral("Run Time: real ([0-9.]+)"));
    double wallTotal = 0;
    for (auto _ : state) {
        QElapsedTimer wall;
        wall.start();
        QProcess cli;
        cli.start(QStringLiteral("sqlite3"), {g_dbPath});
        cli.write(script);
        cli.closeWriteChannel();
        if (!cli.waitForFinished(60000) || cli.exitCode() != 0) {
            state.SkipWithError("sqlite3 failed");
            break;
        }
        wallTotal += double(wall.nsecsElapsed()) / 1e9;
        const QString out = QString::fromUtf8(cli.readAllStandardOutput());
        double seconds = 0;
        int statements = 0;
        for (auto it = timer.globalMatch(out); it.hasNext(); ++statements)
            seconds += it.next().captured(1).toDouble();
        if (statements != 10)
            state.SkipWithError("unexpected sqlite3 output");
        state.SetIterationTime(seconds);
    }
    state.counters["wall_with_startup_ms"] = benchmark::Counter(wallTotal * 1000.0 / double(state.iterations()));
}

// Each statement on its own in the application, to show where the time goes.
void BM_Statement_App(benchmark::State& state)
{
    using namespace LocalSpendStatements;
    const Bounds b = bounds();
    struct Item { const char* name; const QString* sql; qint64 bound; };
    static const Item items[] = {
        {"summary(day)", &kSummary, 1}, {"models(day)", &kModels, 1}, {"delivery(all)", &kDelivery, 0},
        {"activeKeys(all)", &kActiveKeys, 0}, {"budget", &kGlobalBudget, 0}, {"apiKeys(month)", &kApiKeys, 2},
        {"subscriptionSummary(month)", &kSubscriptionSummary, 2}, {"subscriptionModels(month)", &kSubscriptionModels, 2},
        {"vendorSummary(day)", &kVendorSummary, 1}, {"vendorModels(day)", &kVendorModels, 1},
    };
    const Item& item = items[state.range(0)];
    state.SetLabel(item.name);
    DatabaseManager db(g_dbPath, g_migrations);
    db.open();
    DatabaseManager::Params params;
    if (item.bound == 1)
        params = {b.day};
    else if (item.bound == 2)
        params = {b.month};
    for (auto _ : state)
        benchmark::DoNotOptimize(db.query(*item.sql, params));
}

// The monitor's side: what one round trip costs to insert into the full database, now that every
// spend index computes its values on insert. Rows are written from a second connection, as the
// monitor writes them, either many in one transaction or each committed on its own; they are
// removed again outside the timing, so the database stays as built.
void insertRoundTrips(benchmark::State& state, bool transactionPerRow)
{
    constexpr int kRows = 500;
    sqlite3* db = nullptr;
    check(sqlite3_open(g_dbPath.toUtf8().constData(), &db), db, "open");
    sqlite3_busy_timeout(db, 3000);
    // In WAL mode a commit then writes without waiting for the disk: the figure is the work of
    // the insert and its index entries, not the disk's flush time, which would swamp it.
    check(sqlite3_exec(db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr), db, "synchronous");
    sqlite3_stmt* trip = nullptr;
    check(sqlite3_prepare_v2(db,
                             "INSERT INTO round_trip_records (event_id, trace_id, epoch, provider, method, host, path, "
                             "status_code, duration_ms, request_model, response_model, usage, request_extras) "
                             "VALUES (?, ?, ?, 'anthropic', 'POST', 'api.anthropic.com', '/v1/messages', 200, ?, "
                             "'claude-sonnet-4-5', 'claude-sonnet-4-5', ?, ?)",
                             -1, &trip, nullptr),
          db, "prepare");
    std::mt19937_64 rng(7);
    qint64 next = 0;
    const qint64 epoch = kNow.toSecsSinceEpoch();
    double insertNs = 0;
    for (auto _ : state) {
        QElapsedTimer timer;
        timer.start();
        if (!transactionPerRow)
            check(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), db, "begin");
        for (int i = 0; i < kRows; ++i) {
            const QByteArray eventId = "bench-insert-" + QByteArray::number(++next);
            const qint64 input = 200 + qint64(rng() % 20000);
            const QByteArray usage = QStringLiteral(R"({"input_tokens":%1,"output_tokens":%2,"cache_read_tokens":%3,"cache_creation_tokens":0,"estimated_cost_usd":%4})")
                                         .arg(input).arg(input / 5).arg(input * 2).arg(double(input) * 3e-6, 0, 'g', 12).toUtf8();
            const QByteArray extras = R"({"vendor":"anthropic","client":"cli","api_key_type":"api_key","api_key_prefix":"sk-anthropic-)"
                                      + QByteArray::number(int(rng() % 12)) + R"("})";
            sqlite3_bind_text(trip, 1, eventId.constData(), int(eventId.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(trip, 2, eventId.constData(), int(eventId.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(trip, 3, epoch + next);
            sqlite3_bind_int64(trip, 4, 300 + qint64(rng() % 30000));
            sqlite3_bind_text(trip, 5, usage.constData(), int(usage.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(trip, 6, extras.constData(), int(extras.size()), SQLITE_TRANSIENT);
            check(sqlite3_step(trip), db, "insert round trip");
            sqlite3_reset(trip);
        }
        if (!transactionPerRow)
            check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
        insertNs += double(timer.nsecsElapsed());
        state.PauseTiming();
        check(sqlite3_exec(db, "DELETE FROM round_trip_records WHERE event_id >= 'bench-insert-' AND event_id < 'bench-insert.'",
                           nullptr, nullptr, nullptr),
              db, "clean up");
        state.ResumeTiming();
    }
    sqlite3_finalize(trip);
    sqlite3_close(db);
    state.counters["us_per_row"] = benchmark::Counter(insertNs / 1e3 / (double(kRows) * double(state.iterations())));
}

void BM_Insert_OneTransaction(benchmark::State& state) { insertRoundTrips(state, false); }
void BM_Insert_TransactionPerRow(benchmark::State& state) { insertRoundTrips(state, true); }

// The day summaries. Rows the benchmarks below add are named "bench-" and removed at the end, with
// the summaries, so the next run starts from the same database.

bool haveSummaries(DatabaseManager& db)
{
    return !db.query(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = 'spend_summary_state'")).empty();
}

LocalSpendSummaries::Period period()
{
    const QTimeZone utc = QTimeZone::utc();
    return {utc, QDateTime(QDate(kNow.date().year(), kNow.date().month(), 1), QTime(0, 0), utc).toSecsSinceEpoch(),
            QDateTime(kNow.date(), QTime(0, 0), utc).toSecsSinceEpoch()};
}

// Appends `count` round trips of today, of every vendor and key type, from a second connection
// as the monitor does: in one transaction, or one transaction each. Returns each insert's time
// in microseconds when `timed`.
class MonitorWriter
{
public:
    MonitorWriter()
    {
        check(sqlite3_open(g_dbPath.toUtf8().constData(), &m_db), m_db, "open");
        sqlite3_busy_timeout(m_db, 3000);
        check(sqlite3_exec(m_db, "PRAGMA synchronous = NORMAL", nullptr, nullptr, nullptr), m_db, "synchronous");
        check(sqlite3_prepare_v2(m_db,
                                 "INSERT INTO round_trip_records (event_id, epoch, provider, request_model, usage, request_extras) "
                                 "VALUES (?, ?, ?, ?, ?, ?)",
                                 -1, &m_insert, nullptr),
              m_db, "prepare");
        check(sqlite3_prepare_v2(m_db, "INSERT INTO shipping_state (event_id) VALUES (?)", -1, &m_outbox, nullptr), m_db, "prepare");
    }
    ~MonitorWriter()
    {
        sqlite3_finalize(m_insert);
        sqlite3_finalize(m_outbox);
        sqlite3_close(m_db);
    }

    std::vector<double> append(int count, bool transactionPerRow)
    {
        static const char* vendors[] = {"anthropic", "openai", "google"};
        static const char* models[] = {"claude-sonnet-4-5", "gpt-5", "gemini-2.5-pro", "claude-opus-4-1"};
        static const char* keyTypes[] = {"api_key", "oauth", "session", "api_key"};
        std::vector<double> times;
        if (!transactionPerRow)
            check(sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr), m_db, "begin");
        for (int i = 0; i < count; ++i) {
            const qint64 input = 200 + qint64(m_rng() % 20000);
            const QByteArray eventId = "bench-" + QByteArray::number(QDateTime::currentMSecsSinceEpoch()) + "-" + QByteArray::number(++m_next);
            const QByteArray usage = QStringLiteral(R"({"input_tokens":%1,"output_tokens":%2,"cache_read_tokens":%3,"estimated_cost_usd":%4})")
                                         .arg(input).arg(input / 5).arg(input * 2).arg(double(input) * 3e-6, 0, 'g', 12).toUtf8();
            const char* vendor = vendors[m_rng() % 3];
            const char* keyType = keyTypes[m_rng() % 4];
            const QByteArray extras = QByteArray(R"({"vendor":")") + vendor + R"(","api_key_type":")" + keyType
                                      + R"(","api_key_prefix":"sk-)" + vendor + "-" + QByteArray::number(int(m_rng() % 12)) + R"("})";
            sqlite3_bind_text(m_insert, 1, eventId.constData(), int(eventId.size()), SQLITE_TRANSIENT);
            sqlite3_bind_int64(m_insert, 2, kNow.toSecsSinceEpoch() - 3600 + qint64(m_rng() % 3600));
            sqlite3_bind_text(m_insert, 3, vendor, -1, SQLITE_STATIC);
            sqlite3_bind_text(m_insert, 4, models[m_rng() % 4], -1, SQLITE_STATIC);
            sqlite3_bind_text(m_insert, 5, usage.constData(), int(usage.size()), SQLITE_TRANSIENT);
            sqlite3_bind_text(m_insert, 6, extras.constData(), int(extras.size()), SQLITE_TRANSIENT);
            QElapsedTimer timer;
            timer.start();
            check(sqlite3_step(m_insert), m_db, "insert round trip");
            if (transactionPerRow)
                times.push_back(double(timer.nsecsElapsed()) / 1e3);
            sqlite3_reset(m_insert);
            if (!transactionPerRow) {
                sqlite3_bind_text(m_outbox, 1, eventId.constData(), int(eventId.size()), SQLITE_TRANSIENT);
                check(sqlite3_step(m_outbox), m_db, "insert outbox row");
                sqlite3_reset(m_outbox);
            }
        }
        if (!transactionPerRow) {
            // The shipper delivers what the last batch recorded.
            const QByteArray ship = "UPDATE shipping_state SET delivery_status = 'shipped' WHERE delivery_status = 'pending' "
                                    "AND event_id >= 'bench-' AND event_id < 'bench.' AND rowid <= (SELECT MAX(rowid) FROM shipping_state) - "
                                    + QByteArray::number(count);
            check(sqlite3_exec(m_db, ship.constData(), nullptr, nullptr, nullptr), m_db, "ship");
            check(sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr), m_db, "commit");
        }
        return times;
    }

private:
    sqlite3* m_db = nullptr;
    sqlite3_stmt* m_insert = nullptr;
    sqlite3_stmt* m_outbox = nullptr;
    std::mt19937_64 m_rng{42};
    qint64 m_next = 0;
};

// The monitor recording one round trip per transaction every `pause` on a thread of its own,
// while something else runs; the times its inserts took (waiting for the lock included).
class BusyMonitor
{
public:
    explicit BusyMonitor(std::chrono::microseconds pause)
        : m_thread([this, pause] {
            MonitorWriter writer;
            while (m_run) {
                const auto t = writer.append(1, true);
                m_times.insert(m_times.end(), t.begin(), t.end());
                std::this_thread::sleep_for(pause);
            }
        })
    {
    }
    std::vector<double> stop()
    {
        m_run = false;
        m_thread.join();
        std::sort(m_times.begin(), m_times.end());
        return m_times;
    }

private:
    std::atomic<bool> m_run{true};
    std::vector<double> m_times;
    std::thread m_thread;
};

void reportInserts(benchmark::State& state, const std::vector<double>& sorted)
{
    if (sorted.empty())
        return;
    state.counters["monitor_inserts"] = double(sorted.size());
    state.counters["insert_p50_us"] = sorted[sorted.size() / 2];
    state.counters["insert_p99_us"] = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    state.counters["insert_max_us"] = sorted.back();
}

// The summaries made from nothing, as after the upgrade or a change of time zone: what the
// background does (in steps, the connection free between them), while the monitor records a
// round trip every 2 ms; the counters say how long its inserts took meanwhile.
void BM_Summaries_FirstBuild(benchmark::State& state)
{
    DatabaseManager db(g_dbPath, g_migrations);
    db.open();
    if (!haveSummaries(db)) {
        state.SkipWithError("this schema has no summaries");
        return;
    }
    LocalSpendSummaries summaries(db, [](std::function<void()> job) { job(); });
    std::vector<double> inserts;
    for (auto _ : state) {
        state.PauseTiming();
        db.exec(QStringLiteral("DELETE FROM spend_summary_state"));
        BusyMonitor monitor(std::chrono::milliseconds(2));
        state.ResumeTiming();
        const bool built = summaries.update(period());
        state.PauseTiming();
        const auto times = monitor.stop();
        inserts.insert(inserts.end(), times.begin(), times.end());
        state.ResumeTiming();
        if (!built) {
            state.SkipWithError("update failed");
            break;
        }
    }
    std::sort(inserts.begin(), inserts.end());
    reportInserts(state, inserts);
    state.counters["summary_rows"] = double(db.query(QStringLiteral("SELECT (SELECT COUNT(*) FROM spend_day_models) + (SELECT COUNT(*) FROM spend_day_keys) AS n")).at(0).value("n").toLongLong());
}

// One menu-bar refresh in the steady state: the summaries up to date but for 2,000 round trips
// recorded since the last refresh. Each refresh folds them in, checks the summaries and reads the
// four figures; the count of the days it then asks for runs on the database queue, alongside the
// later calls as in the program, and is waited for before the next refresh (background_ms).
// max_call_ms is the longest single call: the main thread's longest wait.
void BM_SpendRefresh_Summaries(benchmark::State& state)
{
    ManualClock clock(kNow);
    DatabaseManager db(g_dbPath, g_migrations);
    db.open();
    if (!haveSummaries(db)) {
        state.SkipWithError("this schema has no summaries");
        return;
    }
    BudgetService budgets(db, clock);
    LocalSpendSummaries summaries(db);
    LocalTelemetryService service(db, budgets, clock, [] { return QTimeZone::utc(); }, &summaries);
    summaries.update(period());
    MonitorWriter monitor;
    double background = 0;
    double longest = 0;
    bool failed = false;
    double perCall[4] = {};
    int call = 0;
    std::vector<double> refreshes;
    double refreshMs = 0;
    const auto timed = [&](auto fetch) {
        QElapsedTimer timer;
        timer.start();
        auto result = fetch();
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        perCall[call++ % 4] += ms;
        refreshMs += ms;
        longest = std::max(longest, ms);
        if (!service.lastReadFromSummaries() || service.lastFailure())
            failed = true;
        return result;
    };
    for (auto _ : state) {
        state.PauseTiming();
        monitor.append(int(state.range(0)), false);
        refreshMs = 0;
        state.ResumeTiming();
        auto today = timed([&] { return service.fetchTodayUsage(); });
        auto keys = timed([&] { return service.fetchMonthApiKeySpend(); });
        auto subscriptions = timed([&] { return service.fetchMonthSubscriptionSpend(); });
        auto vendors = timed([&] { return service.fetchTodayUsageByVendor(); });
        benchmark::DoNotOptimize(subscriptions);
        refreshes.push_back(refreshMs);
        state.PauseTiming();
        QElapsedTimer wait;
        wait.start();
        db.queue().waitForDone();
        background += double(wait.nsecsElapsed()) / 1e6;
        state.ResumeTiming();
        if (failed || today.totalRequests == 0 || keys.totalRequests == 0 || vendors.empty()) {
            state.SkipWithError("not read from the summaries");
            break;
        }
    }
    const double n = double(std::max<benchmark::IterationCount>(state.iterations(), 1));
    state.counters["max_call_ms"] = longest;
    state.counters["median_ms"] = median(refreshes);
    state.counters["background_ms"] = background / n;
    state.counters["today_ms"] = perCall[0] / n;
    state.counters["keys_ms"] = perCall[1] / n;
    state.counters["subscriptions_ms"] = perCall[2] / n;
    state.counters["vendors_ms"] = perCall[3] / n;
}

// The monitor recording a round trip every 2 ms with nothing else running: the figures to set
// against those of the inserts during a first build and during refreshes.
void BM_Insert_Alone(benchmark::State& state)
{
    std::vector<double> inserts;
    for (auto _ : state) {
        BusyMonitor monitor(std::chrono::milliseconds(2));
        std::this_thread::sleep_for(std::chrono::seconds(3));
        const auto times = monitor.stop();
        inserts.insert(inserts.end(), times.begin(), times.end());
    }
    std::sort(inserts.begin(), inserts.end());
    reportInserts(state, inserts);
}

// The monitor's per-row insert cost while the application refreshes with summaries every 50 ms
// (each refresh folding what the monitor wrote since, the days then counted in the background):
// the figure to set against BM_Insert_TransactionPerRow, where nothing else runs.
void BM_Insert_TransactionPerRowWhileRefreshing(benchmark::State& state)
{
    std::atomic<bool> refreshing{true};
    // Opened before the monitor starts writing, so the open's own statements meet no lock.
    ManualClock clock(kNow);
    DatabaseManager db(g_dbPath, g_migrations);
    db.open();
    std::thread app([&] {
        BudgetService budgets(db, clock);
        LocalSpendSummaries summaries(db);
        LocalTelemetryService service(db, budgets, clock, [] { return QTimeZone::utc(); }, &summaries);
        while (refreshing) {
            service.fetchTodayUsage();
            service.fetchMonthApiKeySpend();
            service.fetchMonthSubscriptionSpend();
            service.fetchTodayUsageByVendor();
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    MonitorWriter monitor;
    std::vector<double> inserts;
    for (auto _ : state) {
        const auto times = monitor.append(500, true);
        inserts.insert(inserts.end(), times.begin(), times.end());
    }
    refreshing = false;
    app.join();
    std::sort(inserts.begin(), inserts.end());
    reportInserts(state, inserts);
    double total = 0;
    for (double t : inserts)
        total += t;
    state.counters["us_per_row"] = total / double(std::max<size_t>(inserts.size(), 1));
}

// A 1 ms timer on the main thread; its worst lateness is the longest time the thread was held.
struct StallProbe {
    QElapsedTimer since;
    qint64 expected = 1'000'000; // ns: the next tick
    QTimer timer;
    double* worst;

    explicit StallProbe(double* worstMs)
        : worst(worstMs)
    {
        since.start();
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(1);
        QObject::connect(&timer, &QTimer::timeout, [this] {
            const qint64 now = since.nsecsElapsed();
            *worst = std::max(*worst, double(now - expected) / 1e6);
            expected = now + 1'000'000;
        });
        timer.start();
    }
};

// The main thread of the program during a refresh of local spend: the refresher reads on the
// database's queue, the main thread keeps turning its event loop (a 1 ms timer whose worst
// lateness is the longest time the thread was held) and takes the finished figures. Steady state:
// 2,000 round trips recorded between refreshes while the monitor records one every 2 ms; first
// build: the summaries made from nothing during the refresh.
void mainThreadStall(benchmark::State& state, bool firstBuild)
{
    ManualClock clock(kNow);
    DatabaseManager db(g_dbPath, g_migrations);
    db.open();
    if (!haveSummaries(db)) {
        state.SkipWithError("this schema has no summaries");
        return;
    }
    LocalSpendSummaries summaries(db);
    LocalSpendRefresher refresher(db, &summaries, clock, [] { return QTimeZone::utc(); });
    summaries.update(period());
    MonitorWriter monitor;
    std::optional<LocalSpendFigures> shown;
    bool wasUpdating = false;
    QObject::connect(&refresher, &LocalSpendRefresher::figuresChanged, &refresher, [&](const LocalSpendFigures& f) { shown = f; });
    QObject::connect(&refresher, &LocalSpendRefresher::updatingChanged, &refresher, [&](bool u) { wasUpdating |= u; });

    double worstLateness = 0;
    double refreshMs = 0;
    std::vector<double> inserts;
    for (auto _ : state) {
        state.PauseTiming();
        if (firstBuild)
            db.exec(QStringLiteral("DELETE FROM spend_summary_state"));
        else
            monitor.append(2000, false);
        shown.reset();
        wasUpdating = false;
        BusyMonitor busy(std::chrono::milliseconds(2));
        state.ResumeTiming();

        auto probe = std::make_unique<StallProbe>(&worstLateness);
        refresher.refresh();
        QElapsedTimer took;
        took.start();
        while (!shown || refresher.isUpdating())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        refreshMs += double(took.nsecsElapsed()) / 1e6;
        probe.reset();

        state.PauseTiming();
        const auto times = busy.stop();
        inserts.insert(inserts.end(), times.begin(), times.end());
        db.queue().waitForDone();
        state.ResumeTiming();
        if (shown->today.totalRequests == 0 || (firstBuild && !wasUpdating)) {
            state.SkipWithError(firstBuild ? "no updating state during the build" : "no figures");
            break;
        }
    }
    std::sort(inserts.begin(), inserts.end());
    reportInserts(state, inserts);
    state.counters["main_thread_stall_max_ms"] = worstLateness;
    state.counters["figures_ready_ms"] = refreshMs / double(std::max<benchmark::IterationCount>(state.iterations(), 1));
}

// The same probe with nothing else running: the machine's own noise, to set the stalls against.
void BM_MainThread_IdleProbe(benchmark::State& state)
{
    double worstLateness = 0;
    for (auto _ : state) {
        StallProbe probe(&worstLateness);
        while (probe.since.elapsed() < 500)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    state.counters["main_thread_stall_max_ms"] = worstLateness;
}

void BM_MainThread_SteadyState(benchmark::State& state) { mainThreadStall(state, false); }
void BM_MainThread_FirstBuild(benchmark::State& state) { mainThreadStall(state, true); }

// Leaves the database as built: without the added round trips, and with no summaries (the next
// run makes them again in BM_Summaries_FirstBuild).
void removeAddedRoundTrips()
{
    DatabaseManager db(g_dbPath, g_migrations);
    db.open();
    db.exec(QStringLiteral("DELETE FROM round_trip_records WHERE event_id >= 'bench-' AND event_id < 'bench.'"));
    db.exec(QStringLiteral("DELETE FROM shipping_state WHERE event_id >= 'bench-' AND event_id < 'bench.'"));
    if (haveSummaries(db))
        db.exec(QStringLiteral("DELETE FROM spend_summary_state; DELETE FROM spend_day_models; DELETE FROM spend_day_keys; DELETE FROM spend_days;"));
    db.exec(QStringLiteral("PRAGMA wal_checkpoint(TRUNCATE)"));
}

} // namespace

BENCHMARK(BM_Insert_OneTransaction)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Insert_TransactionPerRow)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SpendRefresh_App)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SpendRefresh_SqliteCli)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_Statement_App)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);
// After the plain statements: these add round trips of today.
BENCHMARK(BM_Insert_Alone)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Summaries_FirstBuild)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_SpendRefresh_Summaries)->Arg(2000)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Insert_TransactionPerRowWhileRefreshing)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_MainThread_IdleProbe)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(BM_MainThread_SteadyState)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_MainThread_FirstBuild)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<char*> rest;
    for (int i = 0; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--db" && i + 1 < argc)
            g_dbPath = QString::fromLocal8Bit(argv[++i]);
        else if (std::string_view(argv[i]) == "--migrations" && i + 1 < argc)
            g_migrations = QString::fromLocal8Bit(argv[++i]);
        else
            rest.push_back(argv[i]);
    }
    int restCount = int(rest.size());
    StorageLog::setSink([](const LogTapLine& line) {
        std::fprintf(stderr, "log: %s %s\n", qPrintable(line.message), qPrintable(line.error.value_or(QString())));
    });
    buildDatabase();
    const Bounds b = bounds();
    std::fprintf(stderr, "now %s UTC, day from %lld, month from %lld\n", qPrintable(kNow.toString(Qt::ISODate)),
                 static_cast<long long>(b.day), static_cast<long long>(b.month));
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    removeAddedRoundTrips();
    benchmark::Shutdown();
    return 0;
}
