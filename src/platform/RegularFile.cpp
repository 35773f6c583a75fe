#include "RegularFile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace RegularFile {

std::optional<QByteArray> read(const QString& path, qint64 maxBytes, Links links)
{
    if (path.isEmpty())
        return std::nullopt;
    int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    if (links == Links::refuse)
        flags |= O_NOFOLLOW;
    const int fd = ::open(QFile::encodeName(path).constData(), flags);
    if (fd < 0)
        return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    // A regular file reads the same either way; clear the flag so no read comes back EAGAIN.
    if (const int status = ::fcntl(fd, F_GETFL); status >= 0)
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    QByteArray out;
    char chunk[65536];
    bool ok = true;
    while (maxBytes < 0 || out.size() < maxBytes) {
        const qint64 want = maxBytes < 0 ? qint64(sizeof chunk) : std::min<qint64>(sizeof chunk, maxBytes - out.size());
        const ssize_t n = ::read(fd, chunk, size_t(want));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        out.append(chunk, n);
    }
    ::close(fd);
    if (!ok)
        return std::nullopt;
    return out;
}

bool isRegular(const QString& path, Links links)
{
    if (path.isEmpty())
        return false;
    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    const int r = links == Links::follow ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st);
    return r == 0 && S_ISREG(st.st_mode);
}

} // namespace RegularFile
