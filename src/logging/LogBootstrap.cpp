#include "LogBootstrap.h"

#include "AppPaths.h"
#include "JSONFileLogHandler.h"
#include "Logger.h"
#include "RotatingLogFileWriter.h"

#include <mutex>

namespace {

std::mutex& bootstrapLock()
{
    static std::mutex lock;
    return lock;
}

bool didBootstrap = false;
std::shared_ptr<RotatingLogFileWriter> installedWriter;

} // namespace

QString LogBootstrap::defaultLogDirectory() { return AppPaths::logsDir(); }

QString LogBootstrap::logPath(const QString& process)
{
    return defaultLogDirectory() + QLatin1Char('/') + process + QStringLiteral(".log");
}

void LogBootstrap::bootstrap(const QString& process, LogLevel level)
{
    std::lock_guard guard(bootstrapLock());
    if (didBootstrap)
        return;
    // Set first, so nothing that follows can ever install a second writer.
    didBootstrap = true;
    auto writer = std::make_shared<RotatingLogFileWriter>(logPath(process), kMaxSizeBytes, kMaxBackups);
    installedWriter = writer;
    const std::string processName = process.toStdString();
    LoggingSystem::bootstrap([processName, writer, level](const std::string& /*label*/) {
        return std::make_shared<JSONFileLogHandler>(processName, writer, level);
    });
}

std::shared_ptr<RotatingLogFileWriter> LogBootstrap::writer()
{
    std::lock_guard guard(bootstrapLock());
    return installedWriter;
}
