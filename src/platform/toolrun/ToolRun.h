#pragma once

#include <chrono>
#include <string>
#include <vector>

// Runs a tool for the privileged helpers (plain C++ and POSIX, no Qt): by absolute path, with
// the given environment only, standard input from /dev/null, no signal blocked and a session
// of its own, waiting at most a time limit before it is killed with everything it started.
namespace ToolRun {

enum class Output {
    inherit,  // the helper's own standard output
    toStderr, // the helper's standard error
    discard,  // /dev/null
    capture,  // Result::output
};

struct Options {
    std::chrono::milliseconds limit;
    std::vector<std::string> environment;
    Output output = Output::inherit;
    // Captured output past this many bytes is read and dropped.
    std::size_t outputLimit = std::size_t(-1);
};

struct Result {
    enum class Outcome {
        exited,     // `status` is its exit status
        signalled,  // `status` is the signal that ended it
        notStarted, // no pipe or no fork; `error` is errno
        waitFailed, // waitpid failed; `error` is errno
        timedOut,   // killed at the limit
    };
    Outcome outcome = Outcome::notStarted;
    int status = -1;
    int error = 0;
    std::string output;

    bool exitedWith(int code) const { return outcome == Outcome::exited && status == code; }
};

Result run(const std::vector<std::string>& argv, const Options& options);

// The words of argv joined by spaces, for messages.
std::string commandLine(const std::vector<std::string>& argv);

// What went wrong when the tool did not exit by itself (signalled, not started, not waited for,
// killed at the limit), for the helper's error message; empty when it exited.
std::string failureText(const std::vector<std::string>& argv, const Result& result, std::chrono::milliseconds limit);

} // namespace ToolRun
