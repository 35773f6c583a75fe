// When passes start: the set-up's first refresh, the timers, the network, wake and profile
// triggers, all on a manual clock and scheduler.

#include "hub/MenuBarTestSupport.h"

#include "AppEvents.h"

#include <QTemporaryDir>

using namespace std::chrono_literals;

namespace {

struct TriggerTest : ::testing::Test, HubFixture {
    void SetUp() override { ASSERT_TRUE(notificationServer.isReady()); }

    void advance(std::chrono::milliseconds by)
    {
        scheduler.advance(by);
        drain();
    }
    int switchesHandled() const { return int(hubLog.count(QStringLiteral("MenuBarManager: Handling profile switch to: A")))
                                        + int(hubLog.count(QStringLiteral("MenuBarManager: Handling profile switch to: B"))); }
};

TEST_F(TriggerTest, FirstPassOneSecondAfterSetUpThenEveryThirtyWithoutAProfile)
{
    makeHub().setup();
    advance(999ms);
    EXPECT_EQ(passesStarted(), 0);
    advance(1ms);
    EXPECT_EQ(passesStarted(), 1);
    EXPECT_DOUBLE_EQ(hub->refreshTimerInterval(), 30);
    advance(29s);
    EXPECT_EQ(passesStarted(), 2); // the timer's first tick at 30 s
    advance(30s);
    EXPECT_EQ(passesStarted(), 3);
}

TEST_F(TriggerTest, TimerFollowsTheProfileIntervalAndASwitchRestartsIt)
{
    Profile a = webProfile(QStringLiteral("A"), [](Profile& p) { p.refreshInterval = 120; });
    Profile b = webProfile(QStringLiteral("B"), [](Profile& p) { p.refreshInterval = 60; });
    seed({a, b}, a.id);
    makeHub().setup();
    EXPECT_DOUBLE_EQ(hub->refreshTimerInterval(), 120);
    EXPECT_DOUBLE_EQ(hub->refreshTimerTolerance(), 12);

    profiles.manager->activateProfile(b.id);
    drain();
    EXPECT_DOUBLE_EQ(hub->refreshTimerInterval(), 60);
    EXPECT_DOUBLE_EQ(hub->refreshTimerTolerance(), 0);
    settle();
    const int before = passesStarted();
    advance(60s);
    EXPECT_EQ(passesStarted(), before + 2); // the set-up's first pass, then one tick
}

TEST_F(TriggerTest, BadIntervalsRunAtThirtySeconds)
{
    for (double bad : {0.0, -5.0, std::nan("")}) {
        Profile a = webProfile(QStringLiteral("A"), [bad](Profile& p) { p.refreshInterval = bad; });
        seed({a}, a.id);
        makeHub().setup();
        EXPECT_DOUBLE_EQ(hub->refreshTimerInterval(), 30) << bad;
        hub->cleanup();
    }
}

TEST_F(TriggerTest, NetworkReturnSkipsRightAfterASwitch)
{
    const Profile a = webProfile(QStringLiteral("A"));
    const Profile b = webProfile(QStringLiteral("B"));
    seed({a, b}, a.id);
    makeHub().setup();
    advance(1s); // the start's pass
    settle();
    profiles.manager->activateProfile(b.id);
    drain();
    settle();

    struct Case {
        std::chrono::milliseconds after;
        bool skipped;
    };
    for (const Case& c : {Case{1500ms, true}, Case{1000ms, false}}) { // 1.5 s, then 2.5 s after the switch
        clock.advance(c.after);
        const int before = passesStarted();
        reachability->report(false);
        reachability->report(true);
        drain();
        EXPECT_EQ(passesStarted(), c.skipped ? before : before + 1) << c.after.count();
        settle();
    }
    EXPECT_EQ(hubLog.count(QStringLiteral("Skipping network-available refresh (too soon after last refresh)")), 1);
}

TEST_F(TriggerTest, NetworkReturnWithoutCredentialsReadsOnlyLocalSpend)
{
    const Profile bare(QStringLiteral("A"), clock.now());
    seed({bare}, bare.id);
    makeHub().setup();
    advance(1s);
    EXPECT_EQ(passesStarted(), 1);
    reachability->report(false);
    reachability->report(true);
    drain();
    EXPECT_TRUE(hubLog.contains(QStringLiteral("Network-available refresh: no usage credentials; pulling local telemetry only")));
    EXPECT_EQ(passesStarted(), 1);
}

// The network's first report comes right after monitoring starts: the start still makes one pass,
// the one due a second after set-up, and fetches each service once.
TEST_F(TriggerTest, TheStartMakesOnePassWhenTheNetworkReportsRightAway)
{
    const Profile a = webProfile(QStringLiteral("A"));
    seed({a}, a.id);
    makeHub().setup();
    reachability->report(true);
    drain();
    EXPECT_EQ(passesStarted(), 0);
    EXPECT_TRUE(hubLog.contains(QStringLiteral("Skipping network-available refresh (the first refresh is due)")));
    advance(1s);
    ASSERT_TRUE(settle());
    drain();
    EXPECT_EQ(passesStarted(), 1);
    EXPECT_EQ(usageRequests(), 1);
    EXPECT_EQ(server.requests("GET", kStatusPath).size(), 1);

    // Afterwards the network's return starts a pass as before.
    clock.advance(5s);
    reachability->report(false);
    reachability->report(true);
    drain();
    EXPECT_EQ(passesStarted(), 2);
}

TEST_F(TriggerTest, WakeWaitsThreeSecondsUnlessATimerPassWasRecent)
{
    makeHub().setup();
    advance(1s + 30s); // first pass, then the timer's tick stamps the auto-refresh time
    const int afterTick = passesStarted();

    advance(8s);
    Q_EMIT sleepWake.didWake();
    advance(5s);
    EXPECT_EQ(passesStarted(), afterTick);
    EXPECT_TRUE(hubLog.contains(QStringLiteral("MenuBarManager: Skipping wake refresh (debounce)")));

    hub->cleanup();
    makeHub().setup();
    advance(1s + 30s);
    const int tick = passesStarted();
    advance(11s);
    Q_EMIT sleepWake.didWake();
    advance(2999ms);
    EXPECT_EQ(passesStarted(), tick);
    advance(1ms);
    EXPECT_EQ(passesStarted(), tick + 1);
    // That pass stamped the time: a wake 5 s later is skipped.
    advance(5s);
    Q_EMIT sleepWake.didWake();
    advance(4s);
    EXPECT_EQ(passesStarted(), tick + 1);
}

TEST_F(TriggerTest, ProfileSwitchesAfterTheStartUpOne)
{
    const Profile a = webProfile(QStringLiteral("A"));
    const Profile b = webProfile(QStringLiteral("B"));
    seed({a, b}, a.id);
    makeHub().setup();
    drain();
    EXPECT_EQ(switchesHandled(), 0);

    profiles.manager->activateProfile(b.id);
    drain();
    profiles.manager->activateProfile(a.id);
    drain();
    EXPECT_EQ(switchesHandled(), 2); // A → B → A: both handled
    EXPECT_EQ(windows->popoversBuilt, 3);

    // Saving usage into the active profile is no switch.
    ClaudeUsage u;
    u.sessionPercentage = 5;
    profiles.manager->saveClaudeUsage(u, a.id);
    drain();
    EXPECT_EQ(switchesHandled(), 2);
}

TEST_F(TriggerTest, ARepeatedSetUpLeavesOneOfEverything)
{
    makeHub().setup();
    statusBar->valid = false;
    hub->handleScreenChange(); // headless at first: set up again
    EXPECT_TRUE(hubLog.anyContains(QStringLiteral("retrying status bar setup (screens: 1)")));
    advance(1s);
    EXPECT_EQ(passesStarted(), 1);
    advance(30s);
    EXPECT_EQ(passesStarted(), 2);
    AppEvents::shared().post(AppEvents::credentialsChanged);
    drain();
    EXPECT_EQ(hubLog.count(QStringLiteral("Credentials changed but no usage credentials - showing default logo")), 1);
}

TEST_F(TriggerTest, SecondSettingsRequestInsideTheDelayBuildsNoSecondWindow)
{
    makeHub().setup();
    hub->preferencesClicked();
    hub->preferencesClicked();
    advance(150ms);
    EXPECT_EQ(windows->settingsBuilt, 1);
    EXPECT_EQ(activation.policy(), ActivationPolicy::Policy::regular);
    windows->settingsClosed();
    EXPECT_EQ(activation.policy(), ActivationPolicy::Policy::accessory);
}

// Another start of the program asks it to show itself: the popover at the status item, left as
// it is when already on screen, or the settings window when no tray shows the item.
TEST_F(TriggerTest, AnotherStartOpensThePopoverOrWithoutATrayTheSettingsWindow)
{
    makeHub().setup();
    ASSERT_TRUE(windows->hasPopover());
    hub->showForAnotherStart();
    EXPECT_TRUE(windows->shown);
    EXPECT_EQ(windows->anchor, statusBar->primaryButton());
    hub->showForAnotherStart();
    EXPECT_TRUE(windows->shown) << "a second request does not close it";
    EXPECT_EQ(windows->shows, 1);
    windows->performClosePopover();
    windows->detached = true;
    hub->showForAnotherStart();
    EXPECT_TRUE(windows->detached) << "the torn-off popover stays";
    EXPECT_EQ(windows->shows, 1);
    EXPECT_EQ(windows->settingsBuilt, 0);

    windows->detached = false;
    statusBar->valid = false;
    hub->showForAnotherStart();
    advance(150ms);
    EXPECT_EQ(windows->settingsBuilt, 1);
    EXPECT_FALSE(windows->shown);
}

TEST_F(TriggerTest, FeedbackIsRecordedOnlyOnceTheFormWasSent)
{
    makeHub().setup();
    hub->showFeedbackPrompt();
    ASSERT_TRUE(windows->feedbackOpen);
    EXPECT_FALSE(sharedData.loadHasSubmittedFeedback());
    windows->feedback.submitted();
    EXPECT_TRUE(sharedData.loadHasSubmittedFeedback());
    EXPECT_TRUE(windows->feedbackOpen);
    advance(1500ms);
    EXPECT_FALSE(windows->feedbackOpen);
    EXPECT_EQ(activation.policy(), ActivationPolicy::Policy::accessory);
}

TEST_F(TriggerTest, TheStarPromptNeedsARepositoryAndRecordsAStarOnlyOnceThePageWasOpened)
{
    // No address: the prompt is not offered, and nothing is recorded.
    makeHub().setup();
    hub->showGitHubStarPrompt();
    EXPECT_TRUE(windows == nullptr || windows->starShows == 0);
    EXPECT_FALSE(sharedData.loadLastGitHubStarPromptDate());
    EXPECT_EQ(activation.policy(), ActivationPolicy::Policy::accessory);
    hub.reset();
    windows = nullptr;

    struct Case {
        const char* what;
        bool browserOpens;
        bool starred;
    };
    for (const Case& c : {Case {"the browser takes the page", true, true}, Case {"no browser takes it", false, false}}) {
        SCOPED_TRACE(c.what);
        sharedData.saveHasStarredGitHub(false);
        auto s = services();
        s.repositoryURL = QUrl(QStringLiteral("https://example.test/owner/project"));
        hub = std::make_unique<MenuBarManager>(std::move(s));
        hub->setup();
        hub->showGitHubStarPrompt();
        ASSERT_TRUE(windows && windows->starOpen);
        EXPECT_EQ(sharedData.loadLastGitHubStarPromptDate(), clock.now());
        EXPECT_EQ(activation.policy(), ActivationPolicy::Policy::regular);
        windows->browserOpens = c.browserOpens;
        windows->star.star();
        EXPECT_EQ(windows->opened, QList<QUrl> {QUrl(QStringLiteral("https://example.test/owner/project"))});
        EXPECT_EQ(sharedData.loadHasStarredGitHub(), c.starred);
        EXPECT_FALSE(windows->starOpen);
        EXPECT_EQ(activation.policy(), ActivationPolicy::Policy::accessory);
        hub.reset();
        windows = nullptr;
    }
}

} // namespace
