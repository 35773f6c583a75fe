#include "AtomicFile.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

AtomicFileError::AtomicFileError(const QString& path, int errorNumber)
    : std::runtime_error("Could not write " + path.toStdString() + ": " + std::strerror(errorNumber))
    , m_path(path)
    , m_errno(errorNumber)
{
}

namespace {

mode_t defaultMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

void AtomicFile::write(const QString& path, const QByteArray& bytes, int mode)
{
    QString target = path;
    const QFileInfo info(path);
    if (info.isSymLink() && !info.canonicalFilePath().isEmpty())
        target = info.canonicalFilePath();
    const QByteArray targetName = QFile::encodeName(target);

    mode_t newMode;
    if (mode >= 0) {
        newMode = mode_t(mode);
    } else {
        struct stat st;
        newMode = ::stat(targetName.constData(), &st) == 0 ? (st.st_mode & 07777) : defaultMode();
    }

    QByteArray tempName = targetName + ".XXXXXX";
    const int fd = ::mkostemp(tempName.data(), O_CLOEXEC); // created 0600
    if (fd < 0)
        throw AtomicFileError(path, errno);
    auto fail = [&](int error) {
        ::close(fd);
        ::unlink(tempName.constData());
        throw AtomicFileError(path, error);
    };
    if (::fchmod(fd, newMode) != 0)
        fail(errno);
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            fail(errno);
        data += n;
        left -= n;
    }
    if (::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(tempName.constData());
        throw AtomicFileError(path, error);
    }
    if (::rename(tempName.constData(), targetName.constData()) != 0) {
        const int error = errno;
        ::unlink(tempName.constData());
        throw AtomicFileError(path, error);
    }
}
