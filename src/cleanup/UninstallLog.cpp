#include "UninstallLog.h"

#include "LoggingService.h"
#include "SystemLog.h"

#include <atomic>

namespace {

std::atomic<bool> g_journalOnly{false};

void journal(const QString& message, SystemLogType type)
{
    static const auto log = JournalSystemLog::shared();
    static const auto handle = log->makeHandle(QStringLiteral("com.spendlark"), QStringLiteral("General"));
    log->write(*handle, type, message);
}

} // namespace

namespace UninstallLog {

void log(const QString& message)
{
    if (g_journalOnly)
        journal(message, SystemLogType::Default);
    else
        LoggingService::shared().log(message);
}

void logError(const QString& message, const std::exception& error)
{
    if (g_journalOnly)
        journal(message + QStringLiteral(": ") + QString::fromUtf8(error.what()), SystemLogType::Error);
    else
        LoggingService::shared().logError(message, error);
}

void stopFileLogging() { g_journalOnly = true; }

} // namespace UninstallLog
