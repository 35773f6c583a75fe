#include "AppError.h"

#include "Clock.h"
#include "SessionKeyValidator.h"
#include "URLBuilder.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cxxabi.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace {

struct CodeRow {
    ErrorCode::Value value;
    const char* raw;
};

constexpr std::array<CodeRow, 42> kCodes = {{
    {ErrorCode::sessionKeyNotFound, "E1000"},
    {ErrorCode::sessionKeyInvalid, "E1001"},
    {ErrorCode::sessionKeyExpired, "E1002"},
    {ErrorCode::sessionKeyTooShort, "E1003"},
    {ErrorCode::sessionKeyTooLong, "E1004"},
    {ErrorCode::sessionKeyInvalidPrefix, "E1005"},
    {ErrorCode::sessionKeyInvalidCharacters, "E1006"},
    {ErrorCode::sessionKeyInvalidFormat, "E1007"},
    {ErrorCode::sessionKeyMalicious, "E1008"},
    {ErrorCode::sessionKeyWhitespace, "E1009"},
    {ErrorCode::sessionKeyStorageFailed, "E1010"},
    {ErrorCode::networkUnavailable, "E2000"},
    {ErrorCode::networkTimeout, "E2001"},
    {ErrorCode::networkConnectionLost, "E2002"},
    {ErrorCode::networkDNSFailed, "E2003"},
    {ErrorCode::networkSSLFailed, "E2004"},
    {ErrorCode::networkGenericError, "E2099"},
    {ErrorCode::apiUnauthorized, "E3000"},
    {ErrorCode::apiInvalidResponse, "E3001"},
    {ErrorCode::apiServerError, "E3002"},
    {ErrorCode::apiRateLimited, "E3003"},
    {ErrorCode::apiNotFound, "E3004"},
    {ErrorCode::apiBadRequest, "E3005"},
    {ErrorCode::apiServiceUnavailable, "E3006"},
    {ErrorCode::apiParsingFailed, "E3007"},
    {ErrorCode::apiGenericError, "E3099"},
    {ErrorCode::urlInvalidBase, "E4000"},
    {ErrorCode::urlInvalidPath, "E4001"},
    {ErrorCode::urlInvalidQuery, "E4002"},
    {ErrorCode::urlMalformed, "E4003"},
    {ErrorCode::urlPathTraversal, "E4004"},
    {ErrorCode::storageReadFailed, "E5000"},
    {ErrorCode::storageWriteFailed, "E5001"},
    {ErrorCode::storageEncodingFailed, "E5002"},
    {ErrorCode::storageDecodingFailed, "E5003"},
    {ErrorCode::storagePermissionDenied, "E5004"},
    {ErrorCode::storageFileNotFound, "E5005"},
    {ErrorCode::githubRateLimited, "E6000"},
    {ErrorCode::githubNotFound, "E6001"},
    {ErrorCode::githubServerError, "E6002"},
    {ErrorCode::githubGenericError, "E6099"},
    {ErrorCode::unknown, "E9999"},
}};

QString fromSource(const char* s) { return QString::fromUtf8(s); }

ErrorContext contextOf(const std::source_location& loc)
{
    return {fromSource(loc.file_name()), static_cast<qint64>(loc.line()), fromSource(loc.function_name())};
}

QString typeNameWithoutNamespace(const std::type_info& type)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    QString name = status == 0 && demangled ? QString::fromUtf8(demangled.get()) : QString::fromUtf8(type.name());
    const int cut = name.lastIndexOf(QStringLiteral("::"));
    return cut >= 0 ? name.mid(cut + 2) : name;
}

} // namespace

QString errorCategoryRawValue(ErrorCategory category)
{
    switch (category) {
    case ErrorCategory::sessionKey:
        return QStringLiteral("Session Key");
    case ErrorCategory::network:
        return QStringLiteral("Network");
    case ErrorCategory::api:
        return QStringLiteral("API");
    case ErrorCategory::urlConstruction:
        return QStringLiteral("URL Construction");
    case ErrorCategory::dataStorage:
        return QStringLiteral("Data Storage");
    case ErrorCategory::github:
        return QStringLiteral("GitHub");
    case ErrorCategory::unknown:
        return QStringLiteral("Unknown");
    }
    return QStringLiteral("Unknown");
}

