#pragma once

#include <QColor>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTimeZone>

// What the reset-time texts depend on besides the reset date. current() reads the system;
// tests pass fixed values.
struct DateTextEnvironment {
    QDateTime now;             // the system clock
    QTimeZone systemTimeZone;  // the time zone of the system calendar (Today/Tomorrow)
    QLocale locale;            // month names and AM/PM symbols
    bool uses24HourTime = true;

    static DateTextEnvironment current(bool uses24HourTime);
};

// Short texts about a usage window's reset time.
class DateTexts
{
public:
    // "Today 14:05", "Tomorrow 2:05PM", "Mar 3, 2:05PM": formatted in `timezone`; today and tomorrow
    // are judged by the system clock and calendar of `env`.
    static QString resetTimeString(const QDateTime& reset, const QTimeZone& timezone, const DateTextEnvironment& env);

    // Compact countdown: "Reset now", "< 1m", "45m", "3h", "3h 12m", "1 day", "2d 5h", "3 days".
    static QString timeRemainingString(const QDateTime& reset, const QDateTime& now);

    // Whole hours for the narrow status-bar icons: "→<1H", "→5H".
    static QString timeRemainingHoursString(const QDateTime& reset, const QDateTime& now);

    // The next Monday at 12:59:00 in `timezone` strictly after the day of `date` (a Monday gives next week's).
    static QDateTime nextMonday1259pm(const QDateTime& date, const QTimeZone& timezone);
};

// Relative phrases for notifications ("in 2 hours", "tomorrow").
class FormatterHelper
{
public:
    static QString timeUntilReset(const QDateTime& reset, const QDateTime& now = QDateTime::currentDateTimeUtc());
};

// The success green, darker on light backgrounds.
QColor adaptiveGreen(bool darkAppearance);
// Chooses by the application's current palette (a dark window colour means the dark appearance).
QColor adaptiveGreen();
