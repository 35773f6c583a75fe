#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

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

// Integers as the platform encoder writes them. A float counts only when it is a whole number
// (1.0 reads as 1, 1.5 fails); a value outside the type's range fails rather than wraps.
template <std::signed_integral T, typename J>
T integer(const J& v)
{
    if (v.is_number_unsigned()) {
        const auto u = v.template get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<T>::max()))
            return static_cast<T>(u);
    } else if (v.is_number_integer()) {
        const auto i = v.template get<std::int64_t>();
        if (std::in_range<T>(i))
            return static_cast<T>(i);
    } else if (v.is_number_float()) {
        // Bounds as powers of two, exact in a double: [min, -min) for signed types.
        const double d = v.template get<double>();
        const double low = static_cast<double>(std::numeric_limits<T>::min());
        const double high = -low;
        if (std::isfinite(d) && std::trunc(d) == d && d >= low && d < high)
            return static_cast<T>(d);
    }
    throw J::type_error::create(302, std::string("type must be an integer in range, but is ") + (v.is_number() ? v.dump() : std::string(v.type_name())), &v);
}

template <typename T, typename J>
T value(const J& v)
{
    if constexpr (std::signed_integral<T>)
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
