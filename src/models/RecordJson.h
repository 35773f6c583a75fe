#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <limits>
#include <string>

// Strict reading of stored records: a missing required key or a value of the wrong JSON type is an
// error (nlohmann's out_of_range / type_error) naming the key; optional keys take their default when
// absent or null.
namespace RecordJson {

template <typename J>
void requireObject(const J& j)
{
    if (!j.is_object())
        throw J::type_error::create(302, std::string("type must be object, but is ") + j.type_name(), &j);
}

template <typename J>
std::string typeText(const J& v)
{
    return v.is_number_float() ? std::string("a non-integral number") : std::string(v.type_name());
}

// Integers as written by the platform encoder; a float is accepted only when it is a whole number
// in range (1.0 reads as 1, 1.5 fails), as the stores' own readers do.
template <std::integral T, typename J>
T integer(const J& v)
{
    if (v.is_number_integer())
        return v.template get<T>();
    if (v.is_number_float()) {
        const double d = v.template get<double>();
        if (std::trunc(d) == d && d >= static_cast<double>(std::numeric_limits<T>::min())
            && d <= static_cast<double>(std::numeric_limits<T>::max()))
            return static_cast<T>(d);
    }
    throw J::type_error::create(302, std::string("type must be an integer, but is ") + typeText(v), &v);
}

template <typename T, typename J>
T value(const J& v)
{
    if constexpr (std::integral<T> && !std::same_as<T, bool>)
        return integer<T>(v);
    else
        return v.template get<T>();
}

template <typename T, typename J>
T required(const J& j, const char* key)
{
    const J& v = j.at(key);
    try {
        return value<T>(v);
    } catch (const typename J::type_error& e) {
        throw J::type_error::create(302, std::string("key '") + key + "': " + e.what(), &v);
    }
}

template <typename T, typename J>
T optionalOr(const J& j, const char* key, T fallback)
{
    const auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return fallback;
    try {
        return value<T>(*it);
    } catch (const typename J::type_error& e) {
        throw J::type_error::create(302, std::string("key '") + key + "': " + e.what(), &*it);
    }
}

} // namespace RecordJson
