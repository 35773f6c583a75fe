#include "KeyCombo.h"

#include <array>
#include <utility>

namespace {
constexpr std::array<std::pair<ShortcutAction, const char*>, 4> kActions{{
    {ShortcutAction::togglePopover, "togglePopover"},
    {ShortcutAction::refresh, "refresh"},
    {ShortcutAction::openSettings, "openSettings"},
    {ShortcutAction::nextProfile, "nextProfile"},
}};
} // namespace

QString rawValue(ShortcutAction action)
{
    for (const auto& [a, text] : kActions)
        if (a == action)
            return QString::fromLatin1(text);
    return {};
}

std::optional<ShortcutAction> shortcutActionFromRawValue(const QString& text)
{
    for (const auto& [a, raw] : kActions)
        if (text == QLatin1String(raw))
            return a;
    return std::nullopt;
}

void to_json(nlohmann::json& j, const KeyCombo& combo)
{
    j = nlohmann::json{{"keyCode", combo.keyCode}, {"modifierFlags", combo.modifierFlags}};
}

void from_json(const nlohmann::json& j, KeyCombo& combo)
{
    if (!j.is_object())
        throw nlohmann::json::type_error::create(302, "KeyCombo: type must be object", &j);
    const auto& code = j.at("keyCode");
    const auto& flags = j.at("modifierFlags");
    if (!code.is_number_unsigned() && !(code.is_number_integer() && code.get<std::int64_t>() >= 0))
        throw nlohmann::json::type_error::create(302, "KeyCombo: keyCode must be a whole number", &code);
    if (!flags.is_number_unsigned() && !(flags.is_number_integer() && flags.get<std::int64_t>() >= 0))
        throw nlohmann::json::type_error::create(302, "KeyCombo: modifierFlags must be a whole number", &flags);
    const auto keyCode = code.get<std::uint64_t>();
    if (keyCode > 0xFFFF)
        throw nlohmann::json::type_error::create(302, "KeyCombo: keyCode out of range", &code);
    combo.keyCode = static_cast<std::uint16_t>(keyCode);
    combo.modifierFlags = flags.get<std::uint64_t>();
}
