#include "EventLoop.h"

#include <cerrno>
#include <climits>
#include <cstring>

#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace slne {

namespace {

constexpr std::uint64_t kWakeId = 0;

int millisecondsUntil(Clock::time_point when)
{
    if (when == Clock::time_point::max())
        return -1;
    // Rounded up, so a deadline is never reported before it has passed.
    auto left = std::chrono::ceil<std::chrono::milliseconds>(when - Clock::now()).count();
    return left <= 0 ? 0 : left > INT_MAX ? INT_MAX : int(left);
}

} // namespace

EventLoop::EventLoop()
{
    epoll_ = ::epoll_create1(EPOLL_CLOEXEC);
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = kWakeId;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, wake_, &ev);
}

EventLoop::~EventLoop()
{
    stop();
    net::closeFd(wake_);
    net::closeFd(epoll_);
}

void EventLoop::start()
{
    thread_ = std::thread([this] { run(); });
}

void EventLoop::stop()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    poke();
    if (thread_.joinable()) {
        if (thread_.get_id() == std::this_thread::get_id())
            thread_.detach();
        else
            thread_.join();
    }
}

void EventLoop::poke()
{
    std::uint64_t one = 1;
    ssize_t ignored = ::write(wake_, &one, sizeof one);
    (void)ignored;
}

void EventLoop::watch(int fd, std::function<void()> onReadable)
{
    std::lock_guard lock(mutex_);
    std::uint64_t id = nextId_++;
    watches_[id] = Watch{fd, std::make_shared<std::function<void()>>(std::move(onReadable))};
    epoll_event ev{};
    ev.events = EPOLLIN;
    ev.data.u64 = id;
    ::epoll_ctl(epoll_, EPOLL_CTL_ADD, fd, &ev);
}

void EventLoop::pauseWatch(int fd, std::chrono::milliseconds pause)
{
    std::lock_guard lock(mutex_);
    for (const auto& [id, w] : watches_) {
        if (w.fd != fd)
            continue;
        epoll_event off{};
        off.data.u64 = id;
        ::epoll_ctl(epoll_, EPOLL_CTL_MOD, fd, &off);
        std::uint64_t timer = addTimerLocked(Clock::now() + pause);
        callbacks_[timer] = [this, fd, watchId = id] {
            epoll_event on{};
            on.events = EPOLLIN;
            on.data.u64 = watchId;
            ::epoll_ctl(epoll_, EPOLL_CTL_MOD, fd, &on);
        };
        return;
    }
}

void EventLoop::runAfter(std::chrono::milliseconds delay, std::function<void()> fn)
{
    bool earliest;
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        std::uint64_t id = addTimerLocked(Clock::now() + delay);
        callbacks_[id] = std::move(fn);
        earliest = timers_.begin()->second == id;
    }
    wakeForDeadline(earliest);
}

std::uint64_t EventLoop::addTimerLocked(Clock::time_point when)
{
    std::uint64_t id = nextId_++;
    timers_.insert({when, id});
    deadlines_[id] = when;
    return id;
}

EventLoop::Wait EventLoop::readable(int fd, Clock::time_point deadline)
{
    return Wait(*this, fd, EPOLLIN | EPOLLRDHUP, deadline);
}

EventLoop::Wait EventLoop::writable(int fd, Clock::time_point deadline)
{
    return Wait(*this, fd, EPOLLOUT, deadline);
}

EventLoop::GateWait EventLoop::opened(std::shared_ptr<Gate> gate, Clock::time_point deadline)
{
    return GateWait(*this, std::move(gate), deadline);
}

// Under mutex_: the waiter takes its place among the waits; true when its deadline is the
// loop's next one, nothing (and the wait over as cancelled) once the loop is stopping.
std::optional<bool> EventLoop::registerLocked(Waiter& w, std::coroutine_handle<> h, Clock::time_point deadline)
{
    if (stopping_) {
        w.result = Wake::cancelled;
        return std::nullopt;
    }
    w.id = addTimerLocked(deadline);
    w.handle = h;
    waiters_[w.id] = &w;
    return timers_.begin()->second == w.id;
}

// The loop thread recomputes its wait on its own; another thread must wake it for an
// earlier deadline.
void EventLoop::wakeForDeadline(bool earliest)
{
    if (earliest && std::this_thread::get_id() != thread_.get_id())
        poke();
}

