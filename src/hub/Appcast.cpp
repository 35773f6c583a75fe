#include "Appcast.h"

#include <QXmlStreamReader>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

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

// The XML reader spends time on a start tag in the square of its attributes, and more on deep
// nesting and entity games than a feed ever needs. One pass over the bytes, before the reader
// sees them, refuses a document beyond these bounds, so parsing stays linear in its size.
constexpr int maxAttributesPerElement = 32;
constexpr int maxDepth = 256;
// In scope at once: the reader looks a prefix up through those of every open element, and drops
// an element's own when it closes.
constexpr int maxNamespaceDeclarations = 64;

// Where `pattern` next starts at or after `from`; the end of the text when it does not.
qsizetype after(const QByteArray& xml, const char* pattern, qsizetype from)
{
    const qsizetype at = xml.indexOf(pattern, from);
    return at < 0 ? xml.size() : at + qsizetype(std::strlen(pattern));
}

// Walks a tag from `from` to its closing '>', skipping quoted values, and hands `unquoted` the
// position of every other character; returns where the tag ends (after its '>').
template <typename F>
qsizetype walkTag(const QByteArray& xml, qsizetype from, F&& unquoted)
{
    char quote = 0;
    for (qsizetype i = from; i < xml.size(); ++i) {
        const char c = xml[i];
        if (quote) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        } else {
            unquoted(i);
        }
    }
    return xml.size();
}

// Throws AppcastError when the markup exceeds the bounds. What is not well-formed is left to
// the reader, which stops at its first fault.
void checkMarkupBounds(const QByteArray& xml)
{
    const qsizetype size = xml.size();
    std::vector<int> declaredByOpen; // namespace declarations of each open element, outermost first
    int namespaceDeclarations = 0;   // their sum
    for (qsizetype i = xml.indexOf('<'); i >= 0 && i < size; i = xml.indexOf('<', i)) {
        const QByteArrayView at = QByteArrayView(xml).sliced(i);
        if (at.startsWith("<!--")) {
            i = after(xml, "-->", i + 4);
        } else if (at.startsWith("<![CDATA[")) {
            i = after(xml, "]]>", i + 9);
        } else if (at.startsWith("<?")) {
            i = after(xml, "?>", i + 2);
        } else if (at.startsWith("<!")) {
            // A document type: declarations of its own (entities) are refused, as their text
            // would reach the reader unseen here.
            i = walkTag(xml, i + 2, [&](qsizetype pos) {
                if (xml[pos] == '[')
                    throw AppcastError("The update feed declares a document type of its own");
            });
        } else if (at.startsWith("</")) {
            if (!declaredByOpen.empty()) {
                namespaceDeclarations -= declaredByOpen.back();
                declaredByOpen.pop_back();
            }
            i = after(xml, ">", i + 2);
        } else {
            // A start tag: one '=' outside quoted values per attribute.
            const qsizetype tagStart = i;
            int attributes = 0, declared = 0;
            i = walkTag(xml, i + 1, [&](qsizetype pos) {
                if (xml[pos] != '=')
                    return;
                if (++attributes > maxAttributesPerElement)
                    throw AppcastError("The update feed has an element with more than " + std::to_string(maxAttributesPerElement)
                                       + " attributes");
                qsizetype end = pos;
                while (end > tagStart && std::isspace(static_cast<unsigned char>(xml[end - 1])))
                    --end;
                qsizetype start = end;
                while (start > tagStart && !std::isspace(static_cast<unsigned char>(xml[start - 1])) && !std::strchr("\"'=", xml[start - 1]))
                    --start;
                const QByteArrayView name = QByteArrayView(xml).sliced(start, end - start);
                if ((name == "xmlns" || name.startsWith("xmlns:")) && namespaceDeclarations + ++declared > maxNamespaceDeclarations)
                    throw AppcastError("The update feed declares more than " + std::to_string(maxNamespaceDeclarations)
                                       + " namespaces at once");
            });
            const bool empty = i >= 2 && xml[i - 1] == '>' && xml[i - 2] == '/';
            if (empty)
                continue;
            if (int(declaredByOpen.size()) >= maxDepth)
                throw AppcastError("The update feed nests elements more than " + std::to_string(maxDepth) + " deep");
            declaredByOpen.push_back(declared);
            namespaceDeclarations += declared;
        }
    }
}

} // namespace

Feed parse(const QByteArray& xml)
{
    checkMarkupBounds(xml);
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
