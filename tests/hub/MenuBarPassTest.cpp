// The refresh passes against the fake Claude, Console and status-page server, with the real
// client, profile manager, usage history and notification manager.

#include "hub/MenuBarTestSupport.h"

#include "AppEvents.h"
#include "JsonSupport.h"
#include "StatuslineService.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <atomic>
#include <future>

using namespace std::chrono_literals;

namespace {

const QByteArray kConsoleBase = "/console/api/organizations/org-c";

void routeConsole(FakeHTTPServer& server)
{
    server.route("GET", kConsoleBase + "/current_spend", FakeReply::json(200, R"({"amount":1234,"resets_at":"2025-02-01T00:00:00.000Z"})"));
    server.route("GET", kConsoleBase + "/prepaid/credits", FakeReply::json(200, R"({"amount":5000,"currency":"USD"})"));
    server.route("GET", kConsoleBase + "/workspaces/default/usage_cost", FakeReply::json(200, R"({"costs":{}})"));
    server.route("GET", kConsoleBase + "/api_keys", FakeReply::json(200, R"({"data":[]})"));
}

// The status line installed in a Claude folder of its own; its usage cache is a real file, as
// the provider writes it.
class InstalledStatusline final : public StatuslineUsageCache
{
public:
    explicit InstalledStatusline(const Clock& clock)
        : m_service({[] { return std::optional<Profile>(); }, [this] { return m_dir.path(); }, {}, &clock})
    {
        for (const char* name : {StatuslineService::fetcherScriptName, StatuslineService::statuslineScriptName}) {
            QFile script(m_dir.filePath(QString::fromLatin1(name)));
            EXPECT_TRUE(script.open(QIODevice::WriteOnly));
        }
    }
    bool isInstalled() const override { return m_service.isInstalled(); }
    void writeUsageCache(const ClaudeUsage& usage, const std::optional<QString>& profileName) override
    {
        m_service.writeUsageCache(usage, profileName);
    }
    // Empty while there is none.
    QByteArray cache() const
    {
        QFile f(m_service.filePath(StatuslineService::usageCacheFileName));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    StatuslineService m_service;
};

struct PassTest : ::testing::Test, HubFixture {
    void SetUp() override { ASSERT_TRUE(notificationServer.isReady()); }

    // The hub, writing the status line's cache through `statusline`.
    void startHub(StatuslineUsageCache& statusline)
    {
        MenuBarManager::Services s = services();
        s.statusline = &statusline;
        hub = std::make_unique<MenuBarManager>(s);
        hub->setup();
    }

