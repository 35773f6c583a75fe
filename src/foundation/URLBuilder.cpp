#include "URLBuilder.h"

namespace {

// Characters that may stay literal inside one path (the separators are kept) or one query item name or
// value; everything else, including "&", "=", "+" and "#" inside a query item, is percent-encoded.
const QByteArray kPathSafe = "/!$&'()*+,;=:@";
const QByteArray kQuerySafe = "!$'()*,;:@/?";

QString encode(const QString& text, const QByteArray& safe)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, safe));
}

bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

// The scheme as the text spells it: after leading blanks (tab, line feed, vertical tab, form
// feed, carriage return, space), a letter and then letters, digits, "+", "." or "-", up to a
// ":". Empty when the text does not start so. Read by hand rather than with a pattern: a
// builder made at start would otherwise load the pattern engine for this alone.
QString writtenScheme(const QString& text)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == u' ' || (text[i] >= u'\t' && text[i] <= u'\r')))
        ++i;
    const qsizetype start = i;
    if (i == text.size() || !isAsciiLetter(text[i]))
        return {};
    while (++i < text.size()) {
        const QChar c = text[i];
        if (!isAsciiLetter(c) && !(c >= u'0' && c <= u'9') && c != u'+' && c != u'.' && c != u'-')
            break;
    }
    if (i == text.size() || text[i] != u':')
        return {};
    return text.mid(start, i - start);
}

} // namespace

URLBuilderError::URLBuilderError(Kind kind, QString text, QString value)
    : m_kind(kind), m_text(std::move(text)), m_value(std::move(value))
{
    m_what = errorDescription().toStdString();
}

QString URLBuilderError::errorDescription() const
{
    switch (m_kind) {
    case Kind::invalidBaseURL:
        return QStringLiteral("Invalid base URL: ") + m_text;
    case Kind::invalidPath:
        return QStringLiteral("Invalid URL path: ") + m_text;
    case Kind::invalidQueryParameter:
        return QStringLiteral("Invalid query parameter: ") + m_text + QLatin1Char('=') + m_value;
    case Kind::malformedURL:
        return QStringLiteral("Malformed URL: ") + m_text;
    }
    return {};
}

URLBuilder::URLBuilder(const QString& baseURL)
{
    const QUrl url(baseURL, QUrl::StrictMode);
    if (!url.isValid())
        throw URLBuilderError::invalidBaseURL(baseURL);
    if (url.scheme().isEmpty() || url.host().isEmpty())
        throw URLBuilderError::invalidBaseURL(QStringLiteral("Missing scheme or host"));

    // QUrl lower-cases the scheme; keep it as written so build() can compare it exactly.
    const QString written = writtenScheme(baseURL);
    m_scheme = written.isEmpty() ? url.scheme() : written;

    m_base = url;
    m_path = url.path(QUrl::FullyEncoded);
    m_hasQuery = url.hasQuery();
    if (m_hasQuery) {
        const QString q = url.query(QUrl::FullyEncoded);
        if (!q.isEmpty())
            m_query = q.split(QLatin1Char('&'));
    }
}

URLBuilder URLBuilder::appendingPath(const QString& path) const
{
    QString trimmed = path;
    while (!trimmed.isEmpty() && (trimmed.front() == QLatin1Char(' ') || trimmed.front() == QLatin1Char('\t')))
        trimmed.remove(0, 1);
    while (!trimmed.isEmpty() && (trimmed.back() == QLatin1Char(' ') || trimmed.back() == QLatin1Char('\t')))
        trimmed.chop(1);
    if (trimmed.contains(QStringLiteral("..")))
        throw URLBuilderError::invalidPath(QStringLiteral("Path contains '..'"));
    while (trimmed.startsWith(QLatin1Char('/')))
        trimmed.remove(0, 1);
    while (trimmed.endsWith(QLatin1Char('/')))
        trimmed.chop(1);

    const QString segment = encode(trimmed, kPathSafe);
    URLBuilder next = *this;
    if (m_path.isEmpty())
        next.m_path = QLatin1Char('/') + segment;
    else
        next.m_path = m_path + (m_path.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + segment;
    return next;
}

URLBuilder URLBuilder::appendingPathComponents(const QStringList& components) const
{
    URLBuilder next = *this;
    for (const QString& c : components)
        next = next.appendingPath(c);
    return next;
}

URLBuilder URLBuilder::addingQueryParameter(const QString& name, const QString& value) const
{
    if (name.isEmpty())
        throw URLBuilderError::invalidQueryParameter(name, QStringLiteral("Empty parameter name"));
    URLBuilder next = *this;
    next.m_hasQuery = true;
    next.m_query.append(encode(name, kQuerySafe) + QLatin1Char('=') + encode(value, kQuerySafe));
    return next;
}

QUrl URLBuilder::build() const
{
    QUrl url = m_base;
    url.setPath(m_path, QUrl::TolerantMode);
    if (m_hasQuery)
        url.setQuery(m_query.join(QLatin1Char('&')), QUrl::TolerantMode);
    else
        url.setQuery(QString());
    if (!url.isValid())
        throw URLBuilderError::malformedURL(QStringLiteral("Failed to construct URL from components"));
    if (m_scheme != QLatin1String("http") && m_scheme != QLatin1String("https"))
        throw URLBuilderError::malformedURL(QStringLiteral("Invalid or missing URL scheme"));
    return url;
}

QString URLBuilder::defaultClaudeStatusBaseURL() { return QStringLiteral("https://status.anthropic.com/api/v2"); }

URLBuilder URLBuilder::claudeStatus(const QString& endpoint, const QString& baseURL)
{
    URLBuilder builder(baseURL);
    if (endpoint.isEmpty())
        return builder;
    return builder.appendingPath(endpoint);
}
