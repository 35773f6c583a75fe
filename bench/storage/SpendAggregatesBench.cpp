// Times one menu-bar refresh of local spend (today's usage, this month's API-key and
// subscription spend, today's spend per vendor: every statement of the local spend service)
// on a database of 1,000,000 round trips spread over 60 days, and the same statements run by
// the sqlite3 command-line tool on the same file. Also times the monitor's insert of a round
// trip into that database, which pays for every spend index.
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
#include "LocalSpendStatements.h"
#include "LocalTelemetryService.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <random>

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
    for (auto _ : state) {
        auto today = service.fetchTodayUsage();
        auto keys = service.fetchMonthApiKeySpend();
        auto subscriptions = service.fetchMonthSubscriptionSpend();
        auto vendors = service.fetchTodayUsageByVendor();
        if (service.lastFailure() || today.totalRequests == 0 || keys.totalRequests == 0 || vendors.empty())
            state.SkipWithError("a statement failed");
        benchmark::DoNotOptimize(subscriptions);
    }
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

} // namespace

BENCHMARK(BM_Insert_OneTransaction)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_Insert_TransactionPerRow)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_SpendRefresh_App)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_SpendRefresh_SqliteCli)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);
BENCHMARK(BM_Statement_App)->DenseRange(0, 9)->Unit(benchmark::kMillisecond);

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
    buildDatabase();
    const Bounds b = bounds();
    std::fprintf(stderr, "now %s UTC, day from %lld, month from %lld\n", qPrintable(kNow.toString(Qt::ISODate)),
                 static_cast<long long>(b.day), static_cast<long long>(b.month));
    benchmark::Initialize(&restCount, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
