#pragma once

#include "SystemLog.h"

#include <QByteArray>
#include <QString>

#include <memory>
#include <mutex>

// Appends records to one owner-only log file, rotating it into numbered backups ("<file>.1" is
// the newest) when a record would carry it past the size cap. File-system faults never reach
// the caller: each is reported once to the system log and records are dropped until it clears.
// A record that fails part-way is cut back out, so the file holds whole records only.
// Its reports go straight to the system log, never through LoggingService.
class RotatingLogFileWriter
{
public:
    static constexpr qint64 kDefaultMaxSizeBytes = 10485760; // 10 MiB
    static constexpr qint64 kDefaultMaxBackups = 5;

    // A cap below 1 becomes 10 MiB, a backup count below 1 becomes 5. Creates the folder (0700)
    // and the file (0600) and opens it; never fails.
    RotatingLogFileWriter(const QString& path, qint64 maxSizeBytes = kDefaultMaxSizeBytes,
                          qint64 maxBackups = kDefaultMaxBackups,
                          std::shared_ptr<SystemLog> systemLog = JournalSystemLog::shared());
    ~RotatingLogFileWriter();
    RotatingLogFileWriter(const RotatingLogFileWriter&) = delete;
    RotatingLogFileWriter& operator=(const RotatingLogFileWriter&) = delete;

    // Appends the bytes whole, as they are; safe from any thread.
    void write(const QByteArray& bytes);

    const QString& path() const { return m_path; }
    qint64 maxSizeBytes() const { return m_maxSizeBytes; }
    qint64 maxBackups() const { return m_maxBackups; }
    QString backupPath(qint64 n) const;

private:
    void openFile();
    void cutBackTornRecord(qsizetype written);
    void rotate();
    void reportRotationWedged();
    void closeHandle();
    void report(const QString& text);
    static int posixPerm(const QByteArray& path);

    QString m_path;
    QByteArray m_encodedPath;
    QByteArray m_encodedFolder;
    qint64 m_maxSizeBytes;
    qint64 m_maxBackups;
    std::mutex m_lock;
    int m_handle = -1;
    qint64 m_size = 0;
    bool m_sinkFailureReported = false;
    bool m_rotateFailureReported = false;
    bool m_permTightenReported = false;
    bool m_tornTail = false; // the file ends in part of a record that could not be cut away
    std::shared_ptr<SystemLog> m_systemLog;
    std::shared_ptr<const SystemLogHandle> m_reportHandle;
};
