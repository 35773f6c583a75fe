#pragma once

#include <QString>

#include <stdexcept>

// The error of the database layer. Its description is a fixed prefix per case followed by the
// message, e.g. "Query failed: database is locked".
class DatabaseError : public std::runtime_error
{
public:
    enum class Kind { openFailed, migrationFailed, queryFailed, prepareFailed };

    DatabaseError(Kind kind, const QString& message);

    static DatabaseError openFailed(const QString& message) { return {Kind::openFailed, message}; }
    static DatabaseError migrationFailed(const QString& message) { return {Kind::migrationFailed, message}; }
    static DatabaseError queryFailed(const QString& message) { return {Kind::queryFailed, message}; }
    static DatabaseError prepareFailed(const QString& message) { return {Kind::prepareFailed, message}; }

    Kind kind() const { return m_kind; }
    const QString& message() const { return m_message; }
    QString description() const;

    static QString prefix(Kind kind);

private:
    Kind m_kind;
    QString m_message;
};
