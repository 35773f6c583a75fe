#include "StandardError.h"

#include <QByteArray>

#include <cerrno>
#include <unistd.h>

void writeStandardErrorLine(const QString& text)
{
    const QByteArray bytes = (text + u'\n').toUtf8();
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(STDERR_FILENO, bytes.constData() + done, std::size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return;
        done += n;
    }
}
