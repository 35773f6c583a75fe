#include "MonitorProcess.h"

#include "ChildSpawn.h"

#include <cerrno>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

std::shared_ptr<MonitorProcess> MonitorProcess::spawn(const Spec& spec, SignalSender sendSignal, int* error)
{
    ChildSpawn child;
    child.executable = spec.executable;
    child.arguments = spec.arguments;
    child.environment = &spec.environment;
    child.stdinFd = spec.stdinFd;
    child.stdoutFd = spec.outputFd;
    child.stderrFd = spec.outputFd;
    // A Ctrl-C meant for the application reaches the monitor only through our orderly stop.
    child.ownProcessGroup = true;
    pid_t pid = -1;
    const int rc = child.spawn(&pid);
    if (rc != 0) {
        if (error)
            *error = rc;
        return nullptr;
    }
    return std::shared_ptr<MonitorProcess>(new MonitorProcess(pid, std::move(sendSignal)));
}

MonitorProcess::MonitorProcess(pid_t pid, SignalSender sendSignal)
    : m_pid(pid)
    , m_sendSignal(std::move(sendSignal))
{
}

MonitorProcess::~MonitorProcess()
{
    // The reaper holds a reference until its handler returns, so the last one may be its own.
    if (m_reaper.joinable()) {
        if (m_reaper.get_id() == std::this_thread::get_id())
            m_reaper.detach();
        else
            m_reaper.join();
    }
}

bool MonitorProcess::hasExited() const
{
    std::lock_guard lock(m_mutex);
    return m_hasExited;
}

std::optional<int> MonitorProcess::exitStatus() const
{
    std::lock_guard lock(m_mutex);
    return m_hasExited ? std::optional<int>(m_status) : std::nullopt;
}

bool MonitorProcess::waitForExit(std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_exited.wait_for(lock, timeout, [this] { return m_hasExited; });
}

int MonitorProcess::signal(int signalNumber)
{
    std::lock_guard lock(m_mutex);
    if (m_hasExited)
        return ESRCH;
    return m_sendSignal(m_pid, signalNumber);
}

bool MonitorProcess::handlerDone() const
{
    std::lock_guard lock(m_mutex);
    return m_handlerDone;
}

void MonitorProcess::joinReaper()
{
    if (m_reaper.joinable() && m_reaper.get_id() != std::this_thread::get_id())
        m_reaper.join();
}

void MonitorProcess::startReaper(std::function<void(int status)> onExit)
{
    // The thread keeps the process object alive until its handler has run.
    m_reaper = std::thread([this, self = shared_from_this(), onExit = std::move(onExit)]() mutable {
        const pid_t pid = m_pid;
        siginfo_t info {};
        int status = -1;
        // WNOWAIT: the process stays a zombie, so its PID cannot be reused while we mark it ended.
        int r;
        do {
            r = ::waitid(P_PID, id_t(pid), &info, WEXITED | WNOWAIT);
        } while (r < 0 && errno == EINTR);
        if (r == 0)
            status = info.si_status;
        {
            std::lock_guard lock(m_mutex);
            m_hasExited = true;
            m_status = status;
        }
        m_exited.notify_all();
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        if (onExit)
            onExit(status);
        {
            std::lock_guard lock(m_mutex);
            m_handlerDone = true;
        }
        self.reset();
    });
}
