#pragma once

#include "LogLevel.h"
#include "LogMetadata.h"
#include "Logger.h"
#include "SystemLog.h"

#include <QHash>
#include <QMap>
#include <QString>

#include <chrono>
#include <exception>
#include <memory>
#include <mutex>

using LogFields = QMap<QString, QString>;

// The one logging entry point. Each call writes the system log under a category and, from
// level info up, one JSON line to the file log. Callable from any thread; never fails.
// Messages are stored in clear in both places: callers keep secrets, tokens and response
// bodies out of them.
//
// With background delivery, lines below warning are handed to a writer thread, which writes
// them a moment later (in order, with the time of the call), so a burst of lines costs the
// caller little; a warning or worse first writes every line handed over before it, then itself,
// before the call returns.
class LoggingService final
{
public:
    enum class Delivery { immediate, background };

    // Made on first use; bootstraps the file log ("spendlark-app.log", level info). Delivers in
    // the background; what is still waiting is written when the process exits.
    static LoggingService& shared();

    LoggingService(std::shared_ptr<SystemLog> systemLog, Logger fileLog,
                   QString subsystem = QStringLiteral("com.spendlark"), Delivery delivery = Delivery::immediate);
    ~LoggingService();
    LoggingService(const LoggingService&) = delete;
    LoggingService& operator=(const LoggingService&) = delete;

    void log(const QString& message, SystemLogType type = SystemLogType::Default);
    void log(const QString& message, const LogFields& fields, SystemLogType type = SystemLogType::Default);
    void log(LogLevel level, const QString& component, const QString& message);

    void logError(const QString& message);
    void logError(const QString& message, const std::exception& error);
    void logError(const QString& message, const QString& errorDescription);
    void logWarning(const QString& message);
    void logInfo(const QString& message);
    void logDebug(const QString& message);
    void logUIEvent(const QString& message);
    void logAPIRequest(const QString& message);
    void logAPIResponse(const QString& message, int statusCode);
    void logAPIError(const QString& message, const std::exception& error);
    void logAPIError(const QString& message, const QString& errorDescription);
    void logStorageSave(const QString& message);
    void logStorageError(const QString& message, const std::exception& error);
    void logStorageError(const QString& message, const QString& errorDescription);
    // The channel of the in-memory error log.
    void logErrorHandlerRecord(const QString& message, LogLevel level);

    // Writes every line handed over so far before it returns.
    void flush();

    static SystemLogType osLogType(LogLevel level);
    static LogLevel level(SystemLogType type);
    static LogMetadata metadata(const QString& component, const LogFields& fields);

    const QString& subsystem() const { return m_subsystem; }
    const Logger& fileLog() const { return m_fileLog; }

private:
    struct Line {
        std::shared_ptr<const SystemLogHandle> handle;
        SystemLogType type = SystemLogType::Default;
        LogLevel level = LogLevel::Info; // the file line's
        QString text;
        QString component;
        LogFields fields;
        std::chrono::system_clock::time_point at;
    };
    class BackgroundWriter;

    std::shared_ptr<const SystemLogHandle> componentLogger(const QString& component);
    void deliver(const std::shared_ptr<const SystemLogHandle>& handle, SystemLogType type, LogLevel level,
                 const QString& text, const QString& component, const LogFields& fields = {});
    void write(const Line& line);
    void writeSystemLog(const SystemLogHandle& handle, SystemLogType type, const QString& text);
    void emitToFile(const Line& line);

    QString m_subsystem;
    std::shared_ptr<SystemLog> m_systemLog;
    std::shared_ptr<const SystemLogHandle> m_apiLogger;
    std::shared_ptr<const SystemLogHandle> m_storageLogger;
    std::shared_ptr<const SystemLogHandle> m_uiLogger;
    std::shared_ptr<const SystemLogHandle> m_generalLogger;
    std::shared_ptr<const SystemLogHandle> m_errorHandlerLogger;
    QHash<QString, std::shared_ptr<const SystemLogHandle>> m_componentLoggers;
    std::mutex m_componentLoggersLock;
    Logger m_fileLog;
    std::unique_ptr<BackgroundWriter> m_background;
};
