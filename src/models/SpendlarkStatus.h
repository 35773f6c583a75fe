#pragma once

#include "RawValueEnum.h"

// Spendlark's own service health as the maker's status page reports it. Not stored, so no JSON form.
struct SpendlarkStatus {
    enum class StatusIndicator { operational, degraded, downtime, maintenance, unknown };

    StatusIndicator indicator = StatusIndicator::unknown;

    bool operator==(const SpendlarkStatus&) const = default;
};

template <>
struct RawValueEnumTraits<SpendlarkStatus::StatusIndicator> {
    using I = SpendlarkStatus::StatusIndicator;
    static constexpr std::array<std::pair<I, std::string_view>, 5> cases{{
        {I::operational, "operational"},
        {I::degraded, "degraded"},
        {I::downtime, "downtime"},
        {I::maintenance, "maintenance"},
        {I::unknown, "unknown"},
    }};
    // Any other state of the status page.
    static constexpr I defaultCase = I::unknown;
};
