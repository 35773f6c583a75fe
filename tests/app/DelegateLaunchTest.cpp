#include "DelegateHarness.h"

#include "AppEvents.h"
#include "BuildInfo.h"
#include "QuitReason.h"

#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'760'000'000, Qt::UTC);

void completeSetup(DelegateHarness& h)
{
    h.profiles.defaults.set(QStringLiteral("hasShownWizardOnce"), true);
    h.profiles.defaults.set(QStringLiteral("hasCompletedSetup"), true);
}

} // namespace

TEST(DelegateLaunch, StepsRunInOrderAfterTheKeyringUnlock)
{
    DelegateHarness h;
    completeSetup(h);
    h.profiles.defaults.setForced(QStringLiteral("SpendlarkIngestApiKey"), QStringLiteral("  k3y\n"));
    AppDelegate delegate(h.services());
    h.launch(delegate);

    const QStringList all = h.journal.all();
    ASSERT_FALSE(all.isEmpty());
    EXPECT_EQ(all.first(), QStringLiteral("lifecycle app-start reason=- pid=%1 exit=-").arg(::getpid())) << "before every other step";
    const QStringList order{"installStorageServices", "unlockSecretStore", "installErrorDisplay", "menubar.make", "menubar.setup"};
    int last = -1;
    for (const QString& step : order) {
        const int at = h.journal.indexOf(step);
        EXPECT_GT(at, last) << step.toStdString();
        last = at;
    }
    EXPECT_EQ(h.activation.policy(), ActivationPolicy::Policy::accessory);
    EXPECT_EQ(h.secrets.read(QStringLiteral("ingest-api-key")), QStringLiteral("k3y"));
    EXPECT_EQ(h.profiles.monitor.ingestKeyChanges, 1) << "a changed ingest key restarts the monitor";
    EXPECT_TRUE(h.log.contains(QStringLiteral("AppDelegate: recorded app-start lifecycle event")));
    EXPECT_TRUE(h.log.contains(QStringLiteral("AppDelegate: Sleep/wake lifecycle observers registered")));
    ASSERT_TRUE(h.profiles.manager->activeProfile()) << "profiles loaded";

    EXPECT_EQ(h.sharedData.loadFirstLaunchDate(), kNow) << "a first launch stores its date";
    const auto history = h.installHistory.records();
    ASSERT_EQ(history.size(), 1u);
    EXPECT_EQ(history.front().version, BuildInfo::version());

    // A later launch keeps the stored first-launch date and records nothing new.
    h.profiles.clock.advance(std::chrono::hours(30));
    AppDelegate again(h.services());
    h.journal.events.clear();
    h.launch(again);
    EXPECT_EQ(h.sharedData.loadFirstLaunchDate(), kNow);
    EXPECT_EQ(h.installHistory.records().size(), 1u);
}

