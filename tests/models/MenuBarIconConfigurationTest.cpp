#include "ConfigFixtures.h"
#include "JsonSupport.h"
#include "MenuBarIconConfiguration.h"

#include <gtest/gtest.h>

#include <QSet>

#include <functional>

namespace {

nlohmann::json parsed(const QByteArray& bytes)
{
    auto j = Json::parse(bytes);
    EXPECT_TRUE(j.has_value()) << bytes.toStdString();
    return j.value_or(nlohmann::json());
}

MenuBarIconConfiguration decodeConfiguration(const QByteArray& bytes)
{
    return parsed(bytes).get<MenuBarIconConfiguration>();
}

MetricIconConfig metric(MenuBarMetricType type, bool enabled, qint64 order)
{
    MetricIconConfig m = MetricIconConfig::sessionDefault();
    m.metricType = type;
    m.isEnabled = enabled;
    m.order = order;
    return m;
}

QList<MenuBarMetricType> typesOf(const QList<MetricIconConfig>& metrics)
{
    QList<MenuBarMetricType> out;
    for (const MetricIconConfig& m : metrics)
        out.append(m.metricType);
    return out;
}

} // namespace

TEST(MenuBarIconConfiguration, MetricTypeTexts)
{
    struct Row { MenuBarMetricType type; const char* raw; const char* name; const char* description; const char* icon; const char* prefix; };
    const Row rows[] = {
        {MenuBarMetricType::session, "session", "Session Usage", "5-hour rolling window usage", "clock.fill", "S:"},
        {MenuBarMetricType::week, "week", "Week Usage", "Weekly token usage (all models)", "calendar.badge.clock", "W:"},
        {MenuBarMetricType::api, "api", "API Key Spend", "Monthly API key spend (local telemetry)", "dollarsign.circle.fill", "API:"},
        {MenuBarMetricType::localSpend, "localSpend", "Spend", "Monthly cost (with cap) or today's spend", "chart.bar.fill", "API:"},
    };
    const auto cases = allCases<MenuBarMetricType>();
    ASSERT_EQ(cases.size(), std::size(rows));
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Row& r = rows[i];
        EXPECT_EQ(cases[i], r.type);
        EXPECT_EQ(rawValue(r.type), QString::fromUtf8(r.raw));
        EXPECT_EQ(fromRawValue<MenuBarMetricType>(QString::fromUtf8(r.raw)), r.type);
        EXPECT_EQ(displayName(r.type), QString::fromUtf8(r.name));
        EXPECT_EQ(description(r.type), QString::fromUtf8(r.description));
        EXPECT_EQ(icon(r.type), QString::fromUtf8(r.icon));
        EXPECT_EQ(prefixText(r.type), QString::fromUtf8(r.prefix));
    }
}

TEST(MenuBarIconConfiguration, OptionEnumTextsInTableOrder)
{
    const auto styles = allCases<MenuBarIconStyle>();
    const char* styleRaw[] = {"battery", "progressBar", "percentageOnly", "icon", "compact"};
    const char* styleNames[] = {"Battery (Classic)", "Progress Bar", "Percentage", "Icon with Bar", "Compact"};
    ASSERT_EQ(styles.size(), 5u);
    for (std::size_t i = 0; i < styles.size(); ++i) {
        EXPECT_EQ(rawValue(styles[i]), QString::fromUtf8(styleRaw[i]));
        EXPECT_EQ(displayName(styles[i]), QString::fromUtf8(styleNames[i]));
    }

    const auto weeks = allCases<WeekDisplayMode>();
    ASSERT_EQ(weeks.size(), 2u);
    EXPECT_EQ(rawValue(weeks[0]), "percentage");
    EXPECT_EQ(displayName(weeks[0]), "Percentage");
    EXPECT_EQ(description(weeks[0]), "Show as percentage (e.g., 60%)");
    EXPECT_EQ(rawValue(weeks[1]), "tokens");
    EXPECT_EQ(displayName(weeks[1]), "Token Count");
    EXPECT_EQ(description(weeks[1]), "Show token numbers (e.g., 600K/1M)");

    const auto apis = allCases<APIDisplayMode>();
    const char* apiRaw[] = {"remaining", "used", "both"};
    const char* apiNames[] = {"Remaining Credits", "Used Amount", "Both (Used / Total)"};
    const char* apiDescriptions[] = {"Show only remaining credits", "Show only amount spent", "Show both used and total"};
    ASSERT_EQ(apis.size(), 3u);
    for (std::size_t i = 0; i < apis.size(); ++i) {
        EXPECT_EQ(rawValue(apis[i]), QString::fromUtf8(apiRaw[i]));
        EXPECT_EQ(displayName(apis[i]), QString::fromUtf8(apiNames[i]));
        EXPECT_EQ(description(apis[i]), QString::fromUtf8(apiDescriptions[i]));
    }

    const auto multi = allCases<MultiProfileIconStyle>();
    const char* multiRaw[] = {"concentric", "progressBar", "compact", "percentage"};
    const char* multiKeys[] = {"multiprofile.style_circles", "multiprofile.style_bars", "multiprofile.style_dots",
                               "multiprofile.style_percent"};
    ASSERT_EQ(multi.size(), 4u);
    for (std::size_t i = 0; i < multi.size(); ++i) {
        EXPECT_EQ(rawValue(multi[i]), QString::fromUtf8(multiRaw[i]));
        EXPECT_EQ(shortNameKey(multi[i]), QString::fromUtf8(multiKeys[i]));
    }
}

