#include "AppEvents.h"
#include "Clock.h"
#include "InMemoryPreferenceStore.h"
#include "LanguageManager.h"
#include "SharedDataStore.h"
#include "AppPageSupport.h"
#include "app/LanguageSettingsView.h"
#include "app/PopoverSettingsView.h"

#include "AppPagesTestSupport.h"
#include "ui/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

struct PopoverCase {
    const char* name;
    QVariantMap stored;
    PopoverTimeDisplay display;
    TimeFormatPreference format;
    QVariantMap storedAfter; // absent value: the key is gone
};

bool textShown(QWidget* root, const QString& text)
{
    for (auto* label : root->findChildren<QLabel*>())
        if (label->text() == text && label->isVisibleTo(root))
            return true;
    return false;
}

} // namespace

TEST(PopoverSettingsPage, OpensOnTheStoredChoicesAndMigratesTheOldFlag)
{
    const PopoverCase cases[] = {
        {"nothing stored", {}, PopoverTimeDisplay::resetTime, TimeFormatPreference::system, {{"popoverTimeDisplay", QVariant()}}},
        {"old flag true", {{"popoverShowRemainingTime", true}}, PopoverTimeDisplay::remainingTime, TimeFormatPreference::system,
         {{"popoverTimeDisplay", "remainingTime"}, {"popoverShowRemainingTime", QVariant()}}},
        {"bad format text", {{"timeFormatPreference", "sundial"}, {"popoverTimeDisplay", "both"}}, PopoverTimeDisplay::both,
         TimeFormatPreference::system, {{"timeFormatPreference", "sundial"}}},
    };
    for (const auto& c : cases) {
        InMemoryPreferenceStore prefs;
        for (auto it = c.stored.begin(); it != c.stored.end(); ++it)
            prefs.set(it.key(), it.value());
        SharedDataStore store(prefs, Clock::system());
        PopoverSettingsView view(store);
        auto* display = view.findChild<SegmentedPicker*>(QStringLiteral("timeDisplayPicker"));
        auto* format = view.findChild<SegmentedPicker*>(QStringLiteral("timeFormatPicker"));
        ASSERT_TRUE(display && format);
        EXPECT_EQ(display->selectedIndex(), static_cast<int>(c.display)) << c.name;
        EXPECT_TRUE(display->segment(static_cast<int>(c.display))->isChecked()) << c.name;
        EXPECT_EQ(format->selectedIndex(), static_cast<int>(c.format)) << c.name;
        for (auto it = c.storedAfter.begin(); it != c.storedAfter.end(); ++it)
            EXPECT_EQ(prefs.value(it.key()), it.value()) << c.name << " " << it.key().toStdString();
    }
}

TEST(PopoverSettingsPage, AClickStoresAtOnceAndTheSelectedSegmentStoresNothing)
{
    InMemoryPreferenceStore prefs;
    SharedDataStore store(prefs, Clock::system());
    PopoverSettingsView view(store);
    view.show();
    int writes = 0;
    QObject::connect(&prefs, &PreferenceStore::valueChanged, &view, [&] { ++writes; });
    auto* display = view.findChild<SegmentedPicker*>(QStringLiteral("timeDisplayPicker"));
    auto* format = view.findChild<SegmentedPicker*>(QStringLiteral("timeFormatPicker"));
    display->segment(0)->click();
    format->segment(0)->click();
    EXPECT_EQ(writes, 0);
    display->segment(2)->click();
    EXPECT_EQ(prefs.value(QStringLiteral("popoverTimeDisplay")).toString(), QStringLiteral("both"));
    format->segment(2)->click();
    EXPECT_EQ(prefs.value(QStringLiteral("timeFormatPreference")).toString(), QStringLiteral("twentyFourHour"));
    EXPECT_EQ(writes, 2);
}

TEST(PopoverSettingsPage, AForcedChoiceIsLockedOnItsForcedValue)
{
    InMemoryPreferenceStore prefs;
    prefs.setForced(QStringLiteral("popoverTimeDisplay"), QStringLiteral("both"));
    SharedDataStore store(prefs, Clock::system());
    PopoverSettingsView view(store);
    auto* display = view.findChild<SegmentedPicker*>(QStringLiteral("timeDisplayPicker"));
    auto* format = view.findChild<SegmentedPicker*>(QStringLiteral("timeFormatPicker"));
    EXPECT_EQ(display->selectedIndex(), 2);
    EXPECT_FALSE(display->isEnabled());
    EXPECT_TRUE(format->isEnabled());
    EXPECT_EQ(view.findChildren<QWidget*>(QStringLiteral("managedNote")).size(), 1);
    EXPECT_TRUE(textShown(&view, QStringLiteral("This setting is managed by your organization and cannot be changed.")));
    view.model()->setTimeDisplay(PopoverTimeDisplay::resetTime);
    EXPECT_EQ(view.model()->timeDisplay(), PopoverTimeDisplay::both);
}

