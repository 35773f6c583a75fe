#include "ErrorRecovery.h"

#include <gtest/gtest.h>

namespace {

AppError recoverable(ErrorCode code) { return AppError(code, QStringLiteral("x")); }

} // namespace

TEST(ErrorRecovery, DelaysPerCodeAndAttempt)
{
    struct Case {
        ErrorCode code;
        double delays[4]; // -1: stop
    };
    const Case cases[] = {
        {ErrorCode::networkUnavailable, {1, 2, 4, 8}},
        {ErrorCode::networkConnectionLost, {1, 2, 4, 8}},
        {ErrorCode::apiServerError, {1, 2, 4, 8}},
        {ErrorCode::networkTimeout, {2, 4, 8, 16}},
        {ErrorCode::apiServiceUnavailable, {3, 6, 12, 24}},
        {ErrorCode::apiRateLimited, {5, 10, 20, 30}},
        {ErrorCode::storageReadFailed, {0.5, -1, -1, -1}},
        {ErrorCode::storageWriteFailed, {0.5, -1, -1, -1}},
        {ErrorCode::githubRateLimited, {60, 60, 60, 60}},
        {ErrorCode::unknown, {1, -1, -1, -1}},
        {ErrorCode::networkDNSFailed, {1, -1, -1, -1}},
        {ErrorCode::urlPathTraversal, {1, -1, -1, -1}},
    };
    ErrorRecovery policy;
    for (const Case& c : cases) {
        for (int attempt = 1; attempt <= 4; ++attempt) {
            const RetryDecision d = policy.shouldRetry(recoverable(c.code), attempt);
            const double expected = c.delays[attempt - 1];
            if (expected < 0)
                EXPECT_FALSE(d.isRetry()) << c.code.rawValue().toStdString() << " attempt " << attempt;
            else
                EXPECT_EQ(d, RetryDecision::retry(expected)) << c.code.rawValue().toStdString() << " attempt " << attempt;
        }
    }
}

TEST(ErrorRecovery, StopReasons)
{
    struct Case {
        ErrorCode code;
        int attempt;
        bool recoverable;
        const char* reason;
    };
    const Case cases[] = {
        {ErrorCode::sessionKeyNotFound, 1, true, "Session key configuration required"},
        {ErrorCode::sessionKeyInvalid, 1, true, "Session key configuration required"},
        {ErrorCode::sessionKeyExpired, 1, true, "Session key configuration required"},
        {ErrorCode::apiUnauthorized, 1, true, "Authentication required - please update session key"},
        {ErrorCode::urlInvalidBase, 1, true, "Invalid URL configuration"},
        {ErrorCode::urlInvalidPath, 1, true, "Invalid URL configuration"},
        {ErrorCode::urlMalformed, 1, true, "Invalid URL configuration"},
        {ErrorCode::storageReadFailed, 2, true, "Storage operation failed multiple times"},
        {ErrorCode::unknown, 2, true, "Unknown error type"},
        {ErrorCode::networkUnavailable, 1, false, "Error is not recoverable"},
        {ErrorCode::networkUnavailable, 5, true, "Maximum retry attempts reached"},
        {ErrorCode::sessionKeyNotFound, 5, false, "Maximum retry attempts reached"}, // attempt checked first
    };
    ErrorRecovery policy;
    for (const Case& c : cases) {
        AppError e(c.code, QStringLiteral("x"), std::nullopt, nullptr, c.recoverable);
        EXPECT_EQ(policy.shouldRetry(e, c.attempt), RetryDecision::doNotRetry(QString::fromUtf8(c.reason)))
            << c.code.rawValue().toStdString();
    }
}
