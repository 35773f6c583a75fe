#pragma once

#include "RawValueEnum.h"

// User display choices kept in the preferences by their raw values. Reading a stored value that is
// absent or not a raw value gives the default case (fromStoredValue); the JSON form is strict.

// How many profiles the status bar shows.
enum class ProfileDisplayMode { single, multi };

template <>
struct RawValueEnumTraits<ProfileDisplayMode> {
    static constexpr std::array<std::pair<ProfileDisplayMode, std::string_view>, 2> cases{{
        {ProfileDisplayMode::single, "single"},
        {ProfileDisplayMode::multi, "multi"},
    }};
    static constexpr ProfileDisplayMode defaultCase = ProfileDisplayMode::single;
};
SL_RAW_VALUE_ENUM_JSON(ProfileDisplayMode)

// Which clock the reset times use.
enum class TimeFormatPreference { system, twelveHour, twentyFourHour };

template <>
struct RawValueEnumTraits<TimeFormatPreference> {
    static constexpr std::array<std::pair<TimeFormatPreference, std::string_view>, 3> cases{{
        {TimeFormatPreference::system, "system"},
        {TimeFormatPreference::twelveHour, "twelveHour"},
        {TimeFormatPreference::twentyFourHour, "twentyFourHour"},
    }};
    static constexpr TimeFormatPreference defaultCase = TimeFormatPreference::system;
};
SL_RAW_VALUE_ENUM_JSON(TimeFormatPreference)

// Which form of the reset time the popover rows show.
enum class PopoverTimeDisplay { resetTime, remainingTime, both };

template <>
struct RawValueEnumTraits<PopoverTimeDisplay> {
    static constexpr std::array<std::pair<PopoverTimeDisplay, std::string_view>, 3> cases{{
        {PopoverTimeDisplay::resetTime, "resetTime"},
        {PopoverTimeDisplay::remainingTime, "remainingTime"},
        {PopoverTimeDisplay::both, "both"},
    }};
    static constexpr PopoverTimeDisplay defaultCase = PopoverTimeDisplay::resetTime;
};
SL_RAW_VALUE_ENUM_JSON(PopoverTimeDisplay)
