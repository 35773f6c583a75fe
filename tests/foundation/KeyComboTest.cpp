#include "KeyCombo.h"

#include <gtest/gtest.h>

TEST(KeyCombo, DisplayStringPutsModifierSymbolsInFixedOrderBeforeTheKeyName)
{
    const struct {
        std::uint16_t keyCode;
        std::uint64_t flags;
        const char16_t* expected;
    } cases[] = {
        {44, KeyCombo::controlFlag | KeyCombo::shiftFlag, u"\u2303\u21E7/"},
        {49, KeyCombo::commandFlag | KeyCombo::optionFlag | KeyCombo::shiftFlag | KeyCombo::controlFlag, u"\u2303\u2325\u21E7\u2318\u2423"},
        {65, 0, u"Key65"},
        {30, KeyCombo::controlFlag | KeyCombo::shiftFlag, u"\u2303\u21E7]"},
        {42, KeyCombo::optionFlag, u"\u2325\\"},
        {0, KeyCombo::commandFlag, u"\u2318A"},
        {22, 0, u"6"},
        {36, 0, u"\u21A9"},
        {122, 0, u"F1"},
        {113, 0, u"F15"},
        {106, 0, u"Key106"}, // F16 and up fall back
        // Bits outside the four modifiers (caps lock) are kept as stored and ignored here.
        {44, KeyCombo::controlFlag | 0x10000, u"\u2303/"},
    };
    for (const auto& c : cases) {
        const KeyCombo combo{c.keyCode, c.flags};
        EXPECT_EQ(combo.displayString(), QString::fromUtf16(c.expected)) << c.keyCode;
    }
}

TEST(KeyCombo, CarbonModifierMaskLooksOnlyAtTheFourModifiers)
{
    EXPECT_EQ((KeyCombo{44, 0x60000}.carbonModifiers()), 0x1200u);
    EXPECT_EQ((KeyCombo{44, 0x1E0000 | 0x10000}.carbonModifiers()), 0x1B00u);
    EXPECT_EQ((KeyCombo{44, 0}.carbonModifiers()), 0u);
    EXPECT_EQ((KeyCombo{300, 0}.carbonKeyCode()), 300u);
}
