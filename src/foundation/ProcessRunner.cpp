#include "ProcessRunner.h"

#include "ChildSpawn.h"
#include "SigpipeBlock.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstring>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kTermGrace = 500ms;
constexpr auto kKillGrace = 200ms;
constexpr auto kReaderGrace = 500ms;

struct Fd {
    int fd = -1;
    Fd() = default;
    explicit Fd(int f) : fd(f) {}
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    ~Fd() { reset(); }
    void reset()
    {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }
};

bool makePipe(Fd& readEnd, Fd& writeEnd)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return false;
    readEnd.fd = fds[0];
    writeEnd.fd = fds[1];
    return true;
}

void setNonBlocking(int fd)
{
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
}

// The child's state, polled without SIGCHLD: a pidfd becomes readable when it exits.
class Child
{
public:
    explicit Child(pid_t pid) : m_pid(pid)
    {
#ifdef SYS_pidfd_open
        m_pidfd.fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#endif
    }
    ~Child()
    {
        if (!m_reaped) {
            // Killed but not yet gone (e.g. stuck in the kernel): reap it elsewhere.
            std::thread([pid = m_pid] {
                int status = 0;
                while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
                }
            }).detach();
        }
    }
    pid_t pid() const { return m_pid; }
    int pollFd() const { return m_pidfd.fd; }
    bool reaped() const { return m_reaped; }
    int status() const { return m_status; }

    bool tryReap()
    {
        if (m_reaped)
            return true;
        int status = 0;
        const pid_t r = ::waitpid(m_pid, &status, WNOHANG);
        if (r == m_pid) {
            m_reaped = true;
            m_status = WIFEXITED(status) ? WEXITSTATUS(status) : (WIFSIGNALED(status) ? WTERMSIG(status) : status);
        } else if (r < 0 && errno == ECHILD) {
            m_reaped = true; // someone else reaped it; its status is lost
            m_status = -1;
        }
        return m_reaped;
    }

    void signal(int sig)
    {
        if (!m_reaped && m_pid > 0)
            ::kill(m_pid, sig);
    }

private:
    pid_t m_pid;
    Fd m_pidfd;
    bool m_reaped = false;
    int m_status = 0;
};

struct Pipes {
    Fd in;  // our write end of the tool's stdin
    Fd out; // our read end of its stdout
    Fd err; // our read end of its stderr
    QByteArray input;
    qsizetype written = 0;
    QByteArray stdoutBytes;
    QByteArray stderrBytes;

    bool outputOpen() const { return out.fd >= 0 || err.fd >= 0; }
};

void drain(Fd& fd, QByteArray& into)
{
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd.fd, buffer, sizeof buffer);
        if (n > 0) {
            into.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return;
        fd.reset(); // end of file or a read error
        return;
    }
}

void feed(Pipes& p)
{
    while (p.in.fd >= 0 && p.written < p.input.size()) {
        // The tool may have closed its input: that is an EPIPE here, never a SIGPIPE.
        const SigpipeBlock noSigpipe;
        const ssize_t n = ::write(p.in.fd, p.input.constData() + p.written, size_t(p.input.size() - p.written));
        if (n > 0) {
            p.written += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            return;
        } else {
            p.in.reset(); // the tool closed its input or ended: ignored
            return;
        }
    }
    if (p.in.fd >= 0 && p.written >= p.input.size())
        p.in.reset();
}

