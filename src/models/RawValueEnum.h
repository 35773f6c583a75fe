#pragma once

#include <QHashFunctions>
#include <QString>

#include <nlohmann/json.hpp>

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

// Text-backed enumerations. Each one specialises RawValueEnumTraits with its cases in declaration
// order and their raw texts:
//
//   template <> struct RawValueEnumTraits<Mode> {
//       static constexpr std::array<std::pair<Mode, std::string_view>, 2> cases{{{Mode::a, "a"}, {Mode::b, "b"}}};
//       static constexpr Mode defaultCase = Mode::a; // only where stored values fall back
//   };
//
// Stored forms use the raw text; reading matches it exactly (case-sensitive).
template <typename E>
struct RawValueEnumTraits;

template <typename E>
concept RawValueEnum = std::is_enum_v<E> && requires { RawValueEnumTraits<E>::cases; };

template <typename E>
concept RawValueEnumWithDefault = RawValueEnum<E> && requires { RawValueEnumTraits<E>::defaultCase; };

template <RawValueEnum E>
constexpr std::string_view rawText(E value)
{
    for (const auto& [c, text] : RawValueEnumTraits<E>::cases) {
        if (c == value)
            return text;
    }
    return {};
}

template <RawValueEnum E>
QString rawValue(E value)
{
    const std::string_view text = rawText(value);
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <RawValueEnum E>
constexpr std::optional<E> fromRawText(std::string_view text)
{
    for (const auto& [c, raw] : RawValueEnumTraits<E>::cases) {
        if (raw == text)
            return c;
    }
    return std::nullopt;
}

// The case whose raw value is exactly `text`, or nothing.
template <RawValueEnum E>
std::optional<E> fromRawValue(const QString& text)
{
    return fromRawText<E>(text.toStdString());
}

// Reading a stored preference: absent or unrecognised text gives the default case, never an error.
template <RawValueEnumWithDefault E>
E fromStoredValue(const std::optional<QString>& text)
{
    if (!text)
        return RawValueEnumTraits<E>::defaultCase;
    return fromRawValue<E>(*text).value_or(RawValueEnumTraits<E>::defaultCase);
}

template <RawValueEnum E>
constexpr auto allCases()
{
    constexpr auto& table = RawValueEnumTraits<E>::cases;
    std::array<E, table.size()> out{};
    for (std::size_t i = 0; i < table.size(); ++i)
        out[i] = table[i].first;
    return out;
}

// Hashing by case, for QHash and QSet keys.
template <RawValueEnum E>
constexpr size_t qHash(E value, size_t seed = 0) noexcept
{
    return ::qHash(static_cast<std::underlying_type_t<E>>(value), seed);
}

namespace RawValueEnumJson {

template <RawValueEnum E, typename BasicJson>
void write(BasicJson& j, E value)
{
    j = std::string(rawText(value));
}

// A JSON string holding one of the raw values; anything else is a type error.
template <RawValueEnum E, typename BasicJson>
void read(const BasicJson& j, E& value)
{
    if (!j.is_string())
        throw BasicJson::type_error::create(302, std::string("type must be string, but is ") + j.type_name(), &j);
    const auto& text = j.template get_ref<const typename BasicJson::string_t&>();
    const auto found = fromRawText<E>(text);
    if (!found)
        throw BasicJson::type_error::create(302, "unknown raw value \"" + text + "\"", &j);
    value = *found;
}

} // namespace RawValueEnumJson

// JSON as the raw text, for both nlohmann::json and nlohmann::ordered_json. Use at namespace scope
// after the traits specialisation.
#define SL_RAW_VALUE_ENUM_JSON(E)                                                                  \
    template <typename BasicJson>                                                                  \
    void to_json(BasicJson& j, const E& value)                                                     \
    {                                                                                              \
        RawValueEnumJson::write(j, value);                                                         \
    }                                                                                              \
    template <typename BasicJson>                                                                  \
    void from_json(const BasicJson& j, E& value)                                                   \
    {                                                                                              \
        RawValueEnumJson::read(j, value);                                                          \
    }
