#include "ExtensionControlLog.h"

#include <mutex>

namespace {

std::mutex& sinkMutex()
{
    static std::mutex m;
    return m;
}

ExtensionControlLog::Sink& sinkSlot()
{
    static ExtensionControlLog::Sink sink;
    return sink;
}

void deliver(const ExtensionControlLogLine& line)
{
    std::lock_guard lock(sinkMutex());
    if (sinkSlot())
        sinkSlot()(line);
}

} // namespace

void ExtensionControlLog::log(const QString& message)
{
    LoggingService::shared().log(message);
    deliver({ExtensionControlLogLine::Kind::Default, message, {}, std::nullopt});
}

void ExtensionControlLog::log(const QString& message, const LogFields& fields)
{
    LoggingService::shared().log(message, fields);
    deliver({ExtensionControlLogLine::Kind::Default, message, fields, std::nullopt});
}

void ExtensionControlLog::logError(const QString& message, const QString& error)
{
    LoggingService::shared().logError(message, error);
    deliver({ExtensionControlLogLine::Kind::Error, message, {}, error});
}

void ExtensionControlLog::logError(const QString& message, const std::exception& error)
{
    logError(message, QString::fromUtf8(error.what()));
}

void ExtensionControlLog::setSink(Sink sink)
{
    std::lock_guard lock(sinkMutex());
    sinkSlot() = std::move(sink);
}
