#include "Log.h"

#include <cstdio>
#include <unistd.h>

namespace slne {

Logger::Logger() : sink_(stderrSink()) {}

Logger::Logger(Sink sink) : sink_(std::move(sink)) {}

void Logger::log(LogLevel level, const std::string& message) const
{
    if (sink_)
        sink_(level, message);
}

Logger::Sink Logger::stderrSink()
{
    return [](LogLevel level, const std::string& message) {
        const char* prefix = level == LogLevel::Debug ? "<7>" : level == LogLevel::Error ? "<3>" : "<5>";
        std::string line = prefix + message + "\n";
        // One write per line keeps lines from different threads whole.
        ssize_t ignored = ::write(STDERR_FILENO, line.data(), line.size());
        (void)ignored;
    };
}

} // namespace slne
