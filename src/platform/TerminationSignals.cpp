#include "TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <unistd.h>

namespace {

int g_pipe[2] = {-1, -1};

extern "C" void onAsyncSignal(int signalNumber)
{
    const int saved = errno;
    const unsigned char byte = static_cast<unsigned char>(signalNumber);
    // A full pipe drops the byte: enough signals of that kind are already waiting.
    [[maybe_unused]] const ssize_t n = ::write(g_pipe[1], &byte, 1);
    errno = saved;
}

struct Registry {
    std::mutex mutex;
    std::map<int, std::function<void(int)>> callbacks;
    QSocketNotifier* notifier = nullptr;
};

Registry& registry()
{
    static Registry r;
    return r;
}

void drainPipe()
{
    std::map<int, int> counts;
    unsigned char buffer[64];
    for (;;) {
        const ssize_t n = ::read(g_pipe[0], buffer, sizeof buffer);
        if (n > 0) {
            for (ssize_t i = 0; i < n; ++i)
                ++counts[buffer[i]];
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        break;
    }
    for (const auto& [signalNumber, count] : counts) {
        std::function<void(int)> callback;
        {
            std::lock_guard lock(registry().mutex);
            const auto it = registry().callbacks.find(signalNumber);
            if (it != registry().callbacks.end())
                callback = it->second;
        }
        if (callback)
            callback(count);
    }
}

bool ensurePipe()
{
    auto& r = registry();
    if (r.notifier)
        return true;
    if (::pipe2(g_pipe, O_CLOEXEC | O_NONBLOCK) != 0)
        return false;
    auto* app = QCoreApplication::instance();
    r.notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, app);
    QObject::connect(r.notifier, &QSocketNotifier::activated, app, [] { drainPipe(); });
    return true;
}

} // namespace

bool TerminationSignals::install(int signalNumber, std::function<void(int count)> onSignal)
{
    if (!QCoreApplication::instance() || !ensurePipe())
        return false;
    {
        std::lock_guard lock(registry().mutex);
        registry().callbacks[signalNumber] = std::move(onSignal);
    }
    struct sigaction action = {};
    action.sa_handler = onAsyncSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    return ::sigaction(signalNumber, &action, nullptr) == 0;
}
