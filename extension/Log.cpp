#include "Log.h"

#include <cstdio>
#include <unistd.h>

namespace slne {

Logger::Logger() : sink_(stderrSink()), debug_(std::make_shared<std::atomic<bool>>(false)) {}

Logger::Logger(Sink sink) : sink_(std::move(sink)) {}

void Logger::log(LogLevel level, const std::string& message) const
{
    if (level == LogLevel::Debug && debug_ && !debug_->load(std::memory_order_relaxed))
        return;
    if (sink_)
        sink_(level, message);
}

void Logger::setDebugEnabled(bool on) const
{
    if (debug_)
        debug_->store(on, std::memory_order_relaxed);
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
