// A fixed set of threads running queued jobs; the queue is bounded, so a flood of
// connections is refused rather than queued without end.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace slne {

class WorkerPool {
public:
    WorkerPool(std::size_t threads, std::size_t queueLimit);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // False when the queue is full or the pool stopped; the job is not run then.
    bool submit(std::function<void()> job);
    // Lets queued and running jobs finish, then joins the threads.
    void stop();
    // Removes the jobs that have not started yet and hands them over.
    std::vector<std::function<void()>> takeQueued();
    std::size_t busy() const;

private:
    void run();

    mutable std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    std::size_t limit_;
    std::size_t running_ = 0;
    bool stopping_ = false;
};

} // namespace slne