TEST(MenuBarIconConfiguration, RawValuesMatchExactly)
{
    EXPECT_EQ(fromRawValue<MenuBarIconStyle>("percentageOnly"), MenuBarIconStyle::percentageOnly);
    for (const char* text : {"Session", "SESSION", "session ", "", "local_spend"})
        EXPECT_FALSE(fromRawValue<MenuBarMetricType>(QString::fromUtf8(text)).has_value()) << text;
    EXPECT_FALSE(fromRawValue<MenuBarIconStyle>("Battery").has_value());
    EXPECT_FALSE(fromRawValue<MultiProfileIconStyle>("circles").has_value());
    // Usable as hash keys, one entry per case.
    QSet<MenuBarMetricType> seen;
    for (const auto type : allCases<MenuBarMetricType>())
        seen.insert(type);
    seen.insert(MenuBarMetricType::api);
    EXPECT_EQ(seen.size(), 4);
    // The older single-style preference falls back to battery.
    EXPECT_EQ(fromStoredValue<MenuBarIconStyle>(QStringLiteral("fancy")), MenuBarIconStyle::battery);
    EXPECT_EQ(fromStoredValue<MenuBarIconStyle>(std::nullopt), MenuBarIconStyle::battery);
    EXPECT_EQ(fromStoredValue<MenuBarIconStyle>(QStringLiteral("compact")), MenuBarIconStyle::compact);
}

TEST(MenuBarIconConfiguration, DefaultValues)
{
    const MenuBarIconConfiguration d = MenuBarIconConfiguration::defaultValue();
    EXPECT_FALSE(d.monochromeMode);
    EXPECT_TRUE(d.showIconNames);
    EXPECT_FALSE(d.showRemainingPercentage);
    EXPECT_TRUE(d.showTimeMarker);
    EXPECT_TRUE(d.usePaceColoring);
    ASSERT_EQ(d.metrics.size(), 4);
    const QList<MetricIconConfig> expected = {metric(MenuBarMetricType::session, true, 0),
                                              metric(MenuBarMetricType::week, false, 1),
                                              metric(MenuBarMetricType::api, false, 2),
                                              metric(MenuBarMetricType::localSpend, true, 3)};
    EXPECT_EQ(d.metrics, expected);
    for (const MetricIconConfig& m : d.metrics) {
        EXPECT_EQ(m.iconStyle, MenuBarIconStyle::battery);
        EXPECT_EQ(m.weekDisplayMode, WeekDisplayMode::percentage);
        EXPECT_EQ(m.apiDisplayMode, APIDisplayMode::remaining);
        EXPECT_FALSE(m.showNextSessionTime);
    }
    EXPECT_EQ(d.metrics[3], MetricIconConfig::localSpendDefault());

    // Building with only some flags still gets the default metric list.
    MenuBarIconConfiguration partial{.monochromeMode = true};
    EXPECT_EQ(partial.metrics, d.metrics);
    EXPECT_NE(partial, d);

    const MultiProfileDisplayConfig m = MultiProfileDisplayConfig::defaultValue();
    EXPECT_EQ(m.iconStyle, MultiProfileIconStyle::concentric);
    EXPECT_TRUE(m.showWeek);
    EXPECT_TRUE(m.showProfileLabel);
    EXPECT_FALSE(m.useSystemColor);
    EXPECT_TRUE(m.showTimeMarker);
    EXPECT_TRUE(m.usePaceColoring);
}

