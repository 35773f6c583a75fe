#pragma once

#include "UsageStatusLevel.h"

#include <QDateTime>

#include <optional>

// The one rule that colours usage figures: by pace when the window's elapsed share is known,
// else by fixed thresholds on the used or remaining percentage.
class UsageStatusCalculator
{
public:
    static UsageStatusLevel calculateStatus(double usedPercentage, bool showRemaining,
                                            std::optional<double> elapsedFraction = std::nullopt);

    // Share of a window of `duration` seconds ending at resetTime that has passed at `now`
    // (or is left, with showRemaining).
    static std::optional<double> elapsedFraction(const std::optional<QDateTime>& resetTime, double duration,
                                                 bool showRemaining,
                                                 const QDateTime& now = QDateTime::currentDateTimeUtc());
};
