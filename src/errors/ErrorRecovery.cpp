#include "ErrorRecovery.h"

#include <algorithm>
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
