#include "HTTPTransport.h"
#include "OpenAITokenManager.h"

#include "ChatGPTTestSupport.h"
#include "chatgpt/FakeOpenAIServer.h"
#include "coro/AwaitTask.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace ChatGPTTest;
using ManagerError = OpenAITokenManagerError;

namespace {

struct ManagerFixture {
    FakeOpenAIServer fake;
    HTTPTransport transport;
    MemoryTokenStore store;
    OpenAITokenManager manager{OpenAIOAuthClient(transport, fake.endpoints()), store};
    QDateTime now = QDateTime::currentDateTimeUtc();

    void seed(const QString& access, qint64 secondsLeft) { store.sets[store.owner] = tokenSet(access, now.addSecs(secondsLeft)); }
    std::optional<OpenAITokenSet> stored() { return store.loadTokenSet(store.owner); }
};

} // namespace

TEST(OpenAITokenManager, ConcurrentCallersShareOneRenewal)
{
    ManagerFixture f;
    f.seed("old", 100);
    auto first = capturing(f.manager.validAccessToken(f.now));
    auto second = capturing(f.manager.validAccessToken(f.now));
    const auto a = QCoro::waitFor(std::move(first));
    const auto b = QCoro::waitFor(std::move(second));
    ASSERT_TRUE(a.ok() && b.ok());
    EXPECT_EQ(*a.value, f.fake.lastIssuedAccessToken());
    EXPECT_EQ(*b.value, *a.value);
    EXPECT_EQ(f.fake.refreshCount(), 1);
    EXPECT_EQ(f.store.writes, 1);
    EXPECT_EQ(f.stored()->accessToken, *a.value);
    EXPECT_EQ(f.stored()->refreshToken, "refresh-1");
    EXPECT_TRUE(f.fake.problems().isEmpty()) << f.fake.problems().join('\n').toStdString();
}

TEST(OpenAITokenManager, RenewsWithin300SecondsOnly)
{
    for (const auto& [left, renewed] : {std::pair{300, true}, {301, false}}) {
        ManagerFixture f;
        f.seed("old", left);
        const auto token = awaitTask(f.manager.validAccessToken(f.now));
        EXPECT_EQ(*token.value == "old", !renewed) << left;
        EXPECT_EQ(f.fake.refreshCount(), renewed ? 1 : 0) << left;
    }
}

TEST(OpenAITokenManager, ARefusedRenewalSignsOutAndAFailedOneKeepsTheSet)
{
    ManagerFixture f;
    f.seed("old", 10);
    f.fake.scriptRefresh({FakeReply::json(503, "busy")});
    EXPECT_EQ(awaitTask(f.manager.validAccessToken(f.now)).errorAs<OpenAIAuthError>(), OpenAIAuthError::transient("HTTP 503: busy"));
    EXPECT_EQ(f.stored()->accessToken, "old");
    EXPECT_EQ(awaitTask(f.manager.currentTokenSet()).value->value().accessToken, "old");

    f.fake.scriptRefresh({FakeReply::json(400, R"({"error":"invalid_grant"})")});
    EXPECT_EQ(awaitTask(f.manager.forceRefresh(f.now)).errorAs<OpenAIAuthError>(), OpenAIAuthError::refreshRejected(R"({"error":"invalid_grant"})"));
    EXPECT_EQ(f.fake.refreshCount(), 2);
    EXPECT_FALSE(f.stored());
    EXPECT_EQ(awaitTask(f.manager.validAccessToken(f.now)).errorAs<ManagerError>(), ManagerError::signedOut());
    EXPECT_EQ(f.fake.refreshCount(), 2);
}

TEST(OpenAITokenManager, AnUnverifiedWriteFailsTheStarterButTheRenewedTokenServes)
{
    ManagerFixture f;
    f.seed("old", 10);
    f.store.verifyWrites = false;
    EXPECT_EQ(awaitTask(f.manager.validAccessToken(f.now)).errorAs<ManagerError>(), ManagerError::persistenceFailed());
    EXPECT_EQ(awaitTask(f.manager.validAccessToken(f.now)).value, f.fake.lastIssuedAccessToken());
    EXPECT_EQ(f.fake.refreshCount(), 1);

    // Installed with no owner: served from memory, and its renewal cannot be stored.
    ManagerFixture g;
    g.store.owner.reset();
    ASSERT_TRUE(awaitTask(g.manager.install(tokenSet("memory", g.now.addSecs(3600)))).ok());
    EXPECT_EQ(awaitTask(g.manager.validAccessToken(g.now)).value, "memory");
    EXPECT_EQ(awaitTask(g.manager.forceRefresh(g.now)).errorAs<ManagerError>(), ManagerError::persistenceFailed());
}

