#include "OpenAIEndpoints.h"
#include "OpenAITokenSet.h"

#include "chatgpt/FakeOpenAIServer.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

const QDateTime kNow = QDateTime::fromSecsSinceEpoch(1'760'000'000, Qt::UTC);

OpenAITokenResponse response(QString access, std::optional<double> expiresIn = std::nullopt)
{
    return {std::move(access), std::nullopt, std::nullopt, expiresIn};
}

} // namespace

TEST(OpenAITokenResponse, DecodesTheReplyAndRefusesWhatLacksAnAccessToken)
{
    const auto full = OpenAITokenResponse::decode(R"({"access_token":"a","refresh_token":"r","id_token":"i","expires_in":3599,"scope":"x"})");
    ASSERT_TRUE(full);
    EXPECT_EQ(*full, (OpenAITokenResponse{"a", "r", "i", 3599.0}));
    EXPECT_EQ(*OpenAITokenResponse::decode(R"({"access_token":"a","expires_in":1.5})"), (OpenAITokenResponse{"a", {}, {}, 1.5}));

    for (const char* body : {R"({"refresh_token":"r"})", R"({"access_token":7})", R"({"access_token":"a","expires_in":"60"})",
                             "[]", "not json", ""})
        EXPECT_FALSE(OpenAITokenResponse::decode(body)) << body;
}

