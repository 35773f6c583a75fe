#include "IniPreferenceStore.h"
#include "InMemoryPreferenceStore.h"
#include "SettingsSection.h"
#include "SettingsSidebar.h"
#include "SettingsView.h"

#include "ui/SettingsFixture.h"
#include "settings/TestPolicyFile.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

using S = SettingsSection;

TEST(SettingsSection, RawValuesRoundTripExactly)
{
    const auto& all = SettingsSections::allCases();
    ASSERT_EQ(all.size(), 21u);
    EXPECT_EQ(all.front(), S::claudeAI);
    EXPECT_EQ(all.back(), S::about);
    for (S s : all)
        EXPECT_EQ(SettingsSections::fromRawValue(SettingsSections::rawValue(s)), s);
    EXPECT_EQ(SettingsSections::fromRawValue(QStringLiteral("spendLarkKey")), S::spendLarkKey);
    for (const char* bad : {"SpendLarkKey", " spendLarkKey", "spendLarkKey ", ""})
        EXPECT_FALSE(SettingsSections::fromRawValue(QString::fromLatin1(bad))) << bad;
    EXPECT_EQ(SettingsSections::icon(S::claudeCode).size(), 39);
    EXPECT_EQ(SettingsSections::shortLabel(S::debug), QStringLiteral("Debug"));
    EXPECT_EQ(SettingsSections::title(S::privacy), QStringLiteral("Privacy"));
}

namespace {

struct FlagCase {
    const char* name;
    QVariantMap flags;
    QList<S> profilePages;
    QList<S> appPages;
    QList<S> bottom;
    bool picker;
    S first;
};

QList<FlagCase> flagCases()
{
    QVariantMap all;
    for (const char* key : {"app.ui.about.enabled", "app.ui.profiles.enabled", "app.ui.appearance.enabled",
                            "app.ui.general.enabled", "app.ui.history.enabled", "app.ui.appSettings.enabled",
                            "app.ui.language.enabled", "app.ui.shortcuts.enabled", "app.ui.mobileApp.enabled",
                            "app.ui.popoverSettings.enabled", "app.ui.gatewayRewrite.enabled", "app.ui.updates.enabled"})
        all.insert(QString::fromLatin1(key), true);
    return {
        {"none", {}, {S::identity, S::privacy}, {S::claudeCode, S::updates}, {S::debug}, false, S::claudeAI},
        {"all", all,
         {S::appearance, S::general, S::identity, S::privacy, S::history},
         {S::gatewayRewrite, S::appSettings, S::manageProfiles, S::language, S::claudeCode, S::shortcuts, S::updates,
          S::mobileApp, S::popover},
         {S::debug, S::about}, true, S::appearance},
        {"mixed",
         {{"app.ui.profiles.enabled", true}, {"app.ui.updates.enabled", false}, {"app.ui.appearance.enabled", false},
          {"app.ui.history.enabled", true}, {"AllowCheckForUpdates", false}, {"app.ui.about.enabled", false},
          {"app.ui.popoverSettings.enabled", true}},
         {S::identity, S::privacy, S::history}, {S::manageProfiles, S::claudeCode, S::popover}, {S::debug}, true, S::claudeAI},
        // AllowCheckForUpdates does not hide the updates page.
        {"updates-lock", {{"AllowCheckForUpdates", false}}, {S::identity, S::privacy}, {S::claudeCode, S::updates},
         {S::debug}, false, S::claudeAI},
    };
}

QStringList sectionsOf(const QList<QWidget*>& widgets)
{
    QStringList names;
    for (QWidget* w : widgets)
        names << w->property("section").toString();
    return names;
}

QStringList raw(const QList<S>& sections)
{
    QStringList names;
    for (S s : sections)
        names << SettingsSections::rawValue(s);
    return names;
}

} // namespace

// The flags come from a managed policy file, read through the real preference store.
TEST(SettingsVisibility, FlagSetsDecideListsPickerAndFirstSection)
{
    for (const FlagCase& c : flagCases()) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QFile policy(dir.filePath(QStringLiteral("managed.json")));
        ASSERT_TRUE(policy.open(QIODevice::WriteOnly));
        policy.write(QJsonDocument(QJsonObject::fromVariantMap(c.flags)).toJson());
        policy.close();
        const TestPolicyFile named(policy.fileName());
        IniPreferenceStore prefs(dir.filePath(QStringLiteral("prefs.conf")), policy.fileName());
        for (auto it = c.flags.begin(); it != c.flags.end(); ++it)
            ASSERT_TRUE(prefs.isForced(it.key())) << qPrintable(it.key());

        EXPECT_EQ(SettingsSections::visibleProfileSections(prefs), c.profilePages);
        EXPECT_EQ(SettingsSections::sharedSections(prefs), c.appPages);
        EXPECT_EQ(SettingsSections::bottomBarItems(prefs), c.bottom);

        // The same lists as the sidebar draws them, and the first page of a new root.
        SettingsFixture fx;
        fx.seed({Profile(QStringLiteral("Only"))});
        fx.flags = &prefs;
        SettingsView view(fx.context(), {});
        EXPECT_EQ(view.selectedSection(), c.first);
        auto* block = view.sidebar()->profileBlock();
        EXPECT_EQ(block->picker() != nullptr, c.picker);
        QList<QWidget*> pages;
        for (auto* b : block->profileButtons())
            pages << b;
        EXPECT_EQ(sectionsOf(pages), raw(c.profilePages));
        QList<QWidget*> items;
        for (auto* item : view.sidebar()->appBlock()->items())
            items << item;
        EXPECT_EQ(sectionsOf(items), raw(c.appPages));
        QStringList bottom;
        for (auto* b : view.sidebar()->bottomBar()->buttons())
            bottom << b->key();
        EXPECT_EQ(bottom, raw(c.bottom) << QStringLiteral("quit"));
    }
}

TEST(SettingsVisibility, FlagsAreReadAgainAtEachRebuildButTheSelectionStays)
{
    SettingsFixture fx;
    fx.seed({Profile(QStringLiteral("Only"))});
    SettingsView view(fx.context(), {});
    EXPECT_FALSE(view.sidebar()->profileBlock()->picker());
    fx.prefs.setForced(QStringLiteral("app.ui.profiles.enabled"), true);
    fx.prefs.setForced(QStringLiteral("app.ui.appearance.enabled"), true);
    view.select(S::identity);
    EXPECT_TRUE(view.sidebar()->profileBlock()->picker());
    EXPECT_EQ(view.sidebar()->profileBlock()->picker()->currentText(), QStringLiteral("Only"));
    EXPECT_EQ(view.selectedSection(), S::identity);
}
