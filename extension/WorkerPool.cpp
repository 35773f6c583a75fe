#include "WorkerPool.h"

namespace slne {

WorkerPool::WorkerPool(std::size_t threads, std::size_t queueLimit) : limit_(queueLimit)
{
    if (threads == 0)
        threads = 1;
    for (std::size_t i = 0; i < threads; ++i)
        threads_.emplace_back([this] { run(); });
}

WorkerPool::~WorkerPool()
{
    stop();
}

bool WorkerPool::submit(std::function<void()> job)
{
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || queue_.size() >= limit_)
            return false;
        queue_.push_back(std::move(job));
    }
    cv_.notify_one();
    return true;
}

void WorkerPool::stop()
{
    {
        std::lock_guard lock(mutex_);
        if (stopping_ && threads_.empty())
            return;
        stopping_ = true;
    }
    cv_.notify_all();
    for (auto& t : threads_) {
        if (t.joinable())
            t.join();
    }
    threads_.clear();
}

std::vector<std::function<void()>> WorkerPool::takeQueued()
{
    std::lock_guard lock(mutex_);
    std::vector<std::function<void()>> jobs(std::make_move_iterator(queue_.begin()),
                                            std::make_move_iterator(queue_.end()));
    queue_.clear();
    return jobs;
}

std::size_t WorkerPool::busy() const
{
    std::lock_guard lock(mutex_);
    return running_ + queue_.size();
}

void WorkerPool::run()
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            cv_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            if (queue_.empty())
                return;
            job = std::move(queue_.front());
            queue_.pop_front();
            ++running_;
        }
        job();
        std::lock_guard lock(mutex_);
        --running_;
    }
}

} // namespace slne
