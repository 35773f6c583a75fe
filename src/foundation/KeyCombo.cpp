#include "KeyCombo.h"

#include <array>
#include <unordered_map>
#include <utility>

namespace {
constexpr std::array<std::pair<ShortcutAction, const char*>, 4> kActions{{
    {ShortcutAction::togglePopover, "togglePopover"},
    {ShortcutAction::refresh, "refresh"},
    {ShortcutAction::openSettings, "openSettings"},
    {ShortcutAction::nextProfile, "nextProfile"},
}};
// The stored key codes are the virtual key codes of the US ANSI layout.
const std::unordered_map<std::uint16_t, const char16_t*>& keyNames()
{
    static const std::unordered_map<std::uint16_t, const char16_t*> names{
        {0, u"A"}, {1, u"S"}, {2, u"D"}, {3, u"F"}, {4, u"H"}, {5, u"G"}, {6, u"Z"}, {7, u"X"},
        {8, u"C"}, {9, u"V"}, {11, u"B"}, {12, u"Q"}, {13, u"W"}, {14, u"E"}, {15, u"R"},
        {16, u"Y"}, {17, u"T"}, {31, u"O"}, {32, u"U"}, {34, u"I"}, {35, u"P"}, {37, u"L"},
        {38, u"J"}, {40, u"K"}, {45, u"N"}, {46, u"M"},
        {18, u"1"}, {19, u"2"}, {20, u"3"}, {21, u"4"}, {22, u"6"}, {23, u"5"}, {25, u"9"},
        {26, u"7"}, {28, u"8"}, {29, u"0"},
        {24, u"="}, {27, u"-"}, {30, u"]"}, {33, u"["}, {39, u"'"}, {41, u";"}, {42, u"\\"},
        {43, u","}, {44, u"/"}, {47, u"."}, {50, u"`"},
        {36, u"\u21A9"}, {48, u"\u21E5"}, {49, u"\u2423"}, {51, u"\u232B"}, {53, u"\u238B"},
        {123, u"\u2190"}, {124, u"\u2192"}, {125, u"\u2193"}, {126, u"\u2191"},
        {122, u"F1"}, {120, u"F2"}, {99, u"F3"}, {118, u"F4"}, {96, u"F5"}, {97, u"F6"},
        {98, u"F7"}, {100, u"F8"}, {101, u"F9"}, {109, u"F10"}, {103, u"F11"}, {111, u"F12"},
        {105, u"F13"}, {107, u"F14"}, {113, u"F15"},
    };
    return names;
}

} // namespace

std::uint32_t KeyCombo::carbonModifiers() const
{
    std::uint32_t mask = 0;
    if (modifierFlags & commandFlag)
        mask |= 0x100;
    if (modifierFlags & shiftFlag)
        mask |= 0x200;
    if (modifierFlags & optionFlag)
        mask |= 0x800;
    if (modifierFlags & controlFlag)
        mask |= 0x1000;
    return mask;
}

QString KeyCombo::displayString() const
{
    QString text;
    if (modifierFlags & controlFlag)
        text += QChar(0x2303);
    if (modifierFlags & optionFlag)
        text += QChar(0x2325);
    if (modifierFlags & shiftFlag)
        text += QChar(0x21E7);
    if (modifierFlags & commandFlag)
        text += QChar(0x2318);
    return text + keyName(keyCode);
}

QString KeyCombo::keyName(std::uint16_t keyCode)
{
    const auto& names = keyNames();
    if (auto it = names.find(keyCode); it != names.end())
        return QString::fromUtf16(it->second);
    return QStringLiteral("Key") + QString::number(keyCode);
}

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
