#include "AppEvents.h"
#include "AppearanceSettingsView.h"
#include "ContextEnhancementSettingsView.h"
#include "IniPreferenceStore.h"
#include "SharedDataStore.h"
#include "ToggleSwitch.h"
#include "SettingToggle.h"

#include "ProfilePagesLog.h"
#include "logging/LogTapCapture.h"
#include "settings/ProfileManagerFixture.h"
#include "settings/TestPolicyFile.h"
#include "support/WaitUntil.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using PagesLog = LogTapCapture<ProfilePagesLog>;

struct PostCounter {
    QObject context;
    int count = 0;
    explicit PostCounter(const QString& name) { AppEvents::shared().observe(name, &context, [this] { ++count; }); }
};

} // namespace

TEST(Appearance, EachChangeSavesOncePostsOnceAndLogsTheEnabledCount)
{
    ProfileManagerFixture f;
    Profile a(QStringLiteral("A"), f.clock.now());
    a.iconConfig.metrics[0].isEnabled = true;  // session
    a.iconConfig.metrics[1].isEnabled = false; // week
    a.iconConfig.metrics[2].isEnabled = false; // api
    a.iconConfig.metrics[3].isEnabled = true;  // localSpend
    f.seed({a}, a.id);
    f.manager->loadProfiles();
    AppearanceSettingsModel model(*f.manager);
    model.load();
    PostCounter posts(QString(AppEvents::menuBarIconConfigChanged));
    f.journal.events.clear();
    PagesLog log;

    model.setFlag(AppearanceSettingsModel::Flag::monochromeMode, true);
    QCoreApplication::processEvents();
    EXPECT_EQ(posts.count, 1);
    EXPECT_EQ(f.journal.events.count(QStringLiteral("saveProfiles")), 1);
    EXPECT_TRUE(f.manager->profiles()[0].iconConfig.monochromeMode);
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("Saved icon configuration to profile (enabled: 2)")});

    // Turning the last metrics off shows the banner.
    for (const auto& [type, index] : model.metricCards()) {
        MetricIconConfig m = model.metric(index);
        m.isEnabled = false;
        model.setMetric(index, m);
        model.saveConfiguration();
    }
    EXPECT_TRUE(model.allMetricsOff());
    QCoreApplication::processEvents();
    EXPECT_EQ(posts.count, 5);
}

TEST(Appearance, WithoutAnActiveProfileNothingIsSavedOrPosted)
{
    ProfileManagerFixture f;
    Profile a(QStringLiteral("A"), f.clock.now());
    f.seed({a}, a.id);
    f.manager->loadProfiles();
    AppearanceSettingsModel model(*f.manager);
    model.load();
    // The active profile's entry is gone from the list (deleted, replacement not yet active).
    f.manager->setProfiles({});
    PostCounter posts(QString(AppEvents::menuBarIconConfigChanged));
    PagesLog log;
    model.setFlag(AppearanceSettingsModel::Flag::showIconNames, false);
    QCoreApplication::processEvents();
    EXPECT_EQ(posts.count, 0);
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral("Cannot save appearance: no active profile")});
}

TEST(Appearance, MultiModeLocksTheCardsAndTheWarningSwitchesBack)
{
    ProfileManagerFixture f;
    Profile a(QStringLiteral("A"), f.clock.now());
    a.iconConfig.metrics.removeAt(1); // no week entry
    f.seed({a}, a.id);
    f.manager->loadProfiles();
    f.manager->setDisplayMode(ProfileDisplayMode::multi);
    AppearanceSettingsView view(*f.manager);
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("MultiProfileModeWarningCard"))->isVisibleTo(&view));
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("globalSettingsCard"))->isEnabled());
    EXPECT_FALSE(view.findChild<QWidget*>(QStringLiteral("metricCard_week")));
    ASSERT_TRUE(view.findChild<QWidget*>(QStringLiteral("metricCard_localSpend")));

    PostCounter posts(QString(AppEvents::displayModeChanged));
    const MenuBarIconConfiguration before = f.manager->profiles()[0].iconConfig;
    view.model()->disableMultiProfile();
    ASSERT_TRUE(waitUntil([&] { return f.manager->displayMode() == ProfileDisplayMode::single; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(posts.count, 1);
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("globalSettingsCard"))->isEnabled());
    EXPECT_EQ(f.manager->profiles()[0].iconConfig, before);
}

TEST(Privacy, AbsentMeansOnChangesAskForARelaunchAndAForcedValueIsLocked)
{
    QTemporaryDir dir;
    const QString policy = dir.filePath(QStringLiteral("managed.json"));
    const TestPolicyFile named(policy);
    {
        IniPreferenceStore prefs(dir.filePath(QStringLiteral("prefs.conf")), policy);
        ContextEnhancementManager manager(prefs);
        ContextEnhancementSettingsView view(manager);
        ContextEnhancementModel* m = view.model();
        EXPECT_TRUE(m->contextEnhancementEnabled());
        PagesLog log;
        m->setContextEnhancementEnabled(false);
        EXPECT_EQ(prefs.value(QStringLiteral("app.contextEnhancement.enabled")).toBool(), false);
        EXPECT_TRUE(prefs.contains(QStringLiteral("app.contextEnhancement.enabled")));
        EXPECT_EQ(log.messages(),
                  QStringList{QStringLiteral("ContextEnhancementSettingsView: context enhancement set to false; relaunch required to take effect")});
        EXPECT_TRUE(m->showContextEnhancementRelaunchNotice());
        m->dismissNotice();
        // Changed elsewhere: showing the page takes the stored value and writes it back.
        prefs.set(QStringLiteral("app.contextEnhancement.enabled"), true);
        m->pageShown();
        EXPECT_TRUE(m->contextEnhancementEnabled());
        EXPECT_TRUE(m->showContextEnhancementRelaunchNotice());
    }
    // Forced by the organisation's policy file: shown, locked, never written.
    QFile file(policy);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(R"({"app.contextEnhancement.enabled": false})");
    file.close();
    IniPreferenceStore prefs(dir.filePath(QStringLiteral("prefs.conf")), policy);
    ASSERT_TRUE(prefs.isForced(QStringLiteral("app.contextEnhancement.enabled")));
    ContextEnhancementManager manager(prefs);
    ContextEnhancementSettingsView view(manager);
    EXPECT_FALSE(view.model()->contextEnhancementEnabled());
    EXPECT_TRUE(view.model()->isManaged());
    EXPECT_FALSE(view.findChild<SettingToggle*>(QStringLiteral("contextEnhancementToggle"))->isEnabled());
    EXPECT_TRUE(view.findChild<QWidget*>(QStringLiteral("managedNote"))->isVisibleTo(&view));
    PagesLog log;
    view.model()->setContextEnhancementEnabled(true);
    EXPECT_FALSE(view.model()->showContextEnhancementRelaunchNotice());
    EXPECT_TRUE(log.messages().isEmpty());
}