std::optional<ErrorCategory> errorCategoryFromRawValue(const QString& raw)
{
    for (ErrorCategory c : {ErrorCategory::sessionKey, ErrorCategory::network, ErrorCategory::api,
                            ErrorCategory::urlConstruction, ErrorCategory::dataStorage, ErrorCategory::github,
                            ErrorCategory::unknown}) {
        if (errorCategoryRawValue(c) == raw)
            return c;
    }
    return std::nullopt;
}

QString ErrorCode::rawValue() const
{
    for (const CodeRow& row : kCodes) {
        if (row.value == m_value)
            return QString::fromLatin1(row.raw);
    }
    return QStringLiteral("E9999");
}

ErrorCategory ErrorCode::category() const
{
    const QString prefix = rawValue().left(2);
    if (prefix == QLatin1String("E1"))
        return ErrorCategory::sessionKey;
    if (prefix == QLatin1String("E2"))
        return ErrorCategory::network;
    if (prefix == QLatin1String("E3"))
        return ErrorCategory::api;
    if (prefix == QLatin1String("E4"))
        return ErrorCategory::urlConstruction;
    if (prefix == QLatin1String("E5"))
        return ErrorCategory::dataStorage;
    if (prefix == QLatin1String("E6"))
        return ErrorCategory::github;
    return ErrorCategory::unknown;
}

std::optional<ErrorCode> ErrorCode::fromRawValue(const QString& raw)
{
    for (const CodeRow& row : kCodes) {
        if (raw == QLatin1String(row.raw))
            return ErrorCode(row.value);
    }
    return std::nullopt;
}

const QList<ErrorCode>& ErrorCode::allCases()
{
    static const QList<ErrorCode> all = [] {
        QList<ErrorCode> list;
        for (const CodeRow& row : kCodes)
            list.append(ErrorCode(row.value));
        return list;
    }();
    return all;
}

QString ErrorContext::fileName() const { return QFileInfo(file).fileName(); }

AppError::AppError(ErrorCode code, QString message, std::optional<QString> technicalDetails,
                   std::exception_ptr underlyingError, bool isRecoverable, std::optional<QString> recoverySuggestion,
                   std::source_location location)
    : code(code),
      message(std::move(message)),
      technicalDetails(std::move(technicalDetails)),
      underlyingError(std::move(underlyingError)),
      timestamp(Clock::system().now()),
      isRecoverable(isRecoverable),
      recoverySuggestion(std::move(recoverySuggestion)),
      context(contextOf(location))
{
    m_what = description().toStdString();
}

AppError AppError::sessionKeyNotFound(std::source_location location)
{
    //% "Session key not found"
    return AppError(ErrorCode::sessionKeyNotFound, qtTrId("error.session_key_not_found"),
                    QStringLiteral("Session key file does not exist at expected path"), nullptr, true,
                    //% "Add your session key in Settings."
                    qtTrId("error.session_key_not_found.suggestion"), location);
}

AppError AppError::apiUnauthorized(std::source_location location)
{
    //% "Not authorized"
    return AppError(ErrorCode::apiUnauthorized, qtTrId("error.api_unauthorized"),
                    QStringLiteral("API returned 401/403 - session key may be expired or invalid"), nullptr, true,
                    //% "Update your session key in Settings."
                    qtTrId("error.api_unauthorized.suggestion"), location);
}

AppError AppError::apiRateLimited(std::source_location location)
{
    //% "Too many requests"
    return AppError(ErrorCode::apiRateLimited, qtTrId("error.api_rate_limited"),
                    QStringLiteral("Too many requests to the API"), nullptr, true,
                    //% "Wait a moment and try again."
                    qtTrId("error.api_rate_limited.suggestion"), location);
}

AppError AppError::apiServerError(int statusCode, std::source_location location)
{
    //% "The server reported an error"
    return AppError(ErrorCode::apiServerError, qtTrId("error.api_server_error"),
                    QStringLiteral("HTTP ") + QString::number(statusCode), nullptr, true,
                    //% "Try again later."
                    qtTrId("error.api_server_error.suggestion"), location);
}

