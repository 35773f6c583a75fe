#include "StorageTestSupport.h"

#include "AppPaths.h"

#include <QDateTime>
#include <QFileInfo>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <thread>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

mode_t modeOf(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return 0;
    return st.st_mode & 0777;
}

// Expects `fn` to throw a DatabaseError of the given kind and returns its message.
template <typename Fn>
QString databaseErrorOf(Fn&& fn, DatabaseError::Kind kind)
{
    try {
        fn();
    } catch (const DatabaseError& e) {
        EXPECT_EQ(int(e.kind()), int(kind)) << e.what();
        return e.message();
    }
    ADD_FAILURE() << "no DatabaseError thrown";
    return {};
}

class MigrationFolder
{
public:
    QTemporaryDir dir;
    QString migrations = dir.path() + QStringLiteral("/migrations");
    QString dbPath = dir.path() + QStringLiteral("/data/Spendlark/spendlark.db");

    MigrationFolder() { QDir().mkpath(migrations); }
    void add(const QString& name, const QByteArray& sql) { writeFile(migrations + "/" + name, sql); }
    // A migration that records its own name in a log table and sets the version.
    void addLogged(const QString& name, int setsVersion)
    {
        add(name, "CREATE TABLE IF NOT EXISTS applied (name TEXT);\n"
                  "INSERT INTO applied VALUES ('" + name.toUtf8() + "');\n"
                  "PRAGMA user_version = " + QByteArray::number(setsVersion) + ";\n");
    }
    QStringList applied(DatabaseManager& db)
    {
        QStringList out;
        for (const auto& row : db.query("SELECT name FROM applied ORDER BY rowid"))
            out << row.value("name").toString();
        return out;
    }
};

} // namespace

TEST(DatabaseManager, FirstOpenCreatesPrivateFolderAndFileInWalModeAndAppliesShippedSchema)
{
    QTemporaryDir home;
    const QString folder = home.path() + "/support/Spendlark";
    DatabaseManager db(folder + "/spendlark.db", shippedMigrationsDir());
    db.open();

    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(folder + "/spendlark.db"), 0600u);
    EXPECT_EQ(db.query("PRAGMA journal_mode").at(0).value("journal_mode").toString(), "wal");
    EXPECT_EQ(db.query("PRAGMA busy_timeout").at(0).value("timeout").toLongLong(), 3000);
    EXPECT_EQ(db.schemaVersion(), 6);
    for (const char* table : {"round_trip_records", "shipping_state", "telemetry_events", "budget_config",
                              "active_profile_identity", "identity_taxonomy_rules", "anthropic_organizations",
                              "spend_day_models", "spend_day_keys", "spend_days", "spend_summary_state"})
        EXPECT_EQ(db.query("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ?", {table}).size(), 1u) << table;
}

TEST(DatabaseManager, SecondOpenOnAnOpenManagerDoesNothing)
{
    MigrationFolder f;
    f.addLogged("0001_a.sql", 1);
    DatabaseManager db(f.dbPath, f.migrations);
    db.open();
    const QString folder = QFileInfo(f.dbPath).absolutePath();
    ::chmod(QFile::encodeName(folder).constData(), 0755);
    f.addLogged("0002_b.sql", 2);

    db.open();

    EXPECT_EQ(modeOf(folder), 0755u);
    EXPECT_THAT(f.applied(db), ElementsAre("0001_a.sql"));
}

TEST(DatabaseManager, MigrationsRunInNumericOrderAndOnlyMatchingNamesCount)
{
    MigrationFolder f;
    f.addLogged("0010_a.sql", 10);
    f.addLogged("0002_b.sql", 2);
    f.addLogged("3_c.sql", 3);
    for (const char* ignored : {"README.md", "0001-init.sql", "0004_.sql", "0005_add.SQL", "abc_x.sql", "0006_b.sql.orig", "_7_c.sql"})
        f.add(ignored, "SELECT nonsense FROM nowhere;");
    DatabaseManager db(f.dbPath, f.migrations);
    LogCapture log;

    db.open();

    EXPECT_THAT(f.applied(db), ElementsAre("0002_b.sql", "3_c.sql", "0010_a.sql"));
    EXPECT_EQ(db.schemaVersion(), 10);
    EXPECT_TRUE(log.contains("migration 0010_a.sql -> v10"));
}

