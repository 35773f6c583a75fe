#pragma once

#include "InfrastructureStatus.h"
#include "NetworkExtensionManager.h"

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

#include <cstdint>
#include <exception>
#include <optional>

// The small pure texts and colours of the debug tabs. The clock's "now", the locale and the
// time zone are passed in, so every rule is checked without a screen or a real clock.
namespace DebugFormat {

// The locale's time of day with seconds and without a date or zone.
QString timeOfDay(const QDateTime& instant, const QLocale& locale = QLocale(),
                  const QTimeZone& zone = QTimeZone::systemTimeZone());

// The locale's medium date: its long date without the weekday and with the month abbreviated
// ("dddd, MMMM d, yyyy" becomes "MMM d, yyyy").
QString mediumDate(const QDate& date, const QLocale& locale = QLocale());

// "Never" below 1, otherwise the time of day of those Unix seconds.
QString formatLastDelivery(std::int64_t secondsSince1970, const QLocale& locale = QLocale(),
                           const QTimeZone& zone = QTimeZone::systemTimeZone());

// "Never" without a date, otherwise the date relative to now in abbreviated units
// ("5 min. ago", "in 2 hr.").
QString formatOptionalDate(const std::optional<QDateTime>& date, const QDateTime& now);
QString relativeDate(const QDateTime& date, const QDateTime& now);

// Whole seconds from start to now: "42s", "5m 7s", "2h 0m". A start in the future reads
// "0s". Without a start: `missing` ("--" on the Extension tab, "—" on the Proxy tab).
QString formatUptime(const std::optional<QDateTime>& start, const QDateTime& now, const QString& missing);
QString formatElapsed(std::int64_t seconds);

// The outbox row's delivery status colour; exact, case-sensitive.
QColor statusColor(const QString& status);
QColor managerStateColor(NetworkExtensionManager::ExtensionState state);
// The state as the application page names it, in the language in force.
QString managerStateName(NetworkExtensionManager::ExtensionState state);
// A start-up step's name on the board, in the language in force.
QString stepName(InfrastructureStatus::Step step);

// A bar's width in its track: track × count ÷ max(total, 1), at least 2 points for a count
// of 1 or more.
double barWidth(std::int64_t count, std::int64_t total, double track = 100);

// The platform's file-style byte count ("Zero KB", "532 bytes", "1.2 MB"), decimal units.
QString fileByteCount(std::int64_t bytes);

} // namespace DebugFormat

namespace DebugFormat {
// The text a user reads for a failure of the monitor's API or of a service call.
QString describe(const std::exception& error);
} // namespace DebugFormat
