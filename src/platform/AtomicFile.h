#pragma once

#include <QByteArray>
#include <QString>

#include <stdexcept>
#include <string>
#include <sys/types.h>

// A file write that failed; errorNumber() is the system's errno.
class AtomicFileError : public std::runtime_error
{
public:
    AtomicFileError(const QString& path, int errorNumber);
    int errorNumber() const { return m_errno; }
    const QString& path() const { return m_path; }

private:
    QString m_path;
    int m_errno;
};

// Replaces a file as a whole: the bytes go to a new file in the same folder, which is given
// its mode before any byte is written, flushed to disk and renamed over the old one. Readers
// see the old file or the new one, never a part. A path that is a symbolic link is followed,
// so the link stays and its target is replaced.
namespace AtomicFile {

// mode: the new file's permission bits; -1 keeps the mode of the file being replaced, or
// gives a new file the default mode (0666 less the umask).
void write(const QString& path, const QByteArray& bytes, int mode = -1); // throws AtomicFileError

} // namespace AtomicFile