TEST(DatabaseManager, OnlyFilesAboveTheStartingVersionRunAndEachIsLogged)
{
    MigrationFolder f;
    for (int v = 1; v <= 3; ++v)
        f.addLogged(QString("000%1_m.sql").arg(v), v);
    {
        DatabaseManager first(f.dbPath, f.migrations);
        first.open();
    }
    f.addLogged("0004_m.sql", 4);
    f.addLogged("0005_m.sql", 5);
    DatabaseManager db(f.dbPath, f.migrations);
    LogCapture log;

    db.open();

    EXPECT_THAT(f.applied(db), ElementsAre("0001_m.sql", "0002_m.sql", "0003_m.sql", "0004_m.sql", "0005_m.sql"));
    QStringList saves;
    for (const auto& line : log.lines())
        if (line.kind == StorageLog::Kind::StorageSave)
            saves << line.message;
    EXPECT_THAT(saves, ElementsAre("migration 0004_m.sql -> v4", "migration 0005_m.sql -> v5"));
}

TEST(DatabaseManager, ASchemaNewerThanTheBuildOpensWithOneLineSayingSo)
{
    MigrationFolder f;
    f.addLogged("0001_m.sql", 1);
    f.add("0002_future.sql", "PRAGMA user_version = 9;");
    {
        DatabaseManager newer(f.dbPath, f.migrations);
        newer.open();
    }
    QFile::remove(f.migrations + "/0002_future.sql"); // an older build opens it
    DatabaseManager db(f.dbPath, f.migrations);
    LogCapture log;
    db.open();
    EXPECT_EQ(db.schemaVersion(), 9);
    QStringList warnings;
    for (const auto& line : log.lines())
        if (line.kind == StorageLog::Kind::Warning)
            warnings << line.message;
    EXPECT_THAT(warnings, ElementsAre("Database schema v9 is newer than this build (its newest migration is v1); opening it as it is"));
}

TEST(DatabaseManager, AMigrationEntryThatIsAFolderFailsNamingThatCause)
{
    MigrationFolder f;
    f.addLogged("0001_m.sql", 1);
    QDir().mkpath(f.migrations + "/0002_oops.sql");
    DatabaseManager db(f.dbPath, f.migrations);
    try {
        db.open();
        FAIL() << "opened";
    } catch (const std::system_error& e) {
        EXPECT_EQ(e.code(), std::errc::is_a_directory);
        EXPECT_THAT(std::string(e.what()), HasSubstr("0002_oops.sql: it is a folder, not a file"));
        EXPECT_THAT(std::string(e.what()), ::testing::Not(HasSubstr("Input/output error")));
    }
}

TEST(DatabaseManager, TwoFilesWithTheSameNumberBothRun)
{
    MigrationFolder f;
    f.addLogged("0004_a.sql", 4);
    f.addLogged("0004_b.sql", 4);
    DatabaseManager db(f.dbPath, f.migrations);
    db.open();
    EXPECT_THAT(f.applied(db), ElementsAre("0004_a.sql", "0004_b.sql"));
}

TEST(DatabaseManager, NoMigrationFilesFailsWithTheFolderNamedAndStaysClosed)
{
    MigrationFolder f;
    for (const char* name : {"notes.txt", "0001-init.sql", "abc_x.sql"})
        f.add(name, "");
    const QString expectedEmpty = "no migration files found at " + f.migrations
                                  + " — the app bundle is missing its db migrations";
    DatabaseManager db(f.dbPath, f.migrations);
    EXPECT_EQ(databaseErrorOf([&] { db.open(); }, DatabaseError::Kind::migrationFailed), expectedEmpty);
    EXPECT_FALSE(db.isOpen());

    const QString missing = f.dir.path() + "/nowhere";
    DatabaseManager noFolder(f.dbPath, missing);
    try {
        noFolder.open();
        FAIL() << "opened without migrations";
    } catch (const DatabaseError& e) {
        EXPECT_STREQ(e.what(), ("Migration failed: no migration files found at " + missing
                                + " — the app bundle is missing its db migrations").toUtf8().constData());
    }
    EXPECT_THAT(databaseErrorOf([&] { noFolder.query("SELECT 1"); }, DatabaseError::Kind::openFailed), "not open");
}

