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
    static constexpr std::uint64_t modifierMask = 0x1E0000;

    std::uint16_t keyCode = 0;
    std::uint64_t modifierFlags = 0;

    // Keeps only the four modifier bits.
    static KeyCombo make(std::uint16_t keyCode, std::uint64_t modifiers) { return {keyCode, modifiers & modifierMask}; }

    // The modifier signs in the order control, option, shift, command, then the key name,
    // without separators (e.g. "⌃⇧/").
    QString displayString() const;
    // The name of a virtual key code on the US layout; "Key" + the code for any other.
    static QString keyName(std::uint16_t keyCode);

    bool operator==(const KeyCombo&) const = default;
};

// {"keyCode": n, "modifierFlags": n}; both required, both numbers.
void to_json(nlohmann::json& j, const KeyCombo& combo);
void from_json(const nlohmann::json& j, KeyCombo& combo);
