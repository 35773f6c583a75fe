#include "AppError.h"
#include "SessionKeyValidator.h"
#include "URLBuilder.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

template <typename E>
AppError wrapped(const E& e)
{
    try {
        throw e;
    } catch (...) {
        return AppError::wrap(std::current_exception());
    }
}

} // namespace

TEST(ErrorCode, HasFortyTwoCodesWithCategoriesByFirstDigit)
{
    EXPECT_EQ(ErrorCode::allCases().size(), 42);
    EXPECT_EQ(ErrorCode::allCases().front().rawValue(), QStringLiteral("E1000"));
    EXPECT_EQ(ErrorCode::allCases().back().rawValue(), QStringLiteral("E9999"));
    QSet<QString> seen;
    for (ErrorCode c : ErrorCode::allCases()) {
        seen.insert(c.rawValue());
        EXPECT_EQ(ErrorCode::fromRawValue(c.rawValue()), c);
    }
    EXPECT_EQ(seen.size(), 42);

    EXPECT_EQ(ErrorCode::fromRawValue(QStringLiteral("E4004")), ErrorCode(ErrorCode::urlPathTraversal));
    EXPECT_FALSE(ErrorCode::fromRawValue(QStringLiteral("E7000")));
    EXPECT_FALSE(ErrorCode::fromRawValue(QStringLiteral("e1000")));
    EXPECT_EQ(ErrorCode(ErrorCode::networkGenericError).category(), ErrorCategory::network);
    EXPECT_EQ(ErrorCode(ErrorCode::unknown).category(), ErrorCategory::unknown);
    EXPECT_EQ(ErrorCode(ErrorCode::githubGenericError).category(), ErrorCategory::github);
    EXPECT_EQ(errorCategoryFromRawValue(QStringLiteral("URL Construction")), ErrorCategory::urlConstruction);
    EXPECT_FALSE(errorCategoryFromRawValue(QStringLiteral("url construction")));
}

TEST(AppError, WrapOfAnAppErrorKeepsItsOwnContext)
{
    const AppError original = AppError::apiRateLimited();
    const AppError again = wrapped(original);
    ASSERT_TRUE(again.context);
    EXPECT_EQ(again.context, original.context);
    EXPECT_EQ(again.context->fileName(), QStringLiteral("AppErrorTest.cpp"));
    EXPECT_EQ(again.timestamp, original.timestamp);
    EXPECT_EQ(again.code, ErrorCode::apiRateLimited);
}

TEST(AppError, WrapOfValidationErrors)
{
    struct Case {
        SessionKeyValidationError error;
        const char* code;
        const char* message;
        std::optional<QString> details;
    };
    const Case cases[] = {
        {SessionKeyValidationError::tooShort(20, 5), "E1003", "Session key too short", QStringLiteral("Min: 20, Actual: 5")},
        {SessionKeyValidationError::tooLong(500, 501), "E1004", "Session key too long", QStringLiteral("Max: 500, Actual: 501")},
        {SessionKeyValidationError::invalidPrefix(QStringLiteral("sk-ant-")), "E1005", "Invalid session key prefix", std::nullopt},
        {SessionKeyValidationError::invalidCharacters(QStringLiteral("x")), "E1006", "Invalid characters in session key", std::nullopt},
        {SessionKeyValidationError::invalidFormat(QStringLiteral("x")), "E1007", "Invalid session key format", std::nullopt},
        {SessionKeyValidationError::potentiallyMalicious(QStringLiteral("x")), "E1008", "Potentially malicious session key", std::nullopt},
        {SessionKeyValidationError::containsWhitespace(), "E1009", "Session key contains whitespace", std::nullopt},
    };
    for (const Case& c : cases) {
        const AppError e = wrapped(c.error);
        EXPECT_EQ(e.code.rawValue(), QLatin1String(c.code));
        EXPECT_EQ(e.message, QLatin1String(c.message));
        EXPECT_EQ(e.technicalDetails, c.details);
        EXPECT_TRUE(e.isRecoverable);
        EXPECT_FALSE(e.recoverySuggestion);
        EXPECT_FALSE(e.underlyingError);
        ASSERT_TRUE(e.context);
        EXPECT_EQ(e.context->fileName(), QStringLiteral("AppErrorTest.cpp"));
    }
    const AppError empty = wrapped(SessionKeyValidationError::empty());
    EXPECT_EQ(empty.code, ErrorCode::sessionKeyNotFound);
    EXPECT_EQ(empty.technicalDetails, QStringLiteral("Session key file does not exist at expected path"));
    EXPECT_TRUE(empty.recoverySuggestion);
}

TEST(AppError, WrapOfURLBuilderErrors)
{
    struct Case {
        URLBuilderError error;
        const char* code;
        const char* message;
        const char* details;
    };
    const Case cases[] = {
        {URLBuilderError::invalidBaseURL(QStringLiteral("Missing scheme or host")), "E4000", "Invalid base URL", "Missing scheme or host"},
        {URLBuilderError::invalidPath(QStringLiteral("Path contains '..'")), "E4001", "Invalid URL path", "Path contains '..'"},
        {URLBuilderError::invalidQueryParameter(QStringLiteral("a"), QStringLiteral("b c")), "E4002", "Invalid query parameter", "a=b c"},
        {URLBuilderError::malformedURL(QStringLiteral("Invalid or missing URL scheme")), "E4003", "Malformed URL", "Invalid or missing URL scheme"},
    };
    for (const Case& c : cases) {
        const AppError e = wrapped(c.error);
        EXPECT_EQ(e.code.rawValue(), QLatin1String(c.code));
        EXPECT_EQ(e.message, QLatin1String(c.message));
        EXPECT_EQ(e.technicalDetails, QString::fromUtf8(c.details));
        EXPECT_TRUE(e.isRecoverable);
    }
}

TEST(AppError, WrapOfAForeignErrorKeepsIt)
{
    const AppError e = wrapped(std::runtime_error("disk on fire"));
    EXPECT_EQ(e.code, ErrorCode::unknown);
    EXPECT_EQ(e.message, QStringLiteral("disk on fire"));
    EXPECT_EQ(e.technicalDetails, QStringLiteral("runtime_error: disk on fire"));
    EXPECT_TRUE(e.underlyingError);
    EXPECT_TRUE(e.isRecoverable);
    EXPECT_EQ(e.description(),
              QStringLiteral("[E9999] disk on fire\nDetails: runtime_error: disk on fire\nUnderlying: disk on fire"));
}

TEST(AppError, DescriptionAndCopyableCode)
{
    AppError plain(ErrorCode::unknown, QStringLiteral("Something broke"));
    EXPECT_EQ(plain.description(), QStringLiteral("[E9999] Something broke"));
    EXPECT_STREQ(plain.what(), "[E9999] Something broke");

    AppError server = AppError::apiServerError(502);
    EXPECT_EQ(server.technicalDetails, QStringLiteral("HTTP 502"));
    EXPECT_EQ(server.message, QStringLiteral("The server reported an error"));
    server.timestamp = QDateTime::fromMSecsSinceEpoch(1'700'000'000'999, Qt::UTC);
    EXPECT_EQ(server.copyableErrorCode(), QStringLiteral("Error-E3002-1700000000"));
    server.timestamp = QDateTime::fromMSecsSinceEpoch(1'700'000'001'000, Qt::UTC);
    EXPECT_EQ(server.copyableErrorCode(), QStringLiteral("Error-E3002-1700000001"));
}
