#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

#include <exception>
#include <string>

class URLBuilderError : public std::exception
{
public:
    enum class Kind { invalidBaseURL, invalidPath, invalidQueryParameter, malformedURL };

    static URLBuilderError invalidBaseURL(const QString& text) { return {Kind::invalidBaseURL, text, {}}; }
    static URLBuilderError invalidPath(const QString& text) { return {Kind::invalidPath, text, {}}; }
    static URLBuilderError invalidQueryParameter(const QString& key, const QString& value)
    {
        return {Kind::invalidQueryParameter, key, value};
    }
    static URLBuilderError malformedURL(const QString& text) { return {Kind::malformedURL, text, {}}; }

    Kind kind() const { return m_kind; }
    // The payload; for invalidQueryParameter the key, with value() the value.
    const QString& text() const { return m_text; }
    const QString& key() const { return m_text; }
    const QString& value() const { return m_value; }

    QString errorDescription() const;
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    URLBuilderError(Kind kind, QString text, QString value);
    Kind m_kind;
    QString m_text;
    QString m_value;
    std::string m_what;
};

// Immutable builder for the provider clients' request URLs: refuses "..", empty query names
// and schemes other than http and https. Path and query text is percent-encoded.
class URLBuilder
{
public:
    explicit URLBuilder(const QString& baseURL); // throws URLBuilderError

    URLBuilder appendingPath(const QString& path) const;
    URLBuilder appendingPathComponents(const QStringList& components) const;
    URLBuilder addingQueryParameter(const QString& name, const QString& value) const;
    QUrl build() const;

    // Base of the status API the status service reads; a setting of that service.
    static QString defaultClaudeStatusBaseURL();
    static URLBuilder claudeStatus(const QString& endpoint, const QString& baseURL = defaultClaudeStatusBaseURL());

private:
    QString m_scheme;        // as written in the base, case kept
    QUrl m_base;             // scheme, authority and fragment of the base
    QString m_path;          // percent-encoded
    bool m_hasQuery = false;
    QList<QString> m_query;  // percent-encoded "name=value" items
};
