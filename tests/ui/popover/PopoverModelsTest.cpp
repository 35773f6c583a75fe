// The popover's decisions without a screen: banners, profiles, service status, the monitor
// strip, the certificate card and its texts, and the dashboard-or-empty choice.

#include "PopoverFixture.h"

#include "CertHealthCopy.h"
#include "PopoverViewModel.h"

#include <gtest/gtest.h>

namespace {

using Kind = PopoverBanner::Kind;

QDateTime at(int seconds) { return QDateTime::fromSecsSinceEpoch(1'800'000'000 + seconds, Qt::UTC); }

Profile profile(const QString& name)
{
    Profile p(name, at(0));
    return p;
}

} // namespace

TEST(PopoverBanner, FirstMatchingRowWins)
{
    const QDateTime now = at(10'000);
    struct Case {
        const char* what;
        BannerInputs in;
        std::optional<Kind> kind;
        QString message;
    };
    const QList<Case> cases = {
        {"nothing", {}, std::nullopt, {}},
        {"start-up failure alone", {true, false, false, 0, {}}, Kind::proxyStartupFailed, {}},
        {"start-up failure with a credential error", {true, false, true, 0, {}}, Kind::proxyStartupFailed, {}},
        {"start-up failure hidden by a certificate issue", {true, true, true, 0, {}}, Kind::credentialExpired,
         QStringLiteral("Session expired — reconnect in Settings")},
        {"start-up failure and certificate issue only", {true, true, false, 0, {}}, std::nullopt, {}},
        {"two failures", {false, false, false, 2, {}}, std::nullopt, {}},
        {"three failures", {false, false, false, 3, {}}, Kind::unreachable, QStringLiteral("Can't reach Anthropic — will retry")},
        {"last success 300 s ago", {false, false, false, 0, now.addSecs(-300)}, std::nullopt, {}},
        {"last success 301 s ago", {false, false, false, 0, now.addSecs(-301)}, Kind::stale, QStringLiteral("Last updated 5 min ago")},
        {"last success 359 s ago", {false, false, false, 0, now.addSecs(-359)}, Kind::stale, QStringLiteral("Last updated 5 min ago")},
        {"last success 360 s ago", {false, false, false, 0, now.addSecs(-360)}, Kind::stale, QStringLiteral("Last updated 6 min ago")},
        {"last success in the future", {false, false, false, 0, now.addSecs(600)}, std::nullopt, {}},
        {"failures beat staleness", {false, false, false, 4, now.addSecs(-3600)}, Kind::unreachable, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto banner = chooseBanner(c.in, now);
        ASSERT_EQ(banner.has_value(), c.kind.has_value());
        if (!banner)
            continue;
        EXPECT_EQ(banner->kind, *c.kind);
        if (!c.message.isEmpty())
            EXPECT_EQ(banner->message, c.message);
    }

    const auto startup = chooseBanner({true, false, false, 0, {}}, now);
    EXPECT_EQ(startup->action, PopoverBanner::Action::preferences);
    EXPECT_TRUE(startup->showChevron);
    EXPECT_EQ(startup->color, PopoverColor::red);
    const auto unreachable = chooseBanner({false, false, false, 3, {}}, now);
    EXPECT_EQ(unreachable->action, PopoverBanner::Action::refresh);
    EXPECT_FALSE(unreachable->showChevron);
}

TEST(PopoverProfiles, InitialsCountUserPerceivedCharacters)
{
    const QList<std::pair<QString, QString>> cases = {
        {QStringLiteral("team alpha"), QStringLiteral("TA")},
        {QStringLiteral("Work"), QStringLiteral("WO")},
        {QStringLiteral("x"), QStringLiteral("X")},
        {QStringLiteral("   "), QStringLiteral("?")},
        {QString(), QStringLiteral("?")},
        {QStringLiteral("   main   work  laptop  "), QStringLiteral("MW")},
        // A flag is one character of two code points; é written as e and a combining accent too.
        {QStringLiteral("🇫🇷 Paris"), QStringLiteral("🇫🇷P")},
        {QStringLiteral("e\u0301cole"), QStringLiteral("E\u0301C")},
        {QStringLiteral("𝒜b"), QStringLiteral("𝒜B")},
    };
    for (const auto& [name, initials] : cases)
        EXPECT_EQ(profileInitials(name), initials) << name.toStdString();
}

TEST(PopoverProfiles, ViewedProfileRowAndFiguresFollowTheClickedProfile)
{
    Profile active = profile(QStringLiteral("team alpha"));
    Profile other = profile(QStringLiteral("Beta"));
    ClaudeUsage clicked;
    clicked.sessionPercentage = 77;

    PopoverInputs in;
    in.now = at(0);
    in.profiles = {active, other};
    in.activeProfile = active;

    // Single mode with clicked usage still held: no row, the figures follow the clicked usage.
    in.clickedProfileId = other.id;
    in.clickedProfileUsage = clicked;
    in.apiUsage = APIUsage{};
    PopoverState s = evaluatePopover(in);
    EXPECT_FALSE(s.viewedRow);
    EXPECT_DOUBLE_EQ(s.dashboard.usage.sessionPercentage, 77);
    EXPECT_FALSE(s.dashboard.apiUsage) << "the clicked profile's Console usage, even when absent";

    in.displayMode = ProfileDisplayMode::multi;
    s = evaluatePopover(in);
    ASSERT_TRUE(s.viewedRow);
    EXPECT_EQ(*s.viewedRow, (ViewedProfileRowState{QStringLiteral("BE"), QStringLiteral("Beta"), false}));

    in.clickedProfileId = active.id;
    EXPECT_EQ(*evaluatePopover(in).viewedRow, (ViewedProfileRowState{QStringLiteral("TA"), QStringLiteral("team alpha"), true}));

    // A clicked id that no profile has falls back to the active profile; none at all: no row.
    in.clickedProfileId = QUuid::createUuid();
    EXPECT_EQ(evaluatePopover(in).viewedRow->name, QStringLiteral("team alpha"));
    in.activeProfile.reset();
    EXPECT_FALSE(evaluatePopover(in).viewedRow);
}

TEST(PopoverProfiles, DashboardOrEmptyState)
{
    PopoverInputs in;
    in.now = at(0);
    EXPECT_FALSE(evaluatePopover(in).showsDashboard) << "no profile, nothing recorded";

    // No viewed profile, but one local request.
    LocalSpendUsage local;
    local.totalRequests = 1;
    in.localSpend = local;
    EXPECT_TRUE(evaluatePopover(in).showsDashboard);
    in.localSpend.reset();

    // A ChatGPT-only profile with every figure empty.
    Profile chatGPT = profile(QStringLiteral("GPT"));
    chatGPT.openAITokenSetJSON = QStringLiteral("{}");
    in.profiles = {chatGPT};
    in.activeProfile = chatGPT;
    EXPECT_TRUE(evaluatePopover(in).showsDashboard);

    // A profile without credentials and nothing to show.
    Profile bare = profile(QStringLiteral("Bare"));
    in.profiles = {bare};
    in.activeProfile = bare;
    EXPECT_FALSE(evaluatePopover(in).showsDashboard);

    // Its ChatGPT usage reaches the bundle only through the viewed profile.
    OpenAIUsage usage;
    bare.openAIUsage = usage;
    in.activeProfile = bare;
    in.profiles = {bare};
    EXPECT_TRUE(evaluatePopover(in).dashboard.openAIUsage.has_value());
}

TEST(PopoverProfiles, SwitcherListsProfilesInOrderWithTheirMarks)
{
    EXPECT_EQ(switcherState({}, std::nullopt).face, QStringLiteral("No Profile"));
    EXPECT_TRUE(switcherState({}, std::nullopt).entries.empty());

    Profile full = profile(QStringLiteral("Same"));
    full.hasCliAccount = true;
    full.claudeSessionKey = QStringLiteral("sk-ant-sid01-x");
    Profile twin = profile(QStringLiteral("Same"));
    Profile bare = profile(QStringLiteral("Bare"));
    const SwitcherState s = switcherState({full, twin, bare}, full);
    EXPECT_EQ(s.face, QStringLiteral("Same"));
    ASSERT_EQ(s.entries.size(), 3u);
    EXPECT_EQ(s.entries[0], (SwitcherEntry{full.id, QStringLiteral("Same"), true, true, true}));
    EXPECT_EQ(s.entries[1], (SwitcherEntry{twin.id, QStringLiteral("Same"), false, false, false}));
    EXPECT_EQ(s.entries[2], (SwitcherEntry{bare.id, QStringLiteral("Bare"), false, false, false}));
}

TEST(PopoverServiceStatus, AgesColoursAndAddresses)
{
    const QDateTime now = at(100'000);
    const QList<std::pair<int, QString>> ages = {{0, "0s ago"},     {59, "59s ago"},  {60, "1m ago"}, {119, "1m ago"},
                                                 {3599, "59m ago"}, {3600, "1h ago"}, {7199, "1h ago"}, {-30, "0s ago"}};
    for (const auto& [seconds, text] : ages)
        EXPECT_EQ(lastCheckedText(now.addSecs(-seconds), now), text) << seconds;
    EXPECT_EQ(lastCheckedText(std::nullopt, now), QString());

    using C = ClaudeStatus::StatusIndicator;
    using S = SpendlarkStatus::StatusIndicator;
    EXPECT_EQ(claudeStatusColor(C::none), PopoverColor::green);
    EXPECT_EQ(claudeStatusColor(C::minor), PopoverColor::yellow);
    EXPECT_EQ(claudeStatusColor(C::major), PopoverColor::orange);
    EXPECT_EQ(claudeStatusColor(C::critical), PopoverColor::red);
    EXPECT_EQ(claudeStatusColor(C::unknown), PopoverColor::gray);
    EXPECT_EQ(spendLarkStatusColor(S::operational), PopoverColor::green);
    EXPECT_EQ(spendLarkStatusColor(S::degraded), PopoverColor::yellow);
    EXPECT_EQ(spendLarkStatusColor(S::downtime), PopoverColor::red);
    EXPECT_EQ(spendLarkStatusColor(S::maintenance), PopoverColor::yellow);
    EXPECT_EQ(spendLarkStatusColor(S::unknown), PopoverColor::gray);

    EXPECT_TRUE(isOpenableStatusURL(QUrl(QStringLiteral("https://status.example.com"))));
    for (const char* bad : {"http://status.example.com", "file:///etc/passwd", "javascript:alert(1)", "https://", "not a url"})
        EXPECT_FALSE(isOpenableStatusURL(QUrl(QString::fromLatin1(bad), QUrl::StrictMode))) << bad;
}

TEST(PopoverMonitorStrip, StatesInOrder)
{
    struct Case {
        const char* what;
        MonitorStripInputs in;
        bool visible;
        bool alert;
        QString text;
        PopoverColor color;
        bool button;
        bool help;
    };
    // isHealthy, hasResolvedHealth, isWatching, bypassEnabled, isWarning, bypassFlag
    const QList<Case> cases = {
        {"just after launch", {false, false, false, false, false, false}, true, false, "Checking monitor…", PopoverColor::secondary,
         false, false},
        {"healthy, not watching", {true, true, false, false, false, true}, false, false, {}, PopoverColor::secondary, false, false},
        {"healthy and watching", {true, true, true, false, false, false}, true, false, "Monitor healthy", PopoverColor::systemGreen,
         false, false},
        {"bypass over an unhealthy monitor and a warning", {false, true, true, true, true, true}, true, false,
         "Bypass active — telemetry paused", PopoverColor::orange, true, false},
        {"unhealthy and a warning", {false, true, true, false, true, true}, true, true, "Monitor unhealthy — failing open",
         PopoverColor::red, true, false},
        {"warning over a healthy monitor", {true, true, true, false, true, false}, true, true,
         "A network extension is redirecting AI traffic — telemetry paused", PopoverColor::red, false, true},
        {"warning before any verdict", {false, false, true, false, true, false}, true, true,
         "A network extension is redirecting AI traffic — telemetry paused", PopoverColor::red, false, true},
        // Resuming never needs the managed flag; pausing does.
        {"bypass on without the flag", {true, true, true, true, false, false}, true, false, "Bypass active — telemetry paused",
         PopoverColor::orange, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const MonitorStripState s = monitorStripState(c.in);
        EXPECT_EQ(s.visible, c.visible);
        if (!s.visible)
            continue;
        EXPECT_EQ(s.isAlert, c.alert);
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.color, c.color);
        EXPECT_EQ(s.bypassButtonVisible, c.button);
        EXPECT_EQ(s.helpText.isEmpty(), !c.help);
        EXPECT_EQ(s.bypassEnabled, c.in.bypassEnabled);
    }
    EXPECT_EQ(bypassButtonTitle(true), QStringLiteral("Resume"));
    EXPECT_EQ(bypassButtonTitle(false), QStringLiteral("Bypass"));
    EXPECT_EQ(bypassButtonHelp(false), QStringLiteral("Pause telemetry — pass all traffic through directly"));
}

TEST(CertHealthCopy, TextsForEveryHealth)
{
    struct Row {
        CertHealth health;
        QString button, progress;
    };
    const QList<Row> rows = {{CertHealth::untrusted, "Approve Certificate…", "Approving…"},
                             {CertHealth::missing, "Set Up Certificate…", "Setting Up…"},
                             {CertHealth::keyUnreadable, "Unlock Keyring…", "Unlocking…"}};
    for (const Row& r : rows) {
        EXPECT_EQ(CertHealthCopy::buttonTitle(r.health), r.button);
        EXPECT_EQ(CertHealthCopy::inProgressButtonTitle(r.health), r.progress);
        EXPECT_FALSE(CertHealthCopy::detail(r.health).isEmpty());
        EXPECT_FALSE(CertHealthCopy::hint(r.health).isEmpty());
        // Linux wording: nothing of the other platform's names, and no approval that is never asked.
        for (const QString& text : {CertHealthCopy::detail(r.health), CertHealthCopy::hint(r.health)})
            for (const char* word : {"macOS", "Mac ", "Touch ID", "Keychain Access", "keychain", "MDM", "approval"})
                EXPECT_FALSE(text.contains(QLatin1String(word))) << text.toStdString();
    }
    for (auto f : {&CertHealthCopy::detail, &CertHealthCopy::hint, &CertHealthCopy::buttonTitle, &CertHealthCopy::inProgressButtonTitle})
        EXPECT_EQ(f(CertHealth::healthy), QString());
}

TEST(CertHealthCopy, OutcomeMessagesPerContext)
{
    using K = CertRecoveryOutcome::Kind;
    using Ctx = CertHealthCopy::OutcomeCopyContext;
    const auto msg = [](const CertRecoveryOutcome& o, Ctx c) { return CertHealthCopy::outcomeMessage(o, c); };

    EXPECT_EQ(msg(CertRecoveryOutcome::failed(QStringLiteral("M %1")), Ctx::popover), QStringLiteral("Setup couldn't finish: M %1"));
    EXPECT_EQ(msg(CertRecoveryOutcome::stillUnhealthy(CertHealth::keyUnreadable), Ctx::wizard),
              QStringLiteral("Your keyring is still locked. Unlock it when the password prompt appears, then try again."));
    EXPECT_EQ(msg(CertRecoveryOutcome::stillUnhealthy(CertHealth::untrusted), Ctx::popover),
              QStringLiteral("Setup didn't take effect. Try restarting your computer, then contact your IT team if telemetry still isn't captured."));
    EXPECT_EQ(msg(CertRecoveryOutcome::of(K::notNeeded), Ctx::popover), std::nullopt);
    EXPECT_EQ(msg(CertRecoveryOutcome::of(K::recovered), Ctx::popover), CertHealthCopy::restartAdvice());
    EXPECT_EQ(msg(CertRecoveryOutcome::of(K::recovered), Ctx::wizard), std::nullopt);
    EXPECT_EQ(msg(CertRecoveryOutcome::of(K::declined), Ctx::popover),
              QStringLiteral("Setup was cancelled. Select the option above whenever you're ready."));
    EXPECT_EQ(CertHealthCopy::wizardOutcomeMessage(CertRecoveryOutcome::of(K::declined)),
              QStringLiteral("Setup was cancelled. Use the button below whenever you're ready."));
    EXPECT_EQ(msg(CertRecoveryOutcome::of(K::deferred), Ctx::wizard),
              QStringLiteral("Your keyring is still locked, so setup couldn't finish. Unlock it and try again."));
}

TEST(CertHealthCard, StatesFromHealthRepairAndOutcome)
{
    using K = CertRecoveryOutcome::Kind;
    CertCardState s = certCardState(CertHealth::untrusted, false, std::nullopt);
    EXPECT_TRUE(s.visible);
    EXPECT_EQ(s.title, QStringLiteral("AI telemetry isn't being captured"));
    EXPECT_EQ(s.buttonTitle, QStringLiteral("Approve Certificate…"));
    EXPECT_TRUE(s.buttonEnabled);
    EXPECT_FALSE(s.outcomeText);
    EXPECT_EQ(s.accent, CertHealthPalette::broken());

    s = certCardState(CertHealth::keyUnreadable, true, std::nullopt);
    EXPECT_EQ(s.buttonTitle, QStringLiteral("Unlocking…"));
    EXPECT_FALSE(s.buttonEnabled);
    EXPECT_TRUE(s.showsProgress);

    s = certCardState(CertHealth::missing, false, CertRecoveryOutcome::failed(QStringLiteral("no tool")));
    EXPECT_EQ(s.outcomeText, QStringLiteral("Setup couldn't finish: no tool"));

    s = certCardState(CertHealth::healthy, false, CertRecoveryOutcome::of(K::recovered));
    EXPECT_TRUE(s.visible);
    EXPECT_TRUE(s.isResolved);
    EXPECT_EQ(s.icon, QStringLiteral("bell.fill"));
    EXPECT_EQ(s.title, QStringLiteral("AI telemetry is being captured again"));
    EXPECT_EQ(s.detail, CertHealthCopy::restartAdvice());
    EXPECT_TRUE(s.showsDismiss);
    EXPECT_EQ(s.accent, CertHealthPalette::resolved());

    EXPECT_FALSE(certCardState(CertHealth::healthy, false, CertRecoveryOutcome::of(K::notNeeded)).visible);
    EXPECT_FALSE(certCardState(CertHealth::healthy, false, std::nullopt).visible);
}
