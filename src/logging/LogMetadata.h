#pragma once

#include <QString>

#include <concepts>
#include <map>
#include <string>
#include <variant>
#include <vector>

// A single metadata value that is not a string but has a text form: a boolean, an integer of
// any width and signedness, a floating-point number of any width, or any other value given
// by its text form.
class LogScalar
{
public:
    struct Described {
        std::string text;
        bool operator==(const Described&) const = default;
    };
    using Value = std::variant<bool, __int128, unsigned __int128, float, double, long double, Described>;

    LogScalar(bool b) : m_value(b) {}
    template <std::signed_integral T>
    LogScalar(T v) : m_value(static_cast<__int128>(v)) {}
    template <std::unsigned_integral T>
        requires(!std::same_as<T, bool>)
    LogScalar(T v) : m_value(static_cast<unsigned __int128>(v)) {}
    // Spelled out: in strict ISO mode the 128-bit integers are not std::integral.
    LogScalar(__int128 v) : m_value(v) {}
    LogScalar(unsigned __int128 v) : m_value(v) {}
    LogScalar(float v) : m_value(v) {}
    LogScalar(double v) : m_value(v) {}
    LogScalar(long double v) : m_value(v) {}

    // Any other value (a date, an identifier, …) by its text form.
    static LogScalar described(std::string text) { return LogScalar(Described{std::move(text)}); }

    const Value& value() const { return m_value; }
    std::string description() const;

    bool operator==(const LogScalar&) const = default;

private:
    explicit LogScalar(Described d) : m_value(std::move(d)) {}
    Value m_value;
};

// A metadata value of the structured logging front end: a string, a value with a text form,
// a list of values or a string-keyed map of values.
class LogMetadataValue
{
public:
    using List = std::vector<LogMetadataValue>;
    using Map = std::map<std::string, LogMetadataValue>;

    LogMetadataValue(std::string s) : m_value(std::move(s)) {}
    LogMetadataValue(const char* s) : m_value(std::string(s)) {}
    LogMetadataValue(const QString& s) : m_value(s.toStdString()) {}
    LogMetadataValue(LogScalar s) : m_value(std::move(s)) {}
    template <typename T>
        requires std::is_arithmetic_v<T>
    LogMetadataValue(T v) : m_value(LogScalar(v)) {}
    LogMetadataValue(__int128 v) : m_value(LogScalar(v)) {}
    LogMetadataValue(unsigned __int128 v) : m_value(LogScalar(v)) {}
    LogMetadataValue(List l) : m_value(std::move(l)) {}
    LogMetadataValue(Map m) : m_value(std::move(m)) {}

    const std::string* string() const { return std::get_if<std::string>(&m_value); }
    const LogScalar* scalar() const { return std::get_if<LogScalar>(&m_value); }
    const List* list() const { return std::get_if<List>(&m_value); }
    const Map* map() const { return std::get_if<Map>(&m_value); }

    // The value's text form: a string is itself.
    std::string description() const;

    bool operator==(const LogMetadataValue& other) const { return m_value == other.m_value; }

private:
    std::variant<std::string, LogScalar, List, Map> m_value;
};

using LogMetadata = LogMetadataValue::Map;
