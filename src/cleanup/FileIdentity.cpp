#include "FileIdentity.h"

#include <QFile>

#include <charconv>
#include <fcntl.h>
#include <sys/stat.h>

namespace FileIdentity {

QString text(quint64 fileNumber, double createdSeconds)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, createdSeconds, std::chars_format::fixed).ptr;
    QString seconds = QString::fromLatin1(buffer, end - buffer);
    if (!seconds.contains(u'.') && !seconds.contains(u'e') && !seconds.contains(u'n') && !seconds.contains(u'i'))
        seconds += QStringLiteral(".0");
    return QString::number(fileNumber) + u'|' + seconds;
}

Identity of(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    struct statx st {};
    const QByteArray encoded = QFile::encodeName(path);
    if (::statx(AT_FDCWD, encoded.constData(), AT_SYMLINK_NOFOLLOW, STATX_INO | STATX_BTIME, &st) != 0)
        return std::nullopt;
    if (!(st.stx_mask & STATX_INO))
        return std::nullopt;
    const double created = (st.stx_mask & STATX_BTIME)
        ? double(st.stx_btime.tv_sec) + double(st.stx_btime.tv_nsec) / 1e9
        : -1.0;
    const quint64 device = (quint64(st.stx_dev_major) << 32) | st.stx_dev_minor;
    return QString::number(device) + u'/' + text(st.stx_ino, created);
}

bool isSame(const Identity& a, const Identity& b) { return a && b && *a == *b; }

std::function<bool()> unchanged(const QString& path)
{
    const Identity snapshot = of(path);
    return [path, snapshot] { return isSame(snapshot, of(path)); };
}

} // namespace FileIdentity
