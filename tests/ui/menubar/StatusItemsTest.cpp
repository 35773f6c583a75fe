// The status items on a recording tray: what each item shows, its tooltip, and the appearance
// debounce.

#include "Clock.h"
#include "HubLog.h"
#include "MenuBarManager.h"
#include "Scheduler.h"
#include "StatusBarUIManager.h"

#include "logging/LogTapCapture.h"
#include "ui/RecordingTray.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QDateTime kNow = QDateTime(QDate(2025, 6, 2), QTime(10, 0), Qt::UTC);

MenuBarIconConfiguration twoMetrics()
{
    MenuBarIconConfiguration c; // session and local spend enabled
    return c;
}

Profile withCredentials()
{
    Profile p(QStringLiteral("Work"), kNow);
    p.claudeSessionKey = QStringLiteral("key");
    p.organizationId = QStringLiteral("org");
    return p;
}

ClaudeUsage usage(bool sessionLimits)
{
    ClaudeUsage u;
    u.sessionPercentage = 40;
    u.sessionResetTime = kNow.addSecs(3600);
    u.weeklyResetTime = kNow.addDays(2);
    u.hasSessionLimits = sessionLimits;
    u.hasWeeklyLimits = true;
    return u;
}

struct StatusItemsTest : ::testing::Test {
    RecordingTrayHost tray;
    ManualClock clock{kNow};
    ManualScheduler scheduler{clock};
    std::optional<Profile> active;
    LogTapCapture<HubLog> log;
    StatusBarUIManager bar{StatusBarUIManager::Collaborators{&tray, &clock, &scheduler,
                                                             [] { return MenuBarIconConfiguration::defaultValue(); },
                                                             [this] { return active; }}};
    QList<StatusButton*> clicks;
    StatusBarUI::Action action = [this](StatusButton* b) { clicks << b; };
};

TEST_F(StatusItemsTest, OneItemPerEnabledMetricAndClicksCarryTheirItem)
{
    bar.setup(action, twoMetrics());
    EXPECT_TRUE(log.contains(QStringLiteral("UI Event: Status bar initialized with 2 metrics")));
    ASSERT_EQ(tray.live().size(), 2);
    EXPECT_EQ(bar.statusItems().at(MenuBarMetricType::session), tray.live()[0]);
    tray.live()[1]->click();
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0], tray.live()[1]);
    EXPECT_EQ(bar.primaryButton(), tray.live()[0]);

    bar.updateConfiguration(action, twoMetrics());
    EXPECT_TRUE(log.contains(QStringLiteral("UI Event: Status bar configuration updated: removed=0, added=0, kept=2")));
    EXPECT_EQ(tray.live().size(), 2);

    // Nothing enabled: only the session placeholder stays.
    bar.updateConfiguration(action, MenuBarManager::credentialLessForm(twoMetrics()));
    ASSERT_EQ(tray.live().size(), 1);
    EXPECT_EQ(bar.statusItems().count(MenuBarMetricType::session), 1u);
}

TEST_F(StatusItemsTest, NoCredentialsShowTheLogoUnderSession)
{
    bar.setup(action, MenuBarManager::credentialLessForm(twoMetrics()));
    EXPECT_TRUE(log.contains(QStringLiteral("UI Event: Status bar initialized with default app logo (no credentials)")));
    ASSERT_EQ(tray.live().size(), 1);
    active = Profile(QStringLiteral("Bare"), kNow);
    bar.updateAllButtons(usage(true), std::nullopt, std::nullopt, std::nullopt);
    RecordingTrayItem* logo = tray.live()[0];
    EXPECT_EQ(bar.statusItems().at(MenuBarMetricType::session), logo);
    EXPECT_FALSE(logo->icon.isNull());
    EXPECT_EQ(logo->icon.availableSizes().size(), 2); // ratio 1 and 2
    EXPECT_TRUE(logo->isVisible());
}

