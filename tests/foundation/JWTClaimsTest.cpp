#include "JWTClaims.h"

#include <gtest/gtest.h>

namespace {

QString b64url(const QByteArray& json)
{
    return QString::fromLatin1(json.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

} // namespace

TEST(JWTClaims, ReadsStringsNumbersAndNestedClaims)
{
    const QByteArray payload = R"({"exp":1700000000,"email":"a@b.c","https://api.openai.com/auth":{"plan":"pro","n":2.5},"flag":true,"s":"12"})";
    auto claims = JWTClaims::fromJWT(QStringLiteral("hdr.") + b64url(payload) + QStringLiteral(".sig"));
    ASSERT_TRUE(claims);
    EXPECT_EQ(claims->number({QStringLiteral("exp")}), 1700000000.0);
    EXPECT_EQ(claims->string({QStringLiteral("email")}), QStringLiteral("a@b.c"));
    EXPECT_EQ(claims->string({QStringLiteral("https://api.openai.com/auth"), QStringLiteral("plan")}), QStringLiteral("pro"));
    EXPECT_EQ(claims->number({QStringLiteral("https://api.openai.com/auth"), QStringLiteral("n")}), 2.5);
    EXPECT_EQ(claims->number({QStringLiteral("flag")}), 1.0);
    EXPECT_FALSE(claims->number({QStringLiteral("s")}));              // number written as text
    EXPECT_FALSE(claims->string({QStringLiteral("exp")}));
    EXPECT_FALSE(claims->string({QStringLiteral("email"), QStringLiteral("x")})); // middle is a string
    EXPECT_FALSE(claims->string({QStringLiteral("missing")}));
}

TEST(JWTClaims, Decoding)
{
    // two pieces, no signature
    EXPECT_TRUE(JWTClaims::fromJWT(QStringLiteral("h.") + b64url(R"({"a":1})")));
    // remainders 2 and 3 are padded
    EXPECT_TRUE(JWTClaims::fromJWT(QStringLiteral("h.") + b64url(R"({"a":12})") + QStringLiteral(".")));
    EXPECT_TRUE(JWTClaims::fromJWT(QStringLiteral("h.") + b64url(R"({"ab":1})") + QStringLiteral(".")));
    const QString p = b64url(R"({"a":123})"); // length divisible by 4
    // remainder 1 is not base64
    EXPECT_FALSE(JWTClaims::fromJWT(QStringLiteral("h.") + p + QStringLiteral("A.s")));
    EXPECT_FALSE(JWTClaims::fromJWT(QStringLiteral("h..s.x")));          // empty payload
    EXPECT_FALSE(JWTClaims::fromJWT(QStringLiteral("only-one-piece")));
    EXPECT_FALSE(JWTClaims::fromJWT(QStringLiteral("h.") + b64url("[1,2]") + QStringLiteral(".s")));
    EXPECT_FALSE(JWTClaims::fromJWT(QStringLiteral("h.") + b64url("not json") + QStringLiteral(".s")));
    EXPECT_FALSE(JWTClaims::fromJWT(QStringLiteral("h.ab*d.s")));         // outside the alphabet
}