bool EventLoop::enqueue(Waiter& w, std::coroutine_handle<> h, std::uint32_t events, Clock::time_point deadline)
{
    std::optional<bool> earliest;
    {
        std::lock_guard lock(mutex_);
        earliest = registerLocked(w, h, deadline);
        if (!earliest)
            return false;
        // One shot: a wait that ends in readiness leaves its registration switched off, not
        // removed, so it costs no call to take away; the next wait on the socket switches
        // it on again, and closing the socket removes it.
        epoll_event ev{};
        ev.events = events | EPOLLONESHOT;
        ev.data.u64 = w.id;
        int added = ::epoll_ctl(epoll_, EPOLL_CTL_ADD, w.fd, &ev);
        if (added != 0 && errno == EEXIST)
            added = ::epoll_ctl(epoll_, EPOLL_CTL_MOD, w.fd, &ev);
        if (added != 0) {
            // Not a descriptor epoll can wait on: the caller's next operation reports why.
            waiters_.erase(w.id);
            timers_.erase({deadline, w.id});
            deadlines_.erase(w.id);
            w.result = Wake::ready;
            return false;
        }
    }
    // From here on the loop thread may resume the coroutine; `w` is not touched again.
    wakeForDeadline(*earliest);
    return true;
}

bool EventLoop::enqueueGate(Gate& gate, Waiter& w, std::coroutine_handle<> h, Clock::time_point deadline)
{
    std::lock_guard gateLock(gate.mutex_);
    if (gate.open_) {
        w.result = Wake::ready;
        return false;
    }
    std::optional<bool> earliest;
    {
        std::lock_guard lock(mutex_);
        earliest = registerLocked(w, h, deadline);
    }
    if (!earliest)
        return false;
    gate.waiter_ = w.id;
    gate.loop_ = weak_from_this();
    wakeForDeadline(*earliest);
    return true;
}

void EventLoop::Gate::open()
{
    std::uint64_t id;
    std::weak_ptr<EventLoop> loop;
    {
        std::lock_guard lock(mutex_);
        if (open_)
            return;
        open_ = true;
        id = waiter_;
        loop = loop_;
    }
    if (auto l = loop.lock(); l && id != 0)
        l->complete(id);
}

void EventLoop::complete(std::uint64_t id)
{
    {
        std::lock_guard lock(mutex_);
        auto it = waiters_.find(id);
        if (it == waiters_.end())
            return;
        Waiter* w = it->second;
        waiters_.erase(it);
        timers_.erase({deadlines_[id], id});
        deadlines_.erase(id);
        w->result = Wake::ready;
        completed_.push_back(w);
    }
    poke();
}

void EventLoop::run()
{
    std::vector<epoll_event> events(256);
    for (;;) {
        int timeout;
        {
            std::lock_guard lock(mutex_);
            timeout = !completed_.empty() || stopping_ ? 0
                      : timers_.empty()                 ? -1
                                                        : millisecondsUntil(timers_.begin()->first);
        }
        int n = ::epoll_wait(epoll_, events.data(), int(events.size()), timeout);
        if (n < 0 && errno != EINTR)
            n = 0;
        std::vector<Waiter*> resume;
        std::vector<std::shared_ptr<std::function<void()>>> watchCalls;
        std::vector<std::function<void()>> calls;
        bool stopping;
        {
            std::lock_guard lock(mutex_);
            auto finish = [&](Waiter* w, Wake result) {
                waiters_.erase(w->id);
                timers_.erase({deadlines_[w->id], w->id});
                deadlines_.erase(w->id);
                // A registration that fired is switched off already.
                if (w->fd >= 0 && result != Wake::ready)
                    ::epoll_ctl(epoll_, EPOLL_CTL_DEL, w->fd, nullptr);
                w->result = result;
                resume.push_back(w);
            };
            for (int i = 0; i < n; ++i) {
                std::uint64_t id = events[std::size_t(i)].data.u64;
                if (id == kWakeId) {
                    std::uint64_t count;
                    ssize_t ignored = ::read(wake_, &count, sizeof count);
                    (void)ignored;
                } else if (auto w = waiters_.find(id); w != waiters_.end()) {
                    finish(w->second, Wake::ready);
                } else if (auto watch = watches_.find(id); watch != watches_.end()) {
                    watchCalls.push_back(watch->second.onReadable);
                }
            }
            auto now = Clock::now();
            while (!timers_.empty() && timers_.begin()->first <= now) {
                std::uint64_t id = timers_.begin()->second;
                if (auto w = waiters_.find(id); w != waiters_.end()) {
                    finish(w->second, Wake::timedOut);
                } else {
                    timers_.erase(timers_.begin());
                    deadlines_.erase(id);
                    if (auto c = callbacks_.find(id); c != callbacks_.end()) {
                        calls.push_back(std::move(c->second));
                        callbacks_.erase(c);
                    }
                }
            }
            resume.insert(resume.end(), completed_.begin(), completed_.end());
            completed_.clear();
            stopping = stopping_;
            if (stopping) {
                while (!waiters_.empty())
                    finish(waiters_.begin()->second, Wake::cancelled);
                timers_.clear();
                deadlines_.clear();
                callbacks_.clear();
                calls.clear();
                watchCalls.clear();
            }
        }
        for (Waiter* w : resume)
            w->handle.resume();
        for (auto& c : watchCalls)
            (*c)();
        for (auto& c : calls)
            c();
        if (stopping) {
            // Waits begun by the coroutines resumed above ended at once as cancelled, and
            // gates opened since found no waiter: nothing is left to resume.
            std::lock_guard lock(mutex_);
            for (Waiter* w : completed_)
                w->handle.resume();
            completed_.clear();
            return;
        }
    }
}