TEST(MenuBarIconConfiguration, DefaultEncodesToFixtureInBothKeyOrders)
{
    const MenuBarIconConfiguration d = MenuBarIconConfiguration::defaultValue();
    EXPECT_EQ(Json::dump(nlohmann::ordered_json(d)), configFixture("icon-configuration-default.json").toStdString());
    EXPECT_EQ(Json::dump(nlohmann::json(d)), configFixture("icon-configuration-default-sorted.json").toStdString());

    EXPECT_EQ(decodeConfiguration(configFixture("icon-configuration-default.json")), d);
    EXPECT_EQ(decodeConfiguration(configFixture("icon-configuration-default-sorted.json")), d);
    const auto ordered = Json::parseOrdered(configFixture("icon-configuration-default.json"));
    ASSERT_TRUE(ordered.has_value());
    EXPECT_EQ(ordered->get<MenuBarIconConfiguration>(), d);
}

TEST(MenuBarIconConfiguration, CustomValuesRoundTrip)
{
    MenuBarIconConfiguration c;
    c.monochromeMode = true;
    c.showIconNames = false;
    c.showRemainingPercentage = true;
    c.showTimeMarker = false;
    c.usePaceColoring = false;
    c.metrics = {
        {MenuBarMetricType::week, true, MenuBarIconStyle::icon, -4, WeekDisplayMode::tokens, APIDisplayMode::used, true},
        {MenuBarMetricType::localSpend, false, MenuBarIconStyle::compact, 9'000'000'000, WeekDisplayMode::percentage,
         APIDisplayMode::both, false},
    };
    const QByteArray bytes = Json::dumpBytes(nlohmann::ordered_json(c));
    EXPECT_EQ(bytes.toStdString(),
              R"({"monochromeMode":true,"showIconNames":false,"showRemainingPercentage":true,"showTimeMarker":false,)"
              R"("usePaceColoring":false,"metrics":[{"metricType":"week","isEnabled":true,"iconStyle":"icon","order":-4,)"
              R"("weekDisplayMode":"tokens","apiDisplayMode":"used","showNextSessionTime":true},{"metricType":"localSpend",)"
              R"("isEnabled":false,"iconStyle":"compact","order":9000000000,"weekDisplayMode":"percentage",)"
              R"("apiDisplayMode":"both","showNextSessionTime":false}]})");
    EXPECT_EQ(decodeConfiguration(bytes), c);
}

TEST(MenuBarIconConfiguration, LegacyConfigurationGainsLocalSpendAtTheEnd)
{
    const MenuBarIconConfiguration c = decodeConfiguration(configFixture("icon-configuration-legacy.json"));
    EXPECT_TRUE(c.monochromeMode);
    EXPECT_FALSE(c.showIconNames);
    EXPECT_FALSE(c.showRemainingPercentage);
    EXPECT_TRUE(c.showTimeMarker);
    EXPECT_TRUE(c.usePaceColoring);
    ASSERT_EQ(c.metrics.size(), 4);
    EXPECT_EQ(typesOf(c.metrics), (QList<MenuBarMetricType>{MenuBarMetricType::session, MenuBarMetricType::week,
                                                             MenuBarMetricType::api, MenuBarMetricType::localSpend}));
    EXPECT_EQ(c.metrics[3], MetricIconConfig::localSpendDefault());
    // The existing entries are kept as stored, orders included.
    EXPECT_EQ(c.metrics[2].order, 3);
    EXPECT_EQ(c.metrics[2].apiDisplayMode, APIDisplayMode::both);

    // The api entry (order 3) comes before the appended local-spend entry (also order 3).
    EXPECT_EQ(typesOf(c.enabledMetrics()),
              (QList<MenuBarMetricType>{MenuBarMetricType::session, MenuBarMetricType::week, MenuBarMetricType::api,
                                        MenuBarMetricType::localSpend}));

    EXPECT_EQ(Json::dump(nlohmann::ordered_json(c)), configFixture("icon-configuration-legacy-reencoded.json").toStdString());
}

