#pragma once

#include <QCoroTask>

#include <exception>
#include <optional>

// A task's value or what it threw, so a caller can decide after the fact (co_await is not
// allowed inside a catch handler) and can start several tasks before awaiting any of them.
template <typename T>
struct Settled {
    std::optional<T> value;
    std::exception_ptr error;
};

template <typename T>
QCoro::Task<Settled<T>> settle(QCoro::Task<T> task)
{
    Settled<T> s;
    try {
        s.value.emplace(co_await std::move(task));
    } catch (...) {
        s.error = std::current_exception();
    }
    co_return s;
}
