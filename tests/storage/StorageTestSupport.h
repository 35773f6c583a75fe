#pragma once

#include "DatabaseManager.h"
#include "StorageLog.h"

#include "logging/LogTapCapture.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <stdexcept>

// The migration files as the build ships them (build/share/spendlark/migrations).
inline QString shippedMigrationsDir()
{
    return QStringLiteral(SL_BUILD_DIR "/share/spendlark/migrations");
}

inline void writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

// Collects storage log lines while alive.
using LogCapture = LogTapCapture<StorageLog>;

// A second connection to the same file, as the monitor process would hold.
class MonitorConnection
{
public:
    explicit MonitorConnection(const QString& path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("monitor connection failed");
        sqlite3_busy_timeout(m_db, 3000);
    }
    ~MonitorConnection() { sqlite3_close(m_db); }
    void exec(const QString& sql)
    {
        char* err = nullptr;
        if (sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, &err) != SQLITE_OK) {
            std::string message = err ? err : "unknown";
            sqlite3_free(err);
            throw std::runtime_error(message);
        }
    }
    sqlite3* handle() const { return m_db; }

private:
    sqlite3* m_db = nullptr;
};

// A temporary application-support folder with a database opened over the shipped migrations.
struct TempDatabase {
    QTemporaryDir dir;
    QString path = dir.path() + QStringLiteral("/Spendlark/spendlark.db");
    DatabaseManager db{path, shippedMigrationsDir()};

    TempDatabase() { db.open(); }
};