// ---------------------------------------------------------------------------------------

bool isLocalShortage(int error)
{
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM || error == EADDRNOTAVAIL;
}

namespace {
// A wait that did not end in readiness ends the operation; the result says why.
bool endsOperation(Wake wake, IoResult& r)
{
    if (wake == Wake::ready)
        return false;
    r.timedOut = wake == Wake::timedOut;
    r.cancelled = wake == Wake::cancelled;
    r.error = r.timedOut ? ETIMEDOUT : ECANCELED;
    return true;
}
} // namespace

Task<IoResult> readSome(EventLoop& loop, int fd, char* buffer, std::size_t max, Clock::time_point deadline)
{
    IoResult r;
    for (;;) {
        ssize_t n = ::recv(fd, buffer, max, 0);
        if (n >= 0) {
            r.bytes = long(n);
            co_return r;
        }
        if (errno == EINTR)
            continue;
        if (errno != EAGAIN && errno != EWOULDBLOCK) {
            r.error = errno;
            co_return r;
        }
        Wake wake = co_await loop.readable(fd, deadline);
        if (endsOperation(wake, r))
            co_return r;
    }
}

Task<IoResult> writeAll(EventLoop& loop, int fd, const char* data, std::size_t length, Clock::time_point deadline)
{
    IoResult r;
    std::size_t done = 0;
    while (done < length) {
        ssize_t n = ::send(fd, data + done, length - done, MSG_NOSIGNAL);
        if (n > 0) {
            done += std::size_t(n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK) {
            r.error = errno;
            co_return r;
        }
        Wake wake = co_await loop.writable(fd, deadline);
        if (endsOperation(wake, r))
            co_return r;
    }
    r.bytes = long(done);
    co_return r;
}

Task<Dialled> dial(EventLoop& loop, Endpoint endpoint, std::chrono::milliseconds timeout, std::uint32_t mark,
                   std::string_view early)
{
    Dialled d;
    auto deadline = Clock::now() + timeout;
    int err = 0;
    int fd = net::startConnect(endpoint, err, mark);
    if (fd >= 0 && err == EINPROGRESS && !early.empty()) {
        // TCP takes bytes only on an established connection: a send that works says the
        // connect is over; EAGAIN says it is still going on, another error that it failed.
        ssize_t n = ::send(fd, early.data(), early.size(), MSG_NOSIGNAL);
        if (n > 0) {
            d.sent = std::size_t(n);
            err = 0;
        } else if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            err = errno;
        }
    }
    if (fd >= 0 && err == EINPROGRESS) {
        // On loopback the handshake has usually finished inside connect.
        pollfd p{fd, POLLOUT, 0};
        Wake wake = Wake::ready;
        if (::poll(&p, 1, 0) != 1)
            wake = co_await loop.writable(fd, deadline);
        if (wake != Wake::ready) {
            d.state = wake == Wake::timedOut ? "timed out" : "cancelled";
            d.cancelled = wake == Wake::cancelled;
            ::close(fd);
            co_return d;
        }
        err = net::connectError(fd);
    }
    if (err != 0) {
        d.localShortage = isLocalShortage(err);
        d.state = net::connectState(err);
        net::closeFd(fd);
        co_return d;
    }
    // The monitor, and an origin that is an address of this host, are reached without a
    // network in between; connections that cross one keep the system's algorithm.
    if (net::peerIsThisHost(fd))
        net::useLocalCongestionControl(fd);
    d.fd = fd;
    d.state = "connected";
    co_return d;
}

} // namespace slne
