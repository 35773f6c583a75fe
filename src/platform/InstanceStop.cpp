#include "InstanceStop.h"

#include "ProcessTable.h"

#include <csignal>
#include <thread>
#include <unistd.h>

void stopOtherInstances(const QString& executable, InstanceStopTiming timing)
{
    const pid_t self = ::getpid();
    const uid_t uid = ::geteuid();
    const auto others = [&] { return ProcessTable::instancesOf(executable, uid, self); };

    for (pid_t pid : others())
        ::kill(pid, SIGTERM);

    const auto deadline = std::chrono::steady_clock::now() + timing.deadline;
    while (std::chrono::steady_clock::now() < deadline) {
        if (others().isEmpty())
            break;
        std::this_thread::sleep_for(timing.step);
    }
    for (pid_t pid : others())
        ::kill(pid, SIGKILL);
}
