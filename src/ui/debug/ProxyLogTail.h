#pragma once

#include <QString>
#include <QStringList>

// The last lines of a log file, read backwards from its end in blocks and never more than
// maxBytes of it, so a huge monitor log costs no more than a small one.
namespace ProxyLogTail {
inline constexpr qint64 defaultMaxBytes = 256 * 1024;

// The last `count` lines joined with line feeds. Lines end at LF, CR, CRLF, VT, FF, NEL,
// U+2028 or U+2029; a break at the very end starts no empty line. A missing or unreadable
// file, or bytes that are not UTF-8, give the empty text.
QString lastLines(const QString& path, int count = 20, qint64 maxBytes = defaultMaxBytes);

// The lines of a text by the rule above.
QStringList splitLines(const QString& text);
} // namespace ProxyLogTail
