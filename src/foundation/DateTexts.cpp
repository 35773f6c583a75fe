#include "DateTexts.h"

#include <QGuiApplication>
#include <QPalette>

#include <cmath>

DateTextEnvironment DateTextEnvironment::current(bool uses24HourTime)
{
    return {QDateTime::currentDateTimeUtc(), QTimeZone::systemTimeZone(), QLocale(), uses24HourTime};
}

QString DateTexts::resetTimeString(const QDateTime& reset, const QTimeZone& timezone, const DateTextEnvironment& env)
{
    // Qt's pattern letters: "AP" is the locale's upper-case AM/PM marker (the "a" of date-format patterns).
    const QString timePart = env.uses24HourTime ? QStringLiteral("HH:mm") : QStringLiteral("h:mmAP");
    const QDate resetDay = reset.toTimeZone(env.systemTimeZone).date();
    const QDate today = env.now.toTimeZone(env.systemTimeZone).date();
    const QDateTime local = reset.toTimeZone(timezone);
    const QString time = env.locale.toString(local, timePart);
    if (resetDay == today)
        //% "Today %1"
        return qtTrId("date.reset.today").arg(time);
    if (resetDay == today.addDays(1))
        //% "Tomorrow %1"
        return qtTrId("date.reset.tomorrow").arg(time);
    //: A date pattern of QDateTime::toString (MMM = short month name, d = day of the month).
    //% "MMM d"
    const QString day = env.locale.toString(local, qtTrId("date.reset.day_pattern"));
    //: %1 is the day ("Mar 3"), %2 the clock time.
    //% "%1, %2"
    return qtTrId("date.reset.day_time").arg(day, time);
}

QString DateTexts::timeRemainingString(const QDateTime& reset, const QDateTime& now)
{
    const qint64 ms = now.msecsTo(reset);
    if (ms < 0)
        //% "Reset now"
        return qtTrId("date.remaining.reset_now");
    const qint64 t = ms / 1000;
    const qint64 h = t / 3600;
    const qint64 m = (t % 3600) / 60;
    if (t < 3600) {
        if (t < 60)
            //% "< 1m"
            return qtTrId("date.remaining.under_minute");
        //: Minutes, abbreviated.
        //% "%1m"
        return qtTrId("date.remaining.minutes").arg(m);
    }
    if (t < 86400) {
        if (t % 3600 < 60)
            //: Hours, abbreviated.
            //% "%1h"
            return qtTrId("date.remaining.hours").arg(h);
        //: Hours and minutes, abbreviated.
        //% "%1h %2m"
        return qtTrId("date.remaining.hours_minutes").arg(h).arg(m);
    }
    const qint64 days = t / 86400;
    const qint64 hours = h % 24;
    if (hours == 0)
        //% "%n day(s)"
        return qtTrId("date.remaining.days", int(days));
    //: Days and hours, abbreviated.
    //% "%1d %2h"
    return qtTrId("date.remaining.days_hours").arg(days).arg(hours);
}

QString DateTexts::timeRemainingHoursString(const QDateTime& reset, const QDateTime& now)
{
    const double d = static_cast<double>(now.msecsTo(reset)) / 1000.0;
    if (d <= 0.0 || d < 3600.0)
        //: Under an hour left, in a tray icon only a few letters wide.
        //% "\u2192<1H"
        return qtTrId("date.remaining.under_hour_short");
    //: Whole hours left, in a tray icon only a few letters wide.
    //% "\u2192%1H"
    return qtTrId("date.remaining.hours_short").arg(static_cast<qint64>(std::ceil(d / 3600.0)));
}

QDateTime DateTexts::nextMonday1259pm(const QDateTime& date, const QTimeZone& timezone)
{
    const QDate day = date.toTimeZone(timezone).date();
    if (!day.isValid())
        return date;
    const int weekday = day.dayOfWeek() % 7 + 1; // 1 = Sunday … 7 = Saturday
    const int add = weekday == 2 ? 7 : (9 - weekday) % 7;
    const QDateTime result(day.addDays(add), QTime(12, 59, 0), timezone);
    return result.isValid() ? result : date;
}

QString FormatterHelper::timeUntilReset(const QDateTime& reset, const QDateTime& now)
{
    const qint64 secs = now.secsTo(reset);
    const bool future = secs >= 0;
    const qint64 a = std::llabs(secs);
    if (a < 1)
        //% "now"
        return qtTrId("date.relative.now");
    if (a < 60) {
        const int n = int(a);
        if (future)
            //% "in %n second(s)"
            return qtTrId("date.relative.in_seconds", n);
        //% "%n second(s) ago"
        return qtTrId("date.relative.seconds_ago", n);
    }
    if (a < 3600) {
        const int n = int(a / 60);
        if (future)
            //% "in %n minute(s)"
            return qtTrId("date.relative.in_minutes", n);
        //% "%n minute(s) ago"
        return qtTrId("date.relative.minutes_ago", n);
    }
    if (a < 86400) {
        const int n = int(a / 3600);
        if (future)
            //% "in %n hour(s)"
            return qtTrId("date.relative.in_hours", n);
        //% "%n hour(s) ago"
        return qtTrId("date.relative.hours_ago", n);
    }
    if (a < 7 * 86400) {
        const int n = int(a / 86400);
        if (n == 1) {
            if (future)
                //% "tomorrow"
                return qtTrId("date.relative.tomorrow");
            //% "yesterday"
            return qtTrId("date.relative.yesterday");
        }
        if (future)
            //% "in %n day(s)"
            return qtTrId("date.relative.in_days", n);
        //% "%n day(s) ago"
        return qtTrId("date.relative.days_ago", n);
    }
    if (a < 30 * 86400) {
        const int n = int(a / (7 * 86400));
        if (n == 1) {
            if (future)
                //% "next week"
                return qtTrId("date.relative.next_week");
            //% "last week"
            return qtTrId("date.relative.last_week");
        }
        if (future)
            //% "in %n week(s)"
            return qtTrId("date.relative.in_weeks", n);
        //% "%n week(s) ago"
        return qtTrId("date.relative.weeks_ago", n);
    }
    if (a < 365 * 86400) {
        const int n = int(a / (30 * 86400));
        if (n == 1) {
            if (future)
                //% "next month"
                return qtTrId("date.relative.next_month");
            //% "last month"
            return qtTrId("date.relative.last_month");
        }
        if (future)
            //% "in %n month(s)"
            return qtTrId("date.relative.in_months", n);
        //% "%n month(s) ago"
        return qtTrId("date.relative.months_ago", n);
    }
    const int n = int(a / (365 * 86400));
    if (n == 1) {
        if (future)
            //% "next year"
            return qtTrId("date.relative.next_year");
        //% "last year"
        return qtTrId("date.relative.last_year");
    }
    if (future)
        //% "in %n year(s)"
        return qtTrId("date.relative.in_years", n);
    //% "%n year(s) ago"
    return qtTrId("date.relative.years_ago", n);
}

QColor adaptiveGreen(bool darkAppearance)
{
    return darkAppearance ? QColor(60, 199, 95) : QColor(27, 107, 52);
}

QColor adaptiveGreen()
{
    bool dark = false;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        dark = QGuiApplication::palette().color(QPalette::Window).lightness() < 128;
    return adaptiveGreen(dark);
}
