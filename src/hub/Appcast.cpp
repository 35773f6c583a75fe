#include "Appcast.h"

#include <QXmlStreamReader>

QString AppcastItem::displayVersion() const
{
    if (shortVersionString.isEmpty())
        return QString::number(buildNumber);
    return shortVersionString + QStringLiteral(" (") + QString::number(buildNumber) + QLatin1Char(')');
}

namespace Appcast {

namespace {

// Build numbers are plain decimal digits; anything else is not a version of ours.
std::optional<qint64> buildNumberFrom(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty() || t.size() > 18)
        return std::nullopt;
    for (QChar c : t)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    return t.toLongLong();
}

} // namespace

Feed parse(const QByteArray& xml)
{
    Feed feed;
    size_t itemsSeen = 0;
    QXmlStreamReader reader(xml);
    const QString ns = QLatin1String(namespaceURI);
    bool sawRss = false;
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.isStartElement())
            continue;
        if (!sawRss) {
            if (reader.name() != QLatin1String("rss") || !reader.namespaceUri().isEmpty())
                throw AppcastError("The update feed is not an RSS document");
            sawRss = true;
            continue;
        }
        if (reader.name() != QLatin1String("item") || !reader.namespaceUri().isEmpty())
            continue;
        if (++itemsSeen > maxItems) {
            reader.skipCurrentElement();
            continue;
        }

        AppcastItem item;
        QString versionText;
        bool hasVersion = false, hasEnclosure = false;
        QString lengthText;
        QString signatureText;
        while (reader.readNextStartElement()) {
            const bool ours = reader.namespaceUri() == ns;
            const auto name = reader.name();
            if (!ours && reader.namespaceUri().isEmpty() && name == QLatin1String("title")) {
                item.title = reader.readElementText().trimmed();
            } else if (ours && name == QLatin1String("version")) {
                versionText = reader.readElementText();
                hasVersion = true;
            } else if (ours && name == QLatin1String("shortVersionString")) {
                item.shortVersionString = reader.readElementText().trimmed();
            } else if (ours && name == QLatin1String("channel")) {
                item.channel = reader.readElementText().trimmed();
            } else if (!ours && reader.namespaceUri().isEmpty() && name == QLatin1String("enclosure") && !hasEnclosure) {
                const auto attributes = reader.attributes();
                item.packageURL = QUrl(attributes.value(QLatin1String("url")).toString().trimmed(), QUrl::StrictMode);
                lengthText = attributes.value(QLatin1String("length")).toString();
                item.type = attributes.value(QLatin1String("type")).toString();
                signatureText = attributes.value(ns, QLatin1String("edSignature")).toString().trimmed();
                hasEnclosure = true;
                reader.skipCurrentElement();
            } else {
                reader.skipCurrentElement();
            }
        }
        if (reader.hasError())
            break;
        const QString label = item.title.isEmpty() ? QStringLiteral("item") : QStringLiteral("item \"%1\"").arg(item.title);
        const auto build = hasVersion ? buildNumberFrom(versionText) : std::nullopt;
        if (!build) {
            feed.skipped << label + QStringLiteral(": no build number");
            continue;
        }
        item.buildNumber = *build;
        if (item.channel.isEmpty())
            item.channel = QStringLiteral("stable");
        if (!hasEnclosure) {
            feed.skipped << label + QStringLiteral(": no enclosure");
            continue;
        }
        item.length = buildNumberFrom(lengthText).value_or(0);
        if (!signatureText.isEmpty()) {
            const auto decoded = QByteArray::fromBase64Encoding(signatureText.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
            if (decoded)
                item.edSignature = *decoded;
        }
        feed.items.push_back(std::move(item));
    }
    if (reader.hasError())
        throw AppcastError("The update feed is not well-formed XML: " + reader.errorString().toStdString());
    if (!sawRss)
        throw AppcastError("The update feed is not an RSS document");
    if (itemsSeen > maxItems)
        feed.skipped << QStringLiteral("%1 items after the first %2").arg(itemsSeen - maxItems).arg(maxItems);
    return feed;
}

std::optional<QString> unusableReason(const AppcastItem& item)
{
    if (!item.packageURL.isValid() || item.packageURL.scheme() != QLatin1String("https") || item.packageURL.host().isEmpty())
        return QStringLiteral("package address is not https");
    if (item.length <= 0)
        return QStringLiteral("package length missing");
    if (item.edSignature.size() != 64)
        return QStringLiteral("no valid signature");
    return std::nullopt;
}

std::optional<AppcastItem> bestCandidate(const std::vector<AppcastItem>& items, qint64 currentBuild,
                                         const QSet<QString>& channels)
{
    std::optional<AppcastItem> best;
    for (const AppcastItem& item : items) {
        if (item.buildNumber <= currentBuild || !channels.contains(item.channel) || unusableReason(item))
            continue;
        if (!best || item.buildNumber > best->buildNumber)
            best = item;
    }
    return best;
}

} // namespace Appcast
