#include "ProcessTable.h"

#include <QDir>
#include <QFile>

#include <sys/stat.h>

namespace ProcessTable {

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