TEST(OpenAITokenManager, ARenewalForTheOldProfileLeavesTheNewOnesCacheAlone)
{
    ManagerFixture f;
    const auto ownerA = f.store.owner;
    const QString ownerB = QStringLiteral("0F6A1C2B-1111-4222-8333-944455556666");
    f.seed("a-old", 10);
    f.store.sets[ownerB] = tokenSet("b-valid", f.now.addSecs(3600));

    f.fake.holdRefresh();
    auto renewalA = capturing(f.manager.validAccessToken(f.now));
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.fake.refreshIsHeld(); }, 5000));
    f.store.owner = ownerB;
    EXPECT_EQ(awaitTask(f.manager.validAccessToken(f.now)).value, "b-valid");
    f.fake.release();
    const auto renewedA = QCoro::waitFor(std::move(renewalA));
    EXPECT_EQ(renewedA.value, f.fake.lastIssuedAccessToken());

    EXPECT_EQ(f.store.sets[ownerA].accessToken, f.fake.lastIssuedAccessToken());
    EXPECT_EQ(f.store.sets[ownerB].accessToken, "b-valid");
    EXPECT_EQ(awaitTask(f.manager.validAccessToken(f.now)).value, "b-valid");
}

TEST(OpenAITokenManager, ALateRenewalNeverBringsBackAnOlderSignIn)
{
    // Signed out while the server holds the renewal: the owner stays signed out.
    {
        ManagerFixture f;
        f.seed("old", 10);
        f.fake.holdRefresh();
        auto renewal = capturing(f.manager.validAccessToken(f.now));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.fake.refreshIsHeld(); }, 5000));
        auto signOut = capturing(f.manager.signOut());
        EXPECT_FALSE(f.stored());
        f.fake.release();
        EXPECT_EQ(QCoro::waitFor(std::move(renewal)).errorAs<ManagerError>(), ManagerError::signedOut());
        EXPECT_EQ(QCoro::waitFor(std::move(signOut)).value, true);
        EXPECT_FALSE(f.stored());
        EXPECT_EQ(awaitTask(f.manager.validAccessToken(f.now)).errorAs<ManagerError>(), ManagerError::signedOut());
        EXPECT_EQ(f.fake.revocations().size(), 1);
    }
    // A new sign-in while the server holds the renewal (which it then refuses): the new set stays.
    {
        ManagerFixture f;
        f.seed("old", 10);
        f.fake.scriptRefresh({FakeReply::json(400, "revoked")});
        f.fake.holdRefresh();
        auto renewal = capturing(f.manager.validAccessToken(f.now));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.fake.refreshIsHeld(); }, 5000));
        ASSERT_TRUE(awaitTask(f.manager.install(tokenSet("new-sign-in", f.now.addSecs(3600)))).ok());
        f.fake.release();
        EXPECT_EQ(QCoro::waitFor(std::move(renewal)).value, "new-sign-in");
        EXPECT_EQ(f.stored()->accessToken, "new-sign-in");
        EXPECT_EQ(awaitTask(f.manager.validAccessToken(f.now)).value, "new-sign-in");
    }
    // Another writer changed the stored set meanwhile: the renewal is dropped as well.
    {
        ManagerFixture f;
        f.seed("old", 10);
        f.fake.holdRefresh();
        auto renewal = capturing(f.manager.validAccessToken(f.now));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.fake.refreshIsHeld(); }, 5000));
        f.seed("written-elsewhere", 3600);
        f.fake.release();
        EXPECT_TRUE(QCoro::waitFor(std::move(renewal)).ok());
        EXPECT_EQ(f.stored()->accessToken, "written-elsewhere");
    }
}

TEST(OpenAITokenManager, SignOutClearsBeforeRevokingAndInvalidateReloads)
{
    ManagerFixture f;
    ASSERT_EQ(awaitTask(f.manager.signOut()).value, true);
    EXPECT_TRUE(f.fake.revocations().isEmpty());

    // The empty owner is cached: a set written behind the manager's back shows only after invalidate().
    f.seed("valid", 3600);
    EXPECT_EQ(awaitTask(f.manager.validAccessToken(f.now)).errorAs<ManagerError>(), ManagerError::signedOut());
    f.manager.invalidate();
    EXPECT_EQ(awaitTask(f.manager.validAccessToken(f.now)).value, "valid");

    auto signOut = capturing(f.manager.signOut());
    EXPECT_FALSE(f.stored()); // gone before the revocation is answered
    ASSERT_EQ(QCoro::waitFor(std::move(signOut)).value, true);
    ASSERT_EQ(f.fake.revocations().size(), 1);
    EXPECT_TRUE(f.fake.revocations()[0].body.contains("token=refresh-0"));
}
