#include "LogTap.h"

#include "LoggingService.h"

void forwardLogTapLine(const LogTapLine& line, SystemLogHandleSource system)
{
    using Kind = LogTapLine::Kind;
    LoggingService& service = LoggingService::shared();
    switch (line.kind) {
    case Kind::Default:
        if (line.fields.isEmpty())
            service.log(line.message);
        else
            service.log(line.message, line.fields);
        break;
    case Kind::Info:
        service.logInfo(line.message);
        break;
    case Kind::Warning:
        service.logWarning(line.message);
        break;
    case Kind::Error:
        if (line.error)
            service.logError(line.message, *line.error);
        else
            service.logError(line.message);
        break;
    case Kind::StorageSave:
        service.logStorageSave(line.message);
        break;
    case Kind::StorageError:
        service.logStorageError(line.operation, line.error.value_or(QString()));
        break;
    case Kind::Debug:
        service.logDebug(line.message);
        break;
    case Kind::APIRequest:
        service.logAPIRequest(line.message);
        break;
    case Kind::APIResponse:
        service.logAPIResponse(line.message, line.statusCode);
        break;
    case Kind::APIError:
        service.logAPIError(line.message, line.error.value_or(QString()));
        break;
    case Kind::Component:
        service.log(LogLevel(line.statusCode), line.operation, line.message);
        break;
    case Kind::System:
        if (const auto handle = system())
            JournalSystemLog::shared()->write(*handle, SystemLogType::Default, line.message);
        break;
    }
}

void LogTapSink::set(Sink sink)
{
    std::lock_guard lock(m_mutex);
    m_sink = std::move(sink);
}

void LogTapSink::deliver(const LogTapLine& line)
{
    std::lock_guard lock(m_mutex);
    if (m_sink)
        m_sink(line);
}
