#pragma once

#include <QString>

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>

// The four actions that can have a global shortcut.
enum class ShortcutAction { togglePopover, refresh, openSettings, nextProfile };

QString rawValue(ShortcutAction action);
std::optional<ShortcutAction> shortcutActionFromRawValue(const QString& text);

// One shortcut binding: a virtual key code and the four modifier bits (shift 1<<17,
// control 1<<18, option 1<<19, command 1<<20), as stored.
struct KeyCombo {
    static constexpr std::uint64_t shiftFlag = 1u << 17;
    static constexpr std::uint64_t controlFlag = 1u << 18;
    static constexpr std::uint64_t optionFlag = 1u << 19;
    static constexpr std::uint64_t commandFlag = 1u << 20;
    static constexpr std::uint64_t modifierMask = 0x1E0000;

    std::uint16_t keyCode = 0;
    std::uint64_t modifierFlags = 0;

    // Keeps only the four modifier bits.
    static KeyCombo make(std::uint16_t keyCode, std::uint64_t modifiers) { return {keyCode, modifiers & modifierMask}; }

    // The hot-key modifier mask of the stored form's origin: command 0x100, shift 0x200,
    // option 0x800, control 0x1000. Bits outside the four modifiers are ignored.
    std::uint32_t carbonModifiers() const;
    std::uint32_t carbonKeyCode() const { return keyCode; }

    // Modifier symbols in the order ⌃ ⌥ ⇧ ⌘, then the key name, with no separators.
    QString displayString() const;
    // The key's name on the US layout ("A", "/", "␣", "F5", …), or "Key" + the code.
    static QString keyName(std::uint16_t keyCode);

    bool operator==(const KeyCombo&) const = default;
};

// {"keyCode": n, "modifierFlags": n}; both required, both numbers.
void to_json(nlohmann::json& j, const KeyCombo& combo);
void from_json(const nlohmann::json& j, KeyCombo& combo);
