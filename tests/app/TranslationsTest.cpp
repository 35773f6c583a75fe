#include "AppTestSupport.h"
#include "Translations.h"

#include "InMemoryPreferenceStore.h"
#include "LanguageManager.h"

#include <QEvent>
#include <QLabel>

#include <gtest/gtest.h>

namespace {

// A widget that sets its texts again when the language changes, as every view does.
class GreetingLabel : public QLabel
{
public:
    GreetingLabel() { retranslate(); }
    QString extra;

protected:
    void changeEvent(QEvent* event) override
    {
        if (event->type() == QEvent::LanguageChange)
            retranslate();
        QLabel::changeEvent(event);
    }

private:
    void retranslate()
    {
        setText(qtTrId("test.greeting"));
        extra = qtTrId("test.only_english");
    }
};

} // namespace

TEST(Translations, ALanguageChangeSwapsTheTranslationAndOpenWidgetsRetranslate)
{
    InMemoryPreferenceStore prefs;
    prefs.set(LanguageManager::appleLanguagesKey, QStringList{QStringLiteral("en")});
    Translations translations(QStringLiteral(SL_TEST_I18N), prefs);
    translations.start();
    GreetingLabel label;
    label.show();
    EXPECT_EQ(label.text(), QStringLiteral("Hello"));

    LanguageManager manager(prefs, QLocale(QLocale::English));
    manager.setCurrentLanguage(SupportedLanguage::french);
    ASSERT_TRUE(waitUntil([&] { return label.text() == QStringLiteral("Bonjour"); }));
    EXPECT_EQ(translations.currentCode(), QStringLiteral("fr"));
    EXPECT_EQ(label.extra, QStringLiteral("Only English")) << "what French lacks reads in English";

    // A language without translations shows English, not the identifiers.
    manager.setCurrentLanguage(SupportedLanguage::korean);
    ASSERT_TRUE(waitUntil([&] { return label.text() == QStringLiteral("Hello"); }));
}

TEST(Translations, TheProgramsEnglishComesFromTheSourcesAndTheInstalledGermanIsLoaded)
{
    InMemoryPreferenceStore prefs;
    prefs.set(LanguageManager::appleLanguagesKey, QStringList{QStringLiteral("de")});
    Translations translations(Translations::defaultDirectory(), prefs);
    ASSERT_EQ(Translations::defaultDirectory(), QStringLiteral(SL_BUILD_DIR "/share/spendlark/i18n"));
    translations.start();
    EXPECT_EQ(qtTrId("menubar.quit"), QStringLiteral("Spendlark beenden"));
    EXPECT_EQ(qtTrId("error.api_rate_limited"), QStringLiteral("Zu viele Anfragen"));
    translations.apply(QStringLiteral("en"));
    EXPECT_EQ(qtTrId("menubar.quit"), QStringLiteral("Quit Spendlark"));
    EXPECT_EQ(qtTrId("error.session_key_not_found.suggestion"), QStringLiteral("Add your session key in Settings."));
}
