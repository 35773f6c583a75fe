#include "UsageStatusCalculator.h"

#include <algorithm>

UsageStatusLevel UsageStatusCalculator::calculateStatus(double u, bool showRemaining, std::optional<double> e)
{
    if (e && *e >= 0.15 && *e < 1.0 && u / 100.0 > 0.0) {
        const double pace = (u / 100.0) / *e;
        if (pace < 0.75)
            return UsageStatusLevel::safe;
        if (pace < 0.95)
            return UsageStatusLevel::moderate;
        return UsageStatusLevel::critical; // also NaN
    }
    if (showRemaining) {
        const double r = 100.0 - u;
        if (r >= 20.0)
            return UsageStatusLevel::safe;
        if (r >= 10.0)
            return UsageStatusLevel::moderate;
        return UsageStatusLevel::critical;
    }
    if (u >= 0.0 && u < 50.0)
        return UsageStatusLevel::safe;
    if (u >= 50.0 && u < 80.0)
        return UsageStatusLevel::moderate;
    return UsageStatusLevel::critical;
}

std::optional<double> UsageStatusCalculator::elapsedFraction(const std::optional<QDateTime>& resetTime,
                                                             double duration, bool showRemaining,
                                                             const QDateTime& now)
{
    if (!resetTime || !resetTime->isValid() || !(duration > 0.0))
        return std::nullopt;
    const double untilReset = static_cast<double>(now.msecsTo(*resetTime)) / 1000.0;
    if (untilReset > 0.0) {
        const double f = std::clamp((duration - untilReset) / duration, 0.0, 1.0);
        return showRemaining ? 1.0 - f : f;
    }
    return showRemaining ? 0.0 : 1.0;
}
