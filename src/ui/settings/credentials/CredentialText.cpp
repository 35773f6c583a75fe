#include "CredentialText.h"

#include <QTextBoundaryFinder>

#include <vector>

namespace {

// The start of every grapheme cluster, and the text's end.
std::vector<qsizetype> graphemeBoundaries(const QString& text)
{
    std::vector<qsizetype> bounds;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.toStart();
    bounds.push_back(0);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary())
        bounds.push_back(at);
    return bounds;
}

} // namespace

namespace CredentialText {

int characterCount(const QString& text) { return int(graphemeBoundaries(text).size()) - 1; }

QString lastCharacters(const QString& text, int count)
{
    const auto bounds = graphemeBoundaries(text);
    const int total = int(bounds.size()) - 1;
    return total <= count ? text : text.mid(bounds[bounds.size() - 1 - count]);
}

QString maskSecret(const QString& secret)
{
    const auto bounds = graphemeBoundaries(secret);
    const int count = int(bounds.size()) - 1;
    if (count < 21)
        return QString(9, QChar(0x2022));
    const qsizetype headEnd = bounds[12];
    const qsizetype tailStart = bounds[bounds.size() - 1 - 4];
    return secret.left(headEnd) + QString(5, QChar(0x2022)) + secret.mid(tailStart);
}

ExpiryRow expiryRow(const QDateTime& expiry, const QDateTime& now)
{
    if (expiry < now)
        return ExpiryRow::expired;
    if (expiry < now.addSecs(86400))
        return ExpiryRow::expiresSoon;
    return ExpiryRow::later;
}

bool isCookieValueSafe(const QString& value)
{
    for (const QChar c : value) {
        const char16_t u = c.unicode();
        const bool octet = u == 0x21 || (u >= 0x23 && u <= 0x2B) || (u >= 0x2D && u <= 0x3A) || (u >= 0x3C && u <= 0x5B)
                           || (u >= 0x5D && u <= 0x7E);
        if (!octet)
            return false;
    }
    return true;
}

} // namespace CredentialText
