#include "MenuBarIconConfiguration.h"

#include "JsonRead.h"

#include <algorithm>

QString displayName(MenuBarMetricType type)
{
    switch (type) {
    case MenuBarMetricType::session: return QStringLiteral("Session Usage");
    case MenuBarMetricType::week: return QStringLiteral("Week Usage");
    case MenuBarMetricType::api: return QStringLiteral("API Key Spend");
    case MenuBarMetricType::localSpend: return QStringLiteral("Spend");
    }
    return {};
}

QString description(MenuBarMetricType type)
{
    switch (type) {
    case MenuBarMetricType::session: return QStringLiteral("5-hour rolling window usage");
    case MenuBarMetricType::week: return QStringLiteral("Weekly token usage (all models)");
    case MenuBarMetricType::api: return QStringLiteral("Monthly API key spend (local telemetry)");
    case MenuBarMetricType::localSpend: return QStringLiteral("Monthly cost (with cap) or today's spend");
    }
    return {};
}

QString localizedName(MenuBarMetricType type)
{
    switch (type) {
    //% "Session Usage"
    case MenuBarMetricType::session: return qtTrId("appearance.metric.session");
    //% "Week Usage"
    case MenuBarMetricType::week: return qtTrId("appearance.metric.week");
    //% "API Key Spend"
    case MenuBarMetricType::api: return qtTrId("appearance.metric.api");
    //% "Spend"
    case MenuBarMetricType::localSpend: return qtTrId("appearance.metric.local_spend");
    }
    return {};
}

QString localizedDescription(MenuBarMetricType type)
{
    switch (type) {
    //% "5-hour rolling window usage"
    case MenuBarMetricType::session: return qtTrId("appearance.metric.session_desc");
    //% "Weekly token usage (all models)"
    case MenuBarMetricType::week: return qtTrId("appearance.metric.week_desc");
    //% "Monthly API key spend (local telemetry)"
    case MenuBarMetricType::api: return qtTrId("appearance.metric.api_desc");
    //% "Monthly cost (with cap) or today's spend"
    case MenuBarMetricType::localSpend: return qtTrId("appearance.metric.local_spend_desc");
    }
    return {};
}

QString icon(MenuBarMetricType type)
{
    switch (type) {
    case MenuBarMetricType::session: return QStringLiteral("clock.fill");
    case MenuBarMetricType::week: return QStringLiteral("calendar.badge.clock");
    case MenuBarMetricType::api: return QStringLiteral("dollarsign.circle.fill");
    case MenuBarMetricType::localSpend: return QStringLiteral("chart.bar.fill");
    }
    return {};
}

QString prefixText(MenuBarMetricType type)
{
    switch (type) {
    case MenuBarMetricType::session: return QStringLiteral("S:");
    case MenuBarMetricType::week: return QStringLiteral("W:");
    // Local spend is drawn with the same prefix as the API metric.
    case MenuBarMetricType::api:
    case MenuBarMetricType::localSpend: return QStringLiteral("API:");
    }
    return {};
}

QString displayName(MenuBarIconStyle style)
{
    switch (style) {
    //% "Battery (Classic)"
    case MenuBarIconStyle::battery: return qtTrId("appearance.style.battery");
    //% "Progress Bar"
    case MenuBarIconStyle::progressBar: return qtTrId("appearance.style.progress_bar");
    //% "Percentage"
    case MenuBarIconStyle::percentageOnly: return qtTrId("appearance.style.percentage");
    //% "Icon with Bar"
    case MenuBarIconStyle::icon: return qtTrId("appearance.style.icon");
    //% "Compact"
    case MenuBarIconStyle::compact: return qtTrId("appearance.style.compact");
    }
    return {};
}

QString displayName(WeekDisplayMode mode)
{
    switch (mode) {
    //% "Percentage"
    case WeekDisplayMode::percentage: return qtTrId("appearance.week_mode.percentage");
    //% "Token Count"
    case WeekDisplayMode::tokens: return qtTrId("appearance.week_mode.tokens");
    }
    return {};
}

QString description(WeekDisplayMode mode)
{
    switch (mode) {
    //% "Show as percentage (e.g., 60%)"
    case WeekDisplayMode::percentage: return qtTrId("appearance.week_mode.percentage_desc");
    //% "Show token numbers (e.g., 600K/1M)"
    case WeekDisplayMode::tokens: return qtTrId("appearance.week_mode.tokens_desc");
    }
    return {};
}

