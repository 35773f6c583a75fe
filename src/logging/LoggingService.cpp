#include "LoggingService.h"

#include "LogBootstrap.h"

namespace {

// The application's identifier on this platform; also names its preference files.
const QString kSubsystem = QStringLiteral("com.spendlark.Proxy");
const QString kProcessName = QStringLiteral("spendlark-app");

const QString kError = QStringLiteral("\u274C ");
const QString kWarning = QStringLiteral("\u26A0\uFE0F ");
const QString kInfo = QStringLiteral("\u2139\uFE0F ");
const QString kDebug = QStringLiteral("\U0001F41B ");
const QString kUIEvent = QStringLiteral("\U0001F5B1\uFE0F UI Event: ");
const QString kRequest = QStringLiteral("\U0001F4E4 API Request: ");
const QString kResponse = QStringLiteral("\U0001F4E5 API Response: ");
const QString kSave = QStringLiteral("\U0001F4BE Storage Save: ");

QString describe(const std::exception& error) { return QString::fromUtf8(error.what()); }

} // namespace

LoggingService& LoggingService::shared()
{
    // Never destroyed: threads and static destructors may still log while the process exits.
    static LoggingService* const instance = [] {
        // Nothing reached from here logs through LoggingService: the writer reports its own
        // faults straight to the system log.
        LogBootstrap::bootstrap(kProcessName, LogLevel::Info);
        return new LoggingService(JournalSystemLog::shared(), LoggingSystem::makeLogger(kSubsystem.toStdString()),
                                  kSubsystem);
    }();
    return *instance;
}

LoggingService::LoggingService(std::shared_ptr<SystemLog> systemLog, Logger fileLog, QString subsystem)
    : m_subsystem(subsystem.isEmpty() ? QStringLiteral("com.spendlark") : std::move(subsystem))
    , m_systemLog(std::move(systemLog))
    , m_fileLog(std::move(fileLog))
{
    m_apiLogger = m_systemLog->makeHandle(m_subsystem, QStringLiteral("API"));
    m_storageLogger = m_systemLog->makeHandle(m_subsystem, QStringLiteral("Storage"));
    m_uiLogger = m_systemLog->makeHandle(m_subsystem, QStringLiteral("UI"));
    m_generalLogger = m_systemLog->makeHandle(m_subsystem, QStringLiteral("General"));
    m_errorHandlerLogger = m_systemLog->makeHandle(m_subsystem, QStringLiteral("error-handler"));
}

void LoggingService::log(const QString& message, SystemLogType type)
{
    writeSystemLog(*m_generalLogger, type, message);
    emitToFile(level(type), message, QStringLiteral("General"));
}

void LoggingService::log(const QString& message, const LogFields& fields, SystemLogType type)
{
    writeSystemLog(*m_generalLogger, type, message);
    emitToFile(level(type), message, QStringLiteral("General"), fields);
}

void LoggingService::log(LogLevel level, const QString& component, const QString& message)
{
    writeSystemLog(*componentLogger(component), osLogType(level), message);
    emitToFile(level, message, component);
}

void LoggingService::logError(const QString& message)
{
    const QString text = kError + message;
    writeSystemLog(*m_generalLogger, SystemLogType::Error, text);
    emitToFile(LogLevel::Error, text, QStringLiteral("General"));
}

void LoggingService::logError(const QString& message, const std::exception& error)
{
    logError(message, describe(error));
}

void LoggingService::logError(const QString& message, const QString& errorDescription)
{
    const QString text = kError + message + QStringLiteral(": ") + errorDescription;
    writeSystemLog(*m_generalLogger, SystemLogType::Error, text);
    emitToFile(LogLevel::Error, text, QStringLiteral("General"));
}

void LoggingService::logWarning(const QString& message)
{
    const QString text = kWarning + message;
    writeSystemLog(*m_generalLogger, SystemLogType::Default, text);
    emitToFile(LogLevel::Warning, text, QStringLiteral("General"));
}

void LoggingService::logInfo(const QString& message)
{
    const QString text = kInfo + message;
    writeSystemLog(*m_generalLogger, SystemLogType::Info, text);
    emitToFile(LogLevel::Info, text, QStringLiteral("General"));
}

void LoggingService::logDebug(const QString& message)
{
    const QString text = kDebug + message;
    writeSystemLog(*m_generalLogger, SystemLogType::Debug, text);
    emitToFile(LogLevel::Debug, text, QStringLiteral("General"));
}

