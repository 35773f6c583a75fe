#pragma once

#include "AppError.h"
#include "Clock.h"
#include "LogLevel.h"

#include <QDateTime>
#include <QList>
#include <QThreadPool>

#include <functional>
#include <memory>

enum class ErrorSeverity { debug, info, warning, error, critical };

QString errorSeverityRawValue(ErrorSeverity severity);
LogLevel errorSeverityLogLevel(ErrorSeverity severity);

struct LoggedError {
    AppError error;
    ErrorSeverity severity;
    QDateTime timestamp; // when it was logged
};

// The most recent application errors, in memory, each also summarised to the "error-handler"
// log category. log() returns at once; the list lives on one serial worker thread.
class ErrorLogger
{
public:
    static constexpr int maxLogSize = 100;
    using Sink = std::function<void(const QString& summary, LogLevel level)>;

    // sink empty: LoggingService::logErrorHandlerRecord. clock null: the system clock.
    explicit ErrorLogger(Sink sink = {}, const Clock* clock = nullptr);
    ~ErrorLogger();
    ErrorLogger(const ErrorLogger&) = delete;
    ErrorLogger& operator=(const ErrorLogger&) = delete;

    static ErrorLogger& shared();

    void log(const AppError& error, ErrorSeverity severity);

    // The list, oldest first, after every log() called before it has been applied.
    QList<LoggedError> entries() const;

    static QString summary(const LoggedError& entry);

private:
    struct State {
        QList<LoggedError> errorLog;
        Sink sink;
        const Clock* clock;
    };
    std::shared_ptr<State> m_state;
    mutable QThreadPool m_logQueue;
};
