#include "DisplayPreferences.h"
#include "JsonSupport.h"
#include "ValidationState.h"

#include <gtest/gtest.h>

TEST(DisplayPreferences, RawValuesInDeclarationOrder)
{
    const auto modes = allCases<ProfileDisplayMode>();
    ASSERT_EQ(modes.size(), 2u);
    EXPECT_EQ(rawValue(modes[0]), "single");
    EXPECT_EQ(rawValue(modes[1]), "multi");

    const auto formats = allCases<TimeFormatPreference>();
    ASSERT_EQ(formats.size(), 3u);
    EXPECT_EQ(rawValue(formats[0]), "system");
    EXPECT_EQ(rawValue(formats[1]), "twelveHour");
    EXPECT_EQ(rawValue(formats[2]), "twentyFourHour");

    const auto displays = allCases<PopoverTimeDisplay>();
    ASSERT_EQ(displays.size(), 3u);
    EXPECT_EQ(rawValue(displays[0]), "resetTime");
    EXPECT_EQ(rawValue(displays[1]), "remainingTime");
    EXPECT_EQ(rawValue(displays[2]), "both");
}

TEST(DisplayPreferences, StoredValuesFallBackToTheDefaultCase)
{
    EXPECT_EQ(fromStoredValue<ProfileDisplayMode>(QStringLiteral("multi")), ProfileDisplayMode::multi);
    EXPECT_EQ(fromStoredValue<ProfileDisplayMode>(QStringLiteral("Multi")), ProfileDisplayMode::single);
    EXPECT_EQ(fromStoredValue<ProfileDisplayMode>(std::nullopt), ProfileDisplayMode::single);
    EXPECT_EQ(fromStoredValue<TimeFormatPreference>(QStringLiteral("twentyFourHour")), TimeFormatPreference::twentyFourHour);
    EXPECT_EQ(fromStoredValue<TimeFormatPreference>(QStringLiteral("24h")), TimeFormatPreference::system);
    EXPECT_EQ(fromStoredValue<TimeFormatPreference>(std::nullopt), TimeFormatPreference::system);
    EXPECT_EQ(fromStoredValue<PopoverTimeDisplay>(QStringLiteral("both")), PopoverTimeDisplay::both);
    EXPECT_EQ(fromStoredValue<PopoverTimeDisplay>(QStringLiteral("remaining")), PopoverTimeDisplay::resetTime);
    EXPECT_EQ(fromStoredValue<PopoverTimeDisplay>(QString()), PopoverTimeDisplay::resetTime);
}

TEST(DisplayPreferences, JsonIsTheRawValueAndStrict)
{
    EXPECT_EQ(nlohmann::json(ProfileDisplayMode::multi).dump(), R"("multi")");
    EXPECT_EQ(nlohmann::json("single").get<ProfileDisplayMode>(), ProfileDisplayMode::single);
    EXPECT_EQ(nlohmann::json(PopoverTimeDisplay::remainingTime).get<PopoverTimeDisplay>(), PopoverTimeDisplay::remainingTime);
    EXPECT_EQ(nlohmann::ordered_json(TimeFormatPreference::twelveHour).get<TimeFormatPreference>(),
              TimeFormatPreference::twelveHour);
    EXPECT_THROW(nlohmann::json("Multi").get<ProfileDisplayMode>(), nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json(1).get<ProfileDisplayMode>(), nlohmann::json::type_error);
    EXPECT_THROW(nlohmann::json(nullptr).get<TimeFormatPreference>(), nlohmann::json::type_error);
}

TEST(ValidationState, EqualityByCaseAndMessage)
{
    using V = ValidationState;
    EXPECT_EQ(V{}, V::idle());
    EXPECT_EQ(V::idle(), V::idle());
    EXPECT_EQ(V::validating(), V::validating());
    EXPECT_EQ(V::success(QStringLiteral("A")), V::success(QStringLiteral("A")));
    EXPECT_NE(V::success(QStringLiteral("A")), V::success(QStringLiteral("B")));
    EXPECT_NE(V::error(QStringLiteral("A")), V::error(QStringLiteral("B")));
    EXPECT_NE(V::success(QStringLiteral("A")), V::error(QStringLiteral("A")));
    EXPECT_NE(V::idle(), V::validating());
    EXPECT_NE(V::success(QString()), V::idle());
    EXPECT_TRUE(V::error(QStringLiteral("bad key")).isError());
    EXPECT_EQ(V::error(QStringLiteral("bad key")).message, "bad key");
}