QString displayName(APIDisplayMode mode)
{
    switch (mode) {
    //% "Remaining Credits"
    case APIDisplayMode::remaining: return qtTrId("appearance.api_mode.remaining");
    //% "Used Amount"
    case APIDisplayMode::used: return qtTrId("appearance.api_mode.used");
    //% "Both (Used / Total)"
    case APIDisplayMode::both: return qtTrId("appearance.api_mode.both");
    }
    return {};
}

QString description(APIDisplayMode mode)
{
    switch (mode) {
    //% "Show only remaining credits"
    case APIDisplayMode::remaining: return qtTrId("appearance.api_mode.remaining_desc");
    //% "Show only amount spent"
    case APIDisplayMode::used: return qtTrId("appearance.api_mode.used_desc");
    //% "Show both used and total"
    case APIDisplayMode::both: return qtTrId("appearance.api_mode.both_desc");
    }
    return {};
}

QString shortNameKey(MultiProfileIconStyle style)
{
    switch (style) {
    case MultiProfileIconStyle::concentric: return QStringLiteral("multiprofile.style_circles");
    case MultiProfileIconStyle::progressBar: return QStringLiteral("multiprofile.style_bars");
    case MultiProfileIconStyle::compact: return QStringLiteral("multiprofile.style_dots");
    case MultiProfileIconStyle::percentage: return QStringLiteral("multiprofile.style_percent");
    }
    return {};
}

// MetricIconConfig

namespace {

MetricIconConfig metricDefault(MenuBarMetricType type, bool enabled, qint64 order)
{
    MetricIconConfig c;
    c.metricType = type;
    c.isEnabled = enabled;
    c.iconStyle = MenuBarIconStyle::battery;
    c.order = order;
    c.weekDisplayMode = WeekDisplayMode::percentage;
    c.apiDisplayMode = APIDisplayMode::remaining;
    c.showNextSessionTime = false;
    return c;
}

template <typename J>
void encodeMetric(J& j, const MetricIconConfig& c)
{
    j = J::object();
    j["metricType"] = c.metricType;
    j["isEnabled"] = c.isEnabled;
    j["iconStyle"] = c.iconStyle;
    j["order"] = c.order;
    j["weekDisplayMode"] = c.weekDisplayMode;
    j["apiDisplayMode"] = c.apiDisplayMode;
    j["showNextSessionTime"] = c.showNextSessionTime;
}

template <typename J>
void decodeMetric(const J& j, MetricIconConfig& c)
{
    using namespace JsonRead;
    requireObject(j);
    MetricIconConfig out;
    out.metricType = required<MenuBarMetricType>(j, "metricType");
    out.isEnabled = required<bool>(j, "isEnabled");
    out.iconStyle = required<MenuBarIconStyle>(j, "iconStyle");
    out.order = required<qint64>(j, "order");
    out.weekDisplayMode = required<WeekDisplayMode>(j, "weekDisplayMode");
    out.apiDisplayMode = required<APIDisplayMode>(j, "apiDisplayMode");
    out.showNextSessionTime = required<bool>(j, "showNextSessionTime");
    c = out;
}

template <typename J>
void encodeConfiguration(J& j, const MenuBarIconConfiguration& c)
{
    j = J::object();
    j["monochromeMode"] = c.monochromeMode;
    j["showIconNames"] = c.showIconNames;
    j["showRemainingPercentage"] = c.showRemainingPercentage;
    j["showTimeMarker"] = c.showTimeMarker;
    j["usePaceColoring"] = c.usePaceColoring;
    J list = J::array();
    for (const MetricIconConfig& m : c.metrics)
        list.push_back(J(m));
    j["metrics"] = std::move(list);
}

template <typename J>
void decodeConfiguration(const J& j, MenuBarIconConfiguration& c)
{
    using namespace JsonRead;
    requireObject(j);
    MenuBarIconConfiguration out;
    out.monochromeMode = required<bool>(j, "monochromeMode");
    out.showIconNames = required<bool>(j, "showIconNames");
    out.showRemainingPercentage = optionalOr<bool>(j, "showRemainingPercentage", false);
    out.showTimeMarker = optionalOr<bool>(j, "showTimeMarker", true);
    out.usePaceColoring = optionalOr<bool>(j, "usePaceColoring", true);

    const J& list = j.at("metrics");
    if (!list.is_array())
        throw J::type_error::create(302, std::string("key 'metrics': type must be array, but is ") + list.type_name(), &list);
    out.metrics.clear();
    for (const J& entry : list)
        out.metrics.append(entry.template get<MetricIconConfig>());

    // Configurations stored before the local-spend metric existed gain it at the end, unchanged
    // otherwise (its order may then tie with an existing entry; list order breaks the tie).
    const bool hasLocalSpend = std::any_of(out.metrics.cbegin(), out.metrics.cend(), [](const MetricIconConfig& m) {
        return m.metricType == MenuBarMetricType::localSpend;
    });
    if (!hasLocalSpend)
        out.metrics.append(MetricIconConfig::localSpendDefault());
    c = std::move(out);
}

template <typename J>
void encodeMultiProfile(J& j, const MultiProfileDisplayConfig& c)
{
    j = J::object();
    j["iconStyle"] = c.iconStyle;
    j["showWeek"] = c.showWeek;
    j["showProfileLabel"] = c.showProfileLabel;
    j["useSystemColor"] = c.useSystemColor;
    j["showTimeMarker"] = c.showTimeMarker;
    j["usePaceColoring"] = c.usePaceColoring;
}

template <typename J>
void decodeMultiProfile(const J& j, MultiProfileDisplayConfig& c)
{
    using namespace JsonRead;
    requireObject(j);
    MultiProfileDisplayConfig out;
    out.iconStyle = required<MultiProfileIconStyle>(j, "iconStyle");
    out.showWeek = required<bool>(j, "showWeek");
    out.showProfileLabel = required<bool>(j, "showProfileLabel");
    out.useSystemColor = optionalOr<bool>(j, "useSystemColor", false);
    out.showTimeMarker = optionalOr<bool>(j, "showTimeMarker", true);
    out.usePaceColoring = optionalOr<bool>(j, "usePaceColoring", true);
    c = out;
}

} // namespace

