#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <stdexcept>

// The outcome of a tool that ended by itself before its time limit.
struct ProcessRunResult {
    // Exit status for a normal exit, else the number of the signal that ended it.
    int32_t exitCode = 0;
    QByteArray stdout;
    QByteArray stderr;

    bool operator==(const ProcessRunResult&) const = default;
};

class ProcessRunError : public std::runtime_error
{
public:
    enum class Kind { launchFailed, timeout };

    static ProcessRunError launchFailed(int errorNumber);
    static ProcessRunError timeout();

    Kind kind() const { return m_kind; }
    // The platform's error (errno) of a launch failure; 0 for a timeout.
    int errorNumber() const { return m_errno; }

private:
    ProcessRunError(Kind kind, int errorNumber, const std::string& what);
    Kind m_kind;
    int m_errno;
};

// Runs a command-line tool and waits for it, blocking the calling thread; needs no event
// loop, so any thread may call it. Writes nothing to any log.
class ProcessRunner
{
public:
    // executable: absolute path; no search of PATH, no shell. arguments are passed as given.
    // input: bytes for the tool's standard input followed by end of file; absent, the tool
    // inherits ours. Environment and working folder are ours.
    //
    // After `timeout` seconds the tool is sent SIGTERM; 0.5 s later, if still running,
    // SIGKILL and up to 0.2 s more; then up to 0.5 s for its output to end; then
    // ProcessRunError::timeout. A non-zero exit is a result, not an error.
    //
    // When the tool ends by itself but something it started keeps its output pipes open,
    // the wait for end of file stops at the time limit or 0.5 s after the exit, whichever
    // is later, and the result holds what arrived until then.
    static ProcessRunResult runWithTimeout(const QString& executable, const QStringList& arguments, double timeout,
                                           const std::optional<QByteArray>& input = std::nullopt);
};
