#include "RotatingLogFileWriter.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t kFolderMode = 0700;
constexpr mode_t kFileMode = 0600;

// mkdir -p, every created folder owner-only.
void makeFolders(const QByteArray& folder)
{
    for (qsizetype i = 1; i <= folder.size(); ++i) {
        if (i == folder.size() || folder.at(i) == '/') {
            const QByteArray part = folder.left(i);
            ::mkdir(part.constData(), kFolderMode);
        }
    }
}

bool exists(const QByteArray& path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0;
}

bool writeAll(int fd, const char* data, qsizetype length, qsizetype* written)
{
    *written = 0;
    while (*written < length) {
        const ssize_t n = ::write(fd, data + *written, static_cast<size_t>(length - *written));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        *written += n;
    }
    return true;
}

} // namespace

RotatingLogFileWriter::RotatingLogFileWriter(const QString& path, qint64 maxSizeBytes, qint64 maxBackups,
                                             std::shared_ptr<SystemLog> systemLog)
    : m_path(path)
    , m_encodedPath(QFile::encodeName(path))
    , m_encodedFolder(QFile::encodeName(QFileInfo(path).absolutePath()))
    , m_maxSizeBytes(maxSizeBytes < 1 ? kDefaultMaxSizeBytes : maxSizeBytes)
    , m_maxBackups(maxBackups < 1 ? kDefaultMaxBackups : maxBackups)
    , m_systemLog(systemLog ? std::move(systemLog) : JournalSystemLog::shared())
{
    m_reportHandle = m_systemLog->makeHandle(QStringLiteral("com.spendlark"), QStringLiteral("logging"));
    // Not shared yet: no lock needed.
    openFile();
}

RotatingLogFileWriter::~RotatingLogFileWriter() { closeHandle(); }

QString RotatingLogFileWriter::backupPath(qint64 n) const { return m_path + QLatin1Char('.') + QString::number(n); }

void RotatingLogFileWriter::write(const QByteArray& bytes)
{
    std::lock_guard guard(m_lock);
    if (m_handle < 0) {
        openFile();
        if (m_handle < 0)
            return;
    }
    if (m_size > 0 && m_size + bytes.size() > m_maxSizeBytes) {
        if (::access(m_encodedFolder.constData(), W_OK) != 0) {
            reportRotationWedged();
        } else {
            rotate();
            if (m_handle < 0)
                return;
        }
    }
    // A fragment that could not be cut away must not fuse with this record: it gets a line
    // of its own.
    const QByteArray record = m_tornTail ? '\n' + bytes : bytes;
    qsizetype written = 0;
    if (writeAll(m_handle, record.constData(), record.size(), &written)) {
        m_size += written;
        m_sinkFailureReported = false;
        m_tornTail = false;
        return;
    }
    const int error = errno;
    cutBackTornRecord(written);
    if (!m_sinkFailureReported) {
        m_sinkFailureReported = true;
        report(QStringLiteral("sl log write failed at %1: %2; dropping records until it recovers")
                   .arg(m_path, QString::fromStdString(std::system_category().message(error))));
    }
}

void RotatingLogFileWriter::cutBackTornRecord(qsizetype written)
{
    if (written == 0)
        return;
    // The record went in part-way: truncate back to the end of the last whole one.
    struct stat st;
    if (::fstat(m_handle, &st) == 0 && ::ftruncate(m_handle, st.st_size - written) == 0) {
        m_size = static_cast<qint64>(st.st_size - written);
        return;
    }
    m_size += written; // it stays, and still grew the file
    m_tornTail = true;
}

void RotatingLogFileWriter::openFile()
{
    makeFolders(m_encodedFolder);
    if (!exists(m_encodedPath)) {
        const int fd = ::open(m_encodedPath.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, kFileMode);
        if (fd >= 0)
            ::close(fd);
    }
    ::chmod(m_encodedFolder.constData(), kFolderMode);
    ::chmod(m_encodedPath.constData(), kFileMode);

    if ((posixPerm(m_encodedFolder) & 077) != 0 || (posixPerm(m_encodedPath) & 077) != 0) {
        closeHandle();
        if (!m_permTightenReported) {
            m_permTightenReported = true;
            report(QStringLiteral("sl refusing group/world-accessible log path at %1; "
                                  "file logging disabled until perms are owner-only")
                       .arg(m_path));
        }
        return;
    }

    closeHandle();
    // Opened without waiting and kept only when it is a regular file: a FIFO in its place would
    // block the first log line for ever.
    m_handle = ::open(m_encodedPath.constData(), O_WRONLY | O_APPEND | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (m_handle >= 0) {
        struct stat st {};
        if (::fstat(m_handle, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(m_handle);
            m_handle = -1;
        } else if (const int flags = ::fcntl(m_handle, F_GETFL); flags >= 0) {
            ::fcntl(m_handle, F_SETFL, flags & ~O_NONBLOCK);
        }
    }
    if (m_handle < 0) {
        if (!m_sinkFailureReported) {
            m_sinkFailureReported = true;
            report(QStringLiteral("sl log file sink unavailable at %1; file logging disabled until it recovers")
                       .arg(m_path));
        }
        return;
    }
    const off_t end = ::lseek(m_handle, 0, SEEK_END);
    m_size = end < 0 ? 0 : static_cast<qint64>(end);
    if (m_size == 0)
        m_tornTail = false; // a fresh file after a rotation
    m_sinkFailureReported = false;
}

void RotatingLogFileWriter::rotate()
{
    closeHandle();
    ::remove(QFile::encodeName(backupPath(m_maxBackups)).constData());
    for (qint64 n = m_maxBackups - 1; n >= 1; --n) {
        const QByteArray from = QFile::encodeName(backupPath(n));
        if (!exists(from))
            continue;
        const QByteArray to = QFile::encodeName(backupPath(n + 1));
        ::remove(to.constData());
        if (::rename(from.constData(), to.constData()) != 0 && n == 1) {
            // The newest backup is stuck, so the live file cannot take its place: keep growing it.
            reportRotationWedged();
            m_size = 0;
            openFile();
            return;
        }
    }
    const QByteArray first = QFile::encodeName(backupPath(1));
    ::remove(first.constData());
    if (::rename(m_encodedPath.constData(), first.constData()) == 0)
        m_rotateFailureReported = false;
    else
        reportRotationWedged();
    m_size = 0;
    openFile();
}

void RotatingLogFileWriter::reportRotationWedged()
{
    if (m_rotateFailureReported)
        return;
    m_rotateFailureReported = true;
    report(QStringLiteral("sl log rotation wedged at %1; size cap no longer enforced").arg(m_path));
}

void RotatingLogFileWriter::closeHandle()
{
    if (m_handle >= 0) {
        ::close(m_handle);
        m_handle = -1;
    }
}

void RotatingLogFileWriter::report(const QString& text)
{
    m_systemLog->write(*m_reportHandle, SystemLogType::Fault, text);
}

int RotatingLogFileWriter::posixPerm(const QByteArray& path)
{
    struct stat st;
    if (::stat(path.constData(), &st) != 0)
        return 0;
    return static_cast<int>(st.st_mode & 07777);
}
