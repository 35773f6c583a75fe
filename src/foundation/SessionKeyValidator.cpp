#include "SessionKeyValidator.h"

#include <QChar>
#include <QTextBoundaryFinder>

namespace {

const QString kCopyCompleteCookie =
    QStringLiteral("Please copy the complete sessionKey cookie value from your browser's DevTools");
const QString kCorrupted = QStringLiteral("The session key may be corrupted. Please copy it again from your browser");

int graphemeCount(const QString& s)
{
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, s);
    int count = 0;
    while (finder.toNextBoundary() != -1)
        ++count;
    return count;
}

} // namespace

SessionKeyValidationError::SessionKeyValidationError(Kind kind, int limit, int actual, QString text)
    : m_kind(kind), m_limit(limit), m_actual(actual), m_text(std::move(text))
{
    m_what = errorDescription().toStdString();
}

SessionKeyValidationError SessionKeyValidationError::tooShort(int minLength, int actual)
{
    return {Kind::tooShort, minLength, actual, {}};
}
SessionKeyValidationError SessionKeyValidationError::tooLong(int maxLength, int actual)
{
    return {Kind::tooLong, maxLength, actual, {}};
}
SessionKeyValidationError SessionKeyValidationError::invalidPrefix(const QString& expected)
{
    return {Kind::invalidPrefix, 0, 0, expected};
}
SessionKeyValidationError SessionKeyValidationError::invalidCharacters(const QString& detail)
{
    return {Kind::invalidCharacters, 0, 0, detail};
}
SessionKeyValidationError SessionKeyValidationError::invalidFormat(const QString& detail)
{
    return {Kind::invalidFormat, 0, 0, detail};
}
SessionKeyValidationError SessionKeyValidationError::potentiallyMalicious(const QString& detail)
{
    return {Kind::potentiallyMalicious, 0, 0, detail};
}
SessionKeyValidationError SessionKeyValidationError::empty() { return {Kind::empty, 0, 0, {}}; }
SessionKeyValidationError SessionKeyValidationError::containsWhitespace() { return {Kind::containsWhitespace, 0, 0, {}}; }

QString SessionKeyValidationError::errorDescription() const
{
    switch (m_kind) {
    case Kind::tooShort:
        return QStringLiteral("Session key too short (minimum: %1, actual: %2)").arg(m_limit).arg(m_actual);
    case Kind::tooLong:
        return QStringLiteral("Session key too long (maximum: %1, actual: %2)").arg(m_limit).arg(m_actual);
    case Kind::invalidPrefix:
        return QStringLiteral("Session key must start with '") + m_text + QLatin1Char('\'');
    case Kind::invalidCharacters:
        return QStringLiteral("Session key contains invalid characters: ") + m_text;
    case Kind::invalidFormat:
        return QStringLiteral("Invalid session key format: ") + m_text;
    case Kind::potentiallyMalicious:
        return QStringLiteral("Session key rejected for security: ") + m_text;
    case Kind::empty:
        return QStringLiteral("Session key cannot be empty");
    case Kind::containsWhitespace:
        return QStringLiteral("Session key cannot contain whitespace");
    }
    return {};
}

QString SessionKeyValidationError::recoverySuggestion() const
{
    switch (m_kind) {
    case Kind::tooShort:
    case Kind::tooLong:
    case Kind::empty:
        return kCopyCompleteCookie;
    case Kind::invalidPrefix:
        return QStringLiteral("Make sure you are copying the sessionKey cookie value, which should start with 'sk-ant-'");
    case Kind::invalidCharacters:
    case Kind::invalidFormat:
        return kCorrupted;
    case Kind::potentiallyMalicious:
        return QStringLiteral("Please verify the session key is from a legitimate source");
    case Kind::containsWhitespace:
        return QStringLiteral("Remove any spaces or newlines from the session key");
    }
    return {};
}

const SessionKeyValidator::Configuration& SessionKeyValidator::Configuration::defaultConfiguration()
{
    static const Configuration config = [] {
        Configuration c;
        c.requiredPrefix = QStringLiteral("sk-ant-");
        c.minLength = 20;
        c.maxLength = 500;
        const QString alphabet =
            QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-_");
        for (QChar ch : alphabet)
            c.allowedCharacterSet.insert(ch.unicode());
        c.strictMode = true;
        return c;
    }();
    return config;
}

QString SessionKeyValidator::validate(const QString& input) const
{
    const Configuration& c = m_configuration;
    const QString key = input.trimmed();
    if (key.isEmpty())
        throw SessionKeyValidationError::empty();

    const QList<uint> scalars = key.toUcs4();
    if (c.strictMode) {
        for (uint s : scalars) {
            if (QChar::isSpace(s))
                throw SessionKeyValidationError::containsWhitespace();
        }
    }

    const int count = graphemeCount(key);
    if (count < c.minLength)
        throw SessionKeyValidationError::tooShort(c.minLength, count);
    if (count > c.maxLength)
        throw SessionKeyValidationError::tooLong(c.maxLength, count);

    if (!key.startsWith(c.requiredPrefix, Qt::CaseSensitive))
        throw SessionKeyValidationError::invalidPrefix(c.requiredPrefix);

    if (c.strictMode) {
        if (key.contains(QChar(0)))
            throw SessionKeyValidationError::potentiallyMalicious(QStringLiteral("Contains null bytes"));
        for (uint s : scalars) {
            const auto cat = QChar::category(s);
            if (cat == QChar::Other_Control || cat == QChar::Other_Format)
                throw SessionKeyValidationError::potentiallyMalicious(QStringLiteral("Contains control characters"));
        }
        if (key.contains(QStringLiteral("..")) || key.contains(QStringLiteral("//")))
            throw SessionKeyValidationError::potentiallyMalicious(QStringLiteral("Contains suspicious patterns"));
        const QString lower = key.toLower();
        for (const char* pattern : {"<script", "javascript:", "data:", "vbscript:", "file:"}) {
            if (lower.contains(QLatin1String(pattern)))
                throw SessionKeyValidationError::potentiallyMalicious(
                    QStringLiteral("Contains script injection pattern"));
        }
    }

    QList<uint> disallowed;
    for (uint s : scalars) {
        if (!c.allowedCharacterSet.contains(char32_t(s)))
            disallowed.append(s);
    }
    if (!disallowed.isEmpty()) {
        const QString found = QString::fromUcs4(reinterpret_cast<const char32_t*>(disallowed.constData()),
                                                disallowed.size());
        throw SessionKeyValidationError::invalidCharacters(QStringLiteral("Found disallowed characters: '") + found
                                                           + QLatin1Char('\''));
    }

    const QString rest = key.mid(c.requiredPrefix.size());
    if (rest.isEmpty())
        throw SessionKeyValidationError::invalidFormat(QStringLiteral("No content after prefix"));
    if (!rest.contains(QLatin1Char('-')) && !rest.contains(QLatin1Char('_')))
        throw SessionKeyValidationError::invalidFormat(QStringLiteral("Missing expected separators"));

    return key;
}