AppError AppError::fromSessionKeyValidationError(const SessionKeyValidationError& e, std::source_location location)
{
    using K = SessionKeyValidationError::Kind;
    switch (e.kind()) {
    case K::tooShort:
        return AppError(ErrorCode::sessionKeyTooShort, QStringLiteral("Session key too short"),
                        QStringLiteral("Min: %1, Actual: %2").arg(e.limit()).arg(e.actual()), nullptr, true,
                        std::nullopt, location);
    case K::tooLong:
        return AppError(ErrorCode::sessionKeyTooLong, QStringLiteral("Session key too long"),
                        QStringLiteral("Max: %1, Actual: %2").arg(e.limit()).arg(e.actual()), nullptr, true,
                        std::nullopt, location);
    case K::invalidPrefix:
        return AppError(ErrorCode::sessionKeyInvalidPrefix, QStringLiteral("Invalid session key prefix"),
                        std::nullopt, nullptr, true, std::nullopt, location);
    case K::invalidCharacters:
        return AppError(ErrorCode::sessionKeyInvalidCharacters, QStringLiteral("Invalid characters in session key"),
                        std::nullopt, nullptr, true, std::nullopt, location);
    case K::invalidFormat:
        return AppError(ErrorCode::sessionKeyInvalidFormat, QStringLiteral("Invalid session key format"),
                        std::nullopt, nullptr, true, std::nullopt, location);
    case K::potentiallyMalicious:
        return AppError(ErrorCode::sessionKeyMalicious, QStringLiteral("Potentially malicious session key"),
                        std::nullopt, nullptr, true, std::nullopt, location);
    case K::empty:
        return sessionKeyNotFound(location);
    case K::containsWhitespace:
        return AppError(ErrorCode::sessionKeyWhitespace, QStringLiteral("Session key contains whitespace"),
                        std::nullopt, nullptr, true, std::nullopt, location);
    }
    return sessionKeyNotFound(location);
}

AppError AppError::fromURLBuilderError(const URLBuilderError& e, std::source_location location)
{
    using K = URLBuilderError::Kind;
    switch (e.kind()) {
    case K::invalidBaseURL:
        return AppError(ErrorCode::urlInvalidBase, QStringLiteral("Invalid base URL"), e.text(), nullptr, true,
                        std::nullopt, location);
    case K::invalidPath:
        return AppError(ErrorCode::urlInvalidPath, QStringLiteral("Invalid URL path"), e.text(), nullptr, true,
                        std::nullopt, location);
    case K::invalidQueryParameter:
        return AppError(ErrorCode::urlInvalidQuery, QStringLiteral("Invalid query parameter"),
                        e.key() + QLatin1Char('=') + e.value(), nullptr, true, std::nullopt, location);
    case K::malformedURL:
        return AppError(ErrorCode::urlMalformed, QStringLiteral("Malformed URL"), e.text(), nullptr, true,
                        std::nullopt, location);
    }
    return AppError(ErrorCode::urlMalformed, QStringLiteral("Malformed URL"), e.text(), nullptr, true, std::nullopt,
                    location);
}

AppError AppError::wrap(std::exception_ptr error, std::source_location location)
{
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const AppError& e) {
        return e;
    } catch (const SessionKeyValidationError& e) {
        return fromSessionKeyValidationError(e, location);
    } catch (const URLBuilderError& e) {
        return fromURLBuilderError(e, location);
    } catch (const std::exception& e) {
        return AppError(ErrorCode::unknown, localizedDescription(error),
                        typeNameWithoutNamespace(typeid(e)) + QStringLiteral(": ") + QString::fromUtf8(e.what()),
                        error, true, std::nullopt, location);
    } catch (...) {
    }
    return AppError(ErrorCode::unknown, localizedDescription(error), QStringLiteral("unknown: unknown error"), error,
                    true, std::nullopt, location);
}

QString AppError::description() const
{
    QString text = QLatin1Char('[') + code.rawValue() + QStringLiteral("] ") + message;
    if (technicalDetails)
        text += QStringLiteral("\nDetails: ") + *technicalDetails;
    if (underlyingError)
        text += QStringLiteral("\nUnderlying: ") + localizedDescription(underlyingError);
    return text;
}

QString AppError::copyableErrorCode() const
{
    // Integer division truncates toward zero, so a fraction of a second never rounds up.
    const qint64 seconds = timestamp.toMSecsSinceEpoch() / 1000;
    return QStringLiteral("Error-") + code.rawValue() + QLatin1Char('-') + QString::number(seconds);
}

const char* AppError::what() const noexcept { return m_what.c_str(); }

QString localizedDescription(std::exception_ptr error)
{
    if (!error)
        return QStringLiteral("Unknown error");
    try {
        std::rethrow_exception(error);
    } catch (const AppError& e) {
        return e.errorDescription();
    } catch (const SessionKeyValidationError& e) {
        return e.errorDescription();
    } catch (const URLBuilderError& e) {
        return e.errorDescription();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
    }
    return QStringLiteral("Unknown error");
}
