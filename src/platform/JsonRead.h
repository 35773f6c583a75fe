#pragma once

// Strict readers for stored JSON records. A failure throws the JSON library's own exception
// (nlohmann::json::exception) with a message that names the key, so one catch covers every
// record and a nested record that fails makes its container fail too.

#include "JsonSupport.h"

#include <QDateTime>
#include <QString>

#include <cmath>
#include <concepts>
#include <cstdint>
#include <utility>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

namespace JsonRead {

[[noreturn]] inline void missingKey(const char* key)
{
    throw nlohmann::json::out_of_range::create(403, std::string("key '") + key + "' not found", nullptr);
}

[[noreturn]] inline void wrongType(const char* key, const char* expected)
{
    throw nlohmann::json::type_error::create(302, std::string("key '") + key + "': type must be " + expected,
                                             nullptr);
}

template <typename BasicJson>
void requireObject(const BasicJson& j, const char* what = "record")
{
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, std::string(what) + ": type must be object", nullptr);
}

// The value at `key`, or nullptr when the key is missing or holds null.
template <typename BasicJson>
const BasicJson* member(const BasicJson& object, const char* key)
{
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return nullptr;
    return &*it;
}

// Integers as the platform encoder writes them. A float counts only when it is a whole number
// (1.0 reads as 1, 1.5 fails); a value outside the type's range fails rather than wraps.
template <std::signed_integral T, typename BasicJson>
T integer(const BasicJson& v, const char* key = "value")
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
        if (std::isfinite(d) && std::trunc(d) == d && d >= low && d < -low)
            return static_cast<T>(d);
    }
    wrongType(key, "an integer in range");
}

// Converts one JSON value; `key` only names it in the error.
template <typename T, typename BasicJson>
T convert(const BasicJson& v, const char* key)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean())
            wrongType(key, "boolean");
        return v.template get<bool>();
    } else if constexpr (std::signed_integral<T>) {
        return integer<T>(v, key);
    } else if constexpr (std::is_same_v<T, double>) {
        // A record never holds a NaN or an infinity (no writer could store it): an infinity
        // is clamped to the largest finite number, a NaN fails like a wrong type.
        if (!v.is_number() || std::isnan(v.template get<double>()))
            wrongType(key, "a finite number");
        const double d = v.template get<double>();
        return std::isinf(d) ? std::copysign(std::numeric_limits<double>::max(), d) : d;
    } else if constexpr (std::is_same_v<T, QString>) {
        if (!v.is_string())
            wrongType(key, "string");
        return QString::fromStdString(v.template get<std::string>());
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        // Stored dates are seconds since 2001-01-01 00:00:00 UTC.
        if (!v.is_number())
            wrongType(key, "number (seconds since 2001-01-01)");
        const double seconds = v.template get<double>();
        const QDateTime date = Json::fromReferenceSeconds(seconds);
        if (!date.isValid())
            wrongType(key, "a date within range");
        return date;
    } else {
        // Records and text-backed enums with their own from_json.
        try {
            return v.template get<T>();
        } catch (const nlohmann::json::type_error& e) {
            throw nlohmann::json::type_error::create(302, std::string("key '") + key + "': " + e.what(), nullptr);
        }
    }
}

// The value at `key`, which must be there: a missing key fails with out_of_range, a present
// null with type_error.
template <typename BasicJson>
const BasicJson& present(const BasicJson& object, const char* key)
{
    auto it = object.find(key);
    if (it == object.end())
        missingKey(key);
    if (it->is_null())
        wrongType(key, "not null");
    return *it;
}

// A missing key fails with out_of_range; a present null, like any other wrong type, with type_error.
template <typename T, typename BasicJson>
T required(const BasicJson& object, const char* key)
{
    return convert<T>(present(object, key), key);
}

template <typename T, typename BasicJson>
std::optional<T> optional(const BasicJson& object, const char* key)
{
    const BasicJson* v = member(object, key);
    if (!v)
        return std::nullopt;
    // An optional number that is not finite is dropped.
    if constexpr (std::is_same_v<T, double>) {
        if (v->is_number() && !std::isfinite(v->template get<double>()))
            return std::nullopt;
    }
    return convert<T>(*v, key);
}

// An optional key with a default: absent or null gives `fallback`, a wrong type still fails.
template <typename T, typename BasicJson>
T optionalOr(const BasicJson& object, const char* key, T fallback)
{
    const BasicJson* v = member(object, key);
    return v ? convert<T>(*v, key) : std::move(fallback);
}

inline double dateValue(const QDateTime& t) { return Json::toReferenceSeconds(t); }

// Writes `value` under `key` only when present.
template <typename BasicJson, typename T>
void putOptional(BasicJson& object, const char* key, const std::optional<T>& value)
{
    if (!value)
        return;
    if constexpr (std::is_same_v<T, QDateTime>)
        object[key] = dateValue(*value);
    else
        object[key] = *value;
}

} // namespace JsonRead