TEST(DatabaseManager, MigrationThatDoesNotAdvanceTheVersionFailsAndLeavesNoOpenConnection)
{
    MigrationFolder f;
    f.addLogged("0005_m.sql", 5);
    f.addLogged("0006_x.sql", 5);
    f.addLogged("0007_m.sql", 7);
    DatabaseManager db(f.dbPath, f.migrations);

    EXPECT_EQ(databaseErrorOf([&] { db.open(); }, DatabaseError::Kind::migrationFailed),
              "0006_x.sql did not advance user_version (expected >= 6, got 5)");
    EXPECT_FALSE(db.isOpen());
    EXPECT_EQ(databaseErrorOf([&] { db.schemaVersion(); }, DatabaseError::Kind::openFailed), "not open");
    // A second open() tries again instead of reporting the broken schema as ready.
    EXPECT_THROW(db.open(), DatabaseError);

    f.add("0006_x.sql", "INSERT INTO applied VALUES ('0006_x.sql'); PRAGMA user_version = 6;");
    db.open();
    EXPECT_THAT(f.applied(db), ElementsAre("0005_m.sql", "0006_x.sql", "0006_x.sql", "0006_x.sql", "0007_m.sql"));
    EXPECT_EQ(db.schemaVersion(), 7);
}

TEST(DatabaseManager, FailingStatementOrPragmaLeavesTheManagerClosed)
{
    MigrationFolder f;
    f.add("0001_bad.sql", "CREATE TABLE t (a INTEGER); INSERT INTO missing VALUES (1); PRAGMA user_version = 1;");
    DatabaseManager db(f.dbPath, f.migrations);
    EXPECT_THAT(databaseErrorOf([&] { db.open(); }, DatabaseError::Kind::queryFailed).toStdString(),
                HasSubstr("no such table: missing"));
    EXPECT_FALSE(db.isOpen());

    // A file that is not a database fails at the first pragma.
    MigrationFolder g;
    g.addLogged("0001_a.sql", 1);
    writeFile(g.dbPath, QByteArray(4096, 'x'));
    DatabaseManager garbage(g.dbPath, g.migrations);
    EXPECT_THAT(databaseErrorOf([&] { garbage.open(); }, DatabaseError::Kind::queryFailed).toStdString(),
                HasSubstr("not a database"));
    EXPECT_FALSE(garbage.isOpen());
}

TEST(DatabaseManager, QueryReturnsValuesByStorageClass)
{
    TempDatabase t;
    t.db.exec("CREATE TABLE v (i INTEGER, r REAL, s TEXT, b BLOB, e BLOB, n TEXT, any)");
    t.db.execute("INSERT INTO v VALUES (?, ?, ?, ?, ?, ?, ?)",
                 {qint64(42), 2.5, QString("héllo"), QByteArray("\x01\x02", 2), QByteArray(""), QVariant(), 7});
    const auto rows = t.db.query("SELECT * FROM v");
    ASSERT_EQ(rows.size(), 1u);
    const auto& row = rows[0];
    EXPECT_EQ(row.value("i").typeId(), QMetaType::LongLong);
    EXPECT_EQ(row.value("i").toLongLong(), 42);
    EXPECT_EQ(row.value("r").typeId(), QMetaType::Double);
    EXPECT_EQ(row.value("s").toString(), "héllo");
    EXPECT_EQ(row.value("b").toByteArray(), QByteArray("\x01\x02", 2));
    EXPECT_FALSE(row.contains("e"));
    EXPECT_FALSE(row.contains("n"));
    EXPECT_EQ(row.value("any").typeId(), QMetaType::LongLong); // a stored integer never comes back as a double

    // Columns sharing a name: the later one decides, also when it is NULL.
    const auto dup = t.db.query("SELECT 1 AS x, 2 AS x, 3 AS y, NULL AS y");
    EXPECT_EQ(dup[0].value("x").toLongLong(), 2);
    EXPECT_FALSE(dup[0].contains("y"));
}