TEST(MenuBarIconConfiguration, PresentLocalSpendIsNotAddedAgain)
{
    MenuBarIconConfiguration c;
    c.metrics = {metric(MenuBarMetricType::localSpend, false, 7), metric(MenuBarMetricType::session, true, 0)};
    const MenuBarIconConfiguration back = nlohmann::json(c).get<MenuBarIconConfiguration>();
    EXPECT_EQ(back, c);

    // An empty list is a list without local spend.
    c.metrics.clear();
    const MenuBarIconConfiguration fromEmpty = nlohmann::json(c).get<MenuBarIconConfiguration>();
    EXPECT_EQ(fromEmpty.metrics, QList<MetricIconConfig>{MetricIconConfig::localSpendDefault()});
}

TEST(MenuBarIconConfiguration, OptionalFlagsTakeTheirDefaults)
{
    const char* metrics = R"("metrics":[{"metricType":"localSpend","isEnabled":true,"iconStyle":"battery","order":3,)"
                          R"("weekDisplayMode":"percentage","apiDisplayMode":"remaining","showNextSessionTime":false}])";
    struct Case { std::string flags; bool remaining, marker, pace; };
    const Case cases[] = {
        {R"("monochromeMode":false,"showIconNames":true,)", false, true, true},
        {R"("monochromeMode":false,"showIconNames":true,"showRemainingPercentage":null,"showTimeMarker":null,"usePaceColoring":null,)",
         false, true, true},
        {R"("monochromeMode":false,"showIconNames":true,"showRemainingPercentage":true,"showTimeMarker":false,"usePaceColoring":false,)",
         true, false, false},
        {R"("monochromeMode":false,"showIconNames":true,"usePaceColoring":false,)", false, true, false},
    };
    for (const Case& c : cases) {
        const QByteArray json = QByteArray("{") + QByteArray::fromStdString(c.flags) + metrics + "}";
        const MenuBarIconConfiguration decoded = decodeConfiguration(json);
        EXPECT_EQ(decoded.showRemainingPercentage, c.remaining) << json.toStdString();
        EXPECT_EQ(decoded.showTimeMarker, c.marker) << json.toStdString();
        EXPECT_EQ(decoded.usePaceColoring, c.pace) << json.toStdString();
    }
}

TEST(MenuBarIconConfiguration, MalformedConfigurationsFail)
{
    const std::string entry = R"({"metricType":"session","isEnabled":true,"iconStyle":"battery","order":0,)"
                              R"("weekDisplayMode":"percentage","apiDisplayMode":"remaining","showNextSessionTime":false})";
    const std::string flags = R"("monochromeMode":false,"showIconNames":true)";
    const auto withEntry = [&](const std::string& e) { return "{" + flags + R"(,"metrics":[)" + e + "]}"; };
    const auto replace = [&](const std::string& from, const std::string& to) {
        std::string e = entry;
        e.replace(e.find(from), from.size(), to);
        return withEntry(e);
    };
    const std::string cases[] = {
        R"({"monochromeMode":false,"metrics":[]})",                           // no showIconNames
        R"({"showIconNames":true,"metrics":[]})",                             // no monochromeMode
        "{" + flags + "}",                                                    // no metrics
        "{" + flags + R"(,"metrics":null})",                                  // null metrics
        "{" + flags + R"(,"metrics":{}})",                                    // metrics not a list
        R"({"monochromeMode":0,"showIconNames":true,"metrics":[]})",          // number for a flag
        R"({"monochromeMode":false,"showIconNames":true,"showTimeMarker":"yes","metrics":[]})", // wrong type, optional key
        "[" + entry + "]",                                                    // not an object
        replace(R"("iconStyle":"battery")", R"("iconStyle":"Battery")"),       // unknown style text
        replace(R"("metricType":"session")", R"("metricType":"tokens")"),     // unknown metric text
        replace(R"("apiDisplayMode":"remaining")", R"("apiDisplayMode":"percentage")"),
        replace(R"("order":0)", R"("order":0.5)"),                           // not an integer
        replace(R"("order":0)", R"("order":"0")"),
        replace(R"("order":0)", R"("order":9223372036854775808)"),         // beyond 64 bits
        replace(R"("order":0)", R"("order":1e19)"),
        replace(R"("isEnabled":true)", R"("isEnabled":1)"),
        replace(R"(,"showNextSessionTime":false)", ""),                       // entry lacks a key
    };
    for (const std::string& json : cases) {
        const auto j = Json::parse(QByteArray::fromStdString(json));
        ASSERT_TRUE(j.has_value()) << json;
        EXPECT_THROW(j->get<MenuBarIconConfiguration>(), nlohmann::json::exception) << json;
    }
    // A whole-number float is still an integer.
    EXPECT_EQ(decodeConfiguration(QByteArray::fromStdString(replace(R"("order":0)", R"("order":2.0)"))).metrics[0].order, 2);
}