// Hidden, it leaves the panel; back, it takes its place again in front of the spend item that
// stayed, whichever showed first.
TEST_F(StatusItemsTest, ASessionWithoutLimitsIsHiddenUntilTheyReturnToItsPlace)
{
    active = withCredentials();
    bar.setup(action, twoMetrics());
    RecordingTrayItem* session = tray.live()[0];
    RecordingTrayItem* spend = tray.live()[1];
    bar.updateAllButtons(usage(false), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_FALSE(session->isVisible());
    EXPECT_FALSE(session->removed);
    EXPECT_EQ(tray.panel(), QList<RecordingTrayItem*>{spend});
    bar.updateAllButtons(usage(true), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(session->isVisible());
    EXPECT_EQ(tray.panel(), (QList<RecordingTrayItem*>{session, spend}));
    bar.updateAllButtons(usage(true), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_EQ(tray.panel(), (QList<RecordingTrayItem*>{session, spend}));
}

TEST_F(StatusItemsTest, TheBadgeSetsTheTooltipAndGoesAway)
{
    active = withCredentials();
    bar.setup(action, twoMetrics());
    MenuBarBadgeState badge = MenuBarBadgeState::attention;
    bar.badgeProvider = [&badge] { return badge; };
    bar.updateAllButtons(usage(true), std::nullopt, std::nullopt, std::nullopt);
    RecordingTrayItem* session = tray.live()[0];
    const QString attention = StatusBarUIManager::attentionTooltip();
    // The full figures come first: a square slot shows them shortened.
    const QString figures = localizedName(MenuBarMetricType::session) + QLatin1Char('\n');
    EXPECT_TRUE(session->toolTip.startsWith(figures)) << session->toolTip.toStdString();
    EXPECT_TRUE(session->toolTip.endsWith(QLatin1Char('\n') + attention)) << session->toolTip.toStdString();
    const int badgedWidth = session->icon.availableSizes().first().width();
    badge = MenuBarBadgeState::none;
    bar.updateAllButtons(usage(true), std::nullopt, std::nullopt, std::nullopt);
    EXPECT_TRUE(session->toolTip.startsWith(figures));
    EXPECT_FALSE(session->toolTip.contains(attention));
    EXPECT_EQ(session->icon.availableSizes().first().width(), badgedWidth); // same width with and without
}

TEST_F(StatusItemsTest, ThreeAppearanceChangesRedrawOnce)
{
    bar.setup(action, twoMetrics());
    int redraws = 0;
    bar.appearanceDidChange = [&redraws] { ++redraws; };
    for (int i = 0; i < 3; ++i) {
        QEvent change(QEvent::ApplicationPaletteChange);
        QCoreApplication::sendEvent(qApp, &change);
        scheduler.advance(40ms);
    }
    EXPECT_EQ(redraws, 0);
    scheduler.advance(150ms);
    EXPECT_EQ(redraws, 1);
}

TEST_F(StatusItemsTest, MultiProfileItemsKnowTheirProfile)
{
    Profile a = withCredentials();
    Profile hidden(QStringLiteral("Hidden"), kNow);
    hidden.isSelectedForDisplay = false;
    bar.setupMultiProfile({a, hidden}, action);
    EXPECT_TRUE(bar.isInMultiProfileMode());
    ASSERT_EQ(tray.live().size(), 1);
    EXPECT_EQ(bar.profileId(tray.live()[0]), a.id);
    EXPECT_EQ(bar.button(a.id), tray.live()[0]);
    EXPECT_FALSE(bar.profileId(nullptr));
    MultiProfileDisplayConfig config;
    bar.updateMultiProfileButtons({a, hidden}, config);
    // Drawn for the tray's square slots.
    EXPECT_TRUE(tray.live()[0]->icon.availableSizes().contains(QSize(22, 22)));

    // Nothing selected: one logo placeholder that belongs to no profile.
    a.isSelectedForDisplay = false;
    bar.setupMultiProfile({a}, action);
    ASSERT_EQ(tray.live().size(), 1);
    EXPECT_TRUE(bar.profileId(tray.live()[0]));
    EXPECT_NE(*bar.profileId(tray.live()[0]), a.id);
    bar.cleanup();
    EXPECT_TRUE(tray.live().isEmpty());
    EXPECT_FALSE(bar.isInMultiProfileMode());
}

TEST_F(StatusItemsTest, WithoutATrayTheItemsAreKeptButTheBarIsNotValid)
{
    tray.hasButtons = false;
    bar.setup(action, twoMetrics());
    EXPECT_FALSE(bar.hasValidStatusBar());
    EXPECT_TRUE(log.contains(QStringLiteral("Status bar button is nil for Session Usage - screens: 1")));
}

} // namespace
