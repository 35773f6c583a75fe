#include "ErrorLogger.h"

#include "LoggingService.h"

#include <future>

QString errorSeverityRawValue(ErrorSeverity severity)
{
    switch (severity) {
    case ErrorSeverity::debug:
        return QStringLiteral("debug");
    case ErrorSeverity::info:
        return QStringLiteral("info");
    case ErrorSeverity::warning:
        return QStringLiteral("warning");
    case ErrorSeverity::error:
        return QStringLiteral("error");
    case ErrorSeverity::critical:
        return QStringLiteral("critical");
    }
    return QStringLiteral("error");
}

LogLevel errorSeverityLogLevel(ErrorSeverity severity)
{
    switch (severity) {
    case ErrorSeverity::debug:
        return LogLevel::Debug;
    case ErrorSeverity::info:
        return LogLevel::Info;
    case ErrorSeverity::warning:
        return LogLevel::Warning;
    case ErrorSeverity::error:
        return LogLevel::Error;
    case ErrorSeverity::critical:
        return LogLevel::Critical;
    }
    return LogLevel::Error;
}

ErrorLogger::ErrorLogger(Sink sink, const Clock* clock)
    : m_state(std::make_shared<State>())
{
    if (!sink)
        sink = [](const QString& summary, LogLevel level) {
            LoggingService::shared().logErrorHandlerRecord(summary, level);
        };
    m_state->sink = std::move(sink);
    m_state->clock = clock ? clock : &Clock::system();
    m_logQueue.setObjectName(QStringLiteral("com.spendlark.errorlogger"));
    m_logQueue.setMaxThreadCount(1); // serial: entries keep the order of the calls
    m_logQueue.setThreadPriority(QThread::LowPriority);
}

ErrorLogger::~ErrorLogger()
{
    // Pending entries of a logger that is going away are dropped, not written.
    m_logQueue.clear();
    m_state.reset();
    m_logQueue.waitForDone();
}

ErrorLogger& ErrorLogger::shared()
{
    static ErrorLogger* logger = new ErrorLogger(); // lives for the whole process, also during static teardown
    return *logger;
}

void ErrorLogger::log(const AppError& error, ErrorSeverity severity)
{
    std::weak_ptr<State> weak = m_state;
    m_logQueue.start([weak, error, severity] {
        auto state = weak.lock();
        if (!state)
            return;
        LoggedError entry{error, severity, state->clock->now()};
        state->errorLog.append(entry);
        if (state->errorLog.size() > maxLogSize)
            state->errorLog.remove(0, state->errorLog.size() - maxLogSize);
        state->sink(summary(entry), errorSeverityLogLevel(severity));
    });
}

QList<LoggedError> ErrorLogger::entries() const
{
    auto promise = std::make_shared<std::promise<QList<LoggedError>>>();
    auto future = promise->get_future();
    std::weak_ptr<State> weak = m_state;
    m_logQueue.start([weak, promise] {
        auto state = weak.lock();
        promise->set_value(state ? state->errorLog : QList<LoggedError>{});
    });
    return future.get();
}

QString ErrorLogger::summary(const LoggedError& entry)
{
    const AppError& e = entry.error;
    QString text = e.description();
    if (e.context)
        text += QStringLiteral(" (") + e.context->fileName() + QLatin1Char(':') + QString::number(e.context->line)
                + QStringLiteral(" in ") + e.context->function + QLatin1Char(')');
    text += e.isRecoverable ? QStringLiteral(" [recoverable]") : QStringLiteral(" [not recoverable]");
    if (e.recoverySuggestion)
        text += QStringLiteral(" \u2014 suggestion: ") + *e.recoverySuggestion;
    return text;
}
