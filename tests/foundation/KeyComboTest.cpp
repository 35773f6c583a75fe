#include "KeyCombo.h"

#include <gtest/gtest.h>

TEST(KeyComboDisplay, ModifierSignsInFixedOrderThenKeyName)
{
    struct Case {
        std::uint16_t code;
        std::uint64_t flags;
        const char* expected;
    };
    const Case cases[] = {
        {44, 0x60000, "⌃⇧/"},
        {49, 0x1E0000, "⌃⌥⇧⌘␣"},
        {65, 0, "Key65"},
        {40, 0x120000, "⇧⌘K"},
        {42, 0x100000, "⌘\\"},
        {53, 0, "⎋"},
        {113, 0x80000, "⌥F15"},
        // Bits outside the four modifiers (caps lock) show nothing.
        {0, 0x110000, "⌘A"},
    };
    for (const auto& c : cases)
        EXPECT_EQ((KeyCombo{c.code, c.flags}.displayString()), QString::fromUtf8(c.expected)) << c.code;
}

TEST(KeyComboDisplay, UnknownCodesFallBackToKeyNumber)
{
    for (std::uint16_t code : {10, 52, 54, 63, 114, 115, 117, 127, 4000})
        EXPECT_EQ(KeyCombo::keyName(code), QStringLiteral("Key") + QString::number(code));
}
