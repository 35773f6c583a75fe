#include "HTTPTransport.h"
#include "OpenAIOAuthClient.h"

#include "chatgpt/FakeOpenAIServer.h"
#include "coro/AwaitTask.h"
#include "http/FakeHTTPServer.h"

#include "support/FreePort.h"

#include <gtest/gtest.h>

namespace {

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'760'000'000, Qt::UTC);

OpenAIEndpoints at(const QString& base)
{
    OpenAIEndpoints e;
    e.authBaseURL = QUrl(base);
    return e;
}

// A loopback address where nothing listens.
QString deadBase() { return QStringLiteral("http://127.0.0.1:%1").arg(freePort()); }

OpenAITokenSet setWithRefreshToken(const QString& refreshToken)
{
    OpenAITokenSet set;
    set.accessToken = QStringLiteral("old");
    set.refreshToken = refreshToken;
    set.accountId = QStringLiteral("acct");
    set.expiresAt = kNow;
    set.lastRefresh = kNow;
    return set;
}

} // namespace

TEST(OpenAIOAuthClient, SendsSortedFormsAJSONRefreshAndNoAuthorization)
{
    FakeHTTPServer server;
    server.route("POST", "/oauth/token", FakeReply::json(200, FakeOpenAIServer::tokenReply("new", std::nullopt, std::nullopt, 60)));
    server.route("POST", "/oauth/revoke", FakeReply::json(200, "{}"));
    HTTPTransport transport;
    const OpenAIOAuthClient client(transport, at(server.baseURL()));

    const auto exchanged = awaitTask(client.exchange("c o/de", "ver", "http://localhost:1455/auth/callback", kNow));
    ASSERT_TRUE(exchanged.ok());
    EXPECT_EQ(exchanged.value->identity, std::nullopt);
    EXPECT_EQ(exchanged.value->tokens.accountId, std::nullopt);
    EXPECT_EQ(exchanged.value->tokens.expiresAt, kNow.addSecs(60));

    const auto refreshed = awaitTask(client.refresh(setWithRefreshToken(""), kNow));
    ASSERT_TRUE(refreshed.ok());
    EXPECT_EQ(refreshed.value->accessToken, "new");
    EXPECT_EQ(refreshed.value->accountId, "acct");
    ASSERT_TRUE(awaitTask(client.revoke("rt+1")).ok());

    const auto tokenRequests = server.requests("POST", "/oauth/token");
    ASSERT_EQ(tokenRequests.size(), 2);
    EXPECT_EQ(tokenRequests[0].body, "client_id=app_Qw7rTz2LpN9vXk4HsB6mYd1c&code=c%20o%2Fde&code_verifier=ver&grant_type=authorization_code"
                                     "&redirect_uri=http%3A%2F%2Flocalhost%3A1455%2Fauth%2Fcallback");
    EXPECT_EQ(tokenRequests[0].header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_EQ(tokenRequests[1].body, R"({"client_id":"app_Qw7rTz2LpN9vXk4HsB6mYd1c","grant_type":"refresh_token","refresh_token":""})");
    EXPECT_EQ(tokenRequests[1].header("Content-Type"), "application/json");
    for (const auto& r : tokenRequests) {
        EXPECT_EQ(r.header("Accept"), "application/json");
        EXPECT_EQ(r.header("originator"), "spendlark-desktop");
        EXPECT_FALSE(r.header("Authorization"));
    }
    const auto revocation = server.requests("POST", "/oauth/revoke").value(0);
    EXPECT_EQ(revocation.body, "client_id=app_Qw7rTz2LpN9vXk4HsB6mYd1c&token=rt%2B1&token_type_hint=refresh_token");
    EXPECT_EQ(revocation.header("originator"), "spendlark-desktop");
    EXPECT_FALSE(revocation.header("Accept"));
    EXPECT_FALSE(revocation.header("Authorization"));
}

TEST(OpenAIOAuthClient, ClassifiesTokenEndpointFailures)
{
    struct Case {
        const char* name;
        int status;
        QByteArray body;
        OpenAIAuthError exchange;
        OpenAIAuthError refresh;
    };
    const Case cases[] = {
        {"no eligible", 400, "No Eligible workspace", OpenAIAuthError::noEligibleWorkspace("No Eligible workspace"),
         OpenAIAuthError::refreshRejected("No Eligible workspace")},
        {"workspace", 403, "Your WORKSPACE is off", OpenAIAuthError::noEligibleWorkspace("Your WORKSPACE is off"),
         OpenAIAuthError::refreshRejected("Your WORKSPACE is off")},
        {"other 4xx", 400, R"({"error":"invalid_grant"})", OpenAIAuthError::exchangeFailed(400, R"({"error":"invalid_grant"})"),
         OpenAIAuthError::refreshRejected(R"({"error":"invalid_grant"})")},
        {"5xx", 500, "oops", OpenAIAuthError::transient("HTTP 500: oops"), OpenAIAuthError::transient("HTTP 500: oops")},
        {"3xx", 302, "", OpenAIAuthError::transient("HTTP 302: "), OpenAIAuthError::transient("HTTP 302: ")},
        {"2xx that is no token reply", 200, R"({"token":"x"})", OpenAIAuthError::exchangeFailed(200, R"({"token":"x"})"),
         OpenAIAuthError::transient(R"(HTTP 200: {"token":"x"})")},
    };
    FakeHTTPServer server;
    HTTPTransport transport;
    const OpenAIOAuthClient client(transport, at(server.baseURL()));
    for (const auto& c : cases) {
        server.route("POST", "/oauth/token", FakeReply::text(c.status, c.body));
        const auto exchanged = awaitTask(client.exchange("code", "verifier", "http://localhost:1455/auth/callback", kNow));
        EXPECT_EQ(exchanged.errorAs<OpenAIAuthError>(), c.exchange) << c.name;
        const auto refreshed = awaitTask(client.refresh(setWithRefreshToken("r"), kNow));
        EXPECT_EQ(refreshed.errorAs<OpenAIAuthError>(), c.refresh) << c.name;
    }
}

TEST(OpenAIOAuthClient, DetailsAreCutTo512CharactersAndUnreadableBytesReplaced)
{
    const QByteArray body = QByteArray(600, 'x').insert(3, "\xff\xfe");
    const QString detail = OpenAITokenEndpointFailure::detail(body);
    EXPECT_EQ(detail.size(), 512);
    EXPECT_TRUE(detail.startsWith(QStringLiteral("xxx\uFFFD")));
    EXPECT_EQ(OpenAITokenEndpointFailure::detail(""), "");
    // Characters as a person counts them: an emoji with its modifier is one.
    const QString emoji = QStringLiteral("\U0001F44D\U0001F3FD");
    QString many;
    for (int i = 0; i < 600; ++i)
        many += emoji;
    EXPECT_EQ(OpenAITokenEndpointFailure::detail(many.toUtf8()), many.left(512 * emoji.size()));
}

TEST(OpenAIOAuthClient, WithoutANetworkTokenRequestsAreTransientAndRevocationIsQuiet)
{
    HTTPTransport transport;
    const OpenAIOAuthClient client(transport, at(deadBase()));
    const auto exchanged = awaitTask(client.exchange("code", "v", "http://localhost:1455/auth/callback", kNow));
    const auto refreshed = awaitTask(client.refresh(setWithRefreshToken("r"), kNow));
    for (const auto& error : {exchanged.errorAs<OpenAIAuthError>(), refreshed.errorAs<OpenAIAuthError>()}) {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->kind(), OpenAIAuthError::Kind::transient);
        EXPECT_EQ(error->detail(), "Could not connect to the server.");
    }
    EXPECT_TRUE(awaitTask(client.revoke("r")).ok());
}
