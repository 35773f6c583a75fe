#include "Logger.h"

#include <mutex>

namespace {

class DroppingLogHandler final : public LogHandler
{
public:
    void log(const LogEvent&) override {}
    LogLevel logLevel() const override { return m_level; }
    void setLogLevel(LogLevel level) override { m_level = level; }

private:
    LogLevel m_level = LogLevel::Info;
};

std::mutex& factoryLock()
{
    static std::mutex lock;
    return lock;
}

LoggingSystem::HandlerFactory& installedFactory()
{
    static LoggingSystem::HandlerFactory factory;
    return factory;
}

std::string fileIdentifier(const char* path)
{
    std::string file(path);
    const auto slash = file.rfind('/');
    if (slash != std::string::npos)
        file.erase(0, slash + 1);
    return "Spendlark/" + file;
}

} // namespace

Logger::Logger(std::string label, std::shared_ptr<LogHandler> handler)
    : m_label(std::move(label))
    , m_handler(handler ? std::move(handler) : std::make_shared<DroppingLogHandler>())
{
}

LogEvent Logger::makeEvent(LogLevel level, std::string message, std::optional<LogMetadata> metadata,
                           std::optional<std::string> error, std::optional<std::string> source,
                           const std::source_location& where) const
{
    LogEvent event;
    event.level = level;
    event.message = std::move(message);
    event.metadata = std::move(metadata);
    event.error = std::move(error);
    event.source = std::move(source);
    event.file = fileIdentifier(where.file_name());
    event.function = where.function_name();
    event.line = static_cast<int>(where.line());
    return event;
}

void Logger::log(LogLevel level, std::string message, std::optional<LogMetadata> metadata,
                 std::optional<std::string> error, std::optional<std::string> source, std::source_location where) const
{
    if (level < m_handler->logLevel())
        return;
    m_handler->log(makeEvent(level, std::move(message), std::move(metadata), std::move(error), std::move(source), where));
}

void Logger::logAt(std::chrono::system_clock::time_point at, LogLevel level, std::string message,
                   std::optional<LogMetadata> metadata, std::source_location where) const
{
    if (level < m_handler->logLevel())
        return;
    LogEvent event = makeEvent(level, std::move(message), std::move(metadata), std::nullopt, std::nullopt, where);
    event.time = at;
    m_handler->log(event);
}

bool LoggingSystem::bootstrap(HandlerFactory factory)
{
    std::lock_guard guard(factoryLock());
    if (!factory || installedFactory())
        return false;
    installedFactory() = std::move(factory);
    return true;
}

bool LoggingSystem::isBootstrapped()
{
    std::lock_guard guard(factoryLock());
    return static_cast<bool>(installedFactory());
}

Logger LoggingSystem::makeLogger(std::string label)
{
    HandlerFactory factory;
    {
        std::lock_guard guard(factoryLock());
        factory = installedFactory();
    }
    auto handler = factory ? factory(label) : nullptr;
    return Logger(std::move(label), std::move(handler));
}
