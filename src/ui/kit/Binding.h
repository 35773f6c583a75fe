#pragma once

#include <functional>
#include <memory>
#include <utility>

// A two-way binding: the owner's getter and setter of one value. A control reads through
// get() each time it draws and writes through set(); storing is the owner's business.
template <typename T>
struct Binding {
    std::function<T()> get;
    std::function<void(const T&)> set;

    T operator()() const { return get(); }

    // A binding over a value the binding itself keeps (tests, the gallery, stand-alone use).
    static Binding stored(T initial)
    {
        auto value = std::make_shared<T>(std::move(initial));
        return {[value] { return *value; }, [value](const T& v) { *value = v; }};
    }
};
