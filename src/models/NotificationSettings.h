#pragma once

#include <QList>
#include <QString>

#include <nlohmann/json.hpp>

// A profile's usage notifications. A value built without arguments is a new profile's setting:
// everything on, the default sound, no custom thresholds.
struct NotificationSettings {
    bool enabled = true;
    bool threshold75Enabled = true;
    bool threshold90Enabled = true;
    bool threshold95Enabled = true;
    QString soundName = QStringLiteral("default"); // "none", "default" or a system sound's name
    QList<int> customThresholds;                   // percent, in the order the user added them

    // The enabled fixed thresholds and the custom ones, without duplicates, ascending.
    // `enabled` plays no part: callers test it themselves.
    QList<int> sortedThresholds() const;

    bool operator==(const NotificationSettings&) const = default;
};

// All six keys are written. The four flags are required; "soundName" and "customThresholds",
// added later, read as "default" and an empty list when absent.
void to_json(nlohmann::json& j, const NotificationSettings& settings);
void to_json(nlohmann::ordered_json& j, const NotificationSettings& settings);
void from_json(const nlohmann::json& j, NotificationSettings& settings);
void from_json(const nlohmann::ordered_json& j, NotificationSettings& settings);
