#include "DatabaseManager.h"

#include "StorageLog.h"

#include "AppPaths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QThreadPool>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

const QString kNotOpen = QStringLiteral("not open");

struct StatementGuard {
    sqlite3_stmt* stmt;
    ~StatementGuard() { sqlite3_finalize(stmt); }
};

// Statements kept compiled at most: the spend figures alone run some thirty texts per refresh,
// some of them long enough that compiling costs more than running them.
constexpr qsizetype kMaxCachedStatements = 128;

fs::path toPath(const QString& path)
{
    return fs::path(path.toStdString());
}

// A migration's file is named "<version>_<what>.sql": the ASCII digits of the version, or
// nothing for any other name. Like a line-anchored pattern, a single line feed at the very end
// is let through. Read by hand: the open at start would otherwise load the pattern engine for
// this one name check.
QString migrationVersionDigits(const QString& name)
{
    qsizetype digits = 0;
    while (digits < name.size() && name[digits] >= u'0' && name[digits] <= u'9')
        ++digits;
    if (digits == 0 || digits == name.size() || name[digits] != u'_')
        return {};
    QStringView rest = QStringView(name).mid(digits + 1);
    if (rest.endsWith(u'\n'))
        rest.chop(1);
    if (rest.size() < 5 || rest.contains(u'\n') || !rest.endsWith(u".sql"))
        return {};
    return name.left(digits);
}

} // namespace

DatabaseManager::DatabaseManager(QString dbPath, QString migrationsDir)
    : m_dbPath(std::move(dbPath))
    , m_migrationsDir(std::move(migrationsDir))
{
}

DatabaseManager::~DatabaseManager()
{
    if (m_queue) {
        m_queue->waitForDone();
        delete m_queue;
    }
    close();
}

QString DatabaseManager::defaultDatabasePath()
{
    return AppPaths::appSupportDir() + QStringLiteral("/spendlark.db");
}

QString DatabaseManager::defaultMigrationsDir()
{
    // Only the installed (or build-tree) share folder: an installed program never reads a
    // folder of the machine it was built on.
    return AppPaths::shareDir() + QStringLiteral("/migrations");
}

DatabaseManager& DatabaseManager::shared()
{
    static DatabaseManager instance(defaultDatabasePath(), defaultMigrationsDir());
    return instance;
}

QThreadPool& DatabaseManager::queue()
{
    std::call_once(m_queueOnce, [this] {
        m_queue = new QThreadPool;
        m_queue->setMaxThreadCount(1);
        m_queue->setObjectName(QStringLiteral("com.spendlark.database"));
    });
    return *m_queue;
}

bool DatabaseManager::isOpen() const { return m_open.load(std::memory_order_acquire); }

void DatabaseManager::open()
{
    {
        std::lock_guard guard(m_mutex);
        if (m_db)
            return;
        openLocked();
        m_open.store(true, std::memory_order_release);
    }
    std::lock_guard observers(m_observersMutex);
    for (const auto& [id, observer] : m_openObservers)
        observer();
}

int DatabaseManager::addOpenObserver(std::function<void()> observer)
{
    std::lock_guard guard(m_observersMutex);
    const int id = ++m_nextObserver;
    m_openObservers.emplace(id, std::move(observer));
    return id;
}

void DatabaseManager::removeOpenObserver(int id)
{
    std::lock_guard guard(m_observersMutex);
    m_openObservers.erase(id);
}

void DatabaseManager::openLocked()
{
    const fs::path file = toPath(m_dbPath);
    const fs::path folder = file.parent_path();
    if (!folder.empty()) {
        fs::create_directories(folder);
        fs::permissions(folder, fs::perms::owner_all, fs::perm_options::replace);
    }

    sqlite3* handle = nullptr;
    const int rc = sqlite3_open_v2(m_dbPath.toUtf8().constData(), &handle,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    if (rc != SQLITE_OK || !handle) {
        const QString message = handle ? QString::fromUtf8(sqlite3_errmsg(handle)) : QStringLiteral("unknown");
        sqlite3_close(handle);
        throw DatabaseError::openFailed(message);
    }
    m_db = handle;

    try {
        exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        exec(QStringLiteral("PRAGMA busy_timeout = 3000"));
        if (fs::exists(file))
            fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
        runMigrations();
    } catch (...) {
        // A half-set-up connection must not answer later calls as if all were well.
        closeLocked();
        throw;
    }
}

void DatabaseManager::close()
{
    std::lock_guard guard(m_mutex);
    closeLocked();
}

void DatabaseManager::closeLocked()
{
    m_open.store(false, std::memory_order_release);
    finalizeCachedStatements();
    if (m_db) {
        sqlite3_close(m_db);
        m_db = nullptr;
    }
}

std::vector<std::pair<qint64, QString>> DatabaseManager::discoverMigrations() const
{
    std::vector<std::pair<qint64, QString>> found;
    const QDir dir(m_migrationsDir);
    if (!QFileInfo::exists(m_migrationsDir))
        return found;
    const QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                            QDir::Name);
    for (const QString& name : names) {
        const QString digits = migrationVersionDigits(name);
        if (digits.isEmpty())
            continue;
        bool ok = false;
        const qint64 version = digits.toLongLong(&ok, 10);
        if (!ok)
            continue;
        found.emplace_back(version, dir.filePath(name));
    }
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    return found;
}

