#pragma once

#include <QByteArray>
#include <QList>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <sys/types.h>

// One launched monitor. A reaper thread waits for its end: it first notes the exit while the
// process is still a zombie, so no signal is ever sent to a PID the kernel may have handed to
// another process, then reaps it and runs the exit handler. Waiting for the exit needs no
// lock of the owner's.
class MonitorProcess : public std::enable_shared_from_this<MonitorProcess>
{
public:
    using SignalSender = std::function<int(pid_t, int)>; // 0 or the errno of kill(2)

    struct Spec {
        QByteArray executable;
        QList<QByteArray> arguments;   // without argv[0]
        QList<QByteArray> environment; // "NAME=value", the whole environment
        int stdinFd = -1;              // becomes the child's standard input
        int outputFd = -1;             // becomes its standard output and standard error
    };

    // Launches the child with default signal handling, nothing blocked, its own process
    // group and only the three standard streams. Returns the errno of a failed launch.
    static std::shared_ptr<MonitorProcess> spawn(const Spec& spec, SignalSender sendSignal, int* error);

    ~MonitorProcess();
    MonitorProcess(const MonitorProcess&) = delete;
    MonitorProcess& operator=(const MonitorProcess&) = delete;

    pid_t pid() const { return m_pid; }
    bool hasExited() const;
    // Exit status of a normal exit, else the number of the signal that ended it.
    std::optional<int> exitStatus() const;
    // True once the process has ended, false when the wait ran out first.
    bool waitForExit(std::chrono::milliseconds timeout) const;
    // 0 when sent; ESRCH once the process has ended, or the errno of kill(2).
    int signal(int signalNumber);

    // Starts the reaper; onExit(status) runs on its thread after the process was reaped.
    void startReaper(std::function<void(int status)> onExit);
    // True once the exit handler has returned.
    bool handlerDone() const;
    void joinReaper();

private:
    MonitorProcess(pid_t pid, SignalSender sendSignal);

    const pid_t m_pid;
    SignalSender m_sendSignal;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_exited;
    bool m_hasExited = false;
    int m_status = 0;
    bool m_handlerDone = false;
    std::thread m_reaper;
};
