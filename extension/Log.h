// Logging for the extension: one line per message on stderr, with the journald priority
// prefix ("<7>" debug, "<5>" default, "<3>" error) so the systemd journal files each line
// at its level. As the platform's log keeps debug messages only when asked to, debug lines
// go to stderr only while they are switched on (the store's "logLevel" of 1 or more): a
// relay writes about ten of them, and journald's work for each costs more than the relay's.
// Tests swap the sink to capture every line.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <type_traits>

namespace slne {

enum class LogLevel { Debug, Default, Error };

class Logger {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    Logger();
    explicit Logger(Sink sink);

    void log(LogLevel level, const std::string& message) const;
    // Shared by every copy of this logger; a logger with its own sink writes every line.
    void setDebugEnabled(bool on) const;
    void debug(const std::string& m) const { log(LogLevel::Debug, m); }
    void info(const std::string& m) const { log(LogLevel::Default, m); }
    void error(const std::string& m) const { log(LogLevel::Error, m); }

    static Sink stderrSink();

private:
    Sink sink_;
    std::shared_ptr<std::atomic<bool>> debug_; // null: debug lines always go out
};

namespace detail {
inline void append(std::string& out, std::string_view v) { out.append(v); }
inline void append(std::string& out, const char* v) { out.append(v ? v : "(null)"); }
inline void append(std::string& out, const std::string& v) { out.append(v); }
inline void append(std::string& out, char v) { out.push_back(v); }
inline void append(std::string& out, bool v) { out.append(v ? "true" : "false"); }
template <typename T>
    requires std::is_integral_v<T>
void append(std::string& out, T v)
{
    out.append(std::to_string(v));
}
} // namespace detail

// Concatenates texts, integers and Booleans into one message.
template <typename... A>
std::string cat(const A&... parts)
{
    std::string out;
    (detail::append(out, parts), ...);
    return out;
}

} // namespace slne