TEST(MenuBarIconConfiguration, MetricConfigNeedsAllSevenKeys)
{
    const nlohmann::json full = MetricIconConfig::weekDefault();
    EXPECT_EQ(full.get<MetricIconConfig>(), MetricIconConfig::weekDefault());
    ASSERT_EQ(full.size(), 7u);
    for (const auto& [key, value] : full.items()) {
        nlohmann::json partial = full;
        partial.erase(key);
        EXPECT_THROW(partial.get<MetricIconConfig>(), nlohmann::json::out_of_range) << key;
        partial[key] = nullptr;
        EXPECT_THROW(partial.get<MetricIconConfig>(), nlohmann::json::type_error) << key;
    }
}

TEST(MenuBarIconConfiguration, EnabledMetricsSortStablyByOrder)
{
    EXPECT_EQ(typesOf(MenuBarIconConfiguration::defaultValue().enabledMetrics()),
              (QList<MenuBarMetricType>{MenuBarMetricType::session, MenuBarMetricType::localSpend}));

    struct Case { QList<MetricIconConfig> metrics; QList<MenuBarMetricType> expected; };
    using T = MenuBarMetricType;
    const Case cases[] = {
        {{metric(T::session, true, 5), metric(T::week, true, 1), metric(T::api, false, 0)}, {T::week, T::session}},
        {{metric(T::api, true, 2), metric(T::week, true, 2), metric(T::session, true, 2)}, {T::api, T::week, T::session}},
        {{metric(T::week, true, -1), metric(T::localSpend, true, 3), metric(T::session, true, 3)},
         {T::week, T::localSpend, T::session}},
        {{metric(T::week, false, 0)}, {}},
    };
    for (const Case& c : cases) {
        MenuBarIconConfiguration config;
        config.metrics = c.metrics;
        EXPECT_EQ(typesOf(config.enabledMetrics()), c.expected);
    }
}

TEST(MenuBarIconConfiguration, ConfigForAndUpdateConfig)
{
    MenuBarIconConfiguration config;
    config.metrics = {metric(MenuBarMetricType::session, true, 0), metric(MenuBarMetricType::api, false, 1),
                      metric(MenuBarMetricType::session, false, 2)};
    EXPECT_EQ(config.config(MenuBarMetricType::session), config.metrics[0]);
    EXPECT_EQ(config.config(MenuBarMetricType::api), config.metrics[1]);
    EXPECT_FALSE(config.config(MenuBarMetricType::week).has_value());

    // A type not in the list is not appended.
    const MenuBarIconConfiguration before = config;
    MetricIconConfig week = MetricIconConfig::weekDefault();
    week.isEnabled = true;
    config.updateConfig(week);
    EXPECT_EQ(config, before);

    // Only the first session entry is replaced, all seven fields.
    const MetricIconConfig session{MenuBarMetricType::session, false, MenuBarIconStyle::compact, 9,
                                   WeekDisplayMode::tokens, APIDisplayMode::both, true};
    config.updateConfig(session);
    EXPECT_EQ(config.metrics[0], session);
    EXPECT_EQ(config.metrics[1], before.metrics[1]);
    EXPECT_EQ(config.metrics[2], before.metrics[2]);
}

