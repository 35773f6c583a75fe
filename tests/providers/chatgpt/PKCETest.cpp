#include "OpenAIEndpoints.h"
#include "PKCE.h"

#include "Base64URL.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <QUrlQuery>

#include <gtest/gtest.h>

TEST(PKCE, ChallengeIsTheS256OfTheVerifierText)
{
    // RFC 7636, appendix B.
    const QString verifier = QStringLiteral("dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk");
    EXPECT_EQ(PKCE::challenge(verifier), "E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM");
    EXPECT_EQ(PKCE::challenge(verifier), PKCE::challenge(verifier));
    // Over the 43 characters, not the random bytes they encode.
    const QByteArray raw = QByteArray::fromBase64(verifier.toLatin1(), QByteArray::Base64UrlEncoding);
    EXPECT_NE(PKCE::challenge(verifier), Base64URL::encode(QCryptographicHash::hash(raw, QCryptographicHash::Sha256)));
}

TEST(PKCE, VerifiersAndStatesAre43Base64URLCharactersEvenWhenTheSecureSourceFails)
{
    const QRegularExpression form(QStringLiteral("^[A-Za-z0-9_-]{43}$"));
    for (const bool sourceFails : {false, true}) {
        if (sourceFails)
            PKCE::setSecureSourceForTesting([](unsigned char*, int) { return false; });
        const QString verifier = PKCE::makeVerifier();
        const QString state = PKCE::makeState();
        for (const QString& value : {verifier, state, PKCE::challenge(verifier)})
            EXPECT_TRUE(form.match(value).hasMatch()) << value.toStdString() << " failing source: " << sourceFails;
        EXPECT_NE(verifier, state);
        EXPECT_NE(PKCE::makeVerifier(), verifier);
    }
    PKCE::setSecureSourceForTesting({});
}

TEST(OpenAIAuthorizeURL, CarriesTheTenItemsInOrder)
{
    OpenAIEndpoints endpoints;
    const QUrl url = OpenAIAuthorizeURL::build(endpoints, QStringLiteral("http://localhost:1457/auth/callback"), QStringLiteral("CH_al-lenge"),
                                               QStringLiteral("st-ate_"));
    EXPECT_EQ(url.toEncoded(),
              "https://auth.openai.com/oauth/authorize?response_type=code&client_id=app_Qw7rTz2LpN9vXk4HsB6mYd1c"
              "&redirect_uri=http://localhost:1457/auth/callback&scope=openid%20profile%20email%20offline_access"
              "&code_challenge=CH_al-lenge&code_challenge_method=S256&state=st-ate_&id_token_add_organizations=true"
              "&codex_cli_simplified_flow=true&originator=spendlark-desktop");
    EXPECT_EQ(endpoints.clientId.size(), 28);

    // A value can never split into another item.
    const QUrl odd = OpenAIAuthorizeURL::build(endpoints, QStringLiteral("http://localhost:1455/auth/callback"), QStringLiteral("a&b=c+d#e"),
                                               QStringLiteral("s"));
    EXPECT_EQ(QUrlQuery(odd).queryItemValue(QStringLiteral("code_challenge"), QUrl::FullyDecoded), "a&b=c+d#e");
    EXPECT_EQ(QUrlQuery(odd).queryItems().size(), 10);
}

TEST(OpenAIEndpoints, APreferenceMovesTheServicesButNeverToPlainHTTPAcrossANetwork)
{
    const OpenAIEndpoints defaults;
    EXPECT_EQ(defaults.tokenURL().toString(), "https://auth.openai.com/oauth/token");
    EXPECT_EQ(defaults.usageURL().toString(), "https://chatgpt.com/backend-api/wham/usage");
    EXPECT_EQ(OpenAIEndpoints::from(std::nullopt), defaults);

    const OpenAIEndpoints local = OpenAIEndpoints::from(QVariantMap{{"authBaseURL", "http://127.0.0.1:8080/"},
                                                                    {"backendBaseURL", "https://usage.example/base"},
                                                                    {"apiHost", "api.example"},
                                                                    {"clientId", "app_test"}});
    EXPECT_EQ(local.revokeURL().toString(), "http://127.0.0.1:8080/oauth/revoke");
    EXPECT_EQ(local.usageURL().toString(), "https://usage.example/base/backend-api/wham/usage");
    EXPECT_EQ(local.namespaceClaim(), "https://api.example/auth");
    EXPECT_EQ(local.clientId, "app_test");

    for (const char* refused : {"http://auth.example", "ftp://127.0.0.1", "https://user:pw@auth.example", "not a url", "https://a.example?x=1"})
        EXPECT_EQ(OpenAIEndpoints::from(QVariantMap{{"authBaseURL", refused}}).authBaseURL, defaults.authBaseURL) << refused;
    EXPECT_EQ(OpenAIEndpoints::from(QVariantMap{{"authBaseURL", "http://localhost:9"}}).authBaseURL, QUrl("http://localhost:9"));
    EXPECT_EQ(OpenAIEndpoints::from(QVariantMap{{"authBaseURL", "http://[::1]:9"}}).authBaseURL, QUrl("http://[::1]:9"));
}
