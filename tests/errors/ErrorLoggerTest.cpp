#include "ErrorLogger.h"

#include <gtest/gtest.h>

#include <mutex>

namespace {

struct Recorded {
    std::mutex lock;
    QList<QPair<QString, LogLevel>> lines;
};

ErrorLogger::Sink recorder(Recorded& r)
{
    return [&r](const QString& summary, LogLevel level) {
        std::lock_guard guard(r.lock);
        r.lines.append({summary, level});
    };
}

AppError numbered(int n) { return AppError(ErrorCode::networkUnavailable, QString::number(n)); }

} // namespace

TEST(ErrorLogger, KeepsTheNewestHundredInCallOrder)
{
    Recorded r;
    ErrorLogger logger(recorder(r));
    for (int n = 1; n <= 101; ++n)
        logger.log(numbered(n), ErrorSeverity::warning);
    auto entries = logger.entries();
    ASSERT_EQ(entries.size(), 100);
    EXPECT_EQ(entries.front().error.message, QStringLiteral("2"));
    EXPECT_EQ(entries.back().error.message, QStringLiteral("101"));

    for (int n = 102; n <= 150; ++n)
        logger.log(numbered(n), ErrorSeverity::warning);
    entries = logger.entries();
    ASSERT_EQ(entries.size(), 100);
    EXPECT_EQ(entries.front().error.message, QStringLiteral("51"));
    EXPECT_EQ(entries.back().error.message, QStringLiteral("150"));

    std::lock_guard guard(r.lock);
    ASSERT_EQ(r.lines.size(), 150);
    for (int i = 0; i < 150; ++i)
        EXPECT_TRUE(r.lines[i].first.startsWith(QStringLiteral("[E2000] %1 (").arg(i + 1)));
}

TEST(ErrorLogger, SeverityChoosesTheLevel)
{
    Recorded r;
    ErrorLogger logger(recorder(r));
    const QList<QPair<ErrorSeverity, LogLevel>> table = {{ErrorSeverity::debug, LogLevel::Debug},
                                                         {ErrorSeverity::info, LogLevel::Info},
                                                         {ErrorSeverity::warning, LogLevel::Warning},
                                                         {ErrorSeverity::error, LogLevel::Error},
                                                         {ErrorSeverity::critical, LogLevel::Critical}};
    for (const auto& row : table)
        logger.log(numbered(1), row.first);
    const auto entries = logger.entries();
    std::lock_guard guard(r.lock);
    for (int i = 0; i < table.size(); ++i) {
        EXPECT_EQ(r.lines[i].second, table[i].second);
        EXPECT_EQ(entries[i].severity, table[i].first);
    }
}

TEST(ErrorLogger, Summary)
{
    ManualClock clock;
    AppError bare(ErrorCode::unknown, QStringLiteral("Oops"));
    bare.context.reset();
    EXPECT_EQ(ErrorLogger::summary({bare, ErrorSeverity::error, clock.now()}), QStringLiteral("[E9999] Oops [recoverable]"));
    bare.isRecoverable = false;
    EXPECT_EQ(ErrorLogger::summary({bare, ErrorSeverity::error, clock.now()}),
              QStringLiteral("[E9999] Oops [not recoverable]"));

    AppError full(ErrorCode::apiServerError, QStringLiteral("Server error"), QStringLiteral("HTTP 502"), nullptr, true,
                  QStringLiteral("Try later"));
    full.context = ErrorContext{QStringLiteral("/src/providers/claude/ClaudeAPIService.cpp"), 42,
                                QStringLiteral("fetchUsage()")};
    EXPECT_EQ(ErrorLogger::summary({full, ErrorSeverity::warning, clock.now()}),
              QStringLiteral("[E3002] Server error\nDetails: HTTP 502 (ClaudeAPIService.cpp:42 in fetchUsage()) "
                             "[recoverable] \u2014 suggestion: Try later"));
}

TEST(ErrorLogger, LoggedTimeIsWhenLogged)
{
    ManualClock clock(QDateTime::fromSecsSinceEpoch(2'000'000'000, Qt::UTC));
    Recorded r;
    ErrorLogger logger(recorder(r), &clock);
    logger.log(numbered(1), ErrorSeverity::info);
    EXPECT_EQ(logger.entries().front().timestamp, clock.now());
}
