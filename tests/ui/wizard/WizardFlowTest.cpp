// The whole wizard offscreen, page by page through its widgets, against the loopback fakes and
// the real Secret Service.

#include "CertTrustStep.h"
#include "ClaudeSteps.h"
#include "ConsoleAuthSheet.h"
#include "InMemoryPreferenceStore.h"
#include "KeychainService.h"
#include "LegacySettings.h"
#include "Sheet.h"
#include "WizardChrome.h"
#include "WizardFixture.h"

#include "settings/LegacyKeychain.h"
#include "ui/VirtualDisplay.h"

#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QVBoxLayout>

namespace {

// Waits for the certificate step to show a title.
bool waitForCertTitle(WizardFixture& f, const QString& title)
{
    return waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return labelText(f.page(), QStringLiteral("certTitle")) == title;
    }, 10000);
}

} // namespace

TEST(SetupWizardFlow, BothProvidersFromProviderChoiceToCertificateTrust)
{
    WizardFixture f;
    f.profile.userName = QStringLiteral("Jane");
    f.profiles.seed({f.profile}, f.profile.id);
    f.profiles.manager->loadProfiles();
    f.health = CertHealth::missing;
    f.scriptOrganizations(kTwoOrgs);
    f.open();
    ASSERT_EQ(f.model().mode().kind, SetupMode::Kind::manualSetup);
    EXPECT_TRUE(f.find<QWidget>(QStringLiteral("providerRow_anthropic"))->property("isSelected").toBool());

    f.clickWidget(f.find<QWidget>(QStringLiteral("providerRow_chatGPT")));
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));
    EXPECT_FALSE(f.model().state().skippedClaudeAILogin);

    // Typed with spaces around it: passes the local check, is sent and stored trimmed.
    f.click(QStringLiteral("manualKeyDisclosure"));
    EXPECT_EQ(f.find<QLineEdit>(QStringLiteral("sessionKeyField"))->echoMode(), QLineEdit::Password);
    f.pasteInto(QStringLiteral("sessionKeyField"), QStringLiteral("  ") + kSessionKey + QStringLiteral("  "));
    f.click(QStringLiteral("testConnectionButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::selectOrg));
    EXPECT_EQ(f.model().state().validationState.message, QStringLiteral("Connection successful! Found 2 organizations"));
    EXPECT_EQ(f.model().state().selectedOrgId, QStringLiteral("org-a"));
    EXPECT_TRUE(f.find<QWidget>(QStringLiteral("orgRow_org-a"))->property("isSelected").toBool());
    ASSERT_EQ(f.orgRequests().size(), 1);

    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::chatGPTSignIn));
    EXPECT_TRUE(f.find(QStringLiteral("skipButton"))->isVisible());
    f.click(QStringLiteral("chatGPTSignInButton"));
    ASSERT_TRUE(waitUntil([&] { return f.find<QWidget>(QStringLiteral("signedInBox"))->isVisible(); }, 15000));
    EXPECT_EQ(labelText(f.page(), QStringLiteral("signedInEmail")), QStringLiteral("person@example.com"));
    EXPECT_FALSE(f.find(QStringLiteral("skipButton"))->isVisible());
    EXPECT_EQ(f.find(QStringLiteral("chatGPTSignInButton"))->text(), QStringLiteral("Sign in again"));
    EXPECT_TRUE(f.model().state().completedChatGPTSignIn);
    EXPECT_TRUE(f.active().hasChatGPT());

    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::identity));
    EXPECT_EQ(f.find<QLineEdit>(QStringLiteral("userNameField"))->text(), QStringLiteral("Jane"));
    f.type(QStringLiteral("departmentField"), QStringLiteral("Research"));
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::confirm));
    EXPECT_EQ(labelText(f.page(), QStringLiteral("maskedSessionKey")), maskedSessionKey(QStringLiteral("  ") + kSessionKey + QStringLiteral("  ")));
    EXPECT_EQ(labelText(f.page(), QStringLiteral("organizationName")), QStringLiteral("jane@example.com's Organization"));
    EXPECT_FALSE(f.sharedData.hasCompletedSetup());
    const int postsBefore = f.credentialsChangedPosts;
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::apiKey));

    EXPECT_EQ(f.storedSessionKey(), kSessionKey);
    EXPECT_EQ(f.activeOrgRows(), QStringList {QStringLiteral("org-a")});
    EXPECT_EQ(f.active().claudeSessionKey, kSessionKey);
    EXPECT_EQ(f.active().organizationId, QStringLiteral("org-a"));
    EXPECT_EQ(f.active().userName, QStringLiteral("Jane"));
    EXPECT_EQ(f.active().department, QStringLiteral("Research"));
    EXPECT_EQ(f.stored().first().organizationId, QStringLiteral("org-a"));
    EXPECT_TRUE(f.sharedData.hasCompletedSetup());
    EXPECT_EQ(f.credentialsChangedPosts - postsBefore, 1);
    EXPECT_TRUE(f.active().hasChatGPT()) << "the save leaves the ChatGPT sign-in alone";

    // The ingest key, pasted with spaces and a line break around it.
    EXPECT_EQ(f.find<QLineEdit>(QStringLiteral("ingestKeyField"))->echoMode(), QLineEdit::Password);
    f.pasteInto(QStringLiteral("ingestKeyField"), QStringLiteral("  k3y\n"));
    f.click(QStringLiteral("doneButton"));
    EXPECT_EQ(f.keyring.lookup(QStringLiteral("ingest-api-key")), QStringLiteral("k3y"));
    EXPECT_EQ(f.profiles.monitor.ingestKeyChanges, 1);
    ASSERT_TRUE(waitUntil([&] { return f.model().mode().kind == SetupMode::Kind::certTrust; }));

    // Certificate missing: the prompt is dismissed once, then approved.
    ASSERT_TRUE(waitForCertTitle(f, QStringLiteral("One last step")));
    EXPECT_EQ(f.find(QStringLiteral("recoverButton"))->text(), QStringLiteral("Set Up Certificate\u2026"));
    f.trustRunnerStatus = 126;
    f.click(QStringLiteral("recoverButton"));
    ASSERT_TRUE(waitUntil([&] { return labelText(f.page(), QStringLiteral("certOutcomeMessage")).startsWith(QStringLiteral("Setup was")); }));
    EXPECT_EQ(labelText(f.page(), QStringLiteral("certOutcomeMessage")), QStringLiteral("Setup was cancelled. Use the button below whenever you're ready."));
    f.trustRunnerStatus = 0;
    f.click(QStringLiteral("recoverButton"));
    // The health turns healthy a moment before the outcome is published.
    const QString restartAdvice =
        QStringLiteral("Restart your AI sessions (Claude Code, Cursor, and similar tools). If telemetry still isn't captured, restart your computer.");
    ASSERT_TRUE(waitUntil([&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return labelText(f.page(), QStringLiteral("certSubtitle")) == restartAdvice;
    }));
    EXPECT_EQ(labelText(f.page(), QStringLiteral("certTitle")), QStringLiteral("You're all set"));
    f.click(QStringLiteral("finishButton"));
    EXPECT_EQ(f.dismissed, 1);
    EXPECT_FALSE(f.cert->lastOutcome());
}

