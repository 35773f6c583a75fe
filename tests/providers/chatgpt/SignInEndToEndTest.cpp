#include "SignInFixture.h"

#include "coro/AwaitTask.h"

#include <QFile>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using State = ChatGPTSignInCoordinator::State;
using ManagerError = OpenAITokenManagerError;

TEST(ChatGPTSignIn, SignsInThroughTheBrowserAndStoresTheSetInTheKeyring)
{
    SignInFixture f;
    const auto signedIn = awaitTask(f.coordinator->signIn());
    ASSERT_TRUE(signedIn.ok());
    EXPECT_TRUE(*signedIn.value);
    EXPECT_TRUE(f.fake->problems().isEmpty()) << f.fake->problems().join('\n').toStdString();
    EXPECT_EQ(f.coordinator->state(), State::idle());
    // The browser reads the success page a moment after the listener has taken the code.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !f.browser.visits.isEmpty(); }, 5000));
    ASSERT_EQ(f.browser.visits.size(), 1);
    EXPECT_EQ(f.browser.visits[0].authorizeStatus, 302);
    EXPECT_TRUE(f.browser.visits[0].location.startsWith("http://localhost:" + QByteArray::number(f.preferredPort) + "/auth/callback?code="));
    EXPECT_EQ(f.browser.visits[0].callbackStatus, 200);

    const auto stored = f.storedSet();
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->accessToken, f.fake->lastIssuedAccessToken());
    EXPECT_EQ(stored->refreshToken, "refresh-0");
    EXPECT_EQ(stored->accountId, "acct-0123456789");
    EXPECT_EQ(f.active().openAITokenSetJSON, f.storedSecret());
    EXPECT_EQ(f.active().chatGPTAccountId, "acct-0123456789");
    EXPECT_EQ(f.active().chatGPTPlanType, "plus");
    EXPECT_EQ(f.active().chatGPTEmail, "person@example.com");
    // The preferences list never holds the set itself.
    EXPECT_FALSE(f.profiles.defaults.data(QStringLiteral("profiles_v3")).value_or(QByteArray()).contains("refresh-0"));
    EXPECT_EQ(f.credentialsChangedPosts, 1);
    EXPECT_EQ(f.activator.calls, 1);
    EXPECT_EQ(f.activator.last, &f.window);
    EXPECT_TRUE(f.portsFree());

    // The next usage read carries the account.
    ASSERT_TRUE(awaitTask(f.refresher.refreshIfDue(QDateTime::currentDateTimeUtc())).ok());
    ASSERT_EQ(f.fake->usageRequests().size(), 1);
    EXPECT_EQ(f.fake->usageRequests()[0].header("ChatGPT-Account-Id"), "acct-0123456789");
    EXPECT_EQ(f.active().openAIUsage->credits->balance, 12.34);
}

TEST(ChatGPTSignIn, AReplyWithoutAnIDTokenClearsTheAccount)
{
    SignInFixture f;
    f.profiles.manager->updateChatGPTIdentity(OpenAIIdentity{"old", "pro", "old@example.com"}, f.profile.id);
    f.fake->includeIDToken = false;
    EXPECT_TRUE(awaitTask(f.coordinator->signIn()).value.value_or(false));
    EXPECT_EQ(f.active().chatGPTAccountId, std::nullopt);
    EXPECT_EQ(f.active().chatGPTEmail, std::nullopt);
    EXPECT_EQ(f.storedSet()->accountId, std::nullopt);
    ASSERT_TRUE(awaitTask(f.refresher.refreshIfDue(QDateTime::currentDateTimeUtc())).ok());
    EXPECT_FALSE(f.fake->usageRequests().value(0).header("ChatGPT-Account-Id"));
}

