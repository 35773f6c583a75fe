#include "SettingsLog.h"

#include "LoggingService.h"

#include <mutex>

namespace SettingsLog {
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

void emitLine(const Line& line)
{
    auto& service = LoggingService::shared();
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
    case Kind::StorageError:
        service.logStorageError(line.operation, line.error.value_or(QString()));
        break;
    }
    std::lock_guard lock(sinkMutex());
    if (sinkSlot())
        sinkSlot()(line);
}

} // namespace

void log(const QString& message) { emitLine({Kind::Default, message, std::nullopt, {}}); }
void logInfo(const QString& message) { emitLine({Kind::Info, message, std::nullopt, {}}); }
void logWarning(const QString& message) { emitLine({Kind::Warning, message, std::nullopt, {}}); }
void logError(const QString& message, std::optional<QString> error) { emitLine({Kind::Error, message, std::move(error), {}}); }
void logError(const QString& message, const std::exception& error) { logError(message, describe(error)); }

void logStorageError(const QString& operation, const QString& error)
{
    emitLine({Kind::StorageError, QString(), error, operation});
}

QString describe(const std::exception& error) { return QString::fromUtf8(error.what()); }

void setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    sinkSlot() = std::move(sink);
}

} // namespace SettingsLog
