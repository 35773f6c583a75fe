#include "LogMetadata.h"

#include <charconv>
#include <cmath>

namespace {

std::string int128Text(unsigned __int128 v, bool negative)
{
    std::string digits;
    do {
        digits.insert(digits.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v != 0);
    if (negative)
        digits.insert(digits.begin(), '-');
    return digits;
}

template <typename F>
std::string floatText(F v)
{
    if (std::isnan(v))
        return "nan";
    if (std::isinf(v))
        return v < 0 ? "-inf" : "inf";
    char buffer[128];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
}

} // namespace

std::string LogScalar::description() const
{
    return std::visit(
        [](const auto& v) -> std::string {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v ? "true" : "false";
            } else if constexpr (std::is_same_v<T, __int128>) {
                const bool negative = v < 0;
                // Negate in unsigned arithmetic so the minimum value does not overflow.
                const auto magnitude = negative ? (~static_cast<unsigned __int128>(v) + 1) : static_cast<unsigned __int128>(v);
                return int128Text(magnitude, negative);
            } else if constexpr (std::is_same_v<T, unsigned __int128>) {
                return int128Text(v, false);
            } else if constexpr (std::is_floating_point_v<T>) {
                return floatText(v);
            } else {
                return v.text;
            }
        },
        m_value);
}

std::string LogMetadataValue::description() const
{
    if (const auto* s = string())
        return *s;
    if (const auto* s = scalar())
        return s->description();
    std::string text = "[";
    if (const auto* l = list()) {
        for (std::size_t i = 0; i < l->size(); ++i) {
            if (i > 0)
                text += ", ";
            text += (*l)[i].description();
        }
    } else if (const auto* m = map()) {
        bool first = true;
        for (const auto& [key, value] : *m) {
            if (!first)
                text += ", ";
            first = false;
            text += key + ": " + value.description();
        }
    }
    return text + "]";
}
