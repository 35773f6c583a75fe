#pragma once

#include <QString>

// The colour level of a usage figure.
enum class UsageStatusLevel { safe, moderate, critical };

inline QString usageStatusLevelRawValue(UsageStatusLevel level)
{
    switch (level) {
    case UsageStatusLevel::safe:
        return QStringLiteral("safe");
    case UsageStatusLevel::moderate:
        return QStringLiteral("moderate");
    case UsageStatusLevel::critical:
        return QStringLiteral("critical");
    }
    return QStringLiteral("safe");
}