void LoggingService::logUIEvent(const QString& message)
{
    const QString text = kUIEvent + message;
    writeSystemLog(*m_uiLogger, SystemLogType::Debug, text);
    emitToFile(LogLevel::Debug, text, QStringLiteral("UI"));
}

void LoggingService::logAPIRequest(const QString& message)
{
    const QString text = kRequest + message;
    writeSystemLog(*m_apiLogger, SystemLogType::Info, text);
    emitToFile(LogLevel::Info, text, QStringLiteral("API"));
}

void LoggingService::logAPIResponse(const QString& message, int statusCode)
{
    const QString text = kResponse + message + QStringLiteral(" [") + QString::number(statusCode) + QLatin1Char(']');
    writeSystemLog(*m_apiLogger, SystemLogType::Info, text);
    emitToFile(LogLevel::Info, text, QStringLiteral("API"));
}

void LoggingService::logAPIError(const QString& message, const std::exception& error)
{
    logAPIError(message, describe(error));
}

void LoggingService::logAPIError(const QString& message, const QString& errorDescription)
{
    const QString text = kError + QStringLiteral("API Error: ") + message + QStringLiteral(" - ") + errorDescription;
    writeSystemLog(*m_apiLogger, SystemLogType::Error, text);
    emitToFile(LogLevel::Error, text, QStringLiteral("API"));
}

void LoggingService::logStorageSave(const QString& message)
{
    const QString text = kSave + message;
    writeSystemLog(*m_storageLogger, SystemLogType::Debug, text);
    emitToFile(LogLevel::Debug, text, QStringLiteral("Storage"));
}

void LoggingService::logStorageError(const QString& message, const std::exception& error)
{
    logStorageError(message, describe(error));
}

void LoggingService::logStorageError(const QString& message, const QString& errorDescription)
{
    const QString text = kError + QStringLiteral("Storage Error [") + message + QStringLiteral("]: ") + errorDescription;
    writeSystemLog(*m_storageLogger, SystemLogType::Error, text);
    emitToFile(LogLevel::Error, text, QStringLiteral("Storage"));
}

void LoggingService::logErrorHandlerRecord(const QString& message, LogLevel level)
{
    writeSystemLog(*m_errorHandlerLogger, osLogType(level), message);
    emitToFile(level, message, QStringLiteral("error-handler"));
}

SystemLogType LoggingService::osLogType(LogLevel level)
{
    switch (level) {
    case LogLevel::Trace:
    case LogLevel::Debug: return SystemLogType::Debug;
    case LogLevel::Info:
    case LogLevel::Notice: return SystemLogType::Info;
    case LogLevel::Warning: return SystemLogType::Default;
    case LogLevel::Error: return SystemLogType::Error;
    case LogLevel::Critical: return SystemLogType::Fault;
    }
    return SystemLogType::Default;
}

LogLevel LoggingService::level(SystemLogType type)
{
    switch (type) {
    case SystemLogType::Debug: return LogLevel::Debug;
    case SystemLogType::Info: return LogLevel::Info;
    case SystemLogType::Error: return LogLevel::Error;
    case SystemLogType::Fault: return LogLevel::Critical;
    case SystemLogType::Default: break;
    }
    return LogLevel::Info;
}

LogMetadata LoggingService::metadata(const QString& component, const LogFields& fields)
{
    LogMetadata result;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it)
        result.insert_or_assign(it.key().toStdString(), LogMetadataValue(it.value()));
    result.insert_or_assign("component", LogMetadataValue(component));
    return result;
}

std::shared_ptr<const SystemLogHandle> LoggingService::componentLogger(const QString& component)
{
    std::lock_guard guard(m_componentLoggersLock);
    auto it = m_componentLoggers.constFind(component);
    if (it != m_componentLoggers.constEnd())
        return *it;
    auto handle = m_systemLog->makeHandle(m_subsystem, component);
    m_componentLoggers.insert(component, handle);
    return handle;
}

void LoggingService::writeSystemLog(const SystemLogHandle& handle, SystemLogType type, const QString& text)
{
    try {
        m_systemLog->write(handle, type, text);
    } catch (...) {
        // Logging never fails its caller.
    }
}

void LoggingService::emitToFile(LogLevel level, const QString& text, const QString& component, const LogFields& fields)
{
    if (level < m_fileLog.logLevel())
        return;
    try {
        m_fileLog.log(level, text.toStdString(), metadata(component, fields));
    } catch (...) {
        // Logging never fails its caller.
    }
}
