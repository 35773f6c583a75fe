#pragma once

#include "RawValueEnum.h"

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

#include <optional>

// Which usage metrics get a status item of their own, and how each is drawn.

enum class MenuBarMetricType { session, week, api, localSpend };

template <>
struct RawValueEnumTraits<MenuBarMetricType> {
    static constexpr std::array<std::pair<MenuBarMetricType, std::string_view>, 4> cases{{
        {MenuBarMetricType::session, "session"},
        {MenuBarMetricType::week, "week"},
        {MenuBarMetricType::api, "api"},
        {MenuBarMetricType::localSpend, "localSpend"},
    }};
};
SL_RAW_VALUE_ENUM_JSON(MenuBarMetricType)

QString displayName(MenuBarMetricType type);
QString description(MenuBarMetricType type);
// The same in the language in force, for the settings pages (logs keep the English above).
QString localizedName(MenuBarMetricType type);
QString localizedDescription(MenuBarMetricType type);
QString icon(MenuBarMetricType type); // system symbol name
QString prefixText(MenuBarMetricType type);

enum class MenuBarIconStyle { battery, progressBar, percentageOnly, icon, compact };

template <>
struct RawValueEnumTraits<MenuBarIconStyle> {
    static constexpr std::array<std::pair<MenuBarIconStyle, std::string_view>, 5> cases{{
        {MenuBarIconStyle::battery, "battery"},
        {MenuBarIconStyle::progressBar, "progressBar"},
        {MenuBarIconStyle::percentageOnly, "percentageOnly"},
        {MenuBarIconStyle::icon, "icon"},
        {MenuBarIconStyle::compact, "compact"},
    }};
    // The older single-style preference falls back to it.
    static constexpr MenuBarIconStyle defaultCase = MenuBarIconStyle::battery;
};
SL_RAW_VALUE_ENUM_JSON(MenuBarIconStyle)

QString displayName(MenuBarIconStyle style);

enum class WeekDisplayMode { percentage, tokens };

template <>
struct RawValueEnumTraits<WeekDisplayMode> {
    static constexpr std::array<std::pair<WeekDisplayMode, std::string_view>, 2> cases{{
        {WeekDisplayMode::percentage, "percentage"},
        {WeekDisplayMode::tokens, "tokens"},
    }};
};
SL_RAW_VALUE_ENUM_JSON(WeekDisplayMode)

QString displayName(WeekDisplayMode mode);
QString description(WeekDisplayMode mode);

enum class APIDisplayMode { remaining, used, both };

template <>
struct RawValueEnumTraits<APIDisplayMode> {
    static constexpr std::array<std::pair<APIDisplayMode, std::string_view>, 3> cases{{
        {APIDisplayMode::remaining, "remaining"},
        {APIDisplayMode::used, "used"},
        {APIDisplayMode::both, "both"},
    }};
};
SL_RAW_VALUE_ENUM_JSON(APIDisplayMode)

QString displayName(APIDisplayMode mode);
QString description(APIDisplayMode mode);

enum class MultiProfileIconStyle { concentric, progressBar, compact, percentage };

template <>
struct RawValueEnumTraits<MultiProfileIconStyle> {
    static constexpr std::array<std::pair<MultiProfileIconStyle, std::string_view>, 4> cases{{
        {MultiProfileIconStyle::concentric, "concentric"},
        {MultiProfileIconStyle::progressBar, "progressBar"},
        {MultiProfileIconStyle::compact, "compact"},
        {MultiProfileIconStyle::percentage, "percentage"},
    }};
};
SL_RAW_VALUE_ENUM_JSON(MultiProfileIconStyle)

// Localisation key of the style's short name.
QString shortNameKey(MultiProfileIconStyle style);

// One metric's status-item settings.
struct MetricIconConfig {
    MenuBarMetricType metricType = MenuBarMetricType::session;
    bool isEnabled = false;
    MenuBarIconStyle iconStyle = MenuBarIconStyle::battery;
    qint64 order = 0;
    WeekDisplayMode weekDisplayMode = WeekDisplayMode::percentage;
    APIDisplayMode apiDisplayMode = APIDisplayMode::remaining;
    bool showNextSessionTime = false;

    static MetricIconConfig sessionDefault();
    static MetricIconConfig weekDefault();
    static MetricIconConfig apiDefault();
    static MetricIconConfig localSpendDefault();

    bool operator==(const MetricIconConfig&) const = default;
};

// JSON keys are the field names; every key is written and every key is required.
void to_json(nlohmann::json& j, const MetricIconConfig& config);
void to_json(nlohmann::ordered_json& j, const MetricIconConfig& config);
void from_json(const nlohmann::json& j, MetricIconConfig& config);
void from_json(const nlohmann::ordered_json& j, MetricIconConfig& config);

// One profile's menu-bar settings. A value built without arguments is the default configuration.
struct MenuBarIconConfiguration {
    bool monochromeMode = false;
    bool showIconNames = true;
    bool showRemainingPercentage = false;
    bool showTimeMarker = true;
    bool usePaceColoring = true;
    QList<MetricIconConfig> metrics = defaultMetrics();

    static MenuBarIconConfiguration defaultValue() { return {}; }
    // session, week, api, localSpend: the four metric defaults.
    static QList<MetricIconConfig> defaultMetrics();

    // The enabled entries ordered by `order`; equal orders keep their list order.
    QList<MetricIconConfig> enabledMetrics() const;
    // The first entry for `type`, if any.
    std::optional<MetricIconConfig> config(MenuBarMetricType type) const;
    // Replaces the first entry of the same metric type; a type not in the list is not added.
    void updateConfig(const MetricIconConfig& config);

    bool operator==(const MenuBarIconConfiguration&) const = default;
};

// Decoding accepts older stored forms: the three later flags may be absent, and a list without the
// local-spend metric gains its default at the end.
void to_json(nlohmann::json& j, const MenuBarIconConfiguration& configuration);
void to_json(nlohmann::ordered_json& j, const MenuBarIconConfiguration& configuration);
void from_json(const nlohmann::json& j, MenuBarIconConfiguration& configuration);
void from_json(const nlohmann::ordered_json& j, MenuBarIconConfiguration& configuration);

// The application-wide settings of the multi-profile display.
struct MultiProfileDisplayConfig {
    MultiProfileIconStyle iconStyle = MultiProfileIconStyle::concentric;
    bool showWeek = true;
    bool showProfileLabel = true;
    bool useSystemColor = false;
    bool showTimeMarker = true;
    bool usePaceColoring = true;

    static MultiProfileDisplayConfig defaultValue() { return {}; }

    bool operator==(const MultiProfileDisplayConfig&) const = default;
};

void to_json(nlohmann::json& j, const MultiProfileDisplayConfig& config);
void to_json(nlohmann::ordered_json& j, const MultiProfileDisplayConfig& config);
void from_json(const nlohmann::json& j, MultiProfileDisplayConfig& config);
void from_json(const nlohmann::ordered_json& j, MultiProfileDisplayConfig& config);