MetricIconConfig MetricIconConfig::sessionDefault() { return metricDefault(MenuBarMetricType::session, true, 0); }
MetricIconConfig MetricIconConfig::weekDefault() { return metricDefault(MenuBarMetricType::week, false, 1); }
MetricIconConfig MetricIconConfig::apiDefault() { return metricDefault(MenuBarMetricType::api, false, 2); }
MetricIconConfig MetricIconConfig::localSpendDefault() { return metricDefault(MenuBarMetricType::localSpend, true, 3); }

void to_json(nlohmann::json& j, const MetricIconConfig& config) { encodeMetric(j, config); }
void to_json(nlohmann::ordered_json& j, const MetricIconConfig& config) { encodeMetric(j, config); }
void from_json(const nlohmann::json& j, MetricIconConfig& config) { decodeMetric(j, config); }
void from_json(const nlohmann::ordered_json& j, MetricIconConfig& config) { decodeMetric(j, config); }

// MenuBarIconConfiguration

QList<MetricIconConfig> MenuBarIconConfiguration::defaultMetrics()
{
    return {MetricIconConfig::sessionDefault(), MetricIconConfig::weekDefault(), MetricIconConfig::apiDefault(),
            MetricIconConfig::localSpendDefault()};
}

QList<MetricIconConfig> MenuBarIconConfiguration::enabledMetrics() const
{
    QList<MetricIconConfig> out;
    for (const MetricIconConfig& m : metrics) {
        if (m.isEnabled)
            out.append(m);
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const MetricIconConfig& a, const MetricIconConfig& b) { return a.order < b.order; });
    return out;
}

std::optional<MetricIconConfig> MenuBarIconConfiguration::config(MenuBarMetricType type) const
{
    for (const MetricIconConfig& m : metrics) {
        if (m.metricType == type)
            return m;
    }
    return std::nullopt;
}

void MenuBarIconConfiguration::updateConfig(const MetricIconConfig& config)
{
    for (MetricIconConfig& m : metrics) {
        if (m.metricType == config.metricType) {
            m = config;
            return;
        }
    }
}

void to_json(nlohmann::json& j, const MenuBarIconConfiguration& configuration) { encodeConfiguration(j, configuration); }
void to_json(nlohmann::ordered_json& j, const MenuBarIconConfiguration& configuration) { encodeConfiguration(j, configuration); }
void from_json(const nlohmann::json& j, MenuBarIconConfiguration& configuration) { decodeConfiguration(j, configuration); }
void from_json(const nlohmann::ordered_json& j, MenuBarIconConfiguration& configuration) { decodeConfiguration(j, configuration); }

// MultiProfileDisplayConfig

void to_json(nlohmann::json& j, const MultiProfileDisplayConfig& config) { encodeMultiProfile(j, config); }
void to_json(nlohmann::ordered_json& j, const MultiProfileDisplayConfig& config) { encodeMultiProfile(j, config); }
void from_json(const nlohmann::json& j, MultiProfileDisplayConfig& config) { decodeMultiProfile(j, config); }
void from_json(const nlohmann::ordered_json& j, MultiProfileDisplayConfig& config) { decodeMultiProfile(j, config); }
