#include "BuildInfo.h"
#include "HTTPTransport.h"
#include "OpenAIUsageService.h"

#include "ChatGPTTestSupport.h"
#include "chatgpt/FakeOpenAIServer.h"
#include "coro/AwaitTask.h"


#include <gtest/gtest.h>

using namespace ChatGPTTest;
using Outcome = OpenAIUsageResponseClassifier::Outcome;

TEST(OpenAIUsageResponseClassifier, ClassifiesStatusAndBody)
{
    using K = Outcome::Kind;
    struct Case {
        int status;
        std::optional<QByteArray> contentType;
        QByteArray body;
        Outcome expected;
    };
    const Case cases[] = {
        {200, "application/json", "{}", {K::decodable, {}}},
        {204, std::nullopt, "", {K::decodable, {}}},
        {200, "text/html; charset=utf-8", "{}", {K::transient, "HTML body on HTTP 200"}},
        {200, std::nullopt, "\n  <!DOCTYPE HTML PUBLIC><html>", {K::transient, "HTML body on HTTP 200"}},
        {401, "TEXT/HTML", "", {K::transient, "HTML body on HTTP 401"}},
        {200, std::nullopt, "<HTML><body>", {K::transient, "HTML body on HTTP 200"}},
        {200, std::nullopt, QByteArray(70, ' ') + "<html>", {K::decodable, {}}}, // beyond the first 64 bytes
        {401, "application/json", "{}", {K::unauthorized, {}}},
        {403, std::nullopt, "", {K::forbidden, {}}},
        {404, std::nullopt, "", {K::unavailable, {}}},
        {429, std::nullopt, "", {K::rateLimited, {}}},
        {302, std::nullopt, "", {K::unavailable, {}}},
        {418, std::nullopt, "", {K::unavailable, {}}},
        {500, std::nullopt, "", {K::transient, "HTTP 500"}},
        {599, std::nullopt, "", {K::transient, "HTTP 599"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenAIUsageResponseClassifier::classify(c.status, c.contentType, c.body), c.expected) << c.status << " " << c.body.constData();
}

namespace {

struct ServiceFixture {
    FakeOpenAIServer fake;
    HTTPTransport transport;
    MemoryTokenStore store;
    OpenAITokenManager manager{OpenAIOAuthClient(transport, fake.endpoints()), store};
    OpenAIUsageService service{transport, manager, fake.endpoints()};
    QDateTime now = QDateTime::currentDateTimeUtc();

    ServiceFixture() { store.sets[store.owner] = tokenSet("token-0", now.addSecs(3600)); }
};

} // namespace

TEST(OpenAIUsageService, RetriesOnceWithARenewedTokenAfterA401)
{
    const QByteArray longBody(2000, 'b');
    struct Case {
        const char* name;
        QList<FakeReply> replies;
        std::optional<OpenAIUsageError> error; // none: usage
        int usageRequests;
    };
    const Case cases[] = {
        {"401 then 200", {FakeReply::json(401, "{}"), FakeReply::json(200, R"({"plan_type":"pro"})")}, std::nullopt, 2},
        {"401 twice", {FakeReply::json(401, "{}")}, OpenAIUsageError::signedOut(), 2},
        {"401 then 503", {FakeReply::json(401, "{}"), FakeReply::text(503, "down")}, OpenAIUsageError::transient("HTTP 503"), 2},
        {"401 then 403", {FakeReply::json(401, "{}"), FakeReply::text(403, longBody)},
         OpenAIUsageError::forbidden("HTTP 403: " + QString::fromLatin1(longBody.left(512))), 2},
        {"200, empty object", {FakeReply::json(200, "{}")}, std::nullopt, 1},
        {"200, not JSON", {FakeReply::json(200, "plain words")}, OpenAIUsageError::undecodable("HTTP 200: plain words"), 1},
        {"200, a field of the wrong type", {FakeReply::json(200, R"({"plan_type":5})")}, OpenAIUsageError::undecodable(R"(HTTP 200: {"plan_type":5})"), 1},
        {"404", {FakeReply::json(404, "gone")}, OpenAIUsageError::unavailable("HTTP 404: gone"), 1},
        {"429", {FakeReply::json(429, "")}, OpenAIUsageError::rateLimited(), 1},
    };
    for (const auto& c : cases) {
        ServiceFixture f;
        f.fake.scriptUsage(c.replies);
        const auto read = awaitTask(f.service.fetchUsage(f.now));
        EXPECT_EQ(read.ok(), !c.error) << c.name;
        if (c.error) {
            EXPECT_EQ(read.errorAs<OpenAIUsageError>(), c.error) << c.name;
        }
        const auto requests = f.fake.usageRequests();
        EXPECT_EQ(requests.size(), c.usageRequests) << c.name;
        EXPECT_EQ(f.fake.refreshCount(), c.usageRequests - 1) << c.name;
        if (requests.size() == 2) {
            EXPECT_EQ(requests[1].header("Authorization"), "Bearer " + f.fake.lastIssuedAccessToken().toUtf8()) << c.name;
        }
    }
    ServiceFixture f;
    f.fake.scriptUsage({FakeReply::json(200, "{}")});
    const auto empty = awaitTask(f.service.fetchUsage(f.now));
    ASSERT_TRUE(empty.ok());
    EXPECT_FALSE(empty.value->planType || empty.value->rateLimit || empty.value->credits || empty.value->spendControl);
}

TEST(OpenAIUsageService, SendsTheAccountHeaderOnlyWithAnAccountId)
{
    for (const bool withAccount : {true, false}) {
        ServiceFixture f;
        if (!withAccount)
            f.store.sets[f.store.owner].accountId.reset();
        ASSERT_TRUE(awaitTask(f.service.fetchUsage(f.now)).ok());
        const auto request = f.fake.usageRequests().value(0);
        EXPECT_EQ(request.header("Authorization"), "Bearer token-0");
        EXPECT_EQ(request.header("Accept"), "application/json");
        EXPECT_EQ(request.header("originator"), "spendlark-desktop");
        EXPECT_EQ(request.header("User-Agent"), "Spendlark/" + BuildInfo::version().toUtf8() + " (Linux)");
        EXPECT_EQ(request.header("ChatGPT-Account-Id"), withAccount ? std::optional<QByteArray>("acct") : std::nullopt);
    }
}

TEST(OpenAIUsageService, MapsTokenAndNetworkFailures)
{
    {
        ServiceFixture f;
        f.store.sets.clear();
        EXPECT_EQ(awaitTask(f.service.fetchUsage(f.now)).errorAs<OpenAIUsageError>(), OpenAIUsageError::signedOut());
        EXPECT_TRUE(f.fake.usageRequests().isEmpty());
    }
    {
        ServiceFixture f;
        f.store.sets[f.store.owner] = tokenSet("expiring", f.now.addSecs(10));
        f.store.verifyWrites = false;
        EXPECT_EQ(awaitTask(f.service.fetchUsage(f.now)).errorAs<OpenAIUsageError>(),
                  OpenAIUsageError::transient("could not store the refreshed token"));
    }
    {
        ServiceFixture f;
        f.store.sets[f.store.owner] = tokenSet("expiring", f.now.addSecs(10));
        f.fake.scriptRefresh({FakeReply::json(502, "gateway")});
        EXPECT_EQ(awaitTask(f.service.fetchUsage(f.now)).errorAs<OpenAIUsageError>(), OpenAIUsageError::transient("HTTP 502: gateway"));
        // An unreadable renewal reply is no refusal: the set stays and the read is only transient.
        f.fake.scriptRefresh({FakeReply::json(200, "not a token reply")});
        EXPECT_EQ(awaitTask(f.service.fetchUsage(f.now)).errorAs<OpenAIUsageError>(), OpenAIUsageError::transient("HTTP 200: not a token reply"));
        EXPECT_EQ(f.store.sets[f.store.owner].accessToken, "expiring");
        f.fake.scriptRefresh({FakeReply::json(401, "revoked")});
        EXPECT_EQ(awaitTask(f.service.fetchUsage(f.now)).errorAs<OpenAIUsageError>(), OpenAIUsageError::signedOut());
        EXPECT_TRUE(f.store.sets.empty());
    }
    {
        ServiceFixture f;
        OpenAIEndpoints dead = f.fake.endpoints();
        dead.backendBaseURL = QUrl(QStringLiteral("http://127.0.0.1:%1").arg(freePort()));
        const OpenAIUsageService offline(f.transport, f.manager, dead);
        EXPECT_EQ(awaitTask(offline.fetchUsage(f.now)).errorAs<OpenAIUsageError>(), OpenAIUsageError::transient("Could not connect to the server."));
    }
}
