#include "Clock.h"
#include "InMemoryPreferenceStore.h"
#include "SharedDataStore.h"

#include "settings/QtPrinters.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

struct Fixture {
    InMemoryPreferenceStore defaults;
    ManualClock clock{QDateTime::fromSecsSinceEpoch(1'760'000'000, Qt::UTC)};
    SharedDataStore store{defaults, clock};
    QDateTime hoursAgo(int h) const { return clock.now().addSecs(-3600LL * h); }
};

} // namespace

TEST(SharedDataStore, EmptyPreferencesReadTheirDefaults)
{
    Fixture f;
    EXPECT_TRUE(f.store.loadStatuslineShowModel() && f.store.loadStatuslineShowDirectory() && f.store.loadStatuslineShowBranch()
                && f.store.loadStatuslineShowUsage() && f.store.loadStatuslineShowProgressBar() && f.store.loadStatuslineShowResetTime()
                && f.store.loadStatuslineShowContext());
    EXPECT_FALSE(f.store.loadStatuslineContextAsTokens() || f.store.loadStatuslineShowProfile());
    EXPECT_EQ(f.store.loadPopoverTimeDisplay(), PopoverTimeDisplay::resetTime);
    EXPECT_EQ(f.store.loadTimeFormatPreference(), TimeFormatPreference::system);
    EXPECT_TRUE(ContextEnhancementManager(f.defaults).isEnabled());
    EXPECT_FALSE(f.store.loadAutoSwitchProfileEnabled() || f.store.hasShownWizardOnce() || f.store.hasSeededShortcutDefaults());
    EXPECT_TRUE(f.defaults.keys().isEmpty()); // reading wrote nothing

    f.store.saveStatuslineShowModel(false);
    EXPECT_FALSE(f.store.loadStatuslineShowModel());
    f.defaults.set(QStringLiteral("statuslineShowBranch"), QStringLiteral("false")); // as an INI file keeps it
    EXPECT_FALSE(f.store.loadStatuslineShowBranch());
}

TEST(SharedDataStore, OldSessionKeyFileCountsAsCompletedSetup)
{
    QTemporaryDir home;
    const QByteArray previousHome = qgetenv("HOME");
    qputenv("HOME", home.path().toUtf8());
    Fixture f;
    EXPECT_FALSE(f.store.hasCompletedSetup());
    QFile key(home.filePath(QStringLiteral(".claude-session-key")));
    ASSERT_TRUE(key.open(QIODevice::WriteOnly));
    key.close();
    EXPECT_TRUE(f.store.hasCompletedSetup());
    EXPECT_TRUE(f.defaults.boolean(QStringLiteral("hasCompletedSetup")));
    key.remove();
    EXPECT_TRUE(f.store.hasCompletedSetup());
    qputenv("HOME", previousHome);
}

TEST(SharedDataStore, StarPromptSchedule)
{
    struct Row {
        const char* what;
        int firstLaunchHoursAgo;
        std::optional<int> lastPromptHoursAgo;
        bool due;
    };
    const Row rows[] = {
        {"first launch 23 h ago", 23, std::nullopt, false},
        {"25 h ago, never prompted", 25, std::nullopt, true},
        {"prompted 9 days ago", 30 * 24, 9 * 24, false},
        {"prompted 10 days ago", 30 * 24, 10 * 24, true},
        {"clock went back", -5, std::nullopt, false},
    };
    for (const auto& r : rows) {
        Fixture f;
        f.store.saveFirstLaunchDate(f.hoursAgo(r.firstLaunchHoursAgo));
        if (r.lastPromptHoursAgo)
            f.store.saveLastGitHubStarPromptDate(f.hoursAgo(*r.lastPromptHoursAgo));
        EXPECT_EQ(f.store.shouldShowGitHubStarPrompt(), r.due) << r.what;
    }
    Fixture f;
    EXPECT_FALSE(f.store.shouldShowGitHubStarPrompt());
    EXPECT_EQ(f.store.loadFirstLaunchDate(), f.clock.now()); // the check stores the first launch
    f.store.saveFirstLaunchDate(f.hoursAgo(48));
    f.store.saveHasStarredGitHub(true);
    EXPECT_FALSE(f.store.shouldShowGitHubStarPrompt());
    f.store.resetGitHubStarPromptForTesting();
    EXPECT_FALSE(f.store.loadFirstLaunchDate() || f.store.loadHasStarredGitHub());
}

TEST(SharedDataStore, FeedbackPromptNeverStoresAFirstLaunchDate)
{
    Fixture f;
    EXPECT_FALSE(f.store.shouldShowFeedbackPrompt());
    EXPECT_FALSE(f.store.loadFirstLaunchDate().has_value());
    f.store.saveFirstLaunchDate(f.hoursAgo(6 * 24));
    EXPECT_FALSE(f.store.shouldShowFeedbackPrompt());
    f.store.saveFirstLaunchDate(f.hoursAgo(8 * 24));
    EXPECT_TRUE(f.store.shouldShowFeedbackPrompt());
    f.store.saveLastFeedbackPromptDate(f.hoursAgo(24));
    EXPECT_FALSE(f.store.shouldShowFeedbackPrompt());
    f.store.resetFeedbackPromptForTesting();
    EXPECT_TRUE(f.store.loadFirstLaunchDate().has_value());
    EXPECT_TRUE(f.store.shouldShowFeedbackPrompt());
}

TEST(SharedDataStore, PopoverTimeDisplayAndItsOlderFlag)
{
    Fixture f;
    f.defaults.set(QStringLiteral("popoverTimeDisplay"), QStringLiteral("both"));
    EXPECT_EQ(f.store.loadPopoverTimeDisplay(), PopoverTimeDisplay::both);

    f.defaults.set(QStringLiteral("popoverTimeDisplay"), QStringLiteral("sideways"));
    EXPECT_EQ(f.store.loadPopoverTimeDisplay(), PopoverTimeDisplay::resetTime);
    EXPECT_EQ(f.defaults.string(QStringLiteral("popoverTimeDisplay")), QStringLiteral("sideways"));

    f.defaults.remove(QStringLiteral("popoverTimeDisplay"));
    f.defaults.set(QStringLiteral("popoverShowRemainingTime"), true);
    EXPECT_EQ(f.store.loadPopoverTimeDisplay(), PopoverTimeDisplay::remainingTime);
    EXPECT_EQ(f.defaults.string(QStringLiteral("popoverTimeDisplay")), QStringLiteral("remainingTime"));
    EXPECT_FALSE(f.defaults.contains(QStringLiteral("popoverShowRemainingTime")));
}

TEST(SharedDataStore, ShortcutsAreStoredAsJsonData)
{
    Fixture f;
    f.store.saveShortcut(KeyCombo::make(44, 0x60000 | 0x1), ShortcutAction::togglePopover);
    const auto stored = f.defaults.data(QStringLiteral("shortcutTogglePopover"));
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(nlohmann::json::parse(stored->toStdString()), nlohmann::json({{"keyCode", 44}, {"modifierFlags", 393216}}));
    EXPECT_EQ(f.store.loadShortcut(ShortcutAction::togglePopover), (KeyCombo{44, 0x60000}));

    f.store.saveShortcut(KeyCombo{30, 0x60000}, ShortcutAction::refresh);
    f.store.saveShortcut(std::nullopt, ShortcutAction::refresh);
    EXPECT_FALSE(f.defaults.contains(QStringLiteral("shortcutRefresh")));

    f.defaults.set(QStringLiteral("shortcutOpenSettings"), QStringLiteral(R"({"keyCode":30,"modifierFlags":0})"));
    EXPECT_FALSE(f.store.loadShortcut(ShortcutAction::openSettings).has_value()); // text, not data
    f.defaults.set(QStringLiteral("shortcutNextProfile"), QByteArray(R"({"keyCode":30})"));
    EXPECT_FALSE(f.store.loadShortcut(ShortcutAction::nextProfile).has_value());
}

TEST(SharedDataStore, TwentyFourHourClockFollowsPreferenceThenLocale)
{
    Fixture f;
    const QLocale us(QLocale::English, QLocale::UnitedStates);
    const QLocale de(QLocale::German, QLocale::Germany);
    EXPECT_FALSE(f.store.uses24HourTime(us));
    EXPECT_TRUE(f.store.uses24HourTime(de));
    f.store.saveTimeFormatPreference(TimeFormatPreference::twentyFourHour);
    EXPECT_TRUE(f.store.uses24HourTime(us));
    f.store.saveTimeFormatPreference(TimeFormatPreference::twelveHour);
    EXPECT_FALSE(f.store.uses24HourTime(de));
}

TEST(ContextEnhancementManager, ForcedValueWinsAndIsReportedAsManaged)
{
    InMemoryPreferenceStore defaults;
    ContextEnhancementManager manager(defaults);
    manager.setEnabled(false);
    EXPECT_FALSE(manager.isEnabled());
    EXPECT_FALSE(manager.isManaged());
    defaults.setForced(QStringLiteral("app.contextEnhancement.enabled"), true);
    EXPECT_TRUE(manager.isManaged());
    manager.setEnabled(false);
    EXPECT_TRUE(manager.isEnabled());
}