TEST(SetupWizardFlow, KeyPageErrorsThenAGoodKeyGoesOn)
{
    WizardFixture f;
    f.claude.route("GET", "/api/organizations", QList<FakeReply> {FakeReply::json(401, R"({"error":"unauthorized"})"), FakeReply::json(200, kTwoOrgs)});
    f.open();
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));
    EXPECT_FALSE(f.find(QStringLiteral("testConnectionButton"))->isEnabled()) << "an empty field cannot be tested";
    f.click(QStringLiteral("manualKeyDisclosure"));

    f.pasteInto(QStringLiteral("sessionKeyField"), QStringLiteral("sk-ant-sid01-abc def") + QString(30, QLatin1Char('x')));
    f.click(QStringLiteral("testConnectionButton"));
    EXPECT_EQ(statusMessage(f.page()), QStringLiteral("Session key cannot contain whitespace"));
    EXPECT_TRUE(f.orgRequests().isEmpty());

    f.pasteInto(QStringLiteral("sessionKeyField"), QStringLiteral("   "));
    f.click(QStringLiteral("testConnectionButton"));
    EXPECT_EQ(statusMessage(f.page()), QStringLiteral("Session key cannot be empty"));

    f.pasteInto(QStringLiteral("sessionKeyField"), kSessionKey);
    f.click(QStringLiteral("testConnectionButton"));
    ASSERT_TRUE(waitUntil([&] { return f.model().state().validationState.isError(); }))
        << int(f.model().state().validationState.kind) << f.model().state().validationState.message.toStdString() << " requests "
        << f.orgRequests().size();
    const QString failure = statusMessage(f.page());
    EXPECT_TRUE(failure.contains(QStringLiteral("\n\nError Code: E"))) << failure.toStdString();
    EXPECT_EQ(f.step(), SetupWizardStep::enterKey);

    f.click(QStringLiteral("testConnectionButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::selectOrg));
}

TEST(SetupWizardFlow, SkipWhileTheTestIsPendingIsNotUndoneByItsResult)
{
    WizardFixture f;
    FakeReply slow = FakeReply::json(200, kTwoOrgs);
    slow.delay = 600ms;
    f.claude.route("GET", "/api/organizations", slow);
    f.open();
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));
    f.click(QStringLiteral("manualKeyDisclosure"));
    f.pasteInto(QStringLiteral("sessionKeyField"), kSessionKey);
    f.click(QStringLiteral("testConnectionButton"));
    EXPECT_FALSE(f.find(QStringLiteral("claudeSignInButton"))->isEnabled());
    EXPECT_FALSE(f.find(QStringLiteral("testConnectionButton"))->isEnabled());
    f.click(QStringLiteral("skipButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::identity));
    ASSERT_TRUE(waitUntil([&] { return f.model().state().validationState.isSuccess(); }));
    QTest::qWait(50);
    EXPECT_EQ(f.step(), SetupWizardStep::identity);
    EXPECT_EQ(f.model().state().testedOrganizations.size(), 2u);
}

TEST(SetupWizardFlow, SaveFailuresKeepSetupIncomplete)
{
    struct Case {
        const char* name;
        bool withProfile;
        bool claude;
        bool storeRefusesKey;
        SetupWizardStep landsOn;
        QString message;
    };
    const Case cases[] = {
        {"no active profile, Claude chosen", false, true, false, SetupWizardStep::enterKey,
         QStringLiteral("No active profile found\n\nError Code: E9999")},
        {"no active profile, ChatGPT only", false, false, false, SetupWizardStep::confirm,
         QStringLiteral("No active profile found\n\nError Code: E9999")},
        {"the keyring drops the session key", true, true, true, SetupWizardStep::enterKey,
         QStringLiteral("The session key could not be stored in the keyring\n\nError Code: E9999")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WizardFixture f(c.withProfile);
        if (c.storeRefusesKey)
            f.keyring.forgettingPrefixes << QStringLiteral("claude-session-key.");
        f.open();
        f.model().edit([&](SetupWizardState& s) {
            s.selectedProviders = c.claude ? SignInProviders {SignInProvider::anthropic} : SignInProviders {SignInProvider::chatGPT};
            s.skippedClaudeAILogin = !c.claude;
            s.sessionKey = kSessionKey;
            s.selectedOrgId = QStringLiteral("org-a");
            s.currentStep = SetupWizardStep::confirm;
        });
        ASSERT_TRUE(f.waitForStep(SetupWizardStep::confirm));
        f.click(QStringLiteral("nextButton"));
        ASSERT_TRUE(waitUntil([&] { return !f.model().isSaving(); }));
        ASSERT_TRUE(f.waitForStep(c.landsOn));
        EXPECT_EQ(statusMessage(f.page()), c.message);
        EXPECT_FALSE(f.sharedData.hasCompletedSetup());
        EXPECT_EQ(f.credentialsChangedPosts, 0);
    }
}

TEST(SetupWizardFlow, IngestKeyWriteRefusedThenRetried)
{
    WizardFixture f;
    f.keyring.lockedPrefixes << QStringLiteral("ingest-api-key");
    f.open();
    f.model().edit([](SetupWizardState& s) { s.currentStep = SetupWizardStep::apiKey; });
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::apiKey));
    EXPECT_FALSE(f.find(QStringLiteral("doneButton"))->isEnabled());
    f.pasteInto(QStringLiteral("ingestKeyField"), QStringLiteral(" \t\n "));
    EXPECT_FALSE(f.find(QStringLiteral("doneButton"))->isEnabled()) << "white space alone never enables Done";
    f.pasteInto(QStringLiteral("ingestKeyField"), QStringLiteral("k3y"));
    f.click(QStringLiteral("doneButton"));
    ASSERT_TRUE(waitUntil([&] { return statusMessage(f.page()).startsWith(QStringLiteral("Failed to save: ")); }));
    EXPECT_EQ(f.profiles.monitor.ingestKeyChanges, 0);
    EXPECT_EQ(f.model().mode().kind, SetupMode::Kind::manualSetup);

    f.keyring.lockedPrefixes.clear(); // unlocked
    f.click(QStringLiteral("doneButton"));
    EXPECT_EQ(f.keyring.lookup(QStringLiteral("ingest-api-key")), QStringLiteral("k3y"));
    EXPECT_EQ(f.profiles.monitor.ingestKeyChanges, 1);
    EXPECT_EQ(f.model().mode().kind, SetupMode::Kind::certTrust);
}