TEST(MenuBarIconConfiguration, EqualityComparesEveryFieldAndListOrder)
{
    const MenuBarIconConfiguration base;
    const std::function<void(MenuBarIconConfiguration&)> changes[] = {
        [](MenuBarIconConfiguration& c) { c.monochromeMode = true; },
        [](MenuBarIconConfiguration& c) { c.showIconNames = false; },
        [](MenuBarIconConfiguration& c) { c.showRemainingPercentage = true; },
        [](MenuBarIconConfiguration& c) { c.showTimeMarker = false; },
        [](MenuBarIconConfiguration& c) { c.usePaceColoring = false; },
        [](MenuBarIconConfiguration& c) { c.metrics.swapItemsAt(0, 1); },
        [](MenuBarIconConfiguration& c) { c.metrics[2].showNextSessionTime = true; },
        [](MenuBarIconConfiguration& c) { c.metrics[1].weekDisplayMode = WeekDisplayMode::tokens; },
        [](MenuBarIconConfiguration& c) { c.metrics.removeLast(); },
    };
    for (const auto& change : changes) {
        MenuBarIconConfiguration changed = base;
        change(changed);
        EXPECT_NE(changed, base);
    }
    EXPECT_EQ(MenuBarIconConfiguration{}, base);
}

TEST(MultiProfileDisplayConfig, EncodesEveryKeyAndRoundTrips)
{
    EXPECT_EQ(Json::dump(nlohmann::ordered_json(MultiProfileDisplayConfig::defaultValue())),
              R"({"iconStyle":"concentric","showWeek":true,"showProfileLabel":true,"useSystemColor":false,)"
              R"("showTimeMarker":true,"usePaceColoring":true})");
    EXPECT_EQ(Json::dump(nlohmann::json(MultiProfileDisplayConfig::defaultValue())),
              R"({"iconStyle":"concentric","showProfileLabel":true,"showTimeMarker":true,"showWeek":true,)"
              R"("usePaceColoring":true,"useSystemColor":false})");

    const MultiProfileDisplayConfig custom{MultiProfileIconStyle::percentage, false, false, true, false, false};
    EXPECT_EQ(nlohmann::json(custom).get<MultiProfileDisplayConfig>(), custom);
    EXPECT_NE(custom, MultiProfileDisplayConfig::defaultValue());
}

TEST(MultiProfileDisplayConfig, TolerantAndStrictDecoding)
{
    const auto decode = [](const char* text) { return parsed(QByteArray(text)).get<MultiProfileDisplayConfig>(); };

    const MultiProfileDisplayConfig minimal =
        decode(R"({"iconStyle":"progressBar","showWeek":false,"showProfileLabel":true})");
    EXPECT_EQ(minimal.iconStyle, MultiProfileIconStyle::progressBar);
    EXPECT_FALSE(minimal.showWeek);
    EXPECT_TRUE(minimal.showProfileLabel);
    EXPECT_FALSE(minimal.useSystemColor);
    EXPECT_TRUE(minimal.showTimeMarker);
    EXPECT_TRUE(minimal.usePaceColoring);

    const MultiProfileDisplayConfig nulls = decode(R"({"iconStyle":"compact","showWeek":true,"showProfileLabel":false,)"
                                                   R"("useSystemColor":null,"showTimeMarker":null,"usePaceColoring":null})");
    EXPECT_FALSE(nulls.useSystemColor);
    EXPECT_TRUE(nulls.showTimeMarker);
    EXPECT_TRUE(nulls.usePaceColoring);

    for (const char* text : {
             R"({"iconStyle":"rings","showWeek":true,"showProfileLabel":true})",
             R"({"iconStyle":"Concentric","showWeek":true,"showProfileLabel":true})",
             R"({"showWeek":true,"showProfileLabel":true})",
             R"({"iconStyle":"concentric","showProfileLabel":true})",
             R"({"iconStyle":"concentric","showWeek":true})",
             R"({"iconStyle":"concentric","showWeek":true,"showProfileLabel":true,"useSystemColor":"no"})",
         }) {
        EXPECT_THROW(decode(text), nlohmann::json::exception) << text;
    }
}
