#include "ProxyLogTail.h"

#include <QFile>
#include <QStringDecoder>

namespace {

bool isBreak(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x0A || u == 0x0B || u == 0x0C || u == 0x0D || u == 0x85 || u == 0x2028 || u == 0x2029;
}

constexpr qint64 kBlock = 16 * 1024;

} // namespace

QStringList ProxyLogTail::splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        if (!isBreak(text[i]))
            continue;
        lines << text.mid(start, i - start);
        if (text[i] == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n'))
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

QString ProxyLogTail::lastLines(const QString& path, int count, qint64 maxBytes)
{
    QFile file(path);
    if (count <= 0 || !file.open(QIODevice::ReadOnly))
        return {};
    const qint64 size = file.size();
    const qint64 floor = std::max<qint64>(0, size - maxBytes);
    qint64 pos = size;
    QByteArray window;
    QStringList lines;
    while (true) {
        const qint64 from = std::max(floor, pos - kBlock);
        if (!file.seek(from))
            return {};
        const QByteArray block = file.read(pos - from);
        if (block.size() != pos - from)
            return {};
        window.prepend(block);
        pos = from;

        // Unless the window reaches the start of the file, its first line may be cut: drop it
        // (line breaks never occur inside a UTF-8 sequence, so what follows starts cleanly).
        QByteArrayView whole(window);
        if (pos > 0) {
            const qsizetype cut = [&] {
                for (qsizetype i = 0; i < whole.size(); ++i)
                    if (whole[i] == '\n' || whole[i] == '\r')
                        return i + 1;
                return qsizetype(-1);
            }();
            whole = cut < 0 ? QByteArrayView() : whole.sliced(cut);
            if (cut >= 0 && !whole.isEmpty() && whole[0] == '\n' && window[cut - 1] == '\r')
                whole = whole.sliced(1);
        }
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(whole);
        if (decoder.hasError())
            return {};
        lines = splitLines(text);
        if (lines.size() >= count || pos <= floor)
            break;
    }
    if (lines.size() > count)
        lines = lines.mid(lines.size() - count);
    return lines.join(QLatin1Char('\n'));
}