TEST(SetupWizardFlow, IngestKeyConfirmationAndSkip)
{
    {
        WizardFixture f;
        f.keyring.real.write(QStringLiteral("ingest-api-key"), QStringLiteral("stored"));
        f.profiles.defaults.setForced(QStringLiteral("SpendlarkIngestApiKey"), QStringLiteral("stored"));
        f.open();
        f.model().edit([](SetupWizardState& s) { s.currentStep = SetupWizardStep::apiKey; });
        ASSERT_TRUE(f.waitForStep(SetupWizardStep::apiKey));
        EXPECT_FALSE(f.find<QLineEdit>(QStringLiteral("ingestKeyField")));
        EXPECT_EQ(labelText(f.page(), QStringLiteral("keyConfiguredText")), QStringLiteral("Managed by your organization."));
        f.click(QStringLiteral("doneButton"));
        EXPECT_EQ(f.model().mode().kind, SetupMode::Kind::certTrust);
        EXPECT_EQ(f.profiles.monitor.ingestKeyChanges, 0);
    }
    WizardFixture f;
    f.open();
    f.model().edit([](SetupWizardState& s) { s.currentStep = SetupWizardStep::apiKey; });
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::apiKey));
    f.pasteInto(QStringLiteral("ingestKeyField"), QStringLiteral("typed"));
    f.click(QStringLiteral("skipButton"));
    EXPECT_TRUE(f.profiles.defaults.value(QStringLiteral("HasDismissedApiKeyPrompt")).toBool());
    EXPECT_FALSE(f.keyring.real.exists(QStringLiteral("ingest-api-key")));
    EXPECT_EQ(f.model().mode().kind, SetupMode::Kind::certTrust);
}