TEST(ChatGPTSignIn, FailuresShowTheirTextsAndFreeThePorts)
{
    struct Case {
        const char* name;
        std::function<void(SignInFixture&)> arrange;
        QString message;
        int callbackStatus;
    };
    const Case cases[] = {
        {"denied with a description", [](SignInFixture& f) { f.fake->deny("access_denied", "The person said no.\n"); }, "The person said no.", 400},
        {"denied without one", [](SignInFixture& f) { f.fake->deny("access_denied", std::nullopt); },
         "ChatGPT declined the sign-in (access_denied).", 400},
        {"no eligible workspace", [](SignInFixture& f) { f.fake->scriptExchange(FakeReply::json(403, "No eligible workspace")); },
         "This workspace doesn't have Codex enabled, so ChatGPT usage isn't available here.", 200},
    };
    for (const auto& c : cases) {
        SignInFixture f;
        c.arrange(f);
        EXPECT_FALSE(awaitTask(f.coordinator->signIn()).value.value_or(true)) << c.name;
        EXPECT_EQ(f.coordinator->state(), State::failed(c.message)) << c.name;
        // The browser may read its page a moment after the listener handed over the result.
        EXPECT_TRUE(QTest::qWaitFor([&] { return !f.browser.visits.isEmpty(); }, 5000)) << c.name;
        EXPECT_EQ(f.browser.visits.value(0).callbackStatus, c.callbackStatus) << c.name;
        EXPECT_FALSE(f.storedSecret()) << c.name;
        EXPECT_EQ(f.credentialsChangedPosts, 0) << c.name;
        EXPECT_EQ(f.activator.calls, 1) << c.name;
        EXPECT_TRUE(f.portsFree()) << c.name;
    }

    // An old browser tab's callback (another state) is refused and ends nothing: the sign-in
    // waits for the right one until its time limit.
    SignInFixture stale(1500ms);
    stale.browser.mode = TestBrowser::Mode::staleTab;
    EXPECT_FALSE(awaitTask(stale.coordinator->signIn()).value.value_or(true));
    EXPECT_EQ(stale.coordinator->state(), State::failed("The sign-in wasn't finished in time. Try again when you're ready."));
    ASSERT_FALSE(stale.browser.visits.isEmpty());
    EXPECT_EQ(stale.browser.visits.value(0).callbackStatus, 400);
    EXPECT_TRUE(stale.portsFree());

    SignInFixture late(150ms);
    late.browser.mode = TestBrowser::Mode::ignore;
    EXPECT_FALSE(awaitTask(late.coordinator->signIn()).value.value_or(true));
    EXPECT_EQ(late.coordinator->state(), State::failed("The sign-in wasn't finished in time. Try again when you're ready."));
    EXPECT_EQ(late.browser.opened.size(), 1);
    EXPECT_EQ(late.activator.calls, 1);
    EXPECT_TRUE(late.portsFree());
}

TEST(ChatGPTSignIn, CancelEndsInIdleAtOnceEvenDuringTheExchange)
{
    SignInFixture f;
    f.browser.mode = TestBrowser::Mode::ignore;
    auto first = capturing(f.coordinator->signIn());
    EXPECT_TRUE(f.coordinator->isSigningIn());
    // A second sign-in while one runs is refused and leaves it alone.
    EXPECT_EQ(awaitTask(f.coordinator->signIn()).value, false);
    EXPECT_TRUE(f.coordinator->isSigningIn());
    f.coordinator->cancel();
    EXPECT_EQ(f.coordinator->state(), State::idle());
    EXPECT_TRUE(f.portsFree());
    EXPECT_EQ(QCoro::waitFor(std::move(first)).value, false);
    EXPECT_EQ(f.coordinator->state(), State::idle());

    // Cancelled while the token endpoint holds the exchange; a new attempt starts meanwhile, and
    // the old one's end touches neither its state nor its slot.
    f.browser.mode = TestBrowser::Mode::follow;
    FakeReply slow = FakeReply::json(200, FakeOpenAIServer::tokenReply("late", "r", std::nullopt));
    slow.delay = 400ms;
    f.fake->scriptExchange(slow);
    auto exchanging = capturing(f.coordinator->signIn());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.fake->exchangeCount() == 1; }, 10000));
    f.coordinator->cancel();
    EXPECT_EQ(f.coordinator->state(), State::idle());
    f.browser.mode = TestBrowser::Mode::ignore;
    auto newer = capturing(f.coordinator->signIn());
    QCoro::waitFor(std::move(exchanging));
    EXPECT_TRUE(f.coordinator->isSigningIn());
    f.coordinator->cancel();
    EXPECT_EQ(QCoro::waitFor(std::move(newer)).value, false);
    EXPECT_EQ(f.coordinator->state(), State::idle());
    EXPECT_TRUE(f.portsFree());
}