    // One pass through the refresh entry, waited to its end.
    void pass()
    {
        hub->refreshUsage();
        ASSERT_TRUE(settle());
        drain();
    }
};

TEST_F(PassTest, ASuccessfulPassPublishesStoresAndRedraws)
{
    const Profile p = webProfile();
    seed({p}, p.id);
    makeHub().setup();
    QSignalSpy refreshing(hub.get(), &MenuBarManager::isRefreshingChanged);
    pass();

    EXPECT_DOUBLE_EQ(hub->usage().sessionPercentage, 42);
    EXPECT_EQ(hub->status().indicator, ClaudeStatus::StatusIndicator::none);
    EXPECT_EQ(hub->spendLarkStatus().indicator, SpendlarkStatus::StatusIndicator::operational);
    EXPECT_EQ(hub->lastStatusCheckTime(), clock.now());
    EXPECT_EQ(hub->lastSuccessfulRefreshTime(), clock.now());
    EXPECT_FALSE(hub->isRefreshing());
    EXPECT_EQ(refreshing.count(), 2);
    ASSERT_TRUE(profiles.manager->activeProfile()->claudeUsage);
    EXPECT_DOUBLE_EQ(profiles.manager->activeProfile()->claudeUsage->sessionPercentage, 42);
    ASSERT_TRUE(statusBar->drawnUsage);
    EXPECT_DOUBLE_EQ(statusBar->drawnUsage->sessionPercentage, 42);
    EXPECT_EQ(history.getSessionSnapshots(p.id).size(), 1u);
}

TEST_F(PassTest, FailuresCountAndOnlyCredentialCodesRaiseTheBanner)
{
    const Profile p = webProfile();
    seed({p}, p.id);
    makeHub().setup();

    struct Step {
        FakeReply reply;
        int failures;
        bool credentialError;
    };
    const Step steps[] = {
        {FakeReply::json(401, "{}"), 1, true},          // E3000
        {FakeReply::json(500, "{}"), 2, true},          // another code leaves the flag
        {FakeReply::json(404, "{}"), 3, true},
        {FakeReply::json(200, usageBody(12)), 0, false}, // success clears all
    };
    for (const Step& s : steps) {
        server.route("GET", kWebUsagePath, s.reply);
        pass();
        EXPECT_EQ(hub->consecutiveRefreshFailures(), s.failures);
        EXPECT_EQ(hub->hasCredentialError(), s.credentialError);
        EXPECT_EQ(hub->lastRefreshError().has_value(), s.failures > 0);
    }
    // Timer-like passes never alert.
    EXPECT_TRUE(alerts->shown.isEmpty());
}

TEST_F(PassTest, OnlyAPassSoonAfterACredentialChangeAlertsOrSaysItSucceeded)
{
    profiles.defaults.set(QStringLiteral("notificationsEnabled"), true);
    const Profile p = webProfile();
    seed({p}, p.id);
    makeHub().setup();

    // A credential change stamps the trigger time and starts a pass: its failure alerts.
    server.route("GET", kWebUsagePath, FakeReply::json(401, "{}"));
    AppEvents::shared().post(AppEvents::credentialsChanged);
    ASSERT_TRUE(waitUntil([&] { return usageRequests() >= 1; }));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(waitUntil([&] { return alerts->shown.size() == 1; }));

    // Within 5 s, a success sends the success notice.
    server.route("GET", kWebUsagePath, FakeReply::json(200, usageBody(30)));
    clock.advance(2s);
    pass();
    scheduler.advance(100ms); // the notice goes out a moment later
    EXPECT_TRUE(notificationServer.waitForCalls("Notify", 1));

    // Later passes (the timer's) do neither. First let the set-up's own first pass, due by
    // now, run and send what it sends.
    clock.advance(10s);
    scheduler.advance(100ms);
    ASSERT_TRUE(settle());
    scheduler.advance(100ms);
    QTest::qWait(200);
    const size_t notices = notificationServer.notifies().size();
    server.route("GET", kWebUsagePath, FakeReply::json(401, "{}"));
    pass();
    server.route("GET", kWebUsagePath, FakeReply::json(200, usageBody(31)));
    pass();
    scheduler.advance(100ms);
    QTest::qWait(200);
    EXPECT_EQ(alerts->shown.size(), 1);
    EXPECT_EQ(notificationServer.notifies().size(), notices);
}

TEST_F(PassTest, AConsoleOnlyProfileStillGetsItsBilling)
{
    routeConsole(server);
    Profile p(QStringLiteral("Console"), clock.now());
    p.apiSessionKey = QStringLiteral("console-key");
    p.apiOrganizationId = QStringLiteral("org-c");
    seed({p}, p.id);
    makeHub().setup();
    pass();

    // No Claude credential anywhere: the usage fetch fails, the billing arrives all the same.
    EXPECT_EQ(hub->consecutiveRefreshFailures(), 1);
    ASSERT_TRUE(hub->apiUsage());
    EXPECT_EQ(hub->apiUsage()->currentSpendCents, 1234);
    EXPECT_EQ(profiles.manager->activeProfile()->apiUsage->currentSpendCents, 1234);
}

TEST_F(PassTest, AFailedStatusPageKeepsTheLastStatus)
{
    const Profile p = webProfile();
    seed({p}, p.id);
    makeHub().setup();
    pass();
    const auto checked = hub->lastStatusCheckTime();
    server.route("GET", kStatusPath, FakeReply::json(500, "{}"));
    server.route("GET", kMakerPath, FakeReply::json(500, "{}"));
    clock.advance(60s);
    pass();
    EXPECT_EQ(hub->status().indicator, ClaudeStatus::StatusIndicator::none);
    EXPECT_EQ(hub->lastStatusCheckTime(), checked);
    EXPECT_EQ(hub->spendLarkStatus().indicator, SpendlarkStatus::StatusIndicator::operational);
}

TEST_F(PassTest, APassBelongsToTheProfileActiveWhenItBegan)
{
    // The status line is installed; its usage cache shows the active profile only.
    InstalledStatusline statusline(clock);
    const Profile a = webProfile(QStringLiteral("A"));
    const Profile b(QStringLiteral("B"), clock.now());
    seed({a, b}, a.id);
    startHub(statusline);
    FakeReply slow = FakeReply::json(200, usageBody(88));
    slow.delay = 400ms;
    server.route("GET", kWebUsagePath, slow);

    hub->refreshUsage();
    ASSERT_TRUE(waitUntil([&] { return usageRequests() >= 1; }));
    profiles.manager->activateProfile(b.id);
    ASSERT_TRUE(settle());
    drain();

    EXPECT_NE(hub->usage().sessionPercentage, 88); // B is active: A's result is not published
    const auto stored = profiles.manager->loadClaudeUsage(a.id);
    ASSERT_TRUE(stored);
    EXPECT_DOUBLE_EQ(stored->sessionPercentage, 88);
    EXPECT_FALSE(profiles.manager->loadClaudeUsage(b.id));
    EXPECT_TRUE(statusline.cache().isEmpty()) << statusline.cache().toStdString();
}

TEST_F(PassTest, OverlappingPassesKeepTheNewerResultAndRefreshUntilTheLastEnds)
{
    const Profile p = webProfile();
    seed({p}, p.id);
    makeHub().setup();
    // Each connection is answered on a thread of its own: the second pass starts only once
    // the first request has taken its answer, not merely arrived.
    std::atomic<int> calls = 0;
    server.route("GET", kWebUsagePath, [&calls](const RecordedRequest&) {
        const int call = ++calls;
        FakeReply r = FakeReply::json(200, usageBody(call == 1 ? 10 : 70));
        if (call == 1)
            r.delay = 500ms;
        return r;
    });
    QSignalSpy refreshing(hub.get(), &MenuBarManager::isRefreshingChanged);
    hub->refreshUsage();
    ASSERT_TRUE(waitUntil([&] { return calls.load() >= 1; }));
    hub->refreshUsage();
    ASSERT_TRUE(settle());
    drain();

    EXPECT_DOUBLE_EQ(hub->usage().sessionPercentage, 70);
    EXPECT_EQ(refreshing.count(), 2); // up once, down once
}

TEST_F(PassTest, AnOlderPassAnsweringLastWritesNothing)
{
    profiles.defaults.set(QStringLiteral("notificationsEnabled"), true);
    InstalledStatusline statusline(clock);
    const Profile p = webProfile();
    seed({p}, p.id);
    startHub(statusline);

    // The window ending at 17:00 stands at 40 %.
    server.route("GET", kWebUsagePath, FakeReply::json(200, usageBody(40)));
    pass();
    ASSERT_DOUBLE_EQ(profiles.manager->loadClaudeUsage(p.id)->sessionPercentage, 40);

    // The older pass gets 80 % of that window but answers only once the newer one, which
    // already sees 5 % of the next window, has taken its answer.
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    std::atomic<int> calls = 0;
    server.route("GET", kWebUsagePath, [&calls, released](const RecordedRequest&) {
        if (++calls == 1) {
            released.wait_for(std::chrono::seconds(20));
            return FakeReply::json(200, usageBody(80));
        }
        return FakeReply::json(200, usageBody(5, "2025-01-31T22:00:00Z"));
    });
    hub->refreshUsage();
    ASSERT_TRUE(waitUntil([&] { return usageRequests() >= 2; }));
    hub->refreshUsage();
    const bool newerTaken = waitUntil([&] { return hub->usage().sessionPercentage == 5; });
    release.set_value();
    ASSERT_TRUE(newerTaken);
    ASSERT_TRUE(settle());
    drain();
    ASSERT_EQ(calls.load(), 2);

    EXPECT_DOUBLE_EQ(hub->usage().sessionPercentage, 5);
    EXPECT_DOUBLE_EQ(profiles.manager->loadClaudeUsage(p.id)->sessionPercentage, 5);
    EXPECT_DOUBLE_EQ(profiles.manager->activeProfile()->claudeUsage->sessionPercentage, 5);
    EXPECT_TRUE(statusline.cache().startsWith("UTILIZATION=5\n")) << statusline.cache().toStdString();
    const UsageHistoryData recorded = history.loadHistory(p.id);
    const auto resets = recorded.snapshotsOf(ResetType::sessionReset);
    ASSERT_EQ(resets.size(), 1u); // the move to the 22:00 window, once
    EXPECT_EQ(resets.front().sessionPercentage, 40);
    for (const UsageSnapshot& snapshot : recorded.snapshots)
        EXPECT_NE(snapshot.sessionPercentage, 80);
    EXPECT_TRUE(hubLog.anyContains(QStringLiteral("Dropping the usage answer of an outdated pass")));
    QTest::qWait(200);
    for (const auto& notice : notificationServer.notifies())
        EXPECT_EQ(notice.value("body", "").find("80.0%"), std::string::npos) << notice.dump();

    // The new window's own 75 % alert is not shadowed by the old window's figure.
    server.route("GET", kWebUsagePath, FakeReply::json(200, usageBody(75, "2025-01-31T22:00:00Z")));
    pass();
    ASSERT_TRUE(notificationServer.waitForCalls("Notify", 1));
    const auto notices = notificationServer.notifies();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices.front().value("body", "").find("75.0%"), std::string::npos) << notices.front().dump();
}

TEST_F(PassTest, MultiProfilePassGoesInOrderAndSkipsWhatItCannotFetch)
{
    routeConsole(server);
    Profile a = webProfile(QStringLiteral("Alpha"));
    Profile noCredentials(QStringLiteral("Bare"), clock.now());
    Profile hidden = webProfile(QStringLiteral("Hidden"), [](Profile& p) { p.isSelectedForDisplay = false; });
    Profile console(QStringLiteral("Console"), clock.now());
    console.apiSessionKey = QStringLiteral("console-key");
    console.apiOrganizationId = QStringLiteral("org-c");
    seed({a, noCredentials, hidden, console}, a.id);
    profiles.manager->setDisplayMode(ProfileDisplayMode::multi);
    makeHub().setup();
    ASSERT_TRUE(waitUntil([&] { return hubLog.anyContains(QStringLiteral("Fetching usage for profile 'Console'")); }));
    ASSERT_TRUE(settle());
    drain();

    const QStringList lines = hubLog.messages();
    const auto at = [&](const QString& s) { return lines.indexOf(s); };
    EXPECT_GE(at(QStringLiteral("MenuBarManager: Refreshing 2 selected profiles for multi-profile mode")), 0);
    EXPECT_LT(at(QStringLiteral("MenuBarManager: Fetching usage for profile 'Alpha'")),
              at(QStringLiteral("MenuBarManager: Fetching usage for profile 'Console'")));
    EXPECT_TRUE(hubLog.contains(QStringLiteral("MenuBarManager: Saved usage for profile 'Alpha' - session: 42.0%")));
    EXPECT_TRUE(hubLog.contains(QStringLiteral("Failed to refresh profile 'Console': Missing credentials for profile 'Console'")));
    EXPECT_FALSE(hubLog.anyContains(QStringLiteral("'Hidden'")));
    EXPECT_EQ(profiles.manager->loadAPIUsage(console.id)->currentSpendCents, 1234);
    EXPECT_DOUBLE_EQ(hub->usage().sessionPercentage, 42); // Alpha is the active one
    EXPECT_GT(statusBar->multiRedraws, 0);
    EXPECT_TRUE(hub->lastSuccessfulRefreshTime());
}

TEST_F(PassTest, AMultiProfilePassWithoutAnyUsageIsNoSuccess)
{
    server.route("GET", kWebUsagePath, FakeReply::json(401, "{}"));
    const Profile a = webProfile(QStringLiteral("Alpha"));
    seed({a}, a.id);
    profiles.manager->setDisplayMode(ProfileDisplayMode::multi);
    makeHub().setup();
    ASSERT_TRUE(waitUntil([&] { return hubLog.anyContains(QStringLiteral("Failed to refresh profile 'Alpha'")); }));
    ASSERT_TRUE(settle());
    EXPECT_FALSE(hub->lastSuccessfulRefreshTime());
}

TEST_F(PassTest, StatusNoticesOnlyBetweenTwoKnownIndicators)
{
    profiles.defaults.set(QStringLiteral("notificationsEnabled"), true);
    makeHub();
    using I = ClaudeStatus::StatusIndicator;
    struct Case {
        QList<I> sequence;
        size_t notices;
    };
    const Case cases[] = {
        {{I::none}, 0},                   // the first status since launch
        {{I::none, I::unknown, I::major}, 0},
        {{I::none, I::major}, 1},
        {{I::none, I::none, I::minor, I::none}, 2},
    };
    size_t before = 0;
    for (const Case& c : cases) {
        makeHub();
        for (I indicator : c.sequence)
            hub->notifyIfStatusChanged(ClaudeStatus{indicator, QStringLiteral("x")});
        if (c.notices > 0)
            EXPECT_TRUE(notificationServer.waitForCalls("Notify", before + c.notices));
        QTest::qWait(100);
        EXPECT_EQ(notificationServer.notifies().size(), before + c.notices);
        before = notificationServer.notifies().size();
    }
}

TEST_F(PassTest, ResetsAreTheMinuteMovingEitherWay)
{
    makeHub();
    const QUuid id = QUuid::createUuid();
    auto usageWithReset = [](const QDateTime& reset, double percent) {
        ClaudeUsage u;
        u.sessionResetTime = reset;
        u.weeklyResetTime = QDateTime(QDate(2025, 2, 3), QTime(12, 59), Qt::UTC);
        u.sessionPercentage = percent;
        return u;
    };
    const QDateTime t30 = QDateTime(QDate(2025, 1, 31), QTime(10, 0, 30), Qt::UTC);
    struct Step {
        QDateTime reset;
        size_t recorded;
    };
    const Step steps[] = {
        {t30, 0},                 // first sight only primes
        {t30.addSecs(29), 0},     // 10:00:59, same minute
        {t30.addSecs(30), 1},     // 10:01:00
        {t30.addSecs(-3600), 2},  // backwards counts too
    };
    std::optional<ClaudeUsage> previous;
    for (const Step& s : steps) {
        const ClaudeUsage next = usageWithReset(s.reset, 50);
        hub->checkAndRecordSessionReset(id, previous, next);
        drain();
        EXPECT_EQ(history.loadHistory(id).snapshotsOf(ResetType::sessionReset).size(), s.recorded) << s.reset.toString().toStdString();
        previous = next;
    }
}

TEST_F(PassTest, AutoSwitchMovesToTheNextProfileWithRoom)
{
    profiles.defaults.set(QStringLiteral("autoSwitchProfileEnabled"), true);
    const QDateTime future = clock.now().addSecs(3600);
    auto withUsage = [&](Profile p, double session, QDateTime reset) {
        ClaudeUsage u;
        u.sessionPercentage = session;
        u.sessionResetTime = reset;
        p.claudeUsage = u;
        return p;
    };
    const Profile a = webProfile(QStringLiteral("A"));
    const Profile b(QStringLiteral("B"), clock.now()); // no credential
    const Profile c = withUsage(webProfile(QStringLiteral("C")), 40, future);
    seed({a, b, c}, a.id);
    makeHub();
    QSignalSpy triggered(&AppEvents::shared(), &AppEvents::posted);

    struct Case {
        double session;
        QDateTime reset;
        bool switches;
    };
    ClaudeUsage usage;
    for (const Case& k : {Case{99.9, future, false}, Case{100, clock.now().addSecs(-10), false}}) {
        usage.sessionPercentage = k.session;
        usage.sessionResetTime = k.reset;
        hub->checkAutoSwitchIfNeeded(usage, *profiles.manager->activeProfile());
        drain();
        EXPECT_EQ(profiles.manager->activeProfile()->id, a.id);
        EXPECT_FALSE(hub->autoSwitchedProfileIds().contains(a.id));
    }
    usage.sessionPercentage = 100;
    usage.sessionResetTime = future;
    hub->checkAutoSwitchIfNeeded(usage, *profiles.manager->activeProfile());
    drain();
    EXPECT_EQ(profiles.manager->activeProfile()->id, c.id);
    EXPECT_TRUE(waitUntil([&] {
        for (const auto& args : triggered)
            if (args.at(0).toString() == QLatin1String(AppEvents::autoSwitchProfileTriggered))
                return true;
        return false;
    }));

    // Back on A while it is still exhausted: no second switch.
    profiles.manager->activateProfile(a.id);
    hub->checkAutoSwitchIfNeeded(usage, *profiles.manager->activeProfile());
    drain();
    EXPECT_EQ(profiles.manager->activeProfile()->id, a.id);
}

TEST_F(PassTest, AutoSwitchWithNothingToGoToLogsOnceAndSwitchesNothing)
{
    profiles.defaults.set(QStringLiteral("autoSwitchProfileEnabled"), true);
    const Profile a = webProfile(QStringLiteral("A"));
    const Profile b(QStringLiteral("B"), clock.now());
    seed({a, b}, a.id);
    makeHub();
    QSignalSpy posted(&AppEvents::shared(), &AppEvents::posted);
    ClaudeUsage usage;
    usage.sessionPercentage = 100;
    usage.sessionResetTime = clock.now().addSecs(600);
    for (int i = 0; i < 3; ++i)
        hub->checkAutoSwitchIfNeeded(usage, *profiles.manager->activeProfile());
    drain();
    EXPECT_EQ(hubLog.count(QStringLiteral("AutoSwitch: All profiles at 100% or unavailable, staying on 'A'")), 1);
    EXPECT_EQ(profiles.manager->activeProfile()->id, a.id);
    for (const auto& args : posted)
        EXPECT_NE(args.at(0).toString(), QLatin1String(AppEvents::autoSwitchProfileTriggered));
}

TEST_F(PassTest, NextProfileShortcutWrapsAround)
{
    const Profile a(QStringLiteral("A"), clock.now());
    const Profile b(QStringLiteral("B"), clock.now());
    const Profile c(QStringLiteral("C"), clock.now());
    seed({a, b, c}, c.id);
    makeHub().setup();
    ASSERT_TRUE(shortcuts.onNextProfile);
    shortcuts.onNextProfile();
    ASSERT_TRUE(waitUntil([&] { return profiles.manager->activeProfile()->id == a.id; }));
}

} // namespace