// Moves output and input until `until` returns true or the deadline passes. Returns
// whether `until` was met.
template <typename Done>
bool pump(Pipes& p, Child& child, Clock::time_point deadline, Done until)
{
    for (;;) {
        child.tryReap();
        if (until())
            return true;
        const auto now = Clock::now();
        if (now >= deadline)
            return false;

        std::vector<pollfd> fds;
        if (p.out.fd >= 0)
            fds.push_back({p.out.fd, POLLIN, 0});
        if (p.err.fd >= 0)
            fds.push_back({p.err.fd, POLLIN, 0});
        if (p.in.fd >= 0)
            fds.push_back({p.in.fd, POLLOUT, 0});
        const bool watchChild = !child.reaped() && child.pollFd() >= 0;
        if (watchChild)
            fds.push_back({child.pollFd(), POLLIN, 0});

        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now) + 1ms;
        if (!child.reaped() && child.pollFd() < 0)
            wait = std::min<std::chrono::milliseconds>(wait, 5ms); // no pidfd: look again soon
        const int r = ::poll(fds.data(), fds.size(), static_cast<int>(wait.count()));
        if (r < 0 && errno != EINTR)
            std::this_thread::sleep_for(1ms);
        if (r <= 0)
            continue;
        for (const pollfd& f : fds) {
            if (!f.revents)
                continue;
            if (f.fd == p.out.fd)
                drain(p.out, p.stdoutBytes);
            else if (f.fd == p.err.fd)
                drain(p.err, p.stderrBytes);
            else if (f.fd == p.in.fd)
                feed(p);
        }
    }
}

} // namespace

ProcessRunError::ProcessRunError(Kind kind, int errorNumber, const std::string& what)
    : std::runtime_error(what)
    , m_kind(kind)
    , m_errno(errorNumber)
{
}

ProcessRunError ProcessRunError::launchFailed(int errorNumber)
{
    return ProcessRunError(Kind::launchFailed, errorNumber, std::string("launch failed: ") + std::strerror(errorNumber));
}

ProcessRunError ProcessRunError::timeout() { return ProcessRunError(Kind::timeout, 0, "timed out"); }

ProcessRunResult ProcessRunner::runWithTimeout(const QString& executable, const QStringList& arguments, double timeout,
                                               const std::optional<QByteArray>& input)
{
    Pipes p;
    Fd childIn, childOut, childErr;
    if (!makePipe(p.out, childOut) || !makePipe(p.err, childErr) || (input && !makePipe(childIn, p.in)))
        throw ProcessRunError::launchFailed(errno);

    ChildSpawn spawn;
    spawn.executable = QFile::encodeName(executable);
    for (const QString& a : arguments)
        spawn.arguments << a.toLocal8Bit();
    spawn.stdinFd = input ? childIn.fd : -1;
    spawn.stdoutFd = childOut.fd;
    spawn.stderrFd = childErr.fd;
    pid_t pid = -1;
    const int rc = spawn.spawn(&pid);
    if (rc != 0)
        throw ProcessRunError::launchFailed(rc);

    Child child(pid);
    const auto start = Clock::now();
    // Only the tool may hold the child ends now, so end of file means it (and anything it
    // started) let go of them.
    childIn.reset();
    childOut.reset();
    childErr.reset();
    setNonBlocking(p.out.fd);
    setNonBlocking(p.err.fd);
    if (input) {
        p.input = *input;
        setNonBlocking(p.in.fd);
        feed(p);
    }

    const auto limit = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(std::isnan(timeout) ? 0.0 : std::clamp(timeout, 0.0, 1e8)));
    const auto deadline = start + limit;

    if (pump(p, child, deadline, [&] { return child.reaped(); })) {
        // Ended by itself: collect the rest of its output. A grandchild that keeps the pipes
        // open must not hold us forever.
        const auto readersDeadline = std::max(deadline, Clock::now() + kReaderGrace);
        pump(p, child, readersDeadline, [&] { return !p.outputOpen(); });
        return ProcessRunResult {child.status(), std::move(p.stdoutBytes), std::move(p.stderrBytes)};
    }

    child.signal(SIGTERM);
    if (!pump(p, child, Clock::now() + kTermGrace, [&] { return child.reaped(); })) {
        child.signal(SIGKILL);
        pump(p, child, Clock::now() + kKillGrace, [&] { return child.reaped(); });
    }
    pump(p, child, Clock::now() + kReaderGrace, [&] { return !p.outputOpen(); });
    child.tryReap();
    throw ProcessRunError::timeout();
}
