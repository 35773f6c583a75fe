#include "NotificationControls.h"

#include "DesignTokens.h"
#include "ProfileStaticContextEditor.h"
#include "ProfileTextRules.h"

#include <gtest/gtest.h>

TEST(CustomThresholds, AddsOnlyNewWholeNumbersFrom1To100ThatAreNotFixedLevels)
{
    struct Case {
        const char* text;
        QList<int> expected; // after adding to an empty list
    };
    const Case cases[] = {
        {"80", {80}}, {"+80", {80}}, {"080", {80}}, {"1", {1}}, {"100", {100}},
        {"80%", {}},  {" 80", {}},   {"8 0", {}},   {"ab", {}}, {"", {}},
        {"0", {}},    {"101", {}},   {"-5", {}},    {"75", {}}, {"90", {}}, {"95", {}},
        {"+", {}},    {"99999999999999999999", {}}, {"\xd9\xa8\xd9\xa0", {}}, // Arabic-Indic "80"
    };
    for (const auto& c : cases) {
        auto binding = Binding<QList<int>>::stored({});
        CustomThresholdsModel model(binding);
        model.setNewThresholdText(QString::fromUtf8(c.text));
        model.addThreshold();
        EXPECT_EQ(binding(), c.expected) << c.text;
        EXPECT_TRUE(model.newThresholdText().isEmpty()) << c.text;
    }
}

TEST(CustomThresholds, KeepsTheOrderAddedShowsAscendingAndRefusesDuplicates)
{
    auto binding = Binding<QList<int>>::stored({});
    CustomThresholdsModel model(binding);
    for (const char* t : {"60", "20", "85", "60"}) {
        model.setNewThresholdText(QString::fromLatin1(t));
        model.addThreshold();
    }
    EXPECT_EQ(binding(), (QList<int>{60, 20, 85}));
    EXPECT_EQ(model.shownThresholds(), (QList<int>{20, 60, 85}));

    binding.set({40, 70, 40});
    model.removeThreshold(40);
    EXPECT_EQ(binding(), (QList<int>{70}));
}

TEST(CustomThresholds, ColourBands)
{
    const std::pair<int, QColor> bands[] = {
        {49, SettingsColors::usageLow()},   {50, SettingsColors::usageMedium()}, {69, SettingsColors::usageMedium()},
        {70, SettingsColors::usageHigh()},  {89, SettingsColors::usageHigh()},   {90, SettingsColors::usageCritical()},
        {100, SettingsColors::usageCritical()},
    };
    for (const auto& [v, color] : bands)
        EXPECT_EQ(ProfileTextRules::colorForThreshold(v), color) << v;
}

TEST(BudgetAmounts, OnlyFiniteDecimalsAboveZeroAreAmounts)
{
    const std::pair<const char*, std::optional<double>> cases[] = {
        {" 50 ", 50.0}, {"\t12.75", 12.75}, {"50.5", 50.5}, {"+3", 3.0}, {"1e2", 100.0}, {".5", 0.5},
        {"0", std::nullopt}, {"-5", std::nullopt}, {"1,000", std::nullopt}, {"$5", std::nullopt}, {"abc", std::nullopt},
        {"inf", std::nullopt}, {"nan", std::nullopt}, {"1e999", std::nullopt}, {"0x10", std::nullopt}, {"   ", std::nullopt},
        {"5\n", std::nullopt}, {"5 5", std::nullopt},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(ProfileTextRules::parseAmount(QString::fromLatin1(text)), expected) << text;
}

TEST(BudgetAmounts, AShownAmountSavedUnchangedKeepsItsValue)
{
    for (double v : {50.0, 50.5, 12.75, 0.01, 1234.5, 12.345, 0.001, 1e-7})
        EXPECT_EQ(ProfileTextRules::parseAmount(ProfileTextRules::amountText(v)), v) << v;
    EXPECT_EQ(ProfileTextRules::amountText(50.5), QStringLiteral("50.5"));
    EXPECT_EQ(ProfileTextRules::amountText(50), QStringLiteral("50"));
    EXPECT_EQ(ProfileTextRules::amountText(12.345), QStringLiteral("12.345"));
}

TEST(BusinessContext, SavedMapTrimsDropsEmptyKeysAndTheLowestDuplicateWins)
{
    const QString decomposed = QStringLiteral("cafe\u0301");
    const QList<ContextKVPRow> rows{
        {QUuid::createUuid(), QStringLiteral(" team\t"), QStringLiteral("  core ")},
        {QUuid::createUuid(), QStringLiteral("   "), QStringLiteral("dropped")},
        {QUuid::createUuid(), QStringLiteral("caf\u00e9"), QStringLiteral("first")},
        {QUuid::createUuid(), QStringLiteral("team"), QStringLiteral("platform")},
        {QUuid::createUuid(), decomposed, QStringLiteral("second")},
        {QUuid::createUuid(), QStringLiteral("blank"), QStringLiteral("  ")},
        {QUuid::createUuid(), QStringLiteral("Team"), QStringLiteral("upper")},
    };
    const QMap<QString, QString> expected{{QStringLiteral("team"), QStringLiteral("platform")},
                                          {QStringLiteral("caf\u00e9"), QStringLiteral("second")},
                                          {QStringLiteral("blank"), QString()},
                                          {QStringLiteral("Team"), QStringLiteral("upper")}};
    EXPECT_EQ(StaticContextEditorModel::contextFrom(rows), expected);
}

TEST(BusinessContext, CodePointOrderPutsUpperCaseFirstAndComparesWholeCodePoints)
{
    EXPECT_TRUE(ProfileTextRules::codePointLess(QStringLiteral("Zeta"), QStringLiteral("alpha")));
    // U+1F600 (a surrogate pair in UTF-16) sorts after U+FF21 by code point, not before it.
    EXPECT_TRUE(ProfileTextRules::codePointLess(QStringLiteral("\uFF21"), QString::fromUcs4(U"\U0001F600")));
    EXPECT_FALSE(ProfileTextRules::codePointLess(QStringLiteral("caf\u00e9"), QStringLiteral("cafe\u0301")));
}
