#include "OpenAIAuthError.h"

namespace {

QString quoted(const QString& text)
{
    QString escaped = text;
    escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('"'), QLatin1String("\\\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString optionalText(const std::optional<QString>& text) { return text ? quoted(*text) : QStringLiteral("nil"); }

} // namespace

OpenAIAuthError::OpenAIAuthError(Kind kind, QString code, std::optional<QString> text, int status)
    : m_kind(kind)
    , m_code(std::move(code))
    , m_text(std::move(text))
    , m_status(status)
    , m_what(debugDescription().toStdString())
{
}

OpenAIAuthError OpenAIAuthError::declined(QString code, std::optional<QString> description)
{
    return OpenAIAuthError(Kind::declined, std::move(code), std::move(description));
}
OpenAIAuthError OpenAIAuthError::noEligibleWorkspace(std::optional<QString> detail)
{
    return OpenAIAuthError(Kind::noEligibleWorkspace, {}, std::move(detail));
}
OpenAIAuthError OpenAIAuthError::exchangeFailed(int status, QString detail)
{
    return OpenAIAuthError(Kind::exchangeFailed, {}, std::move(detail), status);
}
OpenAIAuthError OpenAIAuthError::refreshRejected(QString detail) { return OpenAIAuthError(Kind::refreshRejected, {}, std::move(detail)); }
OpenAIAuthError OpenAIAuthError::transient(QString detail) { return OpenAIAuthError(Kind::transient, {}, std::move(detail)); }

QString OpenAIAuthError::debugDescription() const
{
    switch (m_kind) {
    case Kind::declined:
        return QStringLiteral("declined(code: %1, description: %2)").arg(quoted(m_code), optionalText(m_text));
    case Kind::noEligibleWorkspace:
        return QStringLiteral("noEligibleWorkspace(detail: %1)").arg(optionalText(m_text));
    case Kind::exchangeFailed:
        return QStringLiteral("exchangeFailed(status: %1, detail: %2)").arg(QString::number(m_status), optionalText(m_text));
    case Kind::refreshRejected:
        return QStringLiteral("refreshRejected(detail: %1)").arg(optionalText(m_text));
    case Kind::transient:
        return QStringLiteral("transient(detail: %1)").arg(optionalText(m_text));
    case Kind::portsUnavailable:
        return QStringLiteral("portsUnavailable");
    case Kind::timedOut:
        return QStringLiteral("timedOut");
    case Kind::stateMismatch:
        return QStringLiteral("stateMismatch");
    case Kind::cancelled:
        return QStringLiteral("cancelled");
    }
    return {};
}
