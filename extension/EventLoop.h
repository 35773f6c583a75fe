// One thread waiting on every socket of the flows being set up (epoll), with deadlines:
// a flow waiting for its client's first bytes or for the monitor's reply costs a
// registration here, not a thread. Coroutines wait on it with `co_await`; they run on the
// loop thread once resumed. Stopping ends every wait at once as cancelled.
#pragma once

#include <chrono>
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Net.h"
#include "Task.h"

namespace slne {

enum class Wake { ready, timedOut, cancelled };

class EventLoop : public std::enable_shared_from_this<EventLoop> {
public:
    EventLoop();
    ~EventLoop();
    EventLoop(const EventLoop&) = delete;
    EventLoop& operator=(const EventLoop&) = delete;

    void start();
    // Ends every wait with `cancelled` (their coroutines go on to their end on the loop
    // thread), refuses new waits and joins the thread. Callable once from any other thread.
    void stop();

    // Calls onReadable on the loop thread while fd is readable, until the loop stops.
    void watch(int fd, std::function<void()> onReadable);
    // Stops calling a watch for a while (e.g. while out of descriptors), then resumes it.
    void pauseWatch(int fd, std::chrono::milliseconds pause);
    // Runs fn on the loop thread once the delay has passed; never after stop.
    void runAfter(std::chrono::milliseconds delay, std::function<void()> fn);

    struct Waiter {
        std::uint64_t id = 0;
        int fd = -1;
        std::coroutine_handle<> handle;
        Wake result = Wake::cancelled;
    };

    // `co_await loop.readable(fd, deadline)`: until fd is readable (or at its end), the deadline
    // passes or the loop stops.
    class Wait {
    public:
        Wait(EventLoop& loop, int fd, std::uint32_t events, Clock::time_point deadline)
            : loop_(loop), events_(events), deadline_(deadline)
        {
            waiter_.fd = fd;
        }
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> h) { return loop_.enqueue(waiter_, h, events_, deadline_); }
        Wake await_resume() const noexcept { return waiter_.result; }

    private:
        EventLoop& loop_;
        std::uint32_t events_;
        Clock::time_point deadline_;
        Waiter waiter_;
    };
    Wait readable(int fd, Clock::time_point deadline);
    Wait writable(int fd, Clock::time_point deadline);

    // Opened once, from any thread; `co_await loop.opened(gate, deadline)` ends when it is.
    class Gate {
    public:
        void open();

    private:
        friend class EventLoop;
        std::mutex mutex_;
        bool open_ = false;
        std::uint64_t waiter_ = 0;
        std::weak_ptr<EventLoop> loop_;
    };
    class GateWait {
    public:
        GateWait(EventLoop& loop, std::shared_ptr<Gate> gate, Clock::time_point deadline)
            : loop_(loop), gate_(std::move(gate)), deadline_(deadline)
        {
        }
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> h) { return loop_.enqueueGate(*gate_, waiter_, h, deadline_); }
        Wake await_resume() const noexcept { return waiter_.result; }

    private:
        EventLoop& loop_;
        std::shared_ptr<Gate> gate_;
        Clock::time_point deadline_;
        Waiter waiter_;
    };
    GateWait opened(std::shared_ptr<Gate> gate, Clock::time_point deadline);

private:
    // Registers a wait; false (with the result set) when it ends without suspending.
    bool enqueue(Waiter& w, std::coroutine_handle<> h, std::uint32_t events, Clock::time_point deadline);
    bool enqueueGate(Gate& gate, Waiter& w, std::coroutine_handle<> h, Clock::time_point deadline);
    std::optional<bool> registerLocked(Waiter& w, std::coroutine_handle<> h, Clock::time_point deadline);
    void wakeForDeadline(bool earliest);
    void complete(std::uint64_t id);
    std::uint64_t addTimerLocked(Clock::time_point when);
    void poke();
    void run();

    struct Watch {
        int fd;
        std::shared_ptr<std::function<void()>> onReadable;
    };

    int epoll_ = -1;
    int wake_ = -1;
    std::thread thread_;
    std::mutex mutex_;
    bool stopping_ = false;
    std::uint64_t nextId_ = 1;
    std::unordered_map<std::uint64_t, Waiter*> waiters_;
    std::unordered_map<std::uint64_t, Clock::time_point> deadlines_;
    std::set<std::pair<Clock::time_point, std::uint64_t>> timers_;
    std::unordered_map<std::uint64_t, std::function<void()>> callbacks_;
    std::unordered_map<std::uint64_t, Watch> watches_;
    std::vector<Waiter*> completed_; // finished from other threads, resumed by the loop
};

// Socket operations that wait on the loop instead of a thread. Sockets are non-blocking.
struct IoResult {
    long bytes = -1;     // >0 read or written, 0 at the end of the stream, -1 on failure
    int error = 0;       // errno of a failure
    bool timedOut = false;
    bool cancelled = false;
};
// One read of up to max bytes.
Task<IoResult> readSome(EventLoop& loop, int fd, char* buffer, std::size_t max, Clock::time_point deadline);
// Everything, or a failure.
Task<IoResult> writeAll(EventLoop& loop, int fd, const char* data, std::size_t length, Clock::time_point deadline);

struct Dialled {
    int fd = -1;
    std::string state;          // "connected", or why not: "refused", "timed out", …
    bool localShortage = false; // no socket could be made here (descriptors, memory)
    bool cancelled = false;
    std::size_t sent = 0; // of the bytes to send early, how many went with the connect
};
// A TCP connection to the endpoint within the timeout, with TCP_NODELAY (and the socket mark,
// when not 0). Bytes to send early are tried as soon as the connect is started: when the
// handshake is over already (on loopback it often is) they go at once and the wait for it is
// skipped; `sent` says how many went, the caller sends the rest.
Task<Dialled> dial(EventLoop& loop, Endpoint endpoint, std::chrono::milliseconds timeout, std::uint32_t mark = 0,
                   std::string_view early = {});

// Errors that say this process or machine ran short, not that a peer failed.
bool isLocalShortage(int error);

} // namespace slne
