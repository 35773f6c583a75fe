#pragma once

#include <QSet>
#include <QString>

#include <exception>
#include <string>

// Why a pasted or stored session key was refused. Thrown by SessionKeyValidator::validate.
class SessionKeyValidationError : public std::exception
{
public:
    enum class Kind {
        tooShort,
        tooLong,
        invalidPrefix,
        invalidCharacters,
        invalidFormat,
        potentiallyMalicious,
        empty,
        containsWhitespace,
    };

    static SessionKeyValidationError tooShort(int minLength, int actual);
    static SessionKeyValidationError tooLong(int maxLength, int actual);
    static SessionKeyValidationError invalidPrefix(const QString& expected);
    static SessionKeyValidationError invalidCharacters(const QString& detail);
    static SessionKeyValidationError invalidFormat(const QString& detail);
    static SessionKeyValidationError potentiallyMalicious(const QString& detail);
    static SessionKeyValidationError empty();
    static SessionKeyValidationError containsWhitespace();

    Kind kind() const { return m_kind; }
    // tooShort: minimum and actual; tooLong: maximum and actual.
    int limit() const { return m_limit; }
    int actual() const { return m_actual; }
    // invalidPrefix: the expected prefix; invalidCharacters/invalidFormat/potentiallyMalicious: the reason.
    const QString& text() const { return m_text; }

    QString errorDescription() const;
    QString recoverySuggestion() const;
    const char* what() const noexcept override { return m_what.c_str(); }

    bool operator==(const SessionKeyValidationError& o) const
    {
        return m_kind == o.m_kind && m_limit == o.m_limit && m_actual == o.m_actual && m_text == o.m_text;
    }

private:
    SessionKeyValidationError(Kind kind, int limit, int actual, QString text);
    Kind m_kind;
    int m_limit = 0;
    int m_actual = 0;
    QString m_text;
    std::string m_what;
};

// Normalises and checks a session key before it is stored or sent. Pure: no state, no I/O, no logging.
class SessionKeyValidator
{
public:
    struct Configuration {
        QString requiredPrefix;
        int minLength = 20;
        int maxLength = 500;
        QSet<char32_t> allowedCharacterSet;
        bool strictMode = true;

        static const Configuration& defaultConfiguration();
    };

    SessionKeyValidator() : m_configuration(Configuration::defaultConfiguration()) {}
    explicit SessionKeyValidator(Configuration configuration) : m_configuration(std::move(configuration)) {}

    const Configuration& configuration() const { return m_configuration; }

    // Returns the trimmed key; throws SessionKeyValidationError. Callers keep the returned value.
    QString validate(const QString& key) const;

private:
    Configuration m_configuration;
};
