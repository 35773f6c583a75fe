#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Reads files that must be plain files. The file is opened without waiting (O_NONBLOCK) and
// checked with fstat before a byte is read, so a FIFO, a device or a socket left where a file
// is expected is skipped instead of blocking the reader for ever.
namespace RegularFile {

enum class Links { follow, refuse };

// The file's bytes, at most maxBytes of them (-1: all); none when nothing is there, when it is
// not a regular file, when it cannot be read, or (Links::refuse) when the path is a link.
std::optional<QByteArray> read(const QString& path, qint64 maxBytes = -1, Links links = Links::follow);

// Whether the path names a regular file (following links unless refused).
bool isRegular(const QString& path, Links links = Links::follow);

} // namespace RegularFile
