#include "ConfigFixtures.h"
#include "JsonSupport.h"
#include "NotificationSettings.h"

#include <gtest/gtest.h>

namespace {

NotificationSettings decode(const QByteArray& bytes)
{
    const auto j = Json::parse(bytes);
    EXPECT_TRUE(j.has_value()) << bytes.toStdString();
    return j.value_or(nlohmann::json()).get<NotificationSettings>();
}

} // namespace

TEST(NotificationSettings, SortedThresholds)
{
    struct Case { bool t75, t90, t95; QList<int> custom; QList<int> expected; };
    const Case cases[] = {
        {true, true, true, {50, 90}, {50, 75, 90, 95}},
        {false, false, false, {}, {}},
        {false, false, false, {80, 60, 80}, {60, 80}},
        {true, false, true, {80, 60, 80}, {60, 75, 80, 95}},
        {true, true, true, {}, {75, 90, 95}},
        {false, true, false, {100, 5, 90}, {5, 90, 100}},
    };
    for (const Case& c : cases) {
        NotificationSettings s;
        s.threshold75Enabled = c.t75;
        s.threshold90Enabled = c.t90;
        s.threshold95Enabled = c.t95;
        s.customThresholds = c.custom;
        EXPECT_EQ(s.sortedThresholds(), c.expected);
        // The master switch plays no part.
        s.enabled = false;
        EXPECT_EQ(s.sortedThresholds(), c.expected);
    }
}

TEST(NotificationSettings, DefaultEncodesToFixtureAndRoundTrips)
{
    const NotificationSettings d;
    EXPECT_TRUE(d.enabled && d.threshold75Enabled && d.threshold90Enabled && d.threshold95Enabled);
    EXPECT_EQ(d.soundName, "default");
    EXPECT_TRUE(d.customThresholds.isEmpty());
    EXPECT_EQ(Json::dump(nlohmann::ordered_json(d)), configFixture("notification-settings-default.json").toStdString());
    EXPECT_EQ(Json::dump(nlohmann::json(d)),
              R"({"customThresholds":[],"enabled":true,"soundName":"default","threshold75Enabled":true,)"
              R"("threshold90Enabled":true,"threshold95Enabled":true})");
    EXPECT_EQ(decode(configFixture("notification-settings-default.json")), d);

    const NotificationSettings custom{false, true, false, true, QStringLiteral("Glass"), {85, 40, 85}};
    const std::string text = Json::dump(nlohmann::ordered_json(custom));
    EXPECT_EQ(text, R"({"enabled":false,"threshold75Enabled":true,"threshold90Enabled":false,"threshold95Enabled":true,)"
                    R"("soundName":"Glass","customThresholds":[85,40,85]})");
    EXPECT_EQ(decode(QByteArray::fromStdString(text)), custom);
}

TEST(NotificationSettings, RecordFromBeforeSoundAndCustomThresholds)
{
    const NotificationSettings s = decode(configFixture("notification-settings-legacy.json"));
    EXPECT_FALSE(s.enabled);
    EXPECT_FALSE(s.threshold75Enabled);
    EXPECT_TRUE(s.threshold90Enabled);
    EXPECT_FALSE(s.threshold95Enabled);
    EXPECT_EQ(s.soundName, "default");
    EXPECT_TRUE(s.customThresholds.isEmpty());
    EXPECT_EQ(Json::dump(nlohmann::ordered_json(s)),
              R"({"enabled":false,"threshold75Enabled":false,"threshold90Enabled":true,"threshold95Enabled":false,)"
              R"("soundName":"default","customThresholds":[]})");

    const NotificationSettings nulls = decode(R"({"enabled":true,"threshold75Enabled":true,"threshold90Enabled":true,)"
                                              R"("threshold95Enabled":true,"soundName":null,"customThresholds":null})");
    EXPECT_EQ(nulls, NotificationSettings{});
    EXPECT_EQ(decode(R"({"enabled":true,"threshold75Enabled":true,"threshold90Enabled":true,"threshold95Enabled":true,)"
                     R"("soundName":"none","customThresholds":[50.0]})").customThresholds,
              QList<int>{50});
}

TEST(NotificationSettings, MalformedRecordsFail)
{
    const nlohmann::json full = NotificationSettings{};
    for (const char* key : {"enabled", "threshold75Enabled", "threshold90Enabled", "threshold95Enabled"}) {
        nlohmann::json partial = full;
        partial.erase(key);
        EXPECT_THROW(partial.get<NotificationSettings>(), nlohmann::json::out_of_range) << key;
        partial[key] = "true";
        EXPECT_THROW(partial.get<NotificationSettings>(), nlohmann::json::type_error) << key;
    }
    const std::pair<const char*, nlohmann::json> wrong[] = {
        {"soundName", 3},
        {"customThresholds", "75"},
        {"customThresholds", nlohmann::json::array({75, "90"})},
        {"customThresholds", nlohmann::json::array({75.5})},
        {"customThresholds", nlohmann::json::array({5'000'000'000LL})},
        {"customThresholds", nlohmann::json::array({-5'000'000'000.0})},
    };
    for (const auto& [key, value] : wrong) {
        nlohmann::json j = full;
        j[key] = value;
        EXPECT_THROW(j.get<NotificationSettings>(), nlohmann::json::type_error) << j.dump();
    }
    EXPECT_THROW(nlohmann::json::array().get<NotificationSettings>(), nlohmann::json::exception);
}

TEST(NotificationSettings, EqualityIsFieldByFieldWithListOrder)
{
    const NotificationSettings base{true, true, true, true, QStringLiteral("default"), {60, 80}};
    NotificationSettings reordered = base;
    reordered.customThresholds = {80, 60};
    EXPECT_NE(reordered, base);
    NotificationSettings sound = base;
    sound.soundName = QStringLiteral("none");
    EXPECT_NE(sound, base);
    NotificationSettings flag = base;
    flag.threshold95Enabled = false;
    EXPECT_NE(flag, base);
    EXPECT_EQ(NotificationSettings(base), base);
}
