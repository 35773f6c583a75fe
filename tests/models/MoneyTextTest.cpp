#include "LocalSpendUsage.h"
#include "MoneyText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
const QLocale enUS(QLocale::English, QLocale::UnitedStates);
const QLocale deDE(QLocale::German, QLocale::Germany);
const QString nbsp(QChar(0x00A0));
} // namespace

TEST(MoneyText, RoundsTheDecimalValueHalfToEven)
{
    struct Case { double in; double out; };
    const Case cases[] = {
        {0.125, 0.12}, {0.375, 0.38}, {12.345, 12.34}, {12.355, 12.36}, {2.675, 2.68},
        {0.1251, 0.13}, {-0.125, -0.12}, {9.995, 10.0}, {99.999, 100.0}, {12.5, 12.5}, {0, 0}, {1e-9, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(MoneyText::roundHalfEven(c.in, 2), c.out);
    }
}

TEST(MoneyText, CurrencyStyleFollowsTheLocale)
{
    struct Case { double amount; const char* code; QLocale locale; QString expected; };
    const Case cases[] = {
        {12.5, "USD", enUS, QStringLiteral("$12.50")},
        {1234.5, "USD", enUS, QStringLiteral("$1,234.50")},
        {0.125, "USD", enUS, QStringLiteral("$0.12")},
        {-3, "USD", enUS, QStringLiteral("-$3.00")},
        {12.5, "EUR", deDE, QStringLiteral("12,50") + nbsp + QStringLiteral("€")},
        {1234.5, "EUR", enUS, QStringLiteral("€1,234.50")},
        {12.5, "usd", enUS, QStringLiteral("$12.50")},
        {12.5, "USD", QLocale::c(), QStringLiteral("$12.50")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + c.locale.name().toStdString());
        EXPECT_EQ(MoneyText::currency(c.amount, QString::fromLatin1(c.code), c.locale), c.expected);
    }
    // A code Qt has no locale for keeps the code, set apart from the digits.
    EXPECT_EQ(MoneyText::currency(12.5, QStringLiteral("XYZ"), enUS), QStringLiteral("XYZ") + nbsp + "12.50");
    // No text for a malformed code or an amount that is not a number.
    EXPECT_EQ(MoneyText::currency(12.5, QStringLiteral("US"), enUS), std::nullopt);
    EXPECT_EQ(MoneyText::currency(12.5, QString(), enUS), std::nullopt);
    EXPECT_EQ(MoneyText::currency(std::nan(""), QStringLiteral("USD"), enUS), std::nullopt);
}

TEST(MoneyText, FixedTextsIgnoreTheProcessLocale)
{
    EXPECT_EQ(MoneyText::fixed2(12.5), QStringLiteral("12.50"));
    EXPECT_EQ(MoneyText::fixed2(-0.004), QStringLiteral("-0.00"));
    EXPECT_EQ(MoneyText::fixed2(1234567.891), QStringLiteral("1234567.89"));
    EXPECT_EQ(MoneyText::fixed1(999.999), QStringLiteral("1000.0"));
}
