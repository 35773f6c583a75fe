#include "AppEvents.h"
#include "ChatGPTLog.h"
#include "HTTPTransport.h"
#include "JsonSupport.h"
#include "OpenAIPoller.h"
#include "OpenAIUsageRefresher.h"

#include "ChatGPTTestSupport.h"
#include "chatgpt/FakeOpenAIServer.h"
#include "coro/AwaitTask.h"
#include "logging/LogTapCapture.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace ChatGPTTest;

namespace {

const QDateTime kStart = QDateTime::fromSecsSinceEpoch(1'760'000'000, Qt::UTC);

// Seconds from the last attempt until the poller lets the next one run.
int secondsUntilDue(const OpenAIPoller& poller)
{
    for (int s = 0; s <= 1000; ++s)
        if (poller.shouldPoll(poller.lastAttempt->addSecs(s)))
            return s;
    return -1;
}

} // namespace

TEST(OpenAIPoller, PacesAttemptsAndBacksOff)
{
    OpenAIPoller poller;
    EXPECT_TRUE(poller.shouldPoll(kStart));
    poller.recordSuccess(kStart);
    EXPECT_EQ(secondsUntilDue(poller), 60);

    QList<int> waits;
    QDateTime t = kStart;
    for (int i = 0; i < 5; ++i) {
        t = t.addSecs(1000);
        poller.recordTransientFailure(t);
        waits << secondsUntilDue(poller);
    }
    EXPECT_EQ(waits, (QList<int>{60, 120, 240, 300, 300}));
    poller.recordSuccess(t);
    EXPECT_EQ(secondsUntilDue(poller), 60);

    for (const auto& error : {OpenAIUsageError::rateLimited(), OpenAIUsageError::unavailable("x"), OpenAIUsageError::undecodable("x")}) {
        poller.record(error, t);
        EXPECT_EQ(secondsUntilDue(poller), 300) << error.description().toStdString();
        EXPECT_FALSE(error.isTerminal());
    }
    for (const auto& error : {OpenAIUsageError::forbidden("x"), OpenAIUsageError::signedOut()}) {
        OpenAIPoller paused;
        paused.record(error, t);
        EXPECT_TRUE(error.isTerminal());
        EXPECT_TRUE(paused.isPaused);
        EXPECT_FALSE(paused.shouldPoll(t.addDays(30)));
        paused.resume();
        EXPECT_EQ(paused, OpenAIPoller());
    }
}

namespace {

struct RefresherFixture {
    FakeOpenAIServer fake;
    HTTPTransport transport;
    MemoryTokenStore store;
    OpenAITokenManager manager{OpenAIOAuthClient(transport, fake.endpoints()), store};
    std::optional<Profile> active;
    QList<std::pair<OpenAIUsage, QUuid>> stored;
    OpenAIUsageRefresher refresher{OpenAIUsageService(transport, manager, fake.endpoints()), manager, [this] { return active; },
                                   [this](const OpenAIUsage& u, const QUuid& id) { stored.append({u, id}); }};

    RefresherFixture()
    {
        active = signedInProfile();
        store.owner = Json::uuidText(active->id);
        store.sets[store.owner] = tokenSet("token", QDateTime::currentDateTimeUtc().addSecs(3600));
    }

