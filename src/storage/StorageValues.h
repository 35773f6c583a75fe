#pragma once

#include "DatabaseManager.h"

#include <cmath>
#include <optional>

// Typed reads of result rows: a value counts only when it has the expected storage class
// (integer, real or text) and, for a real, is finite; anything else reads as the default.
namespace StorageValues {

inline std::optional<qint64> optionalInteger(const DatabaseRow& row, const char* column)
{
    const QVariant v = row.value(QLatin1String(column));
    if (v.typeId() == QMetaType::LongLong)
        return v.toLongLong();
    return std::nullopt;
}

inline std::optional<double> optionalReal(const DatabaseRow& row, const char* column)
{
    // SQLite can hold an infinity (a sum that overflowed, a value the monitor wrote): such a
    // number reads as absent, so it never reaches a record that is written out.
    const QVariant v = row.value(QLatin1String(column));
    if (v.typeId() == QMetaType::Double && std::isfinite(v.toDouble()))
        return v.toDouble();
    return std::nullopt;
}

inline std::optional<QString> optionalText(const DatabaseRow& row, const char* column)
{
    const QVariant v = row.value(QLatin1String(column));
    if (v.typeId() == QMetaType::QString)
        return v.toString();
    return std::nullopt;
}

inline qint64 integer(const DatabaseRow& row, const char* column, qint64 fallback)
{
    return optionalInteger(row, column).value_or(fallback);
}

inline double real(const DatabaseRow& row, const char* column, double fallback)
{
    return optionalReal(row, column).value_or(fallback);
}

inline QString text(const DatabaseRow& row, const char* column, const QString& fallback)
{
    return optionalText(row, column).value_or(fallback);
}

} // namespace StorageValues
