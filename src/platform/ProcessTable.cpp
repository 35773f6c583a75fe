#include "ProcessTable.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray readOf(pid_t pid, const char* name)
{
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/%s", int(pid), name);
    return ProcessTable::readProcFile(path);
}

template <typename Id>
bool readIds(const QByteArray& line, Id (&ids)[4])
{
    const QList<QByteArray> fields = line.simplified().split(' ');
    if (fields.size() < 4)
        return false;
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        ids[i] = static_cast<Id>(fields[i].toULongLong(&ok));
        if (!ok)
            return false;
    }
    return true;
}

// A numeric field of /proc/PID/stat, counted from 1 as proc(5) does.
std::optional<quint64> statField(pid_t pid, int field)
{
    const QByteArray text = readOf(pid, "stat");
    // The command name (field 2) may hold spaces and parentheses: count from its last ')'.
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0 || field < 3)
        return std::nullopt;
    const QList<QByteArray> fields = text.mid(close + 2).split(' '); // fields[0] is field 3
    if (fields.size() <= field - 3)
        return std::nullopt;
    bool ok = false;
    const quint64 value = fields[field - 3].toULongLong(&ok);
    return ok ? std::optional<quint64>(value) : std::nullopt;
}

} // namespace

namespace ProcessTable {

QByteArray readProcFile(const char* path)
{
    QByteArray out;
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return out;
    char buffer[16384];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            out.append(buffer, n);
        else if (n < 0 && errno == EINTR)
            continue;
        else
            break;
    }
    ::close(fd);
    return out;
}

QString executableOf(pid_t pid)
{
    const QByteArray link = "/proc/" + QByteArray::number(pid) + "/exe";
    char buffer[4096];
    const ssize_t n = ::readlink(link.constData(), buffer, sizeof buffer - 1);
    if (n <= 0)
        return {};
    QString path = QFile::decodeName(QByteArray(buffer, int(n)));
    static const QString deleted = QStringLiteral(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

uid_t ownerOf(pid_t pid)
{
    struct stat st {};
    const QByteArray dir = "/proc/" + QByteArray::number(pid);
    if (::stat(dir.constData(), &st) != 0)
        return static_cast<uid_t>(-1);
    return st.st_uid;
}

std::optional<Status> statusOf(pid_t pid)
{
    const QByteArray text = readOf(pid, "status");
    Status status;
    int seen = 0;
    for (const QByteArray& line : text.split('\n')) {
        if (line.startsWith("Name:")) {
            status.name = line.mid(5).trimmed();
            seen |= 1;
        } else if (line.startsWith("State:")) {
            const QByteArray value = line.mid(6).trimmed();
            status.state = value.isEmpty() ? '?' : value[0];
            seen |= 2;
        } else if (line.startsWith("Uid:")) {
            if (readIds(line.mid(4), status.uid))
                seen |= 4;
        } else if (line.startsWith("Gid:")) {
            if (readIds(line.mid(4), status.gid))
                seen |= 8;
        }
    }
    if (seen != 15)
        return std::nullopt;
    return status;
}

QList<QByteArray> commandLineOf(pid_t pid)
{
    QByteArray text = readOf(pid, "cmdline");
    if (text.endsWith('\0'))
        text.chop(1);
    if (text.isEmpty())
        return {};
    return text.split('\0');
}

std::optional<quint64> startTimeOf(pid_t pid) { return statField(pid, 22); }

std::optional<QDateTime> startedAt(pid_t pid)
{
    const auto ticks = startTimeOf(pid);
    const long hz = ::sysconf(_SC_CLK_TCK);
    if (!ticks || hz <= 0)
        return std::nullopt;
    const QByteArray stat = readProcFile("/proc/stat");
    const qsizetype line = stat.indexOf("\nbtime ");
    if (line < 0)
        return std::nullopt;
    const qsizetype from = line + 7;
    bool ok = false;
    const qint64 boot = stat.mid(from, stat.indexOf('\n', from) - from).trimmed().toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(boot * 1000 + qint64(*ticks * 1000 / quint64(hz)), Qt::UTC);
}

bool isExiting(pid_t pid)
{
    constexpr quint64 kExiting = 0x4; // PF_EXITING
    const auto flags = statField(pid, 9);
    return !flags || (*flags & kExiting);
}

QList<pid_t> instancesOf(const QString& executable, uid_t uid, pid_t except)
{
    QList<pid_t> found;
    if (executable.isEmpty())
        return found;
    const QStringList entries = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool ok = false;
        const pid_t pid = static_cast<pid_t>(entry.toLongLong(&ok));
        if (!ok || pid <= 0 || pid == except)
            continue;
        if (ownerOf(pid) != uid)
            continue;
        if (executableOf(pid) == executable)
            found << pid;
    }
    return found;
}

} // namespace ProcessTable