TEST(OpenAITokenSet, ExpiryComesFromTheAccessTokenThenExpiresInThenAnHour)
{
    const qint64 exp = 1'760'001'234;
    struct Case {
        const char* name;
        QString accessToken;
        std::optional<double> expiresIn;
        QDateTime expected;
    };
    const Case cases[] = {
        {"exp beats expires_in", FakeOpenAIServer::jwt({{"exp", exp}}), 60, QDateTime::fromSecsSinceEpoch(exp, Qt::UTC)},
        {"exp keeps its fraction", FakeOpenAIServer::jwt({{"exp", 1'760'000'100.25}}), std::nullopt, QDateTime::fromMSecsSinceEpoch(1'760'000'100'250, Qt::UTC)},
        {"exp in the past is kept", FakeOpenAIServer::jwt({{"exp", 1'000}}), 60, QDateTime::fromSecsSinceEpoch(1'000, Qt::UTC)},
        {"exp as text is no number", FakeOpenAIServer::jwt({{"exp", "1760001234"}}), 120, kNow.addSecs(120)},
        {"exp as a Boolean is no number", FakeOpenAIServer::jwt({{"exp", true}}), std::nullopt, kNow.addSecs(3600)},
        {"two parts, no signature", FakeOpenAIServer::jwt({{"exp", exp}}).section('.', 0, 1), std::nullopt, QDateTime::fromSecsSinceEpoch(exp, Qt::UTC)},
        {"no dot: no payload", QStringLiteral("opaque-token"), 30, kNow.addSecs(30)},
        {"neither: an hour", QStringLiteral("opaque-token"), std::nullopt, kNow.addSecs(3600)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OpenAITokenSet::fromResponse(response(c.accessToken, c.expiresIn), std::nullopt, kNow).expiresAt, c.expected) << c.name;

    // Payloads of every length modulo 4 (unpadded base64url) decode.
    QSet<qsizetype> remainders;
    for (const auto& extra : {"a", "ab", "abc"}) {
        const QString token = FakeOpenAIServer::jwt({{"exp", exp}, {"x", extra}});
        remainders.insert(token.section('.', 1, 1).size() % 4);
        EXPECT_EQ(OpenAITokenSet::fromResponse(response(token), std::nullopt, kNow).expiresAt.toSecsSinceEpoch(), exp) << extra;
    }
    EXPECT_EQ(remainders.size(), 3);
}

TEST(OpenAITokenSet, FreshAndRenewedSetsKeepWhatTheReplyLeavesOut)
{
    const OpenAITokenSet fresh = OpenAITokenSet::fromResponse({"a1", std::nullopt, std::nullopt, 600}, QStringLiteral("acct"), kNow);
    EXPECT_EQ(fresh.refreshToken, "");
    EXPECT_EQ(fresh.idToken, std::nullopt);
    EXPECT_EQ(fresh.accountId, "acct");
    EXPECT_EQ(fresh.lastRefresh, kNow);

    const OpenAITokenSet withAll = OpenAITokenSet::fromResponse({"a1", "r1", "id1", 600}, QStringLiteral("acct"), kNow);
    const QDateTime later = kNow.addSecs(500);
    const OpenAITokenSet kept = withAll.refreshed({"a2", std::nullopt, std::nullopt, 600}, later);
    EXPECT_EQ(kept.accessToken, "a2");
    EXPECT_EQ(kept.refreshToken, "r1");
    EXPECT_EQ(kept.idToken, "id1");
    EXPECT_EQ(kept.expiresAt, later.addSecs(600));
    EXPECT_EQ(kept.lastRefresh, later);

    // A new ID token naming another account replaces the token but never the account id.
    FakeOpenAIServer fake;
    fake.accountId = QStringLiteral("acct-other");
    const OpenAITokenSet rotated = withAll.refreshed({"a3", "r2", fake.idToken(), std::nullopt}, later);
    EXPECT_EQ(rotated.refreshToken, "r2");
    EXPECT_EQ(rotated.idToken, fake.idToken());
    EXPECT_EQ(rotated.accountId, "acct");
}

TEST(OpenAITokenSet, IsDueForRenewalWithin300Seconds)
{
    OpenAITokenSet set;
    for (const auto& [left, due] : {std::pair{-10, true}, {0, true}, {299, true}, {300, true}, {301, false}, {3600, false}}) {
        set.expiresAt = kNow.addSecs(left);
        EXPECT_EQ(set.needsRefresh(kNow), due) << left;
    }
}

TEST(OpenAITokenSet, StoredFormRoundTrips)
{
    OpenAITokenSet bare;
    bare.accessToken = QStringLiteral("a");
    bare.expiresAt = QDateTime::fromMSecsSinceEpoch(1'760'000'000'123, Qt::UTC);
    bare.lastRefresh = QDateTime::fromSecsSinceEpoch(978'307'200 + 10, Qt::UTC);
    const QByteArray text = bare.storedJSON();
    // Four keys, no line break; dates as seconds since 2001-01-01 UTC.
    EXPECT_EQ(text, R"({"accessToken":"a","expiresAt":781692800.123,"lastRefresh":10.0,"refreshToken":""})");
    EXPECT_EQ(OpenAITokenSet::fromStoredJSON(QString::fromUtf8(text)), bare);

    OpenAITokenSet full = bare;
    full.refreshToken = QStringLiteral("r");
    full.idToken = QStringLiteral("i");
    full.accountId = QStringLiteral("acct");
    EXPECT_EQ(OpenAITokenSet::fromStoredJSON(QString::fromUtf8(full.storedJSON())), full);

    for (const char* bad : {R"({"refreshToken":"","expiresAt":1,"lastRefresh":1})", R"({"accessToken":"a","refreshToken":"","expiresAt":"1","lastRefresh":1})",
                            "{", ""})
        EXPECT_FALSE(OpenAITokenSet::fromStoredJSON(QString::fromLatin1(bad))) << bad;
}

TEST(OpenAIIdentity, ReadsTheAccountFromTheIDTokenNamespace)
{
    const QString ns = OpenAIEndpoints().namespaceClaim();
    EXPECT_EQ(ns, "https://api.openai.com/auth");
    struct Case {
        const char* name;
        nlohmann::json claims;
        OpenAIIdentity expected;
    };
    const Case cases[] = {
        {"all three", {{"email", "p@example.com"}, {ns.toStdString(), {{"chatgpt_account_id", "acct"}, {"chatgpt_plan_type", "pro"}}}}, {"acct", "pro", "p@example.com"}},
        {"namespace is text", {{"email", "p@example.com"}, {ns.toStdString(), "acct"}}, {std::nullopt, std::nullopt, "p@example.com"}},
        {"values of other kinds", {{"email", 5}, {ns.toStdString(), {{"chatgpt_account_id", 12}, {"chatgpt_plan_type", {{"x", 1}}}}}}, {}},
        {"another host's namespace", {{"https://other.example/auth", {{"chatgpt_account_id", "acct"}}}}, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(identityFromIDToken(FakeOpenAIServer::jwt(c.claims), ns), c.expected) << c.name;
    EXPECT_FALSE(identityFromIDToken(QStringLiteral("no-dots"), ns));
    EXPECT_FALSE(identityFromIDToken(QStringLiteral("a.!!!.c"), ns));

    EXPECT_EQ((OpenAIIdentity{"0123456789", std::nullopt, "p@example.com"}).logDescription(), "account=01234567 plan=unknown");
    nlohmann::json j = OpenAIIdentity{"acct", std::nullopt, "p@example.com"};
    EXPECT_EQ(j.dump(), R"({"accountId":"acct","email":"p@example.com"})");
    EXPECT_EQ(j.get<OpenAIIdentity>(), (OpenAIIdentity{"acct", std::nullopt, "p@example.com"}));
}
