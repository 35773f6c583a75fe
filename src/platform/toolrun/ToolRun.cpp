#include "ToolRun.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace ToolRun {

namespace {

std::vector<char*> pointers(std::vector<std::string>& words)
{
    std::vector<char*> out;
    for (std::string& w : words)
        out.push_back(w.data());
    out.push_back(nullptr);
    return out;
}

// Reads what the pipe holds now, but no more than it can hold at once: a tool that writes
// without pause must not keep the caller from its clock. False once the pipe is closed or
// broken.
bool readSome(int fd, Result& result, std::size_t limit)
{
    const int capacity = ::fcntl(fd, F_GETPIPE_SZ);
    const std::size_t most = capacity > 0 ? std::size_t(capacity) : 65536;
    char chunk[4096];
    for (std::size_t taken = 0; taken < most;) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n > 0) {
            if (result.output.size() < limit)
                result.output.append(chunk, std::min(std::size_t(n), limit - result.output.size()));
            taken += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        return n < 0 && errno == EAGAIN;
    }
    return true;
}

} // namespace

Result run(const std::vector<std::string>& argv, const Options& options)
{
    Result result;
    // Everything the child needs is made before the fork: it only calls what is safe there.
    std::vector<std::string> argWords = argv;
    std::vector<std::string> envWords = options.environment;
    const std::vector<char*> args = pointers(argWords);
    const std::vector<char*> env = pointers(envWords);

    int pipeFds[2] = {-1, -1};
    if (options.output == Output::capture && ::pipe2(pipeFds, O_CLOEXEC) != 0) {
        result.error = errno;
        return result;
    }
    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t pid = ::fork();
    if (pid < 0) {
        result.error = errno;
        for (int fd : {pipeFds[0], pipeFds[1], devNull})
            if (fd >= 0)
                ::close(fd);
        return result;
    }
    if (pid == 0) {
        // A session of its own, so that a time-out can end whatever the tool started as well.
        ::setsid();
        if (devNull >= 0)
            ::dup2(devNull, STDIN_FILENO);
        switch (options.output) {
        case Output::inherit:
            break;
        case Output::toStderr:
            ::dup2(STDERR_FILENO, STDOUT_FILENO);
            break;
        case Output::discard:
            if (devNull >= 0)
                ::dup2(devNull, STDOUT_FILENO);
            break;
        case Output::capture:
            ::dup2(pipeFds[1], STDOUT_FILENO);
            break;
        }
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
        ::execve(args[0], args.data(), env.data());
        ::_exit(127);
    }
    if (devNull >= 0)
        ::close(devNull);
    int out = pipeFds[0];
    if (out >= 0) {
        ::close(pipeFds[1]);
        ::fcntl(out, F_SETFL, O_NONBLOCK);
    }

    const auto deadline = std::chrono::steady_clock::now() + options.limit;
    for (;;) {
        if (out >= 0) {
            pollfd p{out, POLLIN, 0};
            if (::poll(&p, 1, 20) > 0 && !readSome(out, result, options.outputLimit)) {
                ::close(out);
                out = -1;
            }
        } else {
            ::poll(nullptr, 0, 20);
        }
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            // All it wrote fits in the pipe now; what a process it left behind writes after
            // that is not waited for.
            if (out >= 0) {
                readSome(out, result, options.outputLimit);
                ::close(out);
            }
            result.outcome = WIFEXITED(status) ? Result::Outcome::exited : Result::Outcome::signalled;
            result.status = WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status);
            return result;
        }
        if (done < 0 && errno != EINTR) {
            result.error = errno;
            result.outcome = Result::Outcome::waitFailed;
            break;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            // The tool first: killed before its setsid(), it can start nothing more. Then its
            // session's process group, with whatever it started.
            ::kill(pid, SIGKILL);
            ::kill(-pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
            result.outcome = Result::Outcome::timedOut;
            break;
        }
    }
    if (out >= 0)
        ::close(out);
    return result;
}

std::string commandLine(const std::vector<std::string>& argv)
{
    std::string command;
    for (const std::string& a : argv)
        command += (command.empty() ? "" : " ") + a;
    return command;
}

std::string failureText(const std::vector<std::string>& argv, const Result& result, std::chrono::milliseconds limit)
{
    using Outcome = Result::Outcome;
    switch (result.outcome) {
    case Outcome::exited:
        return {};
    case Outcome::signalled:
        return argv[0] + " ended by signal " + std::to_string(result.status);
    case Outcome::notStarted:
        return "cannot start " + argv[0] + ": " + std::strerror(result.error);
    case Outcome::waitFailed:
        return "cannot wait for " + argv[0] + ": " + std::strerror(result.error);
    case Outcome::timedOut:
        break;
    }
    return commandLine(argv) + " did not finish within "
           + std::to_string(std::chrono::duration_cast<std::chrono::seconds>(limit).count()) + " seconds";
}

} // namespace ToolRun