void DatabaseManager::runMigrations()
{
    const auto migrations = discoverMigrations();
    if (migrations.empty())
        throw DatabaseError::migrationFailed(QStringLiteral("no migration files found at ") + m_migrationsDir
                                             + QStringLiteral(" — the app bundle is missing its db migrations"));

    const qint64 startVersion = schemaVersion();
    if (const qint64 newest = migrations.back().first; startVersion > newest)
        StorageLog::logWarning(QStringLiteral("Database schema v") + QString::number(startVersion)
                               + QStringLiteral(" is newer than this build (its newest migration is v") + QString::number(newest)
                               + QStringLiteral("); opening it as it is"));
    for (const auto& [version, path] : migrations) {
        if (version <= startVersion)
            continue;
        const QString name = QFileInfo(path).fileName();

        if (QFileInfo(path).isDir())
            throw std::system_error(std::make_error_code(std::errc::is_a_directory),
                                    "cannot read migration " + path.toStdString() + ": it is a folder, not a file");
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            throw std::system_error(std::make_error_code(std::errc::io_error),
                                    "cannot read migration " + path.toStdString() + ": " + file.errorString().toStdString());
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            throw std::system_error(std::make_error_code(std::errc::io_error),
                                    "cannot read migration " + path.toStdString() + ": " + file.errorString().toStdString());
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString sql = decoder(bytes);
        if (decoder.hasError())
            throw std::runtime_error("migration " + name.toStdString() + " is not valid UTF-8 text");

        exec(sql);

        const int reached = schemaVersion();
        if (reached < version)
            throw DatabaseError::migrationFailed(name + QStringLiteral(" did not advance user_version (expected >= ")
                                                 + QString::number(version) + QStringLiteral(", got ")
                                                 + QString::number(reached) + QStringLiteral(")"));
        StorageLog::logStorageSave(QStringLiteral("migration ") + name + QStringLiteral(" -> v") + QString::number(reached));
    }
}

QString DatabaseManager::lastError() const
{
    return QString::fromUtf8(sqlite3_errmsg(m_db));
}

void DatabaseManager::exec(const QString& sql)
{
    std::lock_guard guard(m_mutex);
    if (!m_db)
        throw DatabaseError::openFailed(kNotOpen);
    char* error = nullptr;
    const int rc = sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &error);
    if (rc != SQLITE_OK) {
        const QString message = error ? QString::fromUtf8(error) : QStringLiteral("unknown error");
        sqlite3_free(error);
        throw DatabaseError::queryFailed(message);
    }
}

sqlite3_stmt* DatabaseManager::prepare(const QString& sql)
{
    std::lock_guard guard(m_mutex);
    return compile(sql, 0);
}

sqlite3_stmt* DatabaseManager::compile(const QString& sql, unsigned flags)
{
    if (!m_db)
        throw DatabaseError::openFailed(kNotOpen);
    sqlite3_stmt* stmt = nullptr;
    const QByteArray text = sql.toUtf8();
    const int rc = sqlite3_prepare_v3(m_db, text.constData(), int(text.size()), flags, &stmt, nullptr);
    if (rc != SQLITE_OK || !stmt) {
        sqlite3_finalize(stmt);
        throw DatabaseError::prepareFailed(lastError() + QStringLiteral(" — SQL: ") + sql.left(100));
    }
    return stmt;
}

// Taken out of the cache while in use, so a statement run again from inside its own run (a nested
// call with the same text) compiles one of its own.
class DatabaseManager::CachedStatement
{
public:
    CachedStatement(DatabaseManager& db, const QString& sql)
        : m_db(db)
        , m_sql(sql)
        , stmt(db.takeStatement(sql))
    {
    }
    ~CachedStatement() { m_db.returnStatement(m_sql, stmt); }
    CachedStatement(const CachedStatement&) = delete;
    CachedStatement& operator=(const CachedStatement&) = delete;

private:
    DatabaseManager& m_db;
    const QString& m_sql;

public:
    sqlite3_stmt* const stmt;
};

sqlite3_stmt* DatabaseManager::takeStatement(const QString& sql)
{
    if (const auto it = m_statements.find(sql); it != m_statements.end()) {
        sqlite3_stmt* stmt = *it;
        m_statements.erase(it);
        return stmt;
    }
    return compile(sql, SQLITE_PREPARE_PERSISTENT);
}

