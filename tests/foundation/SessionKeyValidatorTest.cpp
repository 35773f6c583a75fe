#include "SessionKeyValidator.h"

#include <gtest/gtest.h>

namespace {

const QString kGood = QStringLiteral("sk-ant-sid01-abcdefghijklmnop_QRSTUV");

SessionKeyValidationError rejection(const QString& key, const SessionKeyValidator& v = {})
{
    try {
        v.validate(key);
    } catch (const SessionKeyValidationError& e) {
        return e;
    }
    ADD_FAILURE() << "accepted: " << key.toStdString();
    return SessionKeyValidationError::empty();
}

} // namespace

TEST(SessionKeyValidator, TrimsSurroundingWhitespaceAndReturnsTheKey)
{
    SessionKeyValidator v;
    EXPECT_EQ(v.validate(kGood), kGood);
    EXPECT_EQ(v.validate(QStringLiteral("  ") + kGood + QStringLiteral("\n")), kGood);
}

TEST(SessionKeyValidator, RejectionsInStepOrderWithTheirTexts)
{
    struct Case {
        QString key;
        QString description;
    };
    const QString pad = QStringLiteral("-abcdefghijklmnop");
    const QList<Case> cases = {
        {QStringLiteral("   \n\t"), QStringLiteral("Session key cannot be empty")},
        // inner space: before any length test
        {QStringLiteral("sk-ant- x"), QStringLiteral("Session key cannot contain whitespace")},
        {QStringLiteral("sk-ant-abc-def-ghij"), QStringLiteral("Session key too short (minimum: 20, actual: 19)")},
        {QStringLiteral("sk-ant-") + QString(494, QLatin1Char('a')),
         QStringLiteral("Session key too long (maximum: 500, actual: 501)")},
        // wrong prefix wins over disallowed characters
        {QStringLiteral("sk-xyz-!!abcdefghijklmnop"), QStringLiteral("Session key must start with 'sk-ant-'")},
        {QStringLiteral("sk-ant-") + QChar(0) + pad,
         QStringLiteral("Session key rejected for security: Contains null bytes")},
        {QStringLiteral("sk-ant-\u200B") + pad,
         QStringLiteral("Session key rejected for security: Contains control characters")},
        {QStringLiteral("sk-ant-a..b") + pad,
         QStringLiteral("Session key rejected for security: Contains suspicious patterns")},
        {QStringLiteral("sk-ant-a//b") + pad,
         QStringLiteral("Session key rejected for security: Contains suspicious patterns")},
        {QStringLiteral("sk-ant-JavaScript:x") + pad,
         QStringLiteral("Session key rejected for security: Contains script injection pattern")},
        {QStringLiteral("sk-ant-a!b!c") + pad,
         QStringLiteral("Session key contains invalid characters: Found disallowed characters: '!!'")},
        {QStringLiteral("sk-ant-abcdefghijklmnop"),
         QStringLiteral("Invalid session key format: Missing expected separators")},
    };
    for (const Case& c : cases) {
        const auto e = rejection(c.key);
        EXPECT_EQ(e.errorDescription(), c.description) << c.key.toStdString();
        EXPECT_FALSE(e.recoverySuggestion().isEmpty());
    }
}

TEST(SessionKeyValidator, LengthBoundsAreInclusive)
{
    SessionKeyValidator v;
    const QString twenty = QStringLiteral("sk-ant-abc-def-ghijk");
    ASSERT_EQ(twenty.size(), 20);
    EXPECT_EQ(v.validate(twenty), twenty);
    const QString fiveHundred = QStringLiteral("sk-ant-a_") + QString(491, QLatin1Char('b'));
    ASSERT_EQ(fiveHundred.size(), 500);
    EXPECT_EQ(v.validate(fiveHundred), fiveHundred);

    const auto e = rejection(QStringLiteral("sk-ant-abc-def-ghij"));
    EXPECT_EQ(e.kind(), SessionKeyValidationError::Kind::tooShort);
    EXPECT_EQ(e.limit(), 20);
    EXPECT_EQ(e.actual(), 19);
}

TEST(SessionKeyValidator, OutsideStrictModeWhitespaceIsADisallowedCharacter)
{
    auto config = SessionKeyValidator::Configuration::defaultConfiguration();
    config.strictMode = false;
    SessionKeyValidator lax(config);
    EXPECT_EQ(rejection(QStringLiteral("sk-ant-ab cd-efghijklmnop"), lax).errorDescription(),
              QStringLiteral("Session key contains invalid characters: Found disallowed characters: ' '"));
    // ".." is then only a disallowed character
    EXPECT_EQ(rejection(QStringLiteral("sk-ant-a..b-cdefghijklmn"), lax).kind(),
              SessionKeyValidationError::Kind::invalidCharacters);
}

TEST(SessionKeyValidator, PrefixSuggestionNamesThePrefix)
{
    EXPECT_TRUE(SessionKeyValidationError::invalidPrefix(QStringLiteral("x")).recoverySuggestion().contains(
        QStringLiteral("'sk-ant-'")));
}
