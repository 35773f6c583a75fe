#include "RelayPump.h"

#include <cerrno>
#include <cstring>
#include <unordered_map>
#include <unordered_set>

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Net.h"

namespace slne {

namespace {
constexpr std::size_t kChunk = 65536;        // the copy buffer when there is no pipe
constexpr int kPipeSize = 1 << 20;           // asked for; the kernel may grant less
constexpr std::size_t kSparePipesPerThread = 2;
constexpr int kRoundsPerWake = 16;
} // namespace

// A pipe is held only while bytes are in flight in it: an idle relay holds just its two
// sockets, and the pipe pages the kernel charges to the user (whose own pipes shrink once
// the user's total is large) stay few. A large pipe moves a burst in one splice each way.
struct RelayPump::Pipe {
    int rd = -1;
    int wr = -1;
    std::size_t capacity = 0;
};

struct RelayPump::Direction {
    Pipe pipe;
    std::size_t pending = 0;
    bool readDone = false; // no more reads: end of stream, read error or the other side cancelled
    bool done = false;
    std::string readEnd;   // how reading ended, for the log
    Clock::time_point stallSince{};
    bool useSplice = true;
    std::vector<char> buffer; // fallback when splice is refused
    std::size_t bufferOffset = 0;
};

struct RelayPump::Worker {
    struct Pair {
        int client = -1;
        int upstream = -1;
        std::int64_t n = 0;
        DirectionEnded onEnd;
        Direction toUpstream; // flow→proxy
        Direction toClient;   // proxy→flow
        int unarmed = 0;            // why its sockets could not be registered: it ends at once
        std::uint32_t clientEvents = EPOLLIN | EPOLLRDHUP; // what each socket is waited for
        std::uint32_t upstreamEvents = EPOLLIN | EPOLLRDHUP;
        bool serviced = false;      // on this turn's list already
        bool queued = false;        // on the list of the next turn (its round limit ran out)
        bool stallWatched = false;  // holds bytes that wait to be written
        bool closed = false;
    };

    RelayPump& owner;
    int epoll = -1;
    int wake = -1;
    std::vector<Pipe> spare; // empty pipes, for this thread's directions only
    std::mutex mutex;
    std::vector<std::unique_ptr<Pair>> incoming;
    std::unordered_map<Pair*, std::unique_ptr<Pair>> pairs;
    std::vector<Pair*> again;                 // to be serviced on the next turn without an event
    std::unordered_set<Pair*> stallWatch;     // looked at now and then for stalled writes
    std::vector<Pair*> finished;
    std::atomic<bool> stopping{false};
    std::thread thread;

    explicit Worker(RelayPump& o) : owner(o)
    {
        epoll = ::epoll_create1(EPOLL_CLOEXEC);
        wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        epoll_event ev{};
        ev.events = EPOLLIN;
        ev.data.ptr = nullptr;
        ::epoll_ctl(epoll, EPOLL_CTL_ADD, wake, &ev);
        thread = std::thread([this] { run(); });
    }

    // Takes a new pair: its sockets are registered under the lock, so the thread, which
    // takes new pairs under it before it looks at their events, always knows a pair it
    // hears of.
    void adopt(std::unique_ptr<Pair> pair)
    {
        Pair* p = pair.get();
        std::lock_guard lock(mutex);
        if (!arm(epoll, EPOLL_CTL_ADD, p->client, p, p->clientEvents) ||
            !arm(epoll, EPOLL_CTL_ADD, p->upstream, p, p->upstreamEvents))
            p->unarmed = errno ? errno : EINVAL;
        incoming.push_back(std::move(pair));
        if (p->unarmed)
            poke();
    }

    void poke()
    {
        std::uint64_t one = 1;
        ssize_t ignored = ::write(wake, &one, sizeof one);
        (void)ignored;
    }


    // False when no pipe can be had; the direction then copies through a buffer.
    bool takePipe(Direction& d)
    {
        if (!spare.empty()) {
            d.pipe = spare.back();
            spare.pop_back();
            return true;
        }
        int fds[2];
        if (::pipe2(fds, O_NONBLOCK | O_CLOEXEC) != 0) {
            int error = errno;
            if (!owner.pipeFallbackLogged_.exchange(true))
                owner.logger_.error(cat("Relay pump: no pipe for splicing (", std::strerror(error),
                                        ") — copying through a buffer instead; said once"));
            return false;
        }
        int granted = ::fcntl(fds[1], F_SETPIPE_SZ, kPipeSize);
        if (granted < 0)
            granted = ::fcntl(fds[1], F_GETPIPE_SZ);
        d.pipe = Pipe{fds[0], fds[1], std::size_t(granted > 0 ? granted : 65536)};
        return true;
    }

