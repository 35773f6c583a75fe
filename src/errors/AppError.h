#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <exception>
#include <optional>
#include <source_location>
#include <string>

class SessionKeyValidationError;
class URLBuilderError;

enum class ErrorCategory { sessionKey, network, api, urlConstruction, dataStorage, github, unknown };

QString errorCategoryRawValue(ErrorCategory category);
std::optional<ErrorCategory> errorCategoryFromRawValue(const QString& raw);

// The stable codes the user can quote to support ("E1000"); the first digit is the category.
class ErrorCode
{
public:
    enum Value {
        sessionKeyNotFound, sessionKeyInvalid, sessionKeyExpired, sessionKeyTooShort, sessionKeyTooLong,
        sessionKeyInvalidPrefix, sessionKeyInvalidCharacters, sessionKeyInvalidFormat, sessionKeyMalicious,
        sessionKeyWhitespace, sessionKeyStorageFailed,
        networkUnavailable, networkTimeout, networkConnectionLost, networkDNSFailed, networkSSLFailed,
        networkGenericError,
        apiUnauthorized, apiInvalidResponse, apiServerError, apiRateLimited, apiNotFound, apiBadRequest,
        apiServiceUnavailable, apiParsingFailed, apiGenericError,
        urlInvalidBase, urlInvalidPath, urlInvalidQuery, urlMalformed, urlPathTraversal,
        storageReadFailed, storageWriteFailed, storageEncodingFailed, storageDecodingFailed,
        storagePermissionDenied, storageFileNotFound,
        githubRateLimited, githubNotFound, githubServerError, githubGenericError,
        unknown,
    };

    constexpr ErrorCode(Value v) : m_value(v) {}
    constexpr operator Value() const { return m_value; }

    QString rawValue() const;
    ErrorCategory category() const;
    static std::optional<ErrorCode> fromRawValue(const QString& raw);
    static const QList<ErrorCode>& allCases();

private:
    Value m_value;
};

struct ErrorContext {
    QString file;
    qint64 line = 0;
    QString function;

    QString fileName() const; // last path component of file
    bool operator==(const ErrorContext&) const = default;
};

// The one error value shown to the user, logged and fed to the retry policy.
class AppError : public std::exception
{
public:
    AppError(ErrorCode code, QString message, std::optional<QString> technicalDetails = std::nullopt,
             std::exception_ptr underlyingError = nullptr, bool isRecoverable = true,
             std::optional<QString> recoverySuggestion = std::nullopt,
             std::source_location location = std::source_location::current());

    ErrorCode code;
    QString message;
    std::optional<QString> technicalDetails;
    std::exception_ptr underlyingError;
    QDateTime timestamp;
    bool isRecoverable = true;
    std::optional<QString> recoverySuggestion;
    std::optional<ErrorContext> context;

    static AppError sessionKeyNotFound(std::source_location location = std::source_location::current());
    static AppError apiUnauthorized(std::source_location location = std::source_location::current());
    static AppError apiRateLimited(std::source_location location = std::source_location::current());
    static AppError apiServerError(int statusCode, std::source_location location = std::source_location::current());

    static AppError fromSessionKeyValidationError(const SessionKeyValidationError& error,
                                                  std::source_location location = std::source_location::current());
    static AppError fromURLBuilderError(const URLBuilderError& error,
                                        std::source_location location = std::source_location::current());

    // Turns any failure into an AppError; an AppError comes back unchanged.
    // Use in a catch block: AppError::wrap(std::current_exception()).
    static AppError wrap(std::exception_ptr error, std::source_location location = std::source_location::current());

    // "[E2000] message", then "\nDetails: …" and "\nUnderlying: …" where present.
    QString description() const;
    // "Error-E2000-1700000000": the code and the whole Unix second it was raised.
    QString copyableErrorCode() const;

    // The localized-error view: what a caller asking any error for its description gets.
    QString errorDescription() const { return message; }
    std::optional<QString> failureReason() const { return technicalDetails; }

    // The description as it was when the error was made (the fields may change later).
    const char* what() const noexcept override;

private:
    std::string m_what;
};

// The user-facing description of any error: an AppError's message, a validator's or URL builder's
// description, a standard exception's what().
QString localizedDescription(std::exception_ptr error);
