#pragma once

// Strict readers for the JSON forms of the value records. A failure throws the JSON library's
// own exception (nlohmann::json::exception) with a message that names the key, so one catch
// covers every record and a nested record that fails makes its container fail too.

#include "JsonSupport.h"

#include <QDateTime>
#include <QString>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>

namespace ModelJson {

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
void requireObject(const BasicJson& j, const char* what)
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

// Converts one JSON value; `key` only names it in the error.
template <typename T, typename BasicJson>
T convert(const BasicJson& v, const char* key)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!v.is_boolean())
            wrongType(key, "boolean");
        return v.template get<bool>();
    } else if constexpr (std::is_same_v<T, qint64>) {
        if (v.is_number_unsigned()) {
            const auto u = v.template get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
                wrongType(key, "a 64-bit integer");
            return static_cast<qint64>(u);
        }
        if (v.is_number_integer())
            return v.template get<std::int64_t>();
        if (v.is_number_float()) {
            // A whole number written with a fraction part still reads as an integer.
            const double d = v.template get<double>();
            if (std::isfinite(d) && std::trunc(d) == d && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
                return static_cast<qint64>(d);
        }
        wrongType(key, "a 64-bit integer");
    } else if constexpr (std::is_same_v<T, double>) {
        if (!v.is_number())
            wrongType(key, "number");
        return v.template get<double>();
    } else if constexpr (std::is_same_v<T, QString>) {
        if (!v.is_string())
            wrongType(key, "string");
        return QString::fromStdString(v.template get<std::string>());
    } else if constexpr (std::is_same_v<T, QDateTime>) {
        // Stored dates are seconds since 2001-01-01 00:00:00 UTC.
        if (!v.is_number())
            wrongType(key, "number (seconds since 2001-01-01)");
        const double seconds = v.template get<double>();
        if (!std::isfinite(seconds))
            wrongType(key, "a finite date");
        return Json::fromReferenceSeconds(seconds);
    } else {
        static_assert(sizeof(T) == 0, "no reader for this type");
    }
}

template <typename T, typename BasicJson>
T required(const BasicJson& object, const char* key)
{
    const BasicJson* v = member(object, key);
    if (!v)
        missingKey(key);
    return convert<T>(*v, key);
}

template <typename T, typename BasicJson>
std::optional<T> optional(const BasicJson& object, const char* key)
{
    const BasicJson* v = member(object, key);
    if (!v)
        return std::nullopt;
    return convert<T>(*v, key);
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

} // namespace ModelJson
