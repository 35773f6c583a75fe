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
    QString dayPart;
    if (resetDay == today)
        dayPart = QStringLiteral("'Today' ");
    else if (resetDay == today.addDays(1))
        dayPart = QStringLiteral("'Tomorrow' ");
    else
        dayPart = QStringLiteral("MMM d, ");
    return env.locale.toString(reset.toTimeZone(timezone), dayPart + timePart);
}

QString DateTexts::timeRemainingString(const QDateTime& reset, const QDateTime& now)
{
    const qint64 ms = now.msecsTo(reset);
    if (ms < 0)
        return QStringLiteral("Reset now");
    const qint64 t = ms / 1000;
    const qint64 h = t / 3600;
    const qint64 m = (t % 3600) / 60;
    if (t < 3600)
        return t < 60 ? QStringLiteral("< 1m") : QString::number(m) + QLatin1Char('m');
    if (t < 86400) {
        if (t % 3600 < 60)
            return QString::number(h) + QLatin1Char('h');
        return QString::number(h) + QStringLiteral("h ") + QString::number(m) + QLatin1Char('m');
    }
    const qint64 days = t / 86400;
    const qint64 hours = h % 24;
    if (hours == 0)
        return t < 172800 ? QStringLiteral("1 day") : QString::number(days) + QStringLiteral(" days");
    return QString::number(days) + QStringLiteral("d ") + QString::number(hours) + QLatin1Char('h');
}

QString DateTexts::timeRemainingHoursString(const QDateTime& reset, const QDateTime& now)
{
    const double d = static_cast<double>(now.msecsTo(reset)) / 1000.0;
    if (d <= 0.0 || d < 3600.0)
        return QStringLiteral("\u2192<1H");
    return QStringLiteral("\u2192") + QString::number(static_cast<qint64>(std::ceil(d / 3600.0))) + QLatin1Char('H');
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
    auto phrase = [future](qint64 n, const char* unit) {
        const QString text = QString::number(n) + QLatin1Char(' ') + QLatin1String(unit) + (n == 1 ? "" : "s");
        return future ? QStringLiteral("in ") + text : text + QStringLiteral(" ago");
    };
    if (a < 1)
        return QStringLiteral("now");
    if (a < 60)
        return phrase(a, "second");
    if (a < 3600)
        return phrase(a / 60, "minute");
    if (a < 86400)
        return phrase(a / 3600, "hour");
    if (a < 7 * 86400) {
        const qint64 d = a / 86400;
        if (d == 1)
            return future ? QStringLiteral("tomorrow") : QStringLiteral("yesterday");
        return phrase(d, "day");
    }
    if (a < 30 * 86400) {
        const qint64 w = a / (7 * 86400);
        if (w == 1)
            return future ? QStringLiteral("next week") : QStringLiteral("last week");
        return phrase(w, "week");
    }
    if (a < 365 * 86400) {
        const qint64 mo = a / (30 * 86400);
        if (mo == 1)
            return future ? QStringLiteral("next month") : QStringLiteral("last month");
        return phrase(mo, "month");
    }
    const qint64 y = a / (365 * 86400);
    if (y == 1)
        return future ? QStringLiteral("next year") : QStringLiteral("last year");
    return phrase(y, "year");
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