// Reset before it is kept: a statement left mid-way would hold its read transaction open.
void DatabaseManager::returnStatement(const QString& sql, sqlite3_stmt* stmt)
{
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    if (!m_db || sqlite3_db_handle(stmt) != m_db || m_statements.contains(sql)) {
        sqlite3_finalize(stmt);
        return;
    }
    if (m_statements.size() >= kMaxCachedStatements)
        finalizeCachedStatements();
    m_statements.insert(sql, stmt);
}

void DatabaseManager::finalizeCachedStatements()
{
    for (sqlite3_stmt* stmt : std::as_const(m_statements))
        sqlite3_finalize(stmt);
    m_statements.clear();
}

void DatabaseManager::bind(sqlite3_stmt* stmt, const Params& params)
{
    for (qsizetype i = 0; i < params.size(); ++i) {
        const QVariant& value = params.at(i);
        const int index = int(i + 1);
        int rc = SQLITE_OK;
        switch (value.typeId()) {
        case QMetaType::UnknownType:
        case QMetaType::Nullptr:
            rc = sqlite3_bind_null(stmt, index);
            break;
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::Long:
        case QMetaType::ULong:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            rc = sqlite3_bind_int64(stmt, index, value.toLongLong());
            break;
        case QMetaType::Double:
        case QMetaType::Float:
            rc = sqlite3_bind_double(stmt, index, value.toDouble());
            break;
        case QMetaType::QString: {
            const QByteArray utf8 = value.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        case QMetaType::Bool:
            rc = sqlite3_bind_int64(stmt, index, value.toBool() ? 1 : 0);
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = value.toByteArray();
            rc = sqlite3_bind_blob64(stmt, index, bytes.constData(), sqlite3_uint64(bytes.size()), SQLITE_TRANSIENT);
            break;
        }
        default: {
            const QByteArray utf8 = value.toString().toUtf8();
            rc = sqlite3_bind_text64(stmt, index, utf8.constData(), sqlite3_uint64(utf8.size()), SQLITE_TRANSIENT, SQLITE_UTF8);
            break;
        }
        }
        if (rc != SQLITE_OK)
            throw DatabaseError::queryFailed(QStringLiteral("bind failed at index ") + QString::number(i));
    }
}

qint64 DatabaseManager::execute(const QString& sql, const Params& params)
{
    std::lock_guard guard(m_mutex);
    CachedStatement stmt(*this, sql);
    bind(stmt.stmt, params);
    const int rc = sqlite3_step(stmt.stmt);
    if (rc != SQLITE_DONE) {
        if (!m_db)
            throw DatabaseError::openFailed(kNotOpen);
        throw DatabaseError::queryFailed(lastError());
    }
    return sqlite3_changes64(m_db);
}

std::vector<DatabaseRow> DatabaseManager::query(const QString& sql, const Params& params)
{
    std::lock_guard guard(m_mutex);
    CachedStatement stmt(*this, sql);
    bind(stmt.stmt, params);
    const int columns = sqlite3_column_count(stmt.stmt);
    std::vector<DatabaseRow> rows;
    int rc;
    while ((rc = sqlite3_step(stmt.stmt)) == SQLITE_ROW) {
        DatabaseRow row;
        for (int c = 0; c < columns; ++c) {
            const QString name = QString::fromUtf8(sqlite3_column_name(stmt.stmt, c));
            switch (sqlite3_column_type(stmt.stmt, c)) {
            case SQLITE_INTEGER:
                row.insert(name, QVariant::fromValue<qint64>(sqlite3_column_int64(stmt.stmt, c)));
                break;
            case SQLITE_FLOAT:
                row.insert(name, sqlite3_column_double(stmt.stmt, c));
                break;
            case SQLITE_TEXT: {
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt.stmt, c));
                row.insert(name, QString::fromUtf8(text, text ? qsizetype(std::strlen(text)) : 0));
                break;
            }
            case SQLITE_BLOB: {
                const int size = sqlite3_column_bytes(stmt.stmt, c);
                if (size > 0)
                    row.insert(name, QByteArray(static_cast<const char*>(sqlite3_column_blob(stmt.stmt, c)), size));
                else
                    row.remove(name);
                break;
            }
            default:
                row.remove(name);
                break;
            }
        }
        rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE)
        throw DatabaseError::queryFailed(lastError());
    return rows;
}

int DatabaseManager::schemaVersion()
{
    std::lock_guard guard(m_mutex);
    if (!m_db)
        throw DatabaseError::openFailed(kNotOpen);
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(m_db, "PRAGMA user_version", -1, &raw, nullptr) != SQLITE_OK || !raw) {
        sqlite3_finalize(raw);
        throw DatabaseError::queryFailed(QStringLiteral("PRAGMA user_version"));
    }
    StatementGuard stmt{raw};
    const int rc = sqlite3_step(raw);
    if (rc == SQLITE_ROW)
        return sqlite3_column_int(raw, 0);
    if (rc == SQLITE_DONE)
        return 0;
    // A busy or broken database must not read as version 0 (that would re-run every migration).
    throw DatabaseError::queryFailed(lastError());
}