TEST(ChatGPTSignIn, SignOutClearsEverythingEvenWithTheServerGone)
{
    SignInFixture f;
    ASSERT_TRUE(awaitTask(f.coordinator->signIn()).value.value_or(false));
    ASSERT_TRUE(f.storedSecret());
    f.fake.reset();
    f.credentialsChangedPosts = 0;
    const int before = f.profiles.credentialsChangedPosts;
    ASSERT_TRUE(awaitTask(f.coordinator->signOut()).ok());
    EXPECT_FALSE(f.storedSecret());
    EXPECT_FALSE(f.active().hasChatGPT());
    EXPECT_EQ(f.active().chatGPTAccountId, std::nullopt);
    EXPECT_EQ(f.active().chatGPTEmail, std::nullopt);
    EXPECT_EQ(f.coordinator->state(), State::idle());
    EXPECT_EQ(f.profiles.credentialsChangedPosts, before + 1);
    EXPECT_EQ(awaitTask(f.manager.validAccessToken(QDateTime::currentDateTimeUtc())).errorAs<ManagerError>(), ManagerError::signedOut());
}

TEST(ChatGPTSignIn, ASignOutTheKeyringRefusesKeepsTheSignInAndSaysSo)
{
    SignInFixture f;
    ASSERT_TRUE(awaitTask(f.coordinator->signIn()).value.value_or(false));
    const auto signedIn = f.storedSet();
    ASSERT_TRUE(signedIn);
    const Profile before = f.active();

    f.lockable.locked = true;
    ASSERT_TRUE(awaitTask(f.coordinator->signOut()).ok());
    EXPECT_EQ(f.coordinator->state(), State::failed(ChatGPTStatusCopy::signOutFailed()));
    EXPECT_EQ(f.storedSet(), signedIn);
    EXPECT_EQ(f.active().openAITokenSetJSON, before.openAITokenSetJSON);
    EXPECT_EQ(f.active().chatGPTEmail, before.chatGPTEmail);
    EXPECT_TRUE(f.fake->revocations().isEmpty()) << "nothing is revoked while the set stays";
    EXPECT_EQ(awaitTask(f.manager.validAccessToken(QDateTime::currentDateTimeUtc())).value, signedIn->accessToken);

    // The next launch reads the same sign-in back.
    f.lockable.locked = false;
    f.profiles.manager->loadProfiles();
    EXPECT_TRUE(f.active().hasChatGPT());

    // Unlocked, the same button signs out.
    ASSERT_TRUE(awaitTask(f.coordinator->signOut()).ok());
    EXPECT_EQ(f.coordinator->state(), State::idle());
    EXPECT_FALSE(f.storedSecret());
    EXPECT_FALSE(f.active().hasChatGPT());
    EXPECT_EQ(f.fake->revocations().size(), 1);
}

TEST(ChatGPTSignIn, ASessionTheServerRevokedLeavesNoFiguresShownAsCurrent)
{
    SignInFixture f;
    ASSERT_TRUE(awaitTask(f.coordinator->signIn()).value.value_or(false));
    QCoreApplication::processEvents();
    QFile body(QStringLiteral(SL_TEST_FIXTURES_DIR "/models/openai-usage-endpoint.json"));
    ASSERT_TRUE(body.open(QIODevice::ReadOnly));
    f.fake->scriptUsage({FakeReply::json(200, body.readAll())});
    const QDateTime now = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(awaitTask(f.refresher.refreshIfDue(now)).ok());
    ASSERT_TRUE(f.active().openAIUsage && f.active().openAIUsage->hasDisplayableData());

    // The server answers 401 and refuses the renewal: the account is signed out, and the
    // figures it showed go with it, as after a sign-out.
    f.fake->scriptUsage({FakeReply::json(401, "{}")});
    f.fake->scriptRefresh({FakeReply::json(400, R"({"error":"invalid_grant"})")});
    ASSERT_TRUE(awaitTask(f.refresher.refreshIfDue(now.addSecs(3600))).ok());
    EXPECT_FALSE(f.storedSecret());
    EXPECT_FALSE(f.active().hasChatGPT());
    EXPECT_EQ(f.active().openAIUsage, std::nullopt);
    EXPECT_EQ(f.active().chatGPTEmail, std::nullopt);
    f.profiles.manager->loadProfiles();
    EXPECT_EQ(f.active().openAIUsage, std::nullopt);
}

