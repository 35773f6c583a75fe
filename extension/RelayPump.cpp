#include "RelayPump.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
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
    };

    RelayPump& owner;
    int wake = -1;
    std::vector<Pipe> spare; // empty pipes, for this thread's directions only
    std::mutex mutex;
    std::vector<std::unique_ptr<Pair>> incoming;
    std::vector<std::unique_ptr<Pair>> pairs;
    std::atomic<bool> stopping{false};
    std::thread thread;

    explicit Worker(RelayPump& o) : owner(o)
    {
        wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        thread = std::thread([this] { run(); });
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

    // Moves bytes for one direction; returns true when anything happened.
    bool service(Pair& p, bool clientToUpstream)
    {
        Direction& d = clientToUpstream ? p.toUpstream : p.toClient;
        int src = clientToUpstream ? p.client : p.upstream;
        int dst = clientToUpstream ? p.upstream : p.client;
        const char* label = clientToUpstream ? "flow→proxy" : "proxy→flow";
        if (d.done)
            return false;
        bool progressed = false;
        std::string writeError;
        for (int round = 0; round < kRoundsPerWake; ++round) {
            bool moved = false;
            if (d.pending == 0 && !d.readDone) {
                ssize_t n = -1;
                if (d.useSplice && d.pipe.rd < 0 && !takePipe(d))
                    d.useSplice = false;
                if (d.useSplice) {
                    n = ::splice(src, nullptr, d.pipe.wr, nullptr, d.pipe.capacity, SPLICE_F_MOVE | SPLICE_F_NONBLOCK);
                    if (n < 0 && errno == EINVAL) {
                        givePipe(d);
                        d.useSplice = false;
                    }
                }
                if (!d.useSplice && d.buffer.empty())
                    d.buffer.resize(kChunk);
                if (!d.useSplice) {
                    n = ::recv(src, d.buffer.data(), d.buffer.size(), 0);
                    d.bufferOffset = 0;
                }
                if (n > 0) {
                    d.pending = std::size_t(n);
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
            if (!moved || (d.pending > 0))
                break;
        }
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

    void run()
    {
        std::vector<pollfd> fds;
        std::vector<Pair*> owners;
        while (!stopping.load()) {
            {
                std::lock_guard lock(mutex);
                for (auto& p : incoming)
                    pairs.push_back(std::move(p));
                incoming.clear();
            }
            fds.clear();
            owners.clear();
            fds.push_back({wake, POLLIN, 0});
            owners.push_back(nullptr);
            bool stallWatch = false;
            for (auto& up : pairs) {
                Pair& p = *up;
                short c = 0, u = 0;
                if (!p.toUpstream.done) {
                    if (p.toUpstream.pending == 0 && !p.toUpstream.readDone)
                        c |= POLLIN;
                    if (p.toUpstream.pending > 0)
                        u |= POLLOUT;
                }
                if (!p.toClient.done) {
                    if (p.toClient.pending == 0 && !p.toClient.readDone)
                        u |= POLLIN;
                    if (p.toClient.pending > 0)
                        c |= POLLOUT;
                }
                stallWatch = stallWatch || p.toUpstream.pending > 0 || p.toClient.pending > 0;
                if (c) {
                    fds.push_back({p.client, c, 0});
                    owners.push_back(&p);
                }
                if (u) {
                    fds.push_back({p.upstream, u, 0});
                    owners.push_back(&p);
                }
            }
            int timeout = stallWatch ? 1000 : -1;
            int r = ::poll(fds.data(), fds.size(), timeout);
            if (r < 0 && errno != EINTR)
                break;
            if (fds[0].revents) {
                std::uint64_t v;
                ssize_t ignored = ::read(wake, &v, sizeof v);
                (void)ignored;
            }
            // Service every pair with an event, and every pair when checking stalls.
            Pair* last = nullptr;
            for (std::size_t i = 1; i < fds.size(); ++i) {
                if (!fds[i].revents || owners[i] == last)
                    continue;
                last = owners[i];
                service(*owners[i], true);
                service(*owners[i], false);
            }
            if (r == 0 || stallWatch) {
                for (auto& p : pairs) {
                    if (p->toUpstream.pending || p->toClient.pending) {
                        service(*p, true);
                        service(*p, false);
                    }
                }
            }
            for (auto it = pairs.begin(); it != pairs.end();) {
                Pair& p = **it;
                if (p.toUpstream.done && p.toClient.done) {
                    closePair(p);
                    owner.pairs_.fetch_sub(1);
                    it = pairs.erase(it);
                } else {
                    ++it;
                }
            }
        }
        std::lock_guard lock(mutex);
        for (auto& p : incoming)
            pairs.push_back(std::move(p));
        incoming.clear();
        for (auto& p : pairs) {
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
    Worker& w = *workers_[next_.fetch_add(1) % workers_.size()];
    {
        std::lock_guard lock(w.mutex);
        w.incoming.push_back(std::move(pair));
    }
    w.poke();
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
    }
}

} // namespace slne
