#include "SafeRemove.h"

#include "RegularFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Failure {
    int error = 0;
    QByteArray where;
};

// Empties the folder open on fd (which this call closes).
bool removeContents(int fd, const QByteArray& where, Failure& failure)
{
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        failure = {errno, where};
        ::close(fd);
        return false;
    }
    bool ok = true;
    while (true) {
        errno = 0;
        const dirent* entry = ::readdir(dir);
        if (!entry) {
            if (errno != 0) {
                failure = {errno, where};
                ok = false;
            }
            break;
        }
        const char* name = entry->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        const QByteArray childWhere = where + '/' + name;
        bool isDir = entry->d_type == DT_DIR;
        if (entry->d_type == DT_UNKNOWN) {
            struct stat st {};
            if (::fstatat(::dirfd(dir), name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
                if (errno == ENOENT)
                    continue;
                failure = {errno, childWhere};
                ok = false;
                continue;
            }
            isDir = S_ISDIR(st.st_mode);
        }
        if (isDir) {
            const int child = ::openat(::dirfd(dir), name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0) {
                failure = {errno, childWhere};
                ok = false;
                continue;
            }
            if (!removeContents(child, childWhere, failure)) {
                ok = false;
                continue;
            }
            if (::unlinkat(::dirfd(dir), name, AT_REMOVEDIR) != 0 && errno != ENOENT) {
                failure = {errno, childWhere};
                ok = false;
            }
        } else if (::unlinkat(::dirfd(dir), name, 0) != 0 && errno != ENOENT) {
            failure = {errno, childWhere};
            ok = false;
        }
    }
    ::closedir(dir);
    return ok;
}

QString describe(const Failure& failure)
{
    return QStringLiteral("Could not remove ") + QFile::decodeName(failure.where) + QStringLiteral(": ")
        + QString::fromLocal8Bit(std::strerror(failure.error));
}

} // namespace

namespace SafeRemove {

bool exists(const QString& path)
{
    struct stat st {};
    return !path.isEmpty() && ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

QString removeItem(const QString& path)
{
    const QFileInfo info(path);
    const QByteArray full = QFile::encodeName(path);
    const QByteArray parent = QFile::encodeName(info.path());
    const QByteArray name = QFile::encodeName(info.fileName());
    if (name.isEmpty() || name == "." || name == "..")
        return QStringLiteral("Could not remove ") + path + QStringLiteral(": not a named item");

    const int parentFd = ::open(parent.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (parentFd < 0) {
        if (errno == ENOENT)
            return {};
        return describe({errno, full});
    }
    Failure failure;
    bool ok = true;
    struct stat st {};
    if (::fstatat(parentFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0) {
        if (errno != ENOENT) {
            failure = {errno, full};
            ok = false;
        }
    } else if (S_ISDIR(st.st_mode)) {
        const int fd = ::openat(parentFd, name.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            failure = {errno, full};
            ok = false;
        } else if (!removeContents(fd, full, failure)) {
            ok = false;
        } else if (::unlinkat(parentFd, name.constData(), AT_REMOVEDIR) != 0 && errno != ENOENT) {
            failure = {errno, full};
            ok = false;
        }
    } else if (::unlinkat(parentFd, name.constData(), 0) != 0 && errno != ENOENT) {
        failure = {errno, full};
        ok = false;
    }
    ::close(parentFd);
    return ok ? QString() : describe(failure);
}

bool readNoFollow(const QString& path, QByteArray* bytes)
{
    auto read = RegularFile::read(path, -1, RegularFile::Links::refuse);
    if (!read)
        return false;
    *bytes = std::move(*read);
    return true;
}

} // namespace SafeRemove
