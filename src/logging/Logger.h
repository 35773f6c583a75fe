#pragma once

#include "LogLevel.h"
#include "LogMetadata.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <source_location>
#include <string>

// The structured logging front end: loggers with a label hand events to a handler, which the
// process installs once through LoggingSystem::bootstrap.

struct LogEvent {
    LogLevel level = LogLevel::Info;
    std::string message;
    std::optional<LogMetadata> metadata;
    std::optional<std::string> error; // the error's text form
    std::optional<std::string> source;
    std::string file;                 // "module/file"
    std::string function;
    int line = 0;
    // When it happened, for an event written some time later; otherwise the handler's now.
    std::optional<std::chrono::system_clock::time_point> time;
};

class LogHandler
{
public:
    virtual ~LogHandler() = default;
    // Called only for events at or above logLevel(); never fails towards the front end.
    virtual void log(const LogEvent& event) = 0;
    virtual LogLevel logLevel() const = 0;
    virtual void setLogLevel(LogLevel level) = 0;
};

class Logger
{
public:
    Logger(std::string label, std::shared_ptr<LogHandler> handler);

    const std::string& label() const { return m_label; }
    LogLevel logLevel() const { return m_handler->logLevel(); }
    LogHandler& handler() const { return *m_handler; }

    // Hands one event to the handler when the level reaches the handler's level.
    void log(LogLevel level, std::string message, std::optional<LogMetadata> metadata = std::nullopt,
             std::optional<std::string> error = std::nullopt, std::optional<std::string> source = std::nullopt,
             std::source_location where = std::source_location::current()) const;
    // The same for an event that happened at `at` and is handed over only now.
    void logAt(std::chrono::system_clock::time_point at, LogLevel level, std::string message,
               std::optional<LogMetadata> metadata = std::nullopt,
               std::source_location where = std::source_location::current()) const;

private:
    LogEvent makeEvent(LogLevel level, std::string message, std::optional<LogMetadata> metadata,
                       std::optional<std::string> error, std::optional<std::string> source,
                       const std::source_location& where) const;

    std::string m_label;
    std::shared_ptr<LogHandler> m_handler;
};

class LoggingSystem
{
public:
    using HandlerFactory = std::function<std::shared_ptr<LogHandler>(const std::string& label)>;

    // Installs the handler factory for every logger made afterwards. Only the first call in a
    // process installs anything; a later call returns false and changes nothing.
    static bool bootstrap(HandlerFactory factory);
    static bool isBootstrapped();

    // A logger from the installed factory; before the bootstrap, one that drops every event.
    static Logger makeLogger(std::string label);
};
