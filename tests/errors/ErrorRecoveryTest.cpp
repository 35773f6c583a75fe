#include "ErrorRecovery.h"

#include <gtest/gtest.h>

#include <variant>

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

namespace {

// QCoro::waitFor never returns when the awaited task fails, so failures are turned into values first.
template <typename T>
QCoro::Task<std::variant<T, AppError>> captured(QCoro::Task<T> task)
{
    try {
        co_return co_await std::move(task);
    } catch (const AppError& e) {
        co_return e;
    }
}

struct RetryHarness {
    QStringList defaultLines, errorLines;
    QList<double> sleeps;
    ErrorLogger logger{[](const QString&, LogLevel) {}};
    ErrorRecovery recovery{ErrorRecovery::Collaborators{
        &logger, [this](const QString& m) { defaultLines << m; }, [this](const QString& m) { errorLines << m; },
        [this](std::chrono::nanoseconds d) -> QCoro::Task<void> {
            sleeps << d.count() / 1e9;
            co_return;
        }}};

    template <typename T>
    std::variant<T, AppError> run(int maxAttempts, std::function<QCoro::Task<T>()> op)
    {
        return QCoro::waitFor(captured<T>(recovery.executeWithRetry<T>(maxAttempts, std::move(op))));
    }
};

} // namespace

TEST(ErrorRecovery, RetriesRecoverableNetworkFailuresWithGrowingWaits)
{
    RetryHarness h;
    int calls = 0;
    auto result = h.run<int>(3, [&]() -> QCoro::Task<int> {
        ++calls;
        throw AppError(ErrorCode::networkUnavailable, QStringLiteral("offline"));
        co_return 0;
    });
    ASSERT_TRUE(std::holds_alternative<AppError>(result));
    EXPECT_EQ(std::get<AppError>(result).code, ErrorCode::networkUnavailable);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(h.sleeps, (QList<double>{1.0, 2.0}));
    EXPECT_EQ(h.defaultLines, (QStringList{"ErrorRecovery: Attempt 1 failed. Retrying after 1.0s...",
                                           "ErrorRecovery: Attempt 2 failed. Retrying after 2.0s..."}));
    EXPECT_TRUE(h.errorLines.isEmpty());
    const auto entries = h.logger.entries();
    ASSERT_EQ(entries.size(), 3);
    for (const auto& e : entries)
        EXPECT_EQ(e.severity, ErrorSeverity::warning);
}

TEST(ErrorRecovery, SucceedsAfterARetry)
{
    RetryHarness h;
    int calls = 0;
    auto result = h.run<QString>(3, [&]() -> QCoro::Task<QString> {
        if (++calls == 1)
            throw AppError(ErrorCode::storageWriteFailed, QStringLiteral("busy"));
        co_return QStringLiteral("done");
    });
    ASSERT_TRUE(std::holds_alternative<QString>(result));
    EXPECT_EQ(std::get<QString>(result), QStringLiteral("done"));
    EXPECT_EQ(h.sleeps, (QList<double>{0.5}));
    EXPECT_EQ(h.defaultLines, (QStringList{"ErrorRecovery: Attempt 1 failed. Retrying after 0.5s..."}));
}

TEST(ErrorRecovery, StopsWhenThePolicySaysSo)
{
    struct Case {
        AppError error;
        const char* line;
    };
    const QList<Case> cases = {
        {AppError(ErrorCode::apiUnauthorized, QStringLiteral("x")),
         "ErrorRecovery: Not retrying - Authentication required - please update session key"},
        {AppError(ErrorCode::networkUnavailable, QStringLiteral("x"), std::nullopt, nullptr, false),
         "ErrorRecovery: Not retrying - Error is not recoverable"},
    };
    for (const Case& c : cases) {
        RetryHarness h;
        int calls = 0;
        auto result = h.run<int>(3, [&]() -> QCoro::Task<int> {
            ++calls;
            throw c.error;
            co_return 0;
        });
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(std::get<AppError>(result).code, c.error.code);
        EXPECT_EQ(h.errorLines, QStringList{QString::fromUtf8(c.line)});
        EXPECT_TRUE(h.sleeps.isEmpty());
        EXPECT_EQ(h.logger.entries().size(), 1);
    }
}

TEST(ErrorRecovery, ForeignFailuresAreWrappedAndNotRetried)
{
    RetryHarness h;
    int calls = 0;
    auto result = h.run<int>(3, [&]() -> QCoro::Task<int> {
        ++calls;
        throw std::runtime_error("socket closed");
        co_return 0;
    });
    EXPECT_EQ(calls, 1);
    const AppError e = std::get<AppError>(result);
    EXPECT_EQ(e.code, ErrorCode::unknown);
    ASSERT_TRUE(e.underlyingError);
    EXPECT_EQ(localizedDescription(e.underlyingError), QStringLiteral("socket closed"));
    const auto entries = h.logger.entries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_EQ(entries[0].severity, ErrorSeverity::error);
}

TEST(ErrorRecovery, ZeroAttemptsNeverRunsTheOperation)
{
    RetryHarness h;
    int calls = 0;
    auto result = h.run<int>(0, [&]() -> QCoro::Task<int> {
        ++calls;
        co_return 1;
    });
    EXPECT_EQ(calls, 0);
    const AppError e = std::get<AppError>(result);
    EXPECT_EQ(e.code, ErrorCode::unknown);
    EXPECT_EQ(e.message, QStringLiteral("Operation failed after 0 attempts"));
    EXPECT_FALSE(e.isRecoverable);
}

TEST(ErrorRecovery, DefaultSleepWaitsOnTheEventLoop)
{
    ErrorLogger logger([](const QString&, LogLevel) {});
    ErrorRecovery recovery({&logger, [](const QString&) {}, [](const QString&) {}, {}});
    int calls = 0;
    const int value = QCoro::waitFor(recovery.executeWithRetry<int>(2, [&]() -> QCoro::Task<int> {
        if (++calls == 1)
            throw AppError(ErrorCode::storageReadFailed, QStringLiteral("x"));
        co_return 7;
    }));
    EXPECT_EQ(value, 7);
}

TEST(ErrorRecovery, DelayText)
{
    EXPECT_EQ(ErrorRecovery::delayText(0.5), QStringLiteral("0.5"));
    EXPECT_EQ(ErrorRecovery::delayText(1), QStringLiteral("1.0"));
    EXPECT_EQ(ErrorRecovery::delayText(60), QStringLiteral("60.0"));
}
