// Coroutines for setting up flows: a relay is written as the steps it takes, and while it
// waits for a socket it holds no thread.
#pragma once

#include <coroutine>
#include <exception>
#include <optional>
#include <utility>

namespace slne {

// Runs at once on the calling thread until its first wait; nobody waits for it, and its
// frame goes away when it ends.
struct Detached {
    struct promise_type {
        Detached get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { std::terminate(); }
    };
};

namespace detail {

struct TaskPromiseBase {
    std::coroutine_handle<> continuation;

    std::suspend_always initial_suspend() noexcept { return {}; }
    struct Final {
        bool await_ready() noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> done) noexcept
        {
            auto next = done.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() noexcept {}
    };
    Final final_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { std::terminate(); }
};

template <typename TaskType, typename T>
struct ValuePromise : TaskPromiseBase {
    std::optional<T> value;
    TaskType get_return_object() noexcept
    {
        return TaskType(std::coroutine_handle<ValuePromise>::from_promise(*this));
    }
    void return_value(T v) { value.emplace(std::move(v)); }
};

template <typename TaskType>
struct VoidPromise : TaskPromiseBase {
    TaskType get_return_object() noexcept
    {
        return TaskType(std::coroutine_handle<VoidPromise>::from_promise(*this));
    }
    void return_void() noexcept {}
};

// What every Task does with its coroutine: owns it, starts it when awaited, and is resumed
// when it ends.
template <typename Promise>
class TaskHandle {
public:
    TaskHandle(TaskHandle&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    TaskHandle(const TaskHandle&) = delete;
    ~TaskHandle()
    {
        if (handle_)
            handle_.destroy();
    }

    bool await_ready() const noexcept { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept
    {
        handle_.promise().continuation = awaiting;
        return handle_;
    }

protected:
    explicit TaskHandle(std::coroutine_handle<Promise> h) : handle_(h) {}
    std::coroutine_handle<Promise> handle_;
};

} // namespace detail

// Starts when awaited and hands its result to the awaiting coroutine.
template <typename T = void>
class [[nodiscard]] Task;

template <typename T>
class [[nodiscard]] Task : public detail::TaskHandle<detail::ValuePromise<Task<T>, T>> {
public:
    using promise_type = detail::ValuePromise<Task<T>, T>;
    explicit Task(std::coroutine_handle<promise_type> h) : detail::TaskHandle<promise_type>(h) {}
    T await_resume() { return std::move(*this->handle_.promise().value); }
};

template <>
class [[nodiscard]] Task<void> : public detail::TaskHandle<detail::VoidPromise<Task<void>>> {
public:
    using promise_type = detail::VoidPromise<Task<void>>;
    explicit Task(std::coroutine_handle<promise_type> h) : detail::TaskHandle<promise_type>(h) {}
    void await_resume() noexcept {}
};

} // namespace slne