// A pass over several profiles stores each one's usage as it arrives but writes the profile list
// once.
TEST_F(PassTest, AMultiProfilePassWritesTheProfileListOnce)
{
    Profile a = webProfile(QStringLiteral("Alpha"));
    Profile b = webProfile(QStringLiteral("Beta"));
    Profile c = webProfile(QStringLiteral("Gamma"));
    seed({a, b, c}, a.id);
    profiles.manager->setDisplayMode(ProfileDisplayMode::multi);
    makeHub().setup();
    ASSERT_TRUE(waitUntil([&] { return hubLog.anyContains(QStringLiteral("Fetching usage for profile 'Gamma'")); }));
    ASSERT_TRUE(settle());
    drain();

    profiles.journal.events.clear();
    clock.advance(60s);
    hub->refreshMultiProfileRemoteUsage();
    ASSERT_TRUE(settle());
    drain();
    EXPECT_EQ(profiles.journal.events.count(QStringLiteral("saveProfiles")), 1);
    const QList<Profile> stored = profiles.stored();
    ASSERT_EQ(stored.size(), 3);
    for (const Profile& p : stored) {
        ASSERT_TRUE(p.claudeUsage) << p.name.toStdString();
        EXPECT_EQ(p.claudeUsage->lastUpdated, profiles.manager->loadClaudeUsage(p.id)->lastUpdated) << p.name.toStdString();
    }
}