TEST(DelegateLaunch, PromptSwitchesBackDateTheFirstLaunchAndTheTasksShowWhatIsDue)
{
    struct Case {
        const char* name;
        QStringList switches;
        bool flagsOn;
        bool wizard;
        qint64 backdateSeconds;
        QList<qint64> delays;
        QStringList shown;
    };
    const QList<Case> cases{
        {"star switch", {"--show-github-prompt"}, true, false, 172800, {2000, 4000, 3000, 5000}, {"star"}},
        {"both switches: the feedback date wins", {"--show-github-prompt", "--show-feedback-prompt"}, true, false, 691200,
         {2000, 4000, 3000, 5000}, {"star", "feedback"}},
        {"flags absent: the status-bar retry and the memory trim", {"--show-github-prompt"}, false, false, 172800, {3000, 5000}, {}},
        {"wizard open: no prompt", {"--show-github-prompt", "--show-feedback-prompt"}, true, true, 691200, {2000, 4000, 3000, 5000}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DelegateHarness h;
        if (!c.wizard)
            completeSetup(h);
        if (c.flagsOn) {
            h.profiles.defaults.setForced(QStringLiteral("app.ui.gitHubStarPrompt.enabled"), true);
            h.profiles.defaults.setForced(QStringLiteral("app.ui.feedbackPrompt.enabled"), true);
        }
        h.sharedData.saveLastGitHubStarPromptDate(kNow);
        h.sharedData.saveHasSubmittedFeedback(true);
        AppDelegate delegate(h.services(QStringList{"spendlark"} + c.switches));
        h.launch(delegate);
        EXPECT_EQ(h.sharedData.loadFirstLaunchDate(), kNow.addSecs(-c.backdateSeconds));
        EXPECT_FALSE(h.sharedData.loadLastGitHubStarPromptDate()) << "the switch clears the star prompt's state";
        EXPECT_EQ(h.scheduledDelays(), c.delays);

        h.runScheduled();
        QStringList shown;
        if (!h.hubs.worlds.empty()) {
            const RecordingWindows& windows = *h.hubs.world().windows;
            if (windows.starShows > 0)
                shown << QStringLiteral("star");
            if (windows.feedbackOpen)
                shown << QStringLiteral("feedback");
        }
        EXPECT_EQ(shown, c.shown);
        if (!c.wizard) {
            EXPECT_EQ(h.journal.count(QStringLiteral("menubar.setup")), 2) << "an invalid status bar is set up again at 3 s";
            EXPECT_TRUE(h.log.contains(QStringLiteral("AppDelegate: Delayed retry of status bar setup (headless support)")));
        }
    }
}

TEST(DelegateLaunch, DelayedTasksDoNothingOnceTheDelegateIsGone)
{
    DelegateHarness h;
    completeSetup(h);
    h.profiles.defaults.setForced(QStringLiteral("app.ui.gitHubStarPrompt.enabled"), true);
    {
        AppDelegate delegate(h.services({QStringLiteral("spendlark"), QStringLiteral("--show-github-prompt")}));
        h.launch(delegate);
    }
    h.journal.events.clear();
    h.runScheduled();
    EXPECT_TRUE(h.journal.all().isEmpty());
}

namespace {

struct WizardCase {
    const char* name;
    bool shownOnce;
    bool completed;
    bool legacyKeyFile;
    std::function<void(Profile&)> credentials;
    std::optional<QString> cliDocument;
    bool cliReadFails;
    bool expectWizard;
    QString expectLog;
};

QString cliDocument(qint64 expiresAtMs, bool withToken = true)
{
    return QStringLiteral(R"({"claudeAiOauth":{%1"expiresAt":%2}})")
        .arg(withToken ? QStringLiteral(R"("accessToken":"sk-ant-oat01-x",)") : QString())
        .arg(expiresAtMs);
}

} // namespace

TEST(DelegateLaunch, WizardDecisionFirstMatchingRuleWins)
{
    const qint64 future = QDateTime::currentDateTimeUtc().addDays(30).toMSecsSinceEpoch();
    const qint64 past = QDateTime::currentDateTimeUtc().addDays(-1).toMSecsSinceEpoch();
    const auto none = [](Profile&) {};
    const QList<WizardCase> cases{
        {"first launch, even with credentials", false, true, false, [](Profile& p) { p.cliCredentialsJSON = QString(); }, std::nullopt, false,
         true, "AppDelegate: First launch - forcing wizard to show migration option"},
        {"setup completed", true, true, false, none, std::nullopt, false, false, "AppDelegate: Setup already completed, skipping wizard"},
        {"legacy session-key file counts as completed", true, false, true, none, std::nullopt, false, false,
         "AppDelegate: Setup already completed, skipping wizard"},
        {"web session key and organisation", true, false, false,
         [](Profile& p) {
             p.claudeSessionKey = QString();
             p.organizationId = QStringLiteral("org");
         },
         std::nullopt, false, false, ""},
        {"a Console key without its organisation is not enough", true, false, false, [](Profile& p) { p.apiSessionKey = QStringLiteral("sk"); },
         std::nullopt, false, true, "AppDelegate: No CLI credentials found in system Keychain"},
        {"ChatGPT sign-in", true, false, false, [](Profile& p) { p.openAITokenSetJSON = QStringLiteral("{}"); }, std::nullopt, false, false, ""},
        {"valid Claude Code login", true, false, false, none, cliDocument(future), false, false,
         "AppDelegate: Found valid CLI credentials, skipping wizard"},
        {"expired Claude Code login", true, false, false, none, cliDocument(past), false, true, "AppDelegate: CLI credentials found but expired"},
        {"Claude Code login without a token", true, false, false, none, cliDocument(future, false), false, true,
         "AppDelegate: CLI credentials found but missing access token"},
        {"Claude Code login unreadable", true, false, false, none, std::nullopt, true, true, "AppDelegate: Failed to check CLI credentials"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempHome home;
        qputenv("HOME", home.path().toLocal8Bit());
        if (c.legacyKeyFile) {
            QFile f(home.path() + QStringLiteral("/.claude-session-key"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        DelegateHarness h;
        h.profiles.defaults.set(QStringLiteral("hasShownWizardOnce"), c.shownOnce);
        h.profiles.defaults.set(QStringLiteral("hasCompletedSetup"), c.completed);
        h.profiles.manager->loadProfiles();
        const QUuid id = h.profiles.manager->activeProfile()->id;
        h.profiles.manager->updateProfile(id, c.credentials);
        h.profiles.cli.toolDocument = c.cliDocument;
        h.profiles.cli.failRead = c.cliReadFails;
        h.log.clear();
        AppDelegate delegate(h.services());
        EXPECT_EQ(delegate.shouldShowSetupWizard(), c.expectWizard);
        if (!c.expectLog.isEmpty())
            EXPECT_TRUE(h.log.contains(c.expectLog)) << h.log.messages().join(QLatin1Char('\n')).toStdString();
        EXPECT_FALSE(h.log.anyContains(QStringLiteral("sk-ant-oat01"))) << "the credential document is never logged";
    }
}

TEST(DelegateLaunch, NoActiveProfileOpensTheWizard)
{
    DelegateHarness h;
    h.profiles.defaults.set(QStringLiteral("hasShownWizardOnce"), true);
    AppDelegate delegate(h.services());
    EXPECT_TRUE(delegate.shouldShowSetupWizard());
}
