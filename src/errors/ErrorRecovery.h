#pragma once

#include "AppError.h"
#include "ErrorLogger.h"
#include "RetryDecision.h"

#include <QCoroTask>
#include <QCoroTimer>

#include <chrono>
#include <functional>
#include <optional>
#include <source_location>

// The retry policy of the provider clients, driven by the failure's code, and the loop that
// runs an asynchronous operation under it. Used on the main thread; waits never block it.
class ErrorRecovery
{
public:
    using Sleep = std::function<QCoro::Task<void>(std::chrono::nanoseconds)>;

    struct Collaborators {
        ErrorLogger* errorLogger = nullptr;             // null: ErrorLogger::shared()
        std::function<void(const QString&)> logDefault; // empty: LoggingService::log at the default type
        std::function<void(const QString&)> logError;   // empty: LoggingService::logError
        Sleep sleep;                                    // empty: a timer on the event loop
    };

    ErrorRecovery() : ErrorRecovery(Collaborators{}) {}
    explicit ErrorRecovery(Collaborators collaborators);
    static ErrorRecovery& shared();

    // attemptNumber: the attempt that just failed, counting from 1.
    RetryDecision shouldRetry(const AppError& error, int attemptNumber) const;

    // Runs operation until it succeeds, the policy stops it, or maxAttempts attempts were made.
    // Every failure that reaches the caller is an AppError; foreign failures are wrapped, never retried.
    template <typename T>
    QCoro::Task<T> executeWithRetry(int maxAttempts, std::function<QCoro::Task<T>()> operation);

    // "1.0", "0.5", "60.0": shortest decimal with at least one digit after the point.
    static QString delayText(double seconds);

private:
    ErrorLogger& errorLogger() const { return m_c.errorLogger ? *m_c.errorLogger : ErrorLogger::shared(); }
    // Returns the decision; logs the stop line when it is not a retry.
    RetryDecision decide(const AppError& error, int attempt) const;
    void logRetry(int attempt, double delay) const;
    AppError wrapForeign(std::exception_ptr error) const;
    AppError exhausted(int maxAttempts) const;

    Collaborators m_c;
};

template <typename T>
QCoro::Task<T> ErrorRecovery::executeWithRetry(int maxAttempts, std::function<QCoro::Task<T>()> operation)
{
    std::optional<AppError> lastError;
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        std::optional<AppError> failure;
        std::exception_ptr foreign;
        try {
            co_return co_await operation();
        } catch (const AppError& e) {
            failure = e;
        } catch (...) {
            foreign = std::current_exception();
        }
        if (foreign) {
            AppError wrapped = wrapForeign(foreign);
            errorLogger().log(wrapped, ErrorSeverity::error);
            throw wrapped;
        }
        lastError = failure;
        errorLogger().log(*failure, ErrorSeverity::warning);
        const RetryDecision decision = decide(*failure, attempt);
        if (!decision.isRetry() || attempt >= maxAttempts)
            throw *failure;
        logRetry(attempt, decision.delay);
        co_await m_c.sleep(std::chrono::nanoseconds(static_cast<qint64>(decision.delay * 1e9)));
    }
    if (lastError)
        throw *lastError;
    throw exhausted(maxAttempts);
}
