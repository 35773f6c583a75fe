#include "ErrorRecovery.h"

#include "LoggingService.h"

#include <algorithm>
#include <charconv>
#include <cmath>

RetryDecision ErrorRecovery::shouldRetry(const AppError& error, int attemptNumber) const
{
    if (attemptNumber > 4)
        return RetryDecision::doNotRetry(QStringLiteral("Maximum retry attempts reached"));
    if (!error.isRecoverable)
        return RetryDecision::doNotRetry(QStringLiteral("Error is not recoverable"));

    const double base = std::pow(2.0, attemptNumber - 1);
    auto capped = [](double d) { return std::min(d, 30.0); };
    switch (static_cast<ErrorCode::Value>(error.code)) {
    case ErrorCode::sessionKeyNotFound:
    case ErrorCode::sessionKeyInvalid:
    case ErrorCode::sessionKeyExpired:
        return RetryDecision::doNotRetry(QStringLiteral("Session key configuration required"));
    case ErrorCode::networkUnavailable:
    case ErrorCode::networkConnectionLost:
    case ErrorCode::apiServerError:
        return RetryDecision::retry(capped(base));
    case ErrorCode::networkTimeout:
        return RetryDecision::retry(capped(2 * base));
    case ErrorCode::apiServiceUnavailable:
        return RetryDecision::retry(capped(3 * base));
    case ErrorCode::apiRateLimited:
        return RetryDecision::retry(capped(5 * base));
    case ErrorCode::apiUnauthorized:
        return RetryDecision::doNotRetry(QStringLiteral("Authentication required - please update session key"));
    case ErrorCode::urlInvalidBase:
    case ErrorCode::urlInvalidPath:
    case ErrorCode::urlMalformed:
        return RetryDecision::doNotRetry(QStringLiteral("Invalid URL configuration"));
    case ErrorCode::storageReadFailed:
    case ErrorCode::storageWriteFailed:
        if (attemptNumber == 1)
            return RetryDecision::retry(0.5);
        return RetryDecision::doNotRetry(QStringLiteral("Storage operation failed multiple times"));
    case ErrorCode::githubRateLimited:
        return RetryDecision::retry(60);
    default:
        if (attemptNumber == 1)
            return RetryDecision::retry(1);
        return RetryDecision::doNotRetry(QStringLiteral("Unknown error type"));
    }
}

ErrorRecovery::ErrorRecovery(Collaborators collaborators) : m_c(std::move(collaborators))
{
    if (!m_c.logDefault)
        m_c.logDefault = [](const QString& m) { LoggingService::shared().log(m, SystemLogType::Default); };
    if (!m_c.logError)
        m_c.logError = [](const QString& m) { LoggingService::shared().logError(m); };
    if (!m_c.sleep)
        m_c.sleep = [](std::chrono::nanoseconds d) -> QCoro::Task<void> {
            co_await QCoro::sleepFor(std::chrono::duration_cast<std::chrono::milliseconds>(d));
        };
}

ErrorRecovery& ErrorRecovery::shared()
{
    static ErrorRecovery* recovery = new ErrorRecovery();
    return *recovery;
}

RetryDecision ErrorRecovery::decide(const AppError& error, int attempt) const
{
    const RetryDecision decision = shouldRetry(error, attempt);
    if (!decision.isRetry())
        m_c.logError(QStringLiteral("ErrorRecovery: Not retrying - ") + decision.reason);
    return decision;
}

void ErrorRecovery::logRetry(int attempt, double delay) const
{
    m_c.logDefault(QStringLiteral("ErrorRecovery: Attempt %1 failed. Retrying after %2s...")
                       .arg(QString::number(attempt), delayText(delay)));
}

AppError ErrorRecovery::wrapForeign(std::exception_ptr error) const { return AppError::wrap(error); }

AppError ErrorRecovery::exhausted(int maxAttempts) const
{
    return AppError(ErrorCode::unknown, QStringLiteral("Operation failed after %1 attempts").arg(maxAttempts),
                    std::nullopt, nullptr, false);
}

QString ErrorRecovery::delayText(double seconds)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')) && !text.contains(QLatin1Char('n')))
        text += QStringLiteral(".0");
    return text;
}
