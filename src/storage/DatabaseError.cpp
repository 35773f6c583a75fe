#include "DatabaseError.h"

DatabaseError::DatabaseError(Kind kind, const QString& message)
    : std::runtime_error((prefix(kind) + message).toStdString())
    , m_kind(kind)
    , m_message(message)
{
}

QString DatabaseError::prefix(Kind kind)
{
    switch (kind) {
    case Kind::openFailed: return QStringLiteral("DB open failed: ");
    case Kind::migrationFailed: return QStringLiteral("Migration failed: ");
    case Kind::queryFailed: return QStringLiteral("Query failed: ");
    case Kind::prepareFailed: return QStringLiteral("Prepare failed: ");
    }
    return {};
}

QString DatabaseError::description() const
{
    return prefix(m_kind) + m_message;
}