namespace {

struct LanguagePage {
    InMemoryPreferenceStore prefs;
    LanguageManager manager{prefs, QLocale(QStringLiteral("en_GB"))};
    std::shared_ptr<RecordingAlerts> alerts = std::make_shared<RecordingAlerts>();
    int restarts = 0;
    std::unique_ptr<LanguageSettingsView> view;

    void open()
    {
        LanguageSettingsView::Services s;
        s.manager = &manager;
        s.restart = [this] { ++restarts; };
        s.alerts = alerts;
        view = std::make_unique<LanguageSettingsView>(s);
        view->show();
    }
    QAbstractButton* row(const char* code) const
    {
        return view->findChild<QAbstractButton*>(QStringLiteral("language_") + QLatin1String(code));
    }
    bool checked(const char* code) const { return row(code) && row(code)->findChild<QWidget*>(QStringLiteral("checkmark")); }
};

} // namespace

TEST(LanguageSettingsPage, TheCurrentRowDoesNothingAnotherStoresAndAsksToRestart)
{
    LanguagePage p;
    p.open();
    ASSERT_TRUE(p.checked("en"));
    int writes = 0;
    QObject::connect(&p.prefs, &PreferenceStore::valueChanged, p.view.get(), [&] { ++writes; });
    int posts = 0;
    AppEvents::shared().observe(AppEvents::languageChanged, p.view.get(), [&] { ++posts; });

    p.row("en")->click();
    EXPECT_EQ(writes, 0);
    EXPECT_EQ(posts, 0);
    EXPECT_TRUE(p.alerts->shown.isEmpty());

    p.alerts->answer = 1; // later
    p.row("de")->click();
    EXPECT_EQ(p.prefs.value(QStringLiteral("appLanguage")).toString(), QStringLiteral("de"));
    EXPECT_EQ(p.prefs.stringList(QStringLiteral("AppleLanguages")), QStringList{QStringLiteral("de")});
    EXPECT_EQ(posts, 1);
    ASSERT_EQ(p.alerts->shown.size(), 1);
    const ErrorAlert& alert = p.alerts->shown.first();
    EXPECT_EQ(alert.buttons.value(alert.defaultButton), QStringLiteral("Later")) << "Return must not restart at once";
    EXPECT_EQ(p.restarts, 0) << "later keeps the choice and does not restart";
    ASSERT_TRUE(waitUntil([&] { return p.checked("de") && !p.checked("en"); }));

    // Going back is a change too, and "restart now" restarts once.
    p.alerts->answer = 0;
    p.row("en")->click();
    EXPECT_EQ(p.prefs.value(QStringLiteral("appLanguage")).toString(), QStringLiteral("en"));
    EXPECT_EQ(p.alerts->shown.size(), 2);
    EXPECT_EQ(p.restarts, 1);
}

TEST(LanguageSettingsPage, SystemLanguagesWithoutTheirOwnRowFallBackToEnglish)
{
    EXPECT_EQ(LanguageManager::systemLanguage(QLocale(QStringLiteral("zh_CN"))), SupportedLanguage::english);
    EXPECT_EQ(LanguageManager::systemLanguage(QLocale(QStringLiteral("fr_CA"))), SupportedLanguage::french);
}

TEST(LanguageSettingsPage, AForcedLanguageLocksEveryRow)
{
    LanguagePage p;
    p.prefs.setForced(QStringLiteral("appLanguage"), QStringLiteral("de"));
    p.manager.setCurrentLanguage(SupportedLanguage::german);
    p.open();
    EXPECT_TRUE(p.checked("de"));
    EXPECT_FALSE(p.row("fr")->isEnabled());
    p.view->model()->selectLanguage(SupportedLanguage::french);
    EXPECT_TRUE(p.alerts->shown.isEmpty());
    EXPECT_EQ(p.manager.currentLanguage(), SupportedLanguage::german);
    EXPECT_TRUE(textShown(p.view.get(), QStringLiteral("This setting is managed by your organization and cannot be changed.")));
}

TEST(LanguageSettingsPage, ANewTranslationRetranslatesTheOpenPage)
{
    LanguagePage p;
    p.open();
    QTranslator translator;
    ASSERT_TRUE(translator.load(QStringLiteral(SL_TEST_SOURCE_DIR "/i18n/pages_xx.qm")));
    QCoreApplication::installTranslator(&translator);
    const bool shown = waitUntil([&] { return textShown(p.view.get(), QStringLiteral("Sprache (xx)")); });
    QCoreApplication::removeTranslator(&translator);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(waitUntil([&] { return !textShown(p.view.get(), QStringLiteral("Sprache (xx)")); }));
}