TEST(DatabaseManager, ExecuteReportsChangedRowsAndRejectsRowResults)
{
    TempDatabase t;
    t.db.exec("CREATE TABLE t (a INTEGER)");
    EXPECT_EQ(t.db.execute("INSERT INTO t (a) VALUES (?)", {1}), 1);
    EXPECT_EQ(t.db.execute("UPDATE t SET a = 2 WHERE a = 99"), 0);
    EXPECT_EQ(databaseErrorOf([&] { t.db.execute("SELECT a FROM t"); }, DatabaseError::Kind::queryFailed), "another row available");
}

TEST(DatabaseManager, BindingFollowsTheValueKind)
{
    TempDatabase t;
    t.db.exec("CREATE TABLE t (v)");
    const QDateTime when = QDateTime::fromSecsSinceEpoch(1'700'000'000, Qt::UTC);
    t.db.execute("INSERT INTO t VALUES (?)", {true});
    t.db.execute("INSERT INTO t VALUES (?)", {when});
    t.db.execute("INSERT INTO t VALUES (?)", {QVariant()});
    const auto rows = t.db.query("SELECT typeof(v) AS kind, v FROM t ORDER BY rowid");
    EXPECT_EQ(rows[0].value("kind").toString(), "integer");
    EXPECT_EQ(rows[0].value("v").toLongLong(), 1);
    EXPECT_EQ(rows[1].value("v").toString(), QVariant(when).toString());
    EXPECT_EQ(rows[2].value("kind").toString(), "null");

    EXPECT_EQ(databaseErrorOf([&] { t.db.execute("INSERT INTO t VALUES (?), (?)", {1, 2, 3}); },
                              DatabaseError::Kind::queryFailed),
              "bind failed at index 2");
    // Bound text is data, never SQL.
    t.db.execute("INSERT INTO t VALUES (?)", {QString("x'); DROP TABLE t; --")});
    EXPECT_EQ(t.db.query("SELECT COUNT(*) AS n FROM t").at(0).value("n").toLongLong(), 4);
}

TEST(DatabaseManager, EveryOperationAfterCloseFailsWithNotOpen)
{
    TempDatabase t;
    t.db.close();
    using K = DatabaseError::Kind;
    EXPECT_EQ(databaseErrorOf([&] { t.db.exec("SELECT 1"); }, K::openFailed), "not open");
    EXPECT_EQ(databaseErrorOf([&] { t.db.execute("SELECT 1"); }, K::openFailed), "not open");
    EXPECT_EQ(databaseErrorOf([&] { t.db.query("SELECT 1"); }, K::openFailed), "not open");
    EXPECT_EQ(databaseErrorOf([&] { t.db.schemaVersion(); }, K::openFailed), "not open");
    EXPECT_EQ(databaseErrorOf([&] { t.db.prepare("SELECT 1"); }, K::openFailed), "not open");
    t.db.open();
    EXPECT_EQ(t.db.schemaVersion(), 6);
}

TEST(DatabaseManager, CompileErrorsNameTheFirstHundredCharactersOfTheSql)
{
    TempDatabase t;
    const QString sql = "SELEC " + QString(144, 'x');
    ASSERT_EQ(sql.size(), 150);
    const QString message = databaseErrorOf([&] { t.db.query(sql); }, DatabaseError::Kind::prepareFailed);
    EXPECT_TRUE(message.endsWith(" — SQL: " + sql.left(100))) << message.toStdString();
    EXPECT_THAT(message.toStdString(), HasSubstr("syntax error"));
    EXPECT_EQ(databaseErrorOf([&] { t.db.query("-- only a comment"); }, DatabaseError::Kind::prepareFailed),
              "not an error — SQL: -- only a comment");
}

TEST(DatabaseManager, QueryThatStopsEarlyRaisesInsteadOfReturningPartialRows)
{
    TempDatabase t;
    t.db.exec("CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1), (2), (3)");
    // The third row raises a runtime error after two rows were read.
    const QString message = databaseErrorOf(
        [&] { t.db.query("SELECT CASE WHEN a < 3 THEN a ELSE json_extract('{bad', '$.x') END AS v FROM t ORDER BY a"); },
        DatabaseError::Kind::queryFailed);
    EXPECT_THAT(message.toStdString(), HasSubstr("malformed JSON"));
}

// Statements are kept compiled between calls: a kept one holds no read transaction (the next call
// sees another connection's commit, and that connection can truncate the log), one that failed
// part-way runs again whole, and closing the connection finalises them, so it can be opened again.
TEST(DatabaseManager, KeptStatementsHoldNoSnapshotAndCloseWithTheConnection)
{
    TempDatabase t;
    t.db.exec("CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1)");
    const QString count = QStringLiteral("SELECT COUNT(*) AS n FROM t");
    ASSERT_EQ(t.db.query(count).at(0).value("n").toLongLong(), 1);
    MonitorConnection monitor(t.path);
    monitor.exec("INSERT INTO t VALUES (2)");
    EXPECT_EQ(t.db.query(count).at(0).value("n").toLongLong(), 2);
    monitor.exec("PRAGMA wal_checkpoint(TRUNCATE)");
    EXPECT_EQ(QFileInfo(t.path + QStringLiteral("-wal")).size(), 0);

    const QString failing = QStringLiteral("SELECT CASE WHEN a < ?1 THEN a ELSE json_extract('{bad', '$.x') END AS v FROM t ORDER BY a");
    databaseErrorOf([&] { t.db.query(failing, {2}); }, DatabaseError::Kind::queryFailed);
    EXPECT_EQ(t.db.query(failing, {3}).size(), 2u);
    EXPECT_EQ(t.db.execute(QStringLiteral("INSERT INTO t VALUES (?1)"), {3}), 1);
    EXPECT_EQ(t.db.execute(QStringLiteral("INSERT INTO t VALUES (?1)"), {4}), 1);

    t.db.close();
    t.db.open();
    EXPECT_EQ(t.db.query(count).at(0).value("n").toLongLong(), 4);
}

TEST(DatabaseManager, LockedDatabaseRaisesBusyForWritesAndReads)
{
    TempDatabase t;
    t.db.exec("CREATE TABLE t (a INTEGER); INSERT INTO t VALUES (1)");
    // Readers only wait on a writer outside WAL mode; leave it while no one else is connected.
    t.db.exec("PRAGMA journal_mode = DELETE");
    MonitorConnection monitor(t.path);

    monitor.exec("BEGIN IMMEDIATE; INSERT INTO t VALUES (2);");
    EXPECT_EQ(databaseErrorOf([&] { t.db.execute("INSERT INTO t VALUES (3)"); }, DatabaseError::Kind::queryFailed),
              "database is locked");
    monitor.exec("ROLLBACK");

    monitor.exec("BEGIN EXCLUSIVE; INSERT INTO t VALUES (2);");
    EXPECT_EQ(databaseErrorOf([&] { t.db.query("SELECT a FROM t"); }, DatabaseError::Kind::queryFailed),
              "database is locked");
    monitor.exec("ROLLBACK");
}

TEST(DatabaseManager, OtherThreadsWaitOutAHeldTransaction)
{
    TempDatabase t;
    t.db.exec("CREATE TABLE t (who TEXT)");
    std::thread other;
    {
        auto hold = t.db.lock();
        t.db.exec("BEGIN");
        t.db.execute("INSERT INTO t VALUES ('mine')");
        other = std::thread([&] { t.db.execute("INSERT INTO t VALUES ('other')"); });
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        t.db.exec("ROLLBACK");
    }
    other.join();
    // The other thread's insert ran after the rollback, not inside the transaction.
    const auto rows = t.db.query("SELECT who FROM t");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].value("who").toString(), "other");
}

TEST(DatabaseManager, SharedInstanceUsesTheInstalledLayout)
{
    EXPECT_EQ(DatabaseManager::defaultDatabasePath(), AppPaths::appSupportDir() + "/spendlark.db");
    EXPECT_EQ(DatabaseManager::defaultMigrationsDir(), AppPaths::shareDir() + "/migrations");
    EXPECT_FALSE(DatabaseManager::defaultMigrationsDir().contains("resources/migrations"));
}
