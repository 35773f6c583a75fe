// Copies bytes both ways between a client socket and its upstream (the monitor tunnel or
// the origin) once the relay stands. A small fixed set of threads, each waiting on its pairs'
// sockets through epoll; the bytes of a direction in flight are held in a pipe (borrowed
// while they are) and moved with splice. A direction whose bytes cannot be written at all for the stall time ends as a
// write error, so a silent peer never holds anything for good.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Log.h"

namespace slne {

class RelayPump {
public:
    // Called once for each direction that ends.
    using DirectionEnded = std::function<void(std::int64_t flowNumber)>;

    RelayPump(std::size_t threads, const Logger& logger, std::chrono::milliseconds writeStall);
    ~RelayPump();
    RelayPump(const RelayPump&) = delete;
    RelayPump& operator=(const RelayPump&) = delete;

    // Takes ownership of both sockets (non-blocking) and starts both directions.
    void add(int client, int upstream, std::int64_t flowNumber, DirectionEnded onEnd);
    void stop();
    std::size_t pairCount() const { return pairs_.load(); }

    struct Pipe;
    struct Direction;

private:
    struct Worker;
    const Logger& logger_;
    std::atomic<bool> pipeFallbackLogged_{false};
    std::chrono::milliseconds writeStall_;
    std::vector<std::unique_ptr<Worker>> workers_;
    std::atomic<std::size_t> next_{0};
    std::atomic<std::size_t> pairs_{0};
    std::atomic<bool> stopped_{false};
};

} // namespace slne
