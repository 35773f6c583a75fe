#pragma once

#include "DatabaseError.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;
class QThreadPool;

// One result row: column name -> value. INTEGER comes back as qint64, REAL as double, TEXT as
// QString, a non-empty BLOB as QByteArray; NULL and empty blobs have no entry.
using DatabaseRow = QVariantMap;

// The application's single connection to the local database that the monitor fills.
//
// Every call runs on the caller's thread and holds the connection's lock for its duration; a
// caller that needs several statements to run together (BEGIN … COMMIT) holds lock() across
// them, so statements of other threads cannot slip into its transaction.
class DatabaseManager
{
public:
    // Parameter values: an invalid QVariant binds NULL, integers bind as 64-bit integers,
    // doubles as REAL, strings as TEXT, booleans as 1/0, byte arrays as BLOB, anything else as
    // the text of QVariant::toString().
    using Params = QVariantList;

    DatabaseManager(QString dbPath, QString migrationsDir);
    ~DatabaseManager();
    DatabaseManager(const DatabaseManager&) = delete;
    DatabaseManager& operator=(const DatabaseManager&) = delete;

    // spendlark.db in the application-support folder; migrations from the installed share folder.
    static DatabaseManager& shared();
    static QString defaultDatabasePath();
    static QString defaultMigrationsDir();

    const QString& dbPath() const { return m_dbPath; }
    const QString& migrationsDir() const { return m_migrationsDir; }

    // Opens, secures and migrates. Returns at once when already open. When any step after the
    // file was opened fails, the connection is closed again, so the manager never reports
    // itself open over a schema that is not whole; the next open() tries again.
    void open();
    void close();
    // Whether open() has finished (migrations included) and close() has not run since. Takes no
    // lock, so a caller never waits here for an open that is migrating on another thread.
    bool isOpen() const;

    // Called on the opening thread after each open() that opened the connection. Returns an id
    // for removeOpenObserver(); once that returns, the observer is not running and never runs.
    int addOpenObserver(std::function<void()> observer);
    void removeOpenObserver(int id);

    void exec(const QString& sql);
    qint64 execute(const QString& sql, const Params& params = {});
    // Every row, or an error: a statement that stops early (busy, locked, runtime error)
    // throws instead of returning the rows read so far.
    std::vector<DatabaseRow> query(const QString& sql, const Params& params = {});
    int schemaVersion();
    // A compiled statement; the caller finalises it.
    sqlite3_stmt* prepare(const QString& sql);

    // Holds the connection for a sequence of calls on this thread (the lock is recursive).
    std::unique_lock<std::recursive_mutex> lock() { return std::unique_lock(m_mutex); }

    // Runs `body` inside `begin` … COMMIT while holding the connection, so statements of other
    // threads wait instead of joining (or being rolled back with) the transaction. When `body`
    // throws, the transaction is rolled back and the error passed on.
    template <typename Body>
    void inTransaction(Body&& body, const QString& begin = QStringLiteral("BEGIN"))
    {
        auto hold = lock();
        exec(begin);
        try {
            body();
            exec(QStringLiteral("COMMIT"));
        } catch (...) {
            try {
                exec(QStringLiteral("ROLLBACK"));
            } catch (...) {
            }
            throw;
        }
    }

    // The raw connection, for what the manager does not wrap (SQL functions, a shorter busy
    // wait); null when closed. Use it only while holding lock().
    sqlite3* connection() { return m_db; }

    // Serial queue for callers that move their database work off the main thread.
    QThreadPool& queue();

private:
    // A compiled statement of query() or execute(), kept for the next call with the same text.
    class CachedStatement;
    // Compiles `sql` (sqlite3_prepare_v3 flags); the caller holds m_mutex.
    sqlite3_stmt* compile(const QString& sql, unsigned flags);
    sqlite3_stmt* takeStatement(const QString& sql);
    void returnStatement(const QString& sql, sqlite3_stmt* stmt);
    void finalizeCachedStatements();

    void openLocked();
    void closeLocked();
    void runMigrations();
    std::vector<std::pair<qint64, QString>> discoverMigrations() const;
    void bind(sqlite3_stmt* stmt, const Params& params);
    QString lastError() const;

    const QString m_dbPath;
    const QString m_migrationsDir;
    sqlite3* m_db = nullptr;
    std::atomic<bool> m_open{false};
    mutable std::recursive_mutex m_mutex;
    std::mutex m_observersMutex;
    std::map<int, std::function<void()>> m_openObservers;
    int m_nextObserver = 0;
    QHash<QString, sqlite3_stmt*> m_statements; // not in use; under m_mutex
    QThreadPool* m_queue = nullptr;
    std::once_flag m_queueOnce;
};
