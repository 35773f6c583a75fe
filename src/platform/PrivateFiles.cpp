#include "PrivateFiles.h"

#include "AppPaths.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

namespace PrivateFiles {

namespace {

int tightenEntry(const char* path, const struct stat* st, int type, FTW*)
{
    if (st->st_uid != ::geteuid())
        return 0;
    const mode_t mode = st->st_mode & 07777;
    if (type == FTW_D || type == FTW_DNR) {
        if ((mode & 0777) != 0700)
            ::chmod(path, (mode & ~mode_t(0077)) | 0700);
    } else if (type == FTW_F && (mode & 0077) != 0) {
        ::chmod(path, mode & ~mode_t(0077));
    }
    return 0; // links (FTW_SL) and anything unreadable are passed over
}

} // namespace

bool ensureFile(const QString& path)
{
    if (!AppPaths::ensurePrivateDir(QFileInfo(path).absolutePath()))
        return false;
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    return errno == EEXIST;
}

void tighten(const QString& root)
{
    struct stat st;
    const QByteArray name = QFile::encodeName(root);
    if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::geteuid())
        return;
    ::nftw(name.constData(), tightenEntry, 16, FTW_PHYS);
}

QStringList ourFolders()
{
    return {AppPaths::configDir(), AppPaths::appSupportDir(), AppPaths::cacheDir()};
}

void tightenOurFolders()
{
    for (const QString& folder : ourFolders())
        tighten(folder);
}

} // namespace PrivateFiles