TEST(SetupWizardFlow, CertificateStepWhenCaptureNeverStarts)
{
    WizardFixture f;
    f.health = CertHealth::untrusted;
    f.captureStarts = false;
    f.trustRunnerStatus = -1; // the helper holds until released
    f.open();
    f.model().setMode(SetupMode::certTrust());
    ASSERT_TRUE(waitForCertTitle(f, QStringLiteral("One last step")));
    EXPECT_EQ(f.find(QStringLiteral("recoverButton"))->text(), QStringLiteral("Approve Certificate\u2026"));
    f.click(QStringLiteral("recoverButton"));
    ASSERT_TRUE(waitUntil([&] { return f.cert->isRecovering(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(f.find(QStringLiteral("recoverButton"))->isEnabled());
    EXPECT_FALSE(f.find(QStringLiteral("laterButton"))->isEnabled());
    EXPECT_TRUE(f.find(QStringLiteral("recoverButton"))->text().contains(QStringLiteral("Approving\u2026")));
    f.trustRunnerStatus = 0;
    ASSERT_TRUE(waitForCertTitle(f, QStringLiteral("Almost there")));
    EXPECT_EQ(labelText(f.page(), QStringLiteral("certSubtitle")),
              QStringLiteral("Setup couldn't finish: Capture didn't start after setup. Restart Spendlark from the menu."));
    f.click(QStringLiteral("finishButton"));
    EXPECT_EQ(f.dismissed, 1);
    EXPECT_FALSE(f.cert->lastOutcome());
}

TEST(SetupWizardFlow, BackAndForthFollowsTheRouterAndKeepsWhatWasTyped)
{
    WizardFixture f;
    f.scriptOrganizations(kTwoOrgs);
    f.open();
    f.clickWidget(f.find<QWidget>(QStringLiteral("providerRow_chatGPT")));
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));
    f.click(QStringLiteral("manualKeyDisclosure"));
    f.pasteInto(QStringLiteral("sessionKeyField"), kSessionKey);
    f.click(QStringLiteral("testConnectionButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::selectOrg));
    f.clickWidget(f.find<QWidget>(QStringLiteral("orgRow_org-b")));
    EXPECT_EQ(f.model().state().selectedOrgId, QStringLiteral("org-b"));
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::chatGPTSignIn));

    // Leaving mid-wait frees both callback ports.
    f.browser.mode = TestBrowser::Mode::ignore;
    f.click(QStringLiteral("chatGPTSignInButton"));
    ASSERT_TRUE(waitUntil([&] { return !f.portsFree(); }));
    EXPECT_FALSE(f.find(QStringLiteral("nextButton"))->isEnabled());
    f.click(QStringLiteral("backButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::selectOrg));
    EXPECT_TRUE(waitUntil([&] { return f.portsFree(); }));
    EXPECT_TRUE(f.find<QWidget>(QStringLiteral("orgRow_org-b"))->property("isSelected").toBool());
    f.click(QStringLiteral("backButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));
    EXPECT_EQ(f.find<QLineEdit>(QStringLiteral("sessionKeyField"))->text(), kSessionKey);
    EXPECT_FALSE(f.find<QWidget>(QStringLiteral("manualKeyContent"))->isVisible()) << "the disclosure starts collapsed";
    EXPECT_EQ(statusMessage(f.page()), QStringLiteral("Connection successful! Found 2 organizations"));

    // Skipping Claude now: the ChatGPT step follows, and its Back goes to the provider choice.
    f.click(QStringLiteral("skipButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::chatGPTSignIn));
    EXPECT_EQ(labelText(f.page(), QStringLiteral("signInErrorText")), QString());
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::identity));
    f.type(QStringLiteral("userNameField"), QStringLiteral("Sam"));
    f.click(QStringLiteral("backButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::chatGPTSignIn));
    f.click(QStringLiteral("backButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::selectProviders));
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey)) << "choosing Claude again clears the skip";
    EXPECT_FALSE(f.model().state().skippedClaudeAILogin);
    EXPECT_EQ(f.model().state().fallbackUserName, QStringLiteral("Sam"));
}

TEST(SetupWizardFlow, ChatGPTSignInThatTimesOutShowsWhyAndCanBeTriedAgain)
{
    WizardFixture f;
    f.signInTimeout = 300ms;
    f.browser.mode = TestBrowser::Mode::ignore; // the person never finishes in the browser
    f.open();
    f.model().edit([](SetupWizardState& s) {
        s.selectedProviders = {SignInProvider::chatGPT};
        s.currentStep = SetupWizardStep::chatGPTSignIn;
    });
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::chatGPTSignIn));
    EXPECT_FALSE(f.find<QWidget>(QStringLiteral("signInErrorBox"))->isVisible());
    f.click(QStringLiteral("chatGPTSignInButton"));
    ASSERT_TRUE(waitUntil([&] { return f.find<QWidget>(QStringLiteral("signInErrorBox"))->isVisible(); }, 15000));
    EXPECT_EQ(labelText(f.page(), QStringLiteral("signInErrorText")), QStringLiteral("The sign-in wasn't finished in time. Try again when you're ready."));
    EXPECT_TRUE(f.find(QStringLiteral("chatGPTSignInButton"))->isEnabled());
    EXPECT_EQ(f.find(QStringLiteral("chatGPTSignInButton"))->text(), QStringLiteral("Sign in with ChatGPT"));
    EXPECT_TRUE(f.find(QStringLiteral("skipButton"))->isVisible());
    EXPECT_TRUE(f.find(QStringLiteral("nextButton"))->isEnabled());
    EXPECT_FALSE(f.model().state().completedChatGPTSignIn);
    EXPECT_GE(f.activator.calls, 1) << "the wizard comes back to the front after a failed sign-in too";
    EXPECT_TRUE(waitUntil([&] { return f.portsFree(); }));

    // A second try in time signs in and clears the failure.
    f.signInTimeout = 20s;
    f.browser.mode = TestBrowser::Mode::follow;
    f.click(QStringLiteral("backButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::selectProviders));
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::chatGPTSignIn));
    EXPECT_FALSE(f.find<QWidget>(QStringLiteral("signInErrorBox"))->isVisible()) << "a new showing starts with a new coordinator";
    f.click(QStringLiteral("chatGPTSignInButton"));
    ASSERT_TRUE(waitUntil([&] { return f.find<QWidget>(QStringLiteral("signedInBox"))->isVisible(); }, 15000));
    EXPECT_FALSE(f.find<QWidget>(QStringLiteral("signInErrorBox"))->isVisible());
    EXPECT_TRUE(f.model().state().completedChatGPTSignIn);
}

TEST(SetupWizardFlow, StepIndicatorMarksOffTheList)
{
    WizardFixture f;
    f.open();
    f.model().edit([](SetupWizardState& s) {
        s.selectedProviders = {SignInProvider::chatGPT};
        s.currentStep = SetupWizardStep::selectOrg; // a step the list no longer holds
    });
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto circles = f.view->findChildren<SetupStepCircle*>();
    ASSERT_EQ(circles.size(), 5);
    for (SetupStepCircle* c : circles) {
        EXPECT_FALSE(c->isCurrent()) << c->objectName().toStdString();
        const int raw = c->objectName().section(QLatin1Char('_'), 1).toInt();
        EXPECT_EQ(c->isCompleted(), raw < rawValue(SetupWizardStep::selectOrg)) << c->objectName().toStdString();
    }
}

TEST(SetupWizardFlow, EveryPageBadgeShowsTheNumberOfItsCircle)
{
    WizardFixture f;
    f.open();
    struct Case {
        const char* name;
        SignInProviders providers;
        bool skippedClaude;
    };
    for (const Case& c : {Case{"Claude", {SignInProvider::anthropic}, false}, Case{"Claude skipped", {SignInProvider::anthropic}, true},
                          Case{"ChatGPT", {SignInProvider::chatGPT}, false},
                          Case{"both", {SignInProvider::anthropic, SignInProvider::chatGPT}, false}}) {
        SCOPED_TRACE(c.name);
        f.model().edit([&](SetupWizardState& s) {
            s.selectedProviders = c.providers;
            s.skippedClaudeAILogin = c.skippedClaude;
        });
        int headers = 0;
        for (const SetupWizardStep step : f.model().state().steps()) {
            f.model().edit([&](SetupWizardState& s) { s.currentStep = step; });
            ASSERT_TRUE(f.waitForStep(step));
            auto* header = f.page()->findChild<SetupStepHeader*>();
            if (!header)
                continue;
            ++headers;
            QList<SetupStepCircle*> current;
            // The indicator's circles of the step before are hidden until they go.
            for (SetupStepCircle* circle : f.view->findChildren<SetupStepCircle*>())
                if (circle->isCurrent() && !(circle->isHidden() && circle->testAttribute(Qt::WA_WState_ExplicitShowHide)))
                    current << circle;
            ASSERT_EQ(current.size(), 1) << rawValue(step);
            EXPECT_EQ(header->stepNumber(), current[0]->number()) << header->title().toStdString();
        }
        EXPECT_GE(headers, 3);
    }
}

TEST(SetupWizardFlow, ClaudeCodePaths)
{
    const QString valid = QStringLiteral(R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":99999999999999}})");
    struct Case {
        const char* name;
        std::optional<QString> document;
        SetupMode::Kind mode;
    };
    const Case cases[] = {
        {"valid", valid, SetupMode::Kind::cliDetected},
        {"expired", QStringLiteral(R"({"claudeAiOauth":{"accessToken":"tok","expiresAt":1000}})"), SetupMode::Kind::manualSetup},
        {"no token", QStringLiteral(R"({"claudeAiOauth":{"expiresAt":99999999999999}})"), SetupMode::Kind::manualSetup},
        {"none", std::nullopt, SetupMode::Kind::manualSetup},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WizardFixture f;
        f.profiles.cli.toolDocument = c.document;
        f.open();
        EXPECT_EQ(f.model().mode().kind, c.mode);
        EXPECT_EQ(f.model().hasClaudeCodeCredentials(), c.mode == SetupMode::Kind::cliDetected);
        if (c.mode == SetupMode::Kind::manualSetup) {
            EXPECT_FALSE(f.view->findChild<QWidget*>(QStringLiteral("claudeCodeBanner")));
        }
    }

    // Start tracking: the typed identity and the credentials are kept; certificate step next.
    {
        WizardFixture f;
        f.profiles.cli.toolDocument = valid;
        f.open();
        f.type(QStringLiteral("departmentField"), QStringLiteral("Ops"));
        f.click(QStringLiteral("startTrackingButton"));
        EXPECT_EQ(f.model().mode().kind, SetupMode::Kind::certTrust);
        EXPECT_EQ(f.active().department, QStringLiteral("Ops"));
        EXPECT_EQ(f.stored().first().cliCredentialsJSON, valid);
        EXPECT_EQ(f.credentialsChangedPosts, 1);
        EXPECT_FALSE(f.sharedData.hasCompletedSetup());
    }
    // The manual choice shows the banner, whose skip goes to the certificate step.
    WizardFixture f;
    f.profiles.cli.toolDocument = valid;
    f.open();
    f.click(QStringLiteral("configureButton"));
    ASSERT_EQ(f.model().mode().kind, SetupMode::Kind::manualSetup);
    auto* skip = f.view->findChild<QAbstractButton*>(QStringLiteral("claudeCodeSkipButton"));
    ASSERT_TRUE(skip);
    f.clickWidget(skip);
    EXPECT_EQ(f.model().mode().kind, SetupMode::Kind::certTrust);
}

TEST(SetupWizardFlow, ClosingMidTestOrMidSaveDropsOnlyTheViewUpdates)
{
    {
        WizardFixture f;
        FakeReply slow = FakeReply::json(200, kTwoOrgs);
        slow.delay = 300ms;
        f.claude.route("GET", "/api/organizations", slow);
        f.open();
        f.model().edit([](SetupWizardState& s) {
            s.sessionKey = kSessionKey;
            s.currentStep = SetupWizardStep::enterKey;
        });
        f.model().testConnection();
        f.view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(f.claude.waitUntil([](const QList<RecordedRequest>& r) { return !r.isEmpty() && r.first().answered; }));
        QTest::qWait(100);
        EXPECT_FALSE(f.storedSessionKey());
    }
    WizardFixture f;
    f.open();
    f.model().edit([](SetupWizardState& s) {
        s.sessionKey = kSessionKey;
        s.selectedOrgId = QStringLiteral("org-a");
        s.currentStep = SetupWizardStep::confirm;
    });
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::confirm));
    f.model().saveConfiguration();
    f.view.reset();
    EXPECT_TRUE(waitUntil([&] { return f.sharedData.hasCompletedSetup(); })) << "a save the person started finishes";
    EXPECT_EQ(f.storedSessionKey(), kSessionKey);
}

TEST(SetupWizardFlow, ANewKeyTestKeepsOnlyAnOrganisationItStillLists)
{
    struct Case {
        const char* name;
        QString chosenBefore;
        QString chosenAfter;
    };
    const Case cases[] = {
        {"still listed", QStringLiteral("org-b"), QStringLiteral("org-b")},
        {"gone: the first is preselected", QStringLiteral("org-gone"), QStringLiteral("org-a")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WizardFixture f;
        f.scriptOrganizations(kTwoOrgs);
        f.open();
        f.model().edit([&](SetupWizardState& s) {
            s.sessionKey = kSessionKey;
            s.selectedOrgId = c.chosenBefore;
            s.currentStep = SetupWizardStep::enterKey;
        });
        ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));
        f.click(QStringLiteral("manualKeyDisclosure"));
        f.click(QStringLiteral("testConnectionButton"));
        ASSERT_TRUE(f.waitForStep(SetupWizardStep::selectOrg));
        EXPECT_EQ(f.model().state().selectedOrgId, c.chosenAfter);
        EXPECT_TRUE(f.find<QWidget>(QStringLiteral("orgRow_") + c.chosenAfter)->property("isSelected").toBool());
    }
}

namespace {

// The shown (not retired) widget of that name outside the step page.
template <typename T>
T* shownInView(WizardFixture& f, const QString& name)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (T* w : f.view->findChildren<T*>(name))
        if (w->isVisible())
            return w;
    return nullptr;
}

} // namespace

TEST(SetupWizardFlow, TheMigrationOfferFailsInRedThenImportsAndEndsOnTheCertificateStep)
{
    WizardFixture f;
    LegacyKeychain legacy;
    legacy.fail = true;
    MigrationService migration(f.profiles.defaults, [] {
        auto suite = std::make_unique<InMemoryPreferenceStore>();
        suite->set(QStringLiteral("claudeSessionKey"), QStringLiteral("sk-older"));
        suite->set(QStringLiteral("statuslineShowModel"), false);
        return suite;
    }, f.keyring, legacy);
    f.open([&](SetupWizardServices& s) { s.migration = &migration; });
    ASSERT_TRUE(shownInView<QWidget>(f, QStringLiteral("migrationBanner")));

    f.clickWidget(shownInView<QAbstractButton>(f, QStringLiteral("migrateButton")));
    ASSERT_TRUE(waitUntil([&] {
        auto* line = shownInView<TokenLabel>(f, QStringLiteral("migrationMessage"));
        return line && line->text().startsWith(QStringLiteral("Migration failed: "));
    }));
    auto* failure = shownInView<TokenLabel>(f, QStringLiteral("migrationMessage"));
    EXPECT_EQ(failure->resolvedColor(), SystemColors::red()) << failure->text().toStdString();
    EXPECT_TRUE(shownInView<QAbstractButton>(f, QStringLiteral("migrateButton"))->isEnabled());
    EXPECT_FALSE(f.profiles.defaults.value(QStringLiteral("HasMigratedFromAppGroup")).toBool());
    EXPECT_EQ(f.model().mode().kind, SetupMode::Kind::manualSetup);

    legacy.fail = false;
    f.clickWidget(shownInView<QAbstractButton>(f, QStringLiteral("migrateButton")));
    ASSERT_TRUE(waitUntil([&] { return f.model().mode().kind == SetupMode::Kind::certTrust; }));
    EXPECT_TRUE(f.profiles.defaults.value(QStringLiteral("HasMigratedFromAppGroup")).toBool());
    EXPECT_EQ(f.profiles.defaults.value(QStringLiteral("statuslineShowModel")), QVariant(false)) << "the older installation's setting is in";
    EXPECT_FALSE(f.sharedData.hasCompletedSetup());
}

TEST(SetupWizardFlow, SkippingTheMigrationHidesTheOfferForGood)
{
    WizardFixture f;
    LegacyKeychain legacy;
    MigrationService migration(f.profiles.defaults, [] { return nullptr; }, f.keyring, legacy);
    f.open([&](SetupWizardServices& s) { s.migration = &migration; });
    f.clickWidget(shownInView<QAbstractButton>(f, QStringLiteral("skipMigrationButton")));
    EXPECT_FALSE(shownInView<QWidget>(f, QStringLiteral("migrationBanner")));
    EXPECT_TRUE(f.profiles.defaults.value(QStringLiteral("HasMigratedFromAppGroup")).toBool());
    EXPECT_EQ(f.model().mode().kind, SetupMode::Kind::manualSetup);

    f.view.reset();
    f.open([&](SetupWizardServices& s) { s.migration = &migration; });
    EXPECT_FALSE(shownInView<QWidget>(f, QStringLiteral("migrationBanner"))) << "a later opening offers nothing";
}

TEST(SetupWizardFlow, TheWindowStepsBackFromTheTopWhileARecoveryRuns)
{
    WizardFixture f;
    f.health = CertHealth::untrusted;
    f.trustRunnerStatus = -1; // the helper holds until released
    f.open();
    QWidget host(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    auto* box = new QVBoxLayout(&host);
    box->addWidget(f.view.get());
    host.show();
    f.model().setMode(SetupMode::certTrust());
    ASSERT_TRUE(waitForCertTitle(f, QStringLiteral("One last step")));
    auto onTop = [&] { return bool(host.windowFlags() & Qt::WindowStaysOnTopHint); };
    EXPECT_TRUE(onTop());

    f.click(QStringLiteral("recoverButton"));
    ASSERT_TRUE(waitUntil([&] { return f.cert->isRecovering(); }));
    EXPECT_TRUE(waitUntil([&] { return !onTop(); })) << "the password prompt must not end up behind the window";
    f.trustRunnerStatus = 0;
    ASSERT_TRUE(waitForCertTitle(f, QStringLiteral("You're all set")));
    EXPECT_TRUE(onTop());
    EXPECT_TRUE(host.isVisible());
    box->removeWidget(f.view.get());
    f.view->setParent(nullptr); // the fixture deletes it
}

TEST(SetupWizardFlow, TheWindowStepsBackFromTheTopWhileABrowserSignInRuns)
{
    WizardFixture f;
    f.signInTimeout = 2s;
    f.browser.mode = TestBrowser::Mode::ignore; // the browser's page stays open, unanswered
    f.open();
    QWidget host(nullptr, Qt::Window | Qt::WindowStaysOnTopHint);
    auto* box = new QVBoxLayout(&host);
    box->addWidget(f.view.get());
    host.show();
    auto onTop = [&] { return bool(host.windowFlags() & Qt::WindowStaysOnTopHint); };

    // ChatGPT: off the top while the browser is waited for, back when the wait ends.
    f.model().edit([](SetupWizardState& s) {
        s.selectedProviders = {SignInProvider::chatGPT};
        s.currentStep = SetupWizardStep::chatGPTSignIn;
    });
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::chatGPTSignIn));
    EXPECT_TRUE(onTop());
    f.click(QStringLiteral("chatGPTSignInButton"));
    EXPECT_TRUE(waitUntil([&] { return !onTop(); })) << "the browser's sign-in page must not end up behind the window";
    EXPECT_TRUE(host.isVisible());
    ASSERT_TRUE(waitUntil([&] { return f.find<QWidget>(QStringLiteral("signInErrorBox"))->isVisible(); }, 15000));
    EXPECT_TRUE(onTop());

    // Leaving the step mid-sign-in puts the window back on top as well.
    f.signInTimeout = 20s;
    f.click(QStringLiteral("chatGPTSignInButton"));
    EXPECT_TRUE(waitUntil([&] { return !onTop(); }));
    f.click(QStringLiteral("backButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::selectProviders));
    EXPECT_TRUE(onTop());

    // Claude: off the top while the sign-in sheet is up.
    f.model().edit([](SetupWizardState& s) {
        s.selectedProviders = {SignInProvider::anthropic};
        s.currentStep = SetupWizardStep::enterKey;
    });
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));
    EXPECT_TRUE(onTop());
    f.click(QStringLiteral("claudeSignInButton"));
    EXPECT_TRUE(waitUntil([&] { return !onTop(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* cancel = f.view->findChild<QAbstractButton*>(QStringLiteral("authSheetCancel"));
    ASSERT_TRUE(cancel);
    QTest::mouseClick(cancel, Qt::LeftButton);
    EXPECT_TRUE(waitUntil([&] { return onTop(); }));
    EXPECT_TRUE(host.isVisible());
    box->removeWidget(f.view.get());
    f.view->setParent(nullptr); // the fixture deletes it
}

// On an X display the sheet shows the sign-in page in a native window of its own, which must not
// turn the wizard's own widgets native: those are no longer drawn once the wizard's window has
// stepped back from the top and come back. The case runs again in a child on a virtual display.
TEST(SetupWizardFlow, ThePageAfterACancelledSignInSheetIsDrawn)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        VirtualDisplay x;
        ASSERT_FALSE(x.display.isEmpty()) << "Xvfb did not start";
        QProcess child;
        child.setProcessEnvironment(x.environment());
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=SetupWizardFlow.ThePageAfterACancelledSignInSheetIsDrawn")});
        ASSERT_TRUE(child.waitForFinished(100000));
        const QByteArray out = child.readAll();
        EXPECT_EQ(child.exitCode(), 0) << out.constData();
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.constData();
        return;
    }
    // The program's sheet, with a sign-in helper that shows no page and ends with its channel.
    QTemporaryDir tools;
    const QString helper = tools.filePath(QStringLiteral("sign-in-helper"));
    {
        QFile script(helper);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexec cat <&3 >/dev/null\n");
    }
    QFile::setPermissions(helper, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    WizardFixture f;
    f.open([&](SetupWizardServices& s) {
        s.openAuthSheet = [helper](QWidget* parent, const QString& title, const QUrl& login, const QString& domain,
                                   std::function<void(const QString&)> onSuccess, std::function<void()> onCancel,
                                   std::function<void(const QString&)> onFailure) -> QWidget* {
            auto* sheet = new ConsoleAuthSheet(
                title, login, domain, [onSuccess](const ConsoleCookieResult& r) { onSuccess(r.sessionKey); }, std::move(onCancel),
                nullptr, std::move(onFailure), helper);
            return ConsoleAuthSheet::present(parent->window(), sheet);
        };
    });
    // In a window on top, as the program's setup window holds it.
    QWidget host(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint);
    auto* box = new QVBoxLayout(&host);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(f.view.get());
    box->setSizeConstraint(QLayout::SetFixedSize);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    auto onTop = [&] { return bool(host.windowFlags() & Qt::WindowStaysOnTopHint); };
    f.model().edit([](SetupWizardState& s) {
        s.selectedProviders = {SignInProvider::anthropic};
        s.currentStep = SetupWizardStep::enterKey;
    });
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));

    f.click(QStringLiteral("claudeSignInButton"));
    ASSERT_TRUE(waitUntil([&] { return !onTop(); }));
    auto* sheet = host.findChild<ConsoleAuthSheet*>();
    ASSERT_TRUE(sheet);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(sheet->window()));
    ASSERT_TRUE(sheet->findChild<QWidget*>(QStringLiteral("webView"))->internalWinId()) << "the page's window";
    QStringList native;
    QList<QWidget*> wizard = f.view->findChildren<QWidget*>();
    wizard << f.view.get();
    for (QWidget* w : wizard)
        if (w->internalWinId())
            native << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName();
    EXPECT_TRUE(native.isEmpty()) << native.join(u',').toStdString();
    QTest::mouseClick(sheet->findChild<QAbstractButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    ASSERT_TRUE(waitUntil([&] { return onTop(); }));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    f.click(QStringLiteral("skipButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::identity));
    // What the screen shows of the page is what the page draws now.
    QWidget* page = f.page();
    const QRect area(page->mapTo(&host, QPoint()), page->size());
    auto differences = [&] {
        const QPoint at = host.mapToGlobal(QPoint());
        const QImage onScreen = host.screen()->grabWindow(0, at.x(), at.y(), host.width(), host.height()).toImage();
        const QImage drawn = host.grab().toImage();
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += onScreen.pixel(x, y) != drawn.pixel(x, y);
        return count;
    };
    EXPECT_TRUE(waitUntil([&] { return differences() == 0; })) << differences() << " pixels differ";
    box->removeWidget(f.view.get());
    f.view->setParent(nullptr); // the fixture deletes it
}