// Everything a pass stores (histories, record times, the profile list) is held in one write
// batch, so the preference file is rewritten once per pass; a history is set only when the pass
// adds a sample to it.
TEST_F(PassTest, APassStoresInOneBatchAndWritesAHistoryOnlyWhenItGrows)
{
    Profile a = webProfile(QStringLiteral("Alpha"));
    Profile b = webProfile(QStringLiteral("Beta"));
    seed({a, b}, a.id);
    profiles.manager->setDisplayMode(ProfileDisplayMode::multi);
    makeHub().setup();
    ASSERT_TRUE(waitUntil([&] { return hubLog.anyContains(QStringLiteral("Fetching usage for profile 'Beta'")); }));
    ASSERT_TRUE(settle());
    drain();

    QStringList written;
    bool allBatched = true;
    QObject::connect(&profiles.defaults, &PreferenceStore::valueChanged, &profiles.defaults, [&](const QString& key) {
        if (key.startsWith(QLatin1String("usageHistory_")) || key.startsWith(QLatin1String("last")) || key == QLatin1String("profiles_v3")) {
            written << key;
            allBatched &= profiles.defaults.isBatchingWrites();
        }
    });
    const QString historyA = UsageHistoryService::historyKeyPrefix + Json::uuidText(a.id);
    const QString historyB = UsageHistoryService::historyKeyPrefix + Json::uuidText(b.id);
    const auto multiPass = [&] {
        written.clear();
        hub->refreshMultiProfileRemoteUsage();
        ASSERT_TRUE(settle());
        drain();
    };
    // However many samples a pass adds (a reset and the periodic ones), all of it is set inside
    // the pass's batch, which reaches the file in one write; a history that got no sample is
    // not set at all.
    for (const auto step : {60s, 600s, 7200s}) {
        clock.advance(step);
        const size_t sizeB = history.getAllSnapshots(b.id).size();
        multiPass();
        EXPECT_EQ(written.contains(historyB), history.getAllSnapshots(b.id).size() > sizeB);
        EXPECT_EQ(written.count(QStringLiteral("profiles_v3")), 1);
    }
    EXPECT_TRUE(allBatched) << written.join(u' ').toStdString();

    // The single-profile pass alike.
    profiles.manager->setDisplayMode(ProfileDisplayMode::single);
    clock.advance(600s);
    written.clear();
    pass();
    EXPECT_TRUE(written.contains(historyA)) << "the periodic session sample";
    EXPECT_FALSE(written.contains(historyB));
    EXPECT_TRUE(allBatched) << written.join(u' ').toStdString();
}