TEST(ChatGPTSignIn, RenewalsKeepOrClearTheStoredSet)
{
    SignInFixture f;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(awaitTask(f.coordinator->signIn()).value.value_or(false));
    const OpenAITokenSet signedIn = *f.storedSet();

    // Two callers while the set is due: one token request, one store write.
    const QDateTime due = signedIn.expiresAt.addSecs(-100);
    const int saves = f.profileSaves();
    auto a = capturing(f.manager.validAccessToken(due));
    auto b = capturing(f.manager.validAccessToken(due));
    const auto tokenA = QCoro::waitFor(std::move(a));
    const auto tokenB = QCoro::waitFor(std::move(b));
    EXPECT_EQ(f.fake->refreshCount(), 1);
    EXPECT_EQ(f.profileSaves(), saves + 1);
    EXPECT_EQ(tokenA.value, tokenB.value);
    EXPECT_EQ(f.storedSet()->accessToken, *tokenA.value);
    const OpenAITokenSet renewed = *f.storedSet();

    f.fake->scriptRefresh({FakeReply::json(503, "busy")});
    EXPECT_EQ(awaitTask(f.manager.forceRefresh(now)).errorAs<OpenAIAuthError>(), OpenAIAuthError::transient("HTTP 503: busy"));
    EXPECT_EQ(f.storedSet(), renewed);

    f.fake->scriptRefresh({FakeReply::json(400, R"({"error":"invalid_grant"})")});
    EXPECT_EQ(awaitTask(f.manager.forceRefresh(now)).errorAs<OpenAIAuthError>()->kind(), OpenAIAuthError::Kind::refreshRejected);
    EXPECT_FALSE(f.storedSecret());
    EXPECT_FALSE(f.active().hasChatGPT());
    const int refreshes = f.fake->refreshCount();
    EXPECT_EQ(awaitTask(f.manager.validAccessToken(now)).errorAs<ManagerError>(), ManagerError::signedOut());
    EXPECT_EQ(f.fake->refreshCount(), refreshes);
}

TEST(ChatGPTSignIn, ARevokedTokenPausesPollingUntilTheNextSignIn)
{
    SignInFixture f;
    ASSERT_TRUE(awaitTask(f.coordinator->signIn()).value.value_or(false));
    QCoreApplication::processEvents();
    f.fake->scriptUsage({FakeReply::json(401, "{}")});
    const QDateTime now = QDateTime::currentDateTimeUtc();
    ASSERT_TRUE(awaitTask(f.refresher.refreshIfDue(now)).ok());
    EXPECT_EQ(f.fake->usageRequests().size(), 2);
    EXPECT_EQ(f.fake->refreshCount(), 1);
    EXPECT_EQ(f.refresher.lastError(), OpenAIUsageError::signedOut());
    ASSERT_TRUE(awaitTask(f.refresher.refreshIfDue(now.addSecs(3600))).ok());
    EXPECT_EQ(f.fake->usageRequests().size(), 2);

    f.fake->scriptUsage({FakeReply::json(200, "{}")});
    ASSERT_TRUE(awaitTask(f.coordinator->signIn()).value.value_or(false));
    QCoreApplication::processEvents(); // the token cache drop that the notification queued
    EXPECT_FALSE(f.refresher.lastError());
    ASSERT_TRUE(awaitTask(f.refresher.refreshIfDue(now.addSecs(3601))).ok());
    EXPECT_EQ(f.fake->usageRequests().size(), 3);
    EXPECT_EQ(f.refresher.lastSuccess(), now.addSecs(3601));
}

TEST(ChatGPTSignIn, ASignOutOrSignInDuringARenewalStaysStored)
{
    for (const bool signOut : {true, false}) {
        SignInFixture f;
        ASSERT_TRUE(awaitTask(f.coordinator->signIn()).value.value_or(false));
        const QDateTime due = f.storedSet()->expiresAt.addSecs(-10);
        f.fake->holdRefresh();
        auto renewal = capturing(f.manager.validAccessToken(due));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.fake->refreshIsHeld(); }, 10000));
        std::optional<OpenAITokenSet> newer;
        if (signOut) {
            auto out = capturingVoid(f.coordinator->signOut());
            f.fake->release();
            QCoro::waitFor(std::move(out));
        } else {
            newer = ChatGPTTest::tokenSet(QStringLiteral("installed"), QDateTime::currentDateTimeUtc().addSecs(3600));
            ASSERT_TRUE(awaitTask(f.manager.install(*newer)).ok());
            f.fake->release();
        }
        QCoro::waitFor(std::move(renewal));
        EXPECT_EQ(f.storedSet(), newer) << signOut;
        EXPECT_EQ(f.active().hasChatGPT(), !signOut) << signOut;
    }
}
