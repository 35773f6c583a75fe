#include "StorageLog.h"

#include "DatabaseError.h"

#include "LoggingService.h"
#include "SystemLog.h"

#include <mutex>

namespace StorageLog {
namespace {

std::mutex& sinkMutex()
{
    static std::mutex m;
    return m;
}

Sink& sinkSlot()
{
    static Sink s;
    return s;
}

// The plain system log, outside the structured log.
std::shared_ptr<const SystemLogHandle> systemHandle()
{
    static const auto handle = JournalSystemLog::shared()->makeHandle(QStringLiteral("com.spendlark.Proxy"),
                                                                      QStringLiteral("default"));
    return handle;
}

void emitLine(const Line& line)
{
    Sink sink;
    {
        std::lock_guard lock(sinkMutex());
        sink = sinkSlot();
    }
    if (sink)
        sink(line);

    LoggingService& service = LoggingService::shared();
    switch (line.kind) {
    case Kind::Default:
        service.log(line.message);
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
    case Kind::System:
        JournalSystemLog::shared()->write(*systemHandle(), SystemLogType::Default, line.message);
        break;
    }
}

} // namespace

void log(const QString& message) { emitLine({Kind::Default, message, std::nullopt, {}}); }
void logInfo(const QString& message) { emitLine({Kind::Info, message, std::nullopt, {}}); }
void logWarning(const QString& message) { emitLine({Kind::Warning, message, std::nullopt, {}}); }
void logError(const QString& message, std::optional<QString> error) { emitLine({Kind::Error, message, std::move(error), {}}); }
void logError(const QString& message, const std::exception& error) { logError(message, describe(error)); }
void logStorageSave(const QString& text) { emitLine({Kind::StorageSave, text, std::nullopt, {}}); }
void logStorageError(const QString& operation, const QString& error) { emitLine({Kind::StorageError, {}, error, operation}); }
void logSystem(const QString& message) { emitLine({Kind::System, message, std::nullopt, {}}); }

QString describe(const std::exception& error)
{
    if (auto* db = dynamic_cast<const DatabaseError*>(&error))
        return db->description();
    return QString::fromUtf8(error.what());
}

void setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    sinkSlot() = std::move(sink);
}

} // namespace StorageLog
