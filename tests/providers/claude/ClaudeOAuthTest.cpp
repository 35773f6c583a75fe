// The credential choice, the one-token Messages probe and the OAuth usage endpoint.

#include "ClaudeTestSupport.h"

namespace {

QString cliDocument(const QString& token, qint64 expiresAtMs)
{
    return QStringLiteral(R"({"claudeAiOauth":{"accessToken":"%1","expiresAt":%2,"scopes":["user:inference"]}})").arg(token).arg(expiresAtMs);
}

const qint64 kFuture = 4'000'000'000'000; // ms
const qint64 kPast = 1'600'000'000'000;

} // namespace

TEST(ClaudeOAuth, TheBestCredentialIsChosen)
{
    struct Case {
        const char* name;
        std::optional<QString> webKey;
        std::optional<QString> saved;
        std::optional<QString> system;
        const char* bearer; // null: the web path, or E1000 when `fails`
        bool fails = false;
    };
    const QList<Case> cases = {
        {"valid web key wins", kWebKey, cliDocument("saved", kFuture), cliDocument("system", kFuture), nullptr},
        {"saved token before the tool's", std::nullopt, cliDocument("saved", kFuture), cliDocument("system", kFuture), "saved"},
        {"bad key and expired copy fall through to the tool", QStringLiteral("bad key"), cliDocument("saved", kPast),
         cliDocument("system", kFuture), "system"},
        {"a copy without a token falls through", std::nullopt, QStringLiteral(R"({"claudeAiOauth":{}})"), cliDocument("system", kFuture), "system"},
        {"nothing usable", std::nullopt, cliDocument("saved", kPast), cliDocument("system", kPast), nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClaudeClientFixture f;
        f.activate([&](Profile& p) {
            p.claudeSessionKey = c.webKey;
            p.organizationId = kOrg;
            p.cliCredentialsJSON = c.saved;
        });
        f.profiles.cli.toolDocument = c.system;
        f.server.route("GET", "/api/organizations/" + kOrg.toUtf8() + "/usage", FakeReply::json(200, kUsageBody));
        f.server.route("POST", "/v1/messages", FakeReply::json(200, "{}"));
        auto client = f.client();
        const auto outcome = awaitTask(client.fetchUsageData());
        const auto probes = f.server.requests("POST", "/v1/messages");
        if (c.fails) {
            EXPECT_EQ(errorCode(outcome.error), "E1000");
            EXPECT_TRUE(f.server.requests().isEmpty());
        } else if (!c.bearer) {
            EXPECT_TRUE(outcome.ok());
            EXPECT_TRUE(probes.isEmpty());
        } else {
            EXPECT_TRUE(outcome.ok());
            ASSERT_EQ(probes.size(), 1);
            EXPECT_EQ(probes[0].header("Authorization"), "Bearer " + QByteArray(c.bearer));
        }
    }

    ClaudeClientFixture none;
    none.profiles.cli.failRead = true;
    auto client = none.client();
    EXPECT_EQ(errorCode(awaitTask(client.fetchUsageData()).error), "E1000");
    EXPECT_TRUE(none.log.contains(QStringLiteral("ClaudeAPIService.getAuthentication: No active profile")));
}

TEST(ClaudeOAuth, TheProbeSendsOneTokenAndReadsTheHeaders)
{
    ClaudeClientFixture f;
    f.activate([](Profile& p) { p.cliCredentialsJSON = cliDocument("tok-1", kFuture); });
    const qint64 reset = f.clock.now().toSecsSinceEpoch() + 7200;
    f.server.route("POST", "/v1/messages",
                   FakeReply::json(200, R"({"content":[]})")
                       .header("anthropic-ratelimit-unified-5h-utilization", "0.5")
                       .header("anthropic-ratelimit-unified-5h-reset", QByteArray::number(reset))
                       .header("anthropic-ratelimit-unified-7d-utilization", "0.333"));
    auto client = f.client();
    const auto outcome = awaitTask(client.fetchUsageData());
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.value->sessionPercentage, 50);
    EXPECT_TRUE(outcome.value->hasSessionLimits);
    EXPECT_EQ(outcome.value->sessionResetTime.toSecsSinceEpoch(), reset);
    EXPECT_EQ(outcome.value->weeklyTokensUsed, 333000);

    const auto probes = f.server.requests("POST", "/v1/messages");
    ASSERT_EQ(probes.size(), 1);
    const RecordedRequest& probe = probes[0];
    EXPECT_EQ(probe.header("Authorization"), QByteArray("Bearer tok-1"));
    EXPECT_EQ(probe.header("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(probe.header("User-Agent"), QByteArray("claude-code/2.1.5"));
    EXPECT_EQ(probe.header("anthropic-beta"), QByteArray("oauth-2025-04-20"));
    EXPECT_EQ(probe.header("anthropic-version"), QByteArray("2023-06-01"));
    EXPECT_FALSE(probe.header("Cookie"));
    EXPECT_EQ(nlohmann::json::parse(probe.body.toStdString()),
              nlohmann::json::parse(R"({"model":"claude-haiku-4-5-20251001","max_tokens":1,"messages":[{"role":"user","content":"hi"}]})"));
    EXPECT_FALSE(probe.body.contains(' ')); // compact

    const auto captured = f.captured();
    ASSERT_EQ(captured.size(), 1);
    EXPECT_EQ(captured[0].method, "POST");
    EXPECT_EQ(captured[0].statusCode, 200);
    ASSERT_TRUE(captured[0].requestBody);
    EXPECT_TRUE(captured[0].requestBody->contains(QStringLiteral("claude-haiku-4-5-20251001")));
}

TEST(ClaudeOAuth, ProbeStatusesReadLikeEveryOtherRequest)
{
    struct Case {
        FakeReply reply;
        const char* code;
        QString details;
        std::optional<QString> suggestion;
    };
    const QList<Case> cases = {
        {FakeReply::json(401, R"({"error":"x"})"), "E3000", QStringLiteral("Status: 401\nResponse: {\"error\":\"x\"}"),
         QStringLiteral("Please re-sync your CLI account in Settings")},
        {FakeReply::json(403, "{}"), "E3000", QStringLiteral("Status: 403\nResponse: {}"), QStringLiteral("Please re-sync your CLI account in Settings")},
        {FakeReply::json(429, "{}"), "E3003", QStringLiteral("Status: 429\nResponse: {}"), QStringLiteral("Please wait a few minutes before trying again")},
        {FakeReply::text(529, "overloaded"), "E3002", QStringLiteral("Status: 529\nResponse: overloaded"), QStringLiteral("Please try again later")},
        {FakeReply::text(400, QByteArray("\xff", 1)), "E3099", QStringLiteral("Status: 400\nResponse: Unable to read response"), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ClaudeClientFixture f;
        f.activate([](Profile& p) { p.cliCredentialsJSON = cliDocument("tok", kFuture); });
        f.server.route("POST", "/v1/messages", c.reply);
        auto client = f.client();
        const auto error = awaitTask(client.fetchUsageData()).errorAs<AppError>();
        ASSERT_TRUE(error);
        EXPECT_EQ(error->code.rawValue(), QString::fromUtf8(c.code));
        EXPECT_EQ(error->message, "OAuth Messages API request failed");
        EXPECT_EQ(error->technicalDetails, c.details);
        EXPECT_EQ(error->recoverySuggestion, c.suggestion);
        ASSERT_EQ(f.captured().size(), 1);
        EXPECT_EQ(f.captured()[0].statusCode, c.reply.status);
    }
}

TEST(ClaudeOAuth, OAuthUsageEndpoint)
{
    struct Case {
        FakeReply reply;
        const char* code; // null: success
    };
    const QList<Case> cases = {
        {FakeReply::json(200, kUsageBody), nullptr},
        {FakeReply::json(401, "{}"), "E3000"},
        {FakeReply::json(403, "{}"), "E3000"},
        {FakeReply::json(500, "{}"), "E3099"},
        {FakeReply::json(200, "[]"), "E3007"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply.status);
        ClaudeClientFixture f;
        f.server.route("GET", "/api/oauth/usage", c.reply);
        auto client = f.client();
        const auto outcome = awaitTask(client.fetchUsageData(QStringLiteral("oauth-tok")));
        if (!c.code) {
            ASSERT_TRUE(outcome.ok());
            EXPECT_EQ(outcome.value->sessionPercentage, 42);
            EXPECT_EQ(outcome.value->weeklyPercentage, 45);
            EXPECT_EQ(outcome.value->sonnetWeeklyTokensUsed, 332999);
        } else {
            const auto error = outcome.errorAs<AppError>();
            ASSERT_TRUE(error);
            EXPECT_EQ(error->code.rawValue(), QString::fromUtf8(c.code));
            if (c.reply.status != 200)
                EXPECT_EQ(error->message, QStringLiteral("OAuth fetch failed (status %1)").arg(c.reply.status));
        }
        const auto seen = f.server.requests("GET", "/api/oauth/usage");
        ASSERT_EQ(seen.size(), 1);
        EXPECT_EQ(seen[0].header("Authorization"), QByteArray("Bearer oauth-tok"));
        EXPECT_EQ(seen[0].header("anthropic-beta"), QByteArray("oauth-2025-04-20"));
        EXPECT_TRUE(f.captured().isEmpty());
    }
}
