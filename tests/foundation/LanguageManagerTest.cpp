#include "AppEvents.h"
#include "InMemoryPreferenceStore.h"
#include "LanguageManager.h"

#include <QObject>

#include <gtest/gtest.h>

namespace {

struct Counted {
    QObject context;
    int posts = 0;
    Counted() { AppEvents::shared().observe(AppEvents::languageChanged, &context, [this] { ++posts; }); }
};

} // namespace

TEST(LanguageManager, StartsWithTheStoredChoiceOrElseTheSystemLanguageAndAppliesIt)
{
    const struct {
        std::optional<QString> stored;
        QLocale system;
        SupportedLanguage expected;
    } cases[] = {
        {std::nullopt, QLocale(QLocale::French, QLocale::France), SupportedLanguage::french},
        {std::nullopt, QLocale(QLocale::German, QLocale::Switzerland), SupportedLanguage::german},
        {std::nullopt, QLocale(QLocale::Chinese, QLocale::China), SupportedLanguage::english}, // "zh" is not "zh-cn"
        {std::nullopt, QLocale::c(), SupportedLanguage::english},                             // no language code
        {std::nullopt, QLocale(QLocale::Swahili), SupportedLanguage::english},
        {QStringLiteral("ja"), QLocale(QLocale::French), SupportedLanguage::japanese},
        {QStringLiteral("zh-cn"), QLocale(QLocale::French), SupportedLanguage::zhCn},
        {QStringLiteral("EN"), QLocale(QLocale::French), SupportedLanguage::french},
        {QStringLiteral("pt-BR"), QLocale(QLocale::Italian), SupportedLanguage::italian},
        {QStringLiteral("zh"), QLocale(QLocale::Korean), SupportedLanguage::korean},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or(QStringLiteral("(none)")).toStdString() + " / " + c.system.name().toStdString());
        InMemoryPreferenceStore prefs;
        if (c.stored)
            prefs.set(LanguageManager::appLanguageKey, *c.stored);
        Counted counted;
        LanguageManager manager(prefs, c.system);
        EXPECT_EQ(manager.currentLanguage(), c.expected);
        EXPECT_EQ(prefs.stringList(LanguageManager::appleLanguagesKey), QStringList{SupportedLanguages::rawValue(c.expected)});
        EXPECT_EQ(prefs.value(LanguageManager::appLanguageKey), c.stored ? QVariant(*c.stored) : QVariant()) << "the start writes no choice";
        EXPECT_EQ(counted.posts, 1);
    }
}

TEST(LanguageManager, EverySetStoresAppliesAndAnnouncesEvenWithoutAChange)
{
    InMemoryPreferenceStore prefs;
    LanguageManager manager(prefs, QLocale(QLocale::French));
    Counted counted;
    manager.setCurrentLanguage(SupportedLanguage::french);
    EXPECT_EQ(prefs.string(LanguageManager::appLanguageKey), QStringLiteral("fr"));
    EXPECT_EQ(counted.posts, 1);
    manager.setCurrentLanguage(SupportedLanguage::zhCn);
    EXPECT_EQ(prefs.string(LanguageManager::appLanguageKey), QStringLiteral("zh-cn"));
    EXPECT_EQ(prefs.stringList(LanguageManager::appleLanguagesKey), QStringList{QStringLiteral("zh-cn")});
    EXPECT_EQ(counted.posts, 2);
}

TEST(LanguageManager, CasesNamesAndFlags)
{
    QStringList codes;
    for (SupportedLanguage l : SupportedLanguages::allCases())
        codes << SupportedLanguages::rawValue(l);
    EXPECT_EQ(codes, (QStringList{"en", "es", "fr", "de", "it", "pt", "ja", "ko", "zh-cn"}));
    EXPECT_EQ(SupportedLanguages::flag(SupportedLanguage::portuguese), QString::fromUtf16(u"\U0001F1F5\U0001F1F9"));
    EXPECT_EQ(SupportedLanguages::flag(SupportedLanguage::english), QString::fromUtf16(u"\U0001F1EC\U0001F1E7"));
    EXPECT_EQ(SupportedLanguages::displayName(SupportedLanguage::zhCn), QString::fromUtf16(u"\u7B80\u4F53\u4E2D\u6587"));
    EXPECT_EQ(SupportedLanguages::englishName(SupportedLanguage::zhCn), QStringLiteral("Simplified Chinese"));
    EXPECT_EQ(SupportedLanguages::fromRawValue(QStringLiteral("de")), SupportedLanguage::german);
    EXPECT_FALSE(SupportedLanguages::fromRawValue(QStringLiteral("De")));
    EXPECT_FALSE(SupportedLanguages::fromRawValue(QStringLiteral("zh_CN")));
}

TEST(LanguageManager, TheStartupTranslationFollowsTheFirstAppleLanguagesEntry)
{
    InMemoryPreferenceStore prefs;
    const QLocale german(QLocale::German);
    EXPECT_EQ(LanguageManager::startupLanguage(prefs, german), SupportedLanguage::german);
    prefs.set(LanguageManager::appleLanguagesKey, QStringList{QStringLiteral("ko"), QStringLiteral("fr")});
    EXPECT_EQ(LanguageManager::startupLanguage(prefs, german), SupportedLanguage::korean);
    prefs.set(LanguageManager::appleLanguagesKey, QStringList{QStringLiteral("ko-KR")});
    EXPECT_EQ(LanguageManager::startupLanguage(prefs, german), SupportedLanguage::german);
}