    static Profile signedInProfile(const QString& account = QStringLiteral("acct"))
    {
        Profile p;
        p.id = QUuid::createUuid();
        p.openAITokenSetJSON = QStringLiteral("{}");
        p.chatGPTAccountId = account;
        return p;
    }
    void pass(int secondsFromStart) { ASSERT_TRUE(awaitTask(refresher.refreshIfDue(kStart.addSecs(secondsFromStart))).ok()); }
    qsizetype reads() const { return fake.usageRequests().size(); }
};

} // namespace

TEST(OpenAIUsageRefresher, ReadsAtOnceThenEveryMinuteAndStoresTheReading)
{
    RefresherFixture f;
    f.pass(0);
    EXPECT_EQ(f.reads(), 1);
    ASSERT_EQ(f.stored.size(), 1);
    EXPECT_EQ(f.stored[0].second, f.active->id);
    EXPECT_EQ(f.stored[0].first.credits->balance, 12.34);
    EXPECT_EQ(f.refresher.lastSuccess(), kStart);
    f.pass(30);
    EXPECT_EQ(f.reads(), 1);
    f.pass(60);
    EXPECT_EQ(f.reads(), 2);

    f.fake.scriptUsage({FakeReply::json(429, "")});
    f.pass(120);
    EXPECT_EQ(f.refresher.lastError(), OpenAIUsageError::rateLimited());
    EXPECT_EQ(f.refresher.lastSuccess(), kStart.addSecs(60));
    f.pass(419);
    EXPECT_EQ(f.reads(), 3);
    f.pass(420);
    EXPECT_EQ(f.reads(), 4);
}

TEST(OpenAIUsageRefresher, PausesAfterARefusalUntilCredentialsChangeOrAnotherProfile)
{
    RefresherFixture f;
    f.fake.scriptUsage({FakeReply::json(403, "no codex")});
    f.pass(0);
    EXPECT_EQ(f.refresher.lastError(), OpenAIUsageError::forbidden("HTTP 403: no codex"));
    f.pass(100'000);
    EXPECT_EQ(f.reads(), 1);

    // A profile without ChatGPT changes nothing; the one polled before resets nothing.
    const Profile polled = *f.active;
    Profile claudeOnly;
    claudeOnly.id = QUuid::createUuid();
    f.active = claudeOnly;
    f.pass(100'010);
    EXPECT_EQ(f.refresher.polledProfileId(), polled.id);
    EXPECT_TRUE(f.refresher.lastError());
    f.active = polled;
    f.pass(100'020);
    EXPECT_EQ(f.reads(), 1);

    // Any saved or removed credential lifts the pause: a read runs at once.
    f.fake.scriptUsage({FakeReply::json(200, "{}")});
    AppEvents::shared().post(AppEvents::credentialsChanged);
    QCoreApplication::processEvents();
    EXPECT_FALSE(f.refresher.lastError());
    f.pass(100'021);
    EXPECT_EQ(f.reads(), 2);

    // So does another signed-in profile.
    f.fake.scriptUsage({FakeReply::json(401, "")});
    f.pass(200'000);
    EXPECT_EQ(f.refresher.lastError(), OpenAIUsageError::signedOut());
    f.active = RefresherFixture::signedInProfile(QStringLiteral("acct-2"));
    f.store.owner = Json::uuidText(f.active->id);
    f.store.sets[f.store.owner] = tokenSet("token-2", QDateTime::currentDateTimeUtc().addSecs(3600));
    f.fake.scriptUsage({FakeReply::json(200, "{}")});
    const auto readsBefore = f.reads();
    f.pass(200'001);
    EXPECT_EQ(f.reads(), readsBefore + 1);
    EXPECT_FALSE(f.refresher.lastError());
}

TEST(OpenAIUsageRefresher, DropsAReadWhoseCredentialsChangedMeanwhile)
{
    for (const bool switchProfile : {true, false}) {
        RefresherFixture f;
        FakeReply slow = FakeReply::json(200, R"({"plan_type":"plus"})");
        slow.delay = std::chrono::milliseconds(300);
        f.fake.scriptUsage({slow});
        auto read = capturingVoid(f.refresher.refreshIfDue(kStart));
        ASSERT_TRUE(QTest::qWaitFor([&] { return f.reads() == 1; }, 5000));
        // While it runs, further passes return at once without touching the pacing.
        const OpenAIPoller pacing = f.refresher.poller();
        EXPECT_TRUE(f.refresher.isFetching());
        EXPECT_TRUE(awaitTask(f.refresher.refreshIfDue(kStart.addSecs(61))).ok());
        EXPECT_EQ(f.refresher.poller(), pacing);
        if (switchProfile)
            f.active = RefresherFixture::signedInProfile();
        else
            f.active->chatGPTAccountId = QStringLiteral("acct-of-a-new-sign-in");
        ASSERT_TRUE(QCoro::waitFor(std::move(read)).ok());
        EXPECT_TRUE(f.stored.isEmpty()) << switchProfile;
        EXPECT_FALSE(f.refresher.lastSuccess()) << switchProfile;
        EXPECT_FALSE(f.refresher.isFetching());
    }
}

TEST(OpenAIUsageRefresher, LogsAFailedReadWithCredentialsMasked)
{
    LogTapCapture<ChatGPTLog> log;
    RefresherFixture f;
    f.fake.scriptUsage({FakeReply::json(404, "lost access_token=abcdef0123456789abcdef")});
    f.pass(0);
    ASSERT_EQ(log.lines().size(), 1u);
    const auto line = log.lines()[0];
    EXPECT_EQ(line.kind, LogTapLine::Kind::Error);
    EXPECT_TRUE(line.message.startsWith(QStringLiteral("ChatGPT usage fetch failed: unavailable(detail: \"HTTP 404: lost "))) << line.message.toStdString();
    EXPECT_FALSE(line.message.contains(QStringLiteral("abcdef0123456789"))) << line.message.toStdString();
}