    // An empty pipe goes back for reuse; one that still holds bytes is closed with them.
    void givePipe(Direction& d)
    {
        if (d.pipe.rd < 0)
            return;
        if (d.pending == 0 && spare.size() < kSparePipesPerThread) {
            spare.push_back(d.pipe);
        } else {
            net::closeFd(d.pipe.rd);
            net::closeFd(d.pipe.wr);
        }
        d.pipe = Pipe{};
    }

    // The direction's bytes in flight are thrown away.
    void discard(Direction& d)
    {
        d.pending = 1; // whatever the pipe holds must not be reused
        givePipe(d);
        d.pending = 0;
    }

    void finishDirection(Pair& p, Direction& d)
    {
        if (d.done)
            return;
        d.done = true;
        if (p.onEnd)
            p.onEnd(p.n);
    }

    // The other side's connection is cancelled: the client→upstream direction stops reading.
    void cancelUpstream(Pair& p)
    {
        ::shutdown(p.upstream, SHUT_RDWR);
        if (!p.toClient.readDone) {
            p.toClient.readDone = true;
            p.toClient.readEnd = "read error: Operation canceled";
        }
    }

    // Moves bytes for one direction until neither of its sockets can do more now (or the
    // round limit is reached: `more` is set then, as the sockets will not signal again for
    // what they already hold). Bytes are read into the pipe while it has room, so the
    // client's sends go on while the other side is slow to take them. True when anything
    // happened.
    bool service(Pair& p, bool clientToUpstream, bool& more)
    {
        Direction& d = clientToUpstream ? p.toUpstream : p.toClient;
        int src = clientToUpstream ? p.client : p.upstream;
        int dst = clientToUpstream ? p.upstream : p.client;
        const char* label = clientToUpstream ? "flow→proxy" : "proxy→flow";
        if (d.done)
            return false;
        bool progressed = false;
        bool moved = false;
        std::string writeError;
        for (int round = 0; round < kRoundsPerWake; ++round) {
            moved = false;
            if (!d.readDone) {
                ssize_t n = 0;
                bool tried = false;
                if (d.useSplice && d.pipe.rd < 0 && !takePipe(d))
                    d.useSplice = false;
                if (d.useSplice && d.pending < d.pipe.capacity) {
                    tried = true;
                    n = ::splice(src, nullptr, d.pipe.wr, nullptr, d.pipe.capacity - d.pending,
                                 SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
                    if (n < 0 && errno == EINVAL && d.pending == 0) {
                        givePipe(d);
                        d.useSplice = false;
                    }
                }
                if (!d.useSplice && d.pending == 0) {
                    if (d.buffer.empty())
                        d.buffer.resize(kChunk);
                    tried = true;
                    n = ::recv(src, d.buffer.data(), d.buffer.size(), 0);
                    d.bufferOffset = 0;
                }
                if (!tried) {
                    // The pipe is full: reading goes on once it drains.
                } else if (n > 0) {
                    d.pending += std::size_t(n);
                    moved = true;
                } else if (n == 0) {
                    d.readDone = true;
                    d.readEnd = "EOF";
                    moved = true;
                } else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
                    d.readDone = true;
                    d.readEnd = std::string("read error: ") + std::strerror(errno);
                    moved = true;
                }
            }
            if (d.pending > 0) {
                ssize_t m;
                if (d.useSplice)
                    m = ::splice(d.pipe.rd, nullptr, dst, nullptr, d.pending, SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
                else
                    m = ::send(dst, d.buffer.data() + d.bufferOffset, d.pending, MSG_NOSIGNAL);
                if (m > 0) {
                    d.pending -= std::size_t(m);
                    d.bufferOffset += std::size_t(m);
                    d.stallSince = {};
                    moved = true;
                } else if (m < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
                    if (d.stallSince == Clock::time_point{})
                        d.stallSince = Clock::now();
                } else {
                    writeError = m < 0 ? std::strerror(errno) : "no progress";
                }
            }
            if (!writeError.empty())
                break;
            progressed = progressed || moved;
            if (!moved || (d.readDone && d.pending == 0))
                break;
        }
        if (moved && writeError.empty() && !(d.readDone && d.pending == 0))
            more = true;
        if (d.pending == 0)
            givePipe(d);
        if (writeError.empty() && d.pending > 0 && d.stallSince != Clock::time_point{} &&
            Clock::now() - d.stallSince >= owner.writeStall_)
            writeError = "write stalled";
        if (!writeError.empty()) {
            owner.logger_.debug(cat("Relay #", p.n, " ", label, ": write error: ", writeError));
            if (clientToUpstream) {
                ::shutdown(p.client, SHUT_RD);
            } else {
                cancelUpstream(p);
                // The client→upstream direction cannot deliver anything any more.
                if (!p.toUpstream.done) {
                    p.toUpstream.readDone = true;
                    discard(p.toUpstream);
                    owner.logger_.debug(cat("Relay #", p.n, " flow→proxy: write error: Operation canceled"));
                    finishDirection(p, p.toUpstream);
                }
            }
            discard(d);
            d.readDone = true;
            finishDirection(p, d);
            return true;
        }
        if (d.readDone && d.pending == 0) {
            owner.logger_.debug(cat("Relay #", p.n, " ", label, ": ", d.readEnd));
            if (clientToUpstream)
                cancelUpstream(p);
            else
                ::shutdown(p.client, SHUT_WR);
            finishDirection(p, d);
            return true;
        }
        return progressed;
    }

    void closePair(Pair& p)
    {
        for (Direction* d : {&p.toUpstream, &p.toClient})
            discard(*d);
        net::closeFd(p.client);
        net::closeFd(p.upstream);
    }

    // Registers a socket, edge-triggered: every arrival of bytes or of room that the pair
    // asks for wakes the thread once, and servicing a pair runs each direction until its
    // sockets are drained or full.
    static bool arm(int epoll, int op, int fd, Pair* p, std::uint32_t events)
    {
        epoll_event ev{};
        ev.events = events | EPOLLET;
        ev.data.ptr = p;
        return ::epoll_ctl(epoll, op, fd, &ev) == 0;
    }

    // What a socket is waited for: bytes to read while its direction's pipe is empty, and
    // room while bytes for it wait. A direction waiting for room is not woken by every
    // arrival of bytes it could not pass on yet; switching the wait back on reports bytes
    // that came meanwhile at once.
    static std::uint32_t interest(const Direction& from, const Direction& to)
    {
        std::uint32_t events = 0;
        if (!from.done && !from.readDone && from.pending == 0)
            events |= EPOLLIN | EPOLLRDHUP;
        if (!to.done && to.pending > 0)
            events |= EPOLLOUT;
        return events;
    }

    void updateInterest(Pair& p)
    {
        std::uint32_t c = interest(p.toUpstream, p.toClient);
        std::uint32_t u = interest(p.toClient, p.toUpstream);
        if (c != p.clientEvents && arm(epoll, EPOLL_CTL_MOD, p.client, &p, c))
            p.clientEvents = c;
        if (u != p.upstreamEvents && arm(epoll, EPOLL_CTL_MOD, p.upstream, &p, u))
            p.upstreamEvents = u;
    }

    // Both directions of a pair; one whose round limit ran out goes on the next turn.
    void servicePair(Pair& p)
    {
        bool more = false;
        service(p, true, more);
        service(p, false, more);
        if (p.toUpstream.done && p.toClient.done) {
            p.closed = true;
            finished.push_back(&p);
            return;
        }
        updateInterest(p);
        if (more && !p.queued) {
            p.queued = true;
            again.push_back(&p);
        }
        bool waiting = p.toUpstream.pending > 0 || p.toClient.pending > 0;
        if (waiting != p.stallWatched) {
            p.stallWatched = waiting;
            if (waiting)
                stallWatch.insert(&p);
            else
                stallWatch.erase(&p);
        }
    }

    void run()
    {
        std::vector<epoll_event> events(256);
        auto stallStep = std::min<Clock::duration>(std::chrono::seconds(1), owner.writeStall_ / 4);
        Clock::time_point lastStallCheck = Clock::now();
        while (!stopping.load()) {
            int timeout = -1;
            if (!again.empty())
                timeout = 0;
            else if (!stallWatch.empty())
                timeout = int(std::chrono::ceil<std::chrono::milliseconds>(stallStep).count());
            int r = ::epoll_wait(epoll, events.data(), int(events.size()), timeout);
            if (r < 0 && errno != EINTR)
                break;
            {
                std::lock_guard lock(mutex);
                for (auto& p : incoming) {
                    Pair* raw = p.get();
                    pairs.emplace(raw, std::move(p));
                    if (raw->unarmed != 0) {
                        // Nothing would ever wake it: both directions end now.
                        owner.logger_.error(cat("Relay #", raw->n, ": the relay pump cannot wait on its sockets (",
                                                std::strerror(raw->unarmed), ") — closing it"));
                        ::shutdown(raw->client, SHUT_RDWR);
                        ::shutdown(raw->upstream, SHUT_RDWR);
                        finishDirection(*raw, raw->toUpstream);
                        finishDirection(*raw, raw->toClient);
                        raw->closed = true;
                        finished.push_back(raw);
                    }
                }
                incoming.clear();
            }
            std::vector<Pair*> turn;
            turn.swap(again);
            for (Pair* p : turn) {
                p->queued = false;
                p->serviced = true;
            }
            for (int i = 0; i < r; ++i) {
                auto* p = static_cast<Pair*>(events[std::size_t(i)].data.ptr);
                if (p == nullptr) {
                    std::uint64_t v;
                    ssize_t ignored = ::read(wake, &v, sizeof v);
                    (void)ignored;
                    continue;
                }
                if (!p->serviced) {
                    p->serviced = true;
                    turn.push_back(p);
                }
            }
            if (!stallWatch.empty() && Clock::now() - lastStallCheck >= stallStep) {
                lastStallCheck = Clock::now();
                for (Pair* p : stallWatch) {
                    if (!p->serviced) {
                        p->serviced = true;
                        turn.push_back(p);
                    }
                }
            }
            for (Pair* p : turn) {
                p->serviced = false;
                if (!p->closed)
                    servicePair(*p);
            }
            for (Pair* p : finished) {
                stallWatch.erase(p);
                std::erase(again, p);
                closePair(*p);
                pairs.erase(p);
                owner.pairs_.fetch_sub(1);
            }
            finished.clear();
        }
        std::lock_guard lock(mutex);
        for (auto& p : incoming) {
            Pair* raw = p.get();
            pairs.emplace(raw, std::move(p));
        }
        incoming.clear();
        for (auto& [raw, p] : pairs) {
            closePair(*p);
            owner.pairs_.fetch_sub(1);
        }
        pairs.clear();
        for (auto& pipe : spare) {
            net::closeFd(pipe.rd);
            net::closeFd(pipe.wr);
        }
        spare.clear();
    }
};

RelayPump::RelayPump(std::size_t threads, const Logger& logger, std::chrono::milliseconds writeStall)
    : logger_(logger), writeStall_(writeStall)
{
    if (threads == 0)
        threads = 1;
    for (std::size_t i = 0; i < threads; ++i)
        workers_.push_back(std::make_unique<Worker>(*this));
}

RelayPump::~RelayPump()
{
    stop();
}

void RelayPump::add(int client, int upstream, std::int64_t flowNumber, DirectionEnded onEnd)
{
    auto pair = std::make_unique<Worker::Pair>();
    pair->client = client;
    pair->upstream = upstream;
    pair->n = flowNumber;
    pair->onEnd = std::move(onEnd);
    if (stopped_.load()) {
        net::closeFd(pair->client);
        net::closeFd(pair->upstream);
        return;
    }
    pairs_.fetch_add(1);
    workers_[next_.fetch_add(1) % workers_.size()]->adopt(std::move(pair));
}

void RelayPump::stop()
{
    if (stopped_.exchange(true))
        return;
    for (auto& w : workers_) {
        w->stopping.store(true);
        w->poke();
    }
    for (auto& w : workers_) {
        if (w->thread.joinable())
            w->thread.join();
        net::closeFd(w->wake);
        net::closeFd(w->epoll);
    }
}

} // namespace slne
