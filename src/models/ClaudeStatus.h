#pragma once

#include "RawValueEnum.h"

#include <QString>

#include <nlohmann/json.hpp>

// Claude's service health as its public status page reports it.
struct ClaudeStatus {
    enum class StatusIndicator { none, minor, major, critical, unknown };

    StatusIndicator indicator = StatusIndicator::unknown;
    QString description; // the status page's summary of that state

    bool operator==(const ClaudeStatus&) const = default;
};

template <>
struct RawValueEnumTraits<ClaudeStatus::StatusIndicator> {
    using I = ClaudeStatus::StatusIndicator;
    static constexpr std::array<std::pair<I, std::string_view>, 5> cases{{
        {I::none, "none"},
        {I::minor, "minor"},
        {I::major, "major"},
        {I::critical, "critical"},
        {I::unknown, "unknown"},
    }};
    // Any other word of the status page.
    static constexpr I defaultCase = I::unknown;
};
SL_RAW_VALUE_ENUM_JSON(ClaudeStatus::StatusIndicator)

// {"indicator": raw value, "description": text}; both keys are required and an indicator that is
// not one of the five raw values fails the record.
void to_json(nlohmann::json& j, const ClaudeStatus& status);
void to_json(nlohmann::ordered_json& j, const ClaudeStatus& status);
void from_json(const nlohmann::json& j, ClaudeStatus& status);
void from_json(const nlohmann::ordered_json& j, ClaudeStatus& status);
