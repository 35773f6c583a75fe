#include "DebugFormat.h"

#include "AppSettingsModel.h"
#include "CertificateError.h"
#include "DesignTokens.h"
#include "HTTPTransport.h"
#include "MonitorAPI.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

QString DebugFormat::timeOfDay(const QDateTime& instant, const QLocale& locale, const QTimeZone& zone)
{
    // The long time format carries the seconds; the zone part of it is dropped.
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(QLatin1Char('t'));
    format = format.trimmed();
    return locale.toString(instant.toTimeZone(zone).time(), format);
}

QString DebugFormat::mediumDate(const QDate& date, const QLocale& locale)
{
    // The locale has no abbreviated date of its own: its long one is shortened.
    QString pattern = locale.dateFormat(QLocale::LongFormat);
    static const QRegularExpression weekday(QStringLiteral("d{4}[,.]?\\s*|,?\\s*d{4}"));
    pattern.remove(weekday);
    static const QRegularExpression longMonth(QStringLiteral("M{4}"));
    pattern.replace(longMonth, QStringLiteral("MMM"));
    return locale.toString(date, pattern.trimmed());
}

QString DebugFormat::formatLastDelivery(std::int64_t secondsSince1970, const QLocale& locale, const QTimeZone& zone)
{
    if (secondsSince1970 < 1)
        //% "Never"
        return qtTrId("debug.never");
    return timeOfDay(QDateTime::fromSecsSinceEpoch(secondsSince1970, Qt::UTC), locale, zone);
}

QString DebugFormat::relativeDate(const QDateTime& date, const QDateTime& now)
{
    const std::int64_t delta = date.secsTo(now); // positive: in the past
    const std::int64_t s = std::llabs(delta);
    QString amount;
    if (s < 60)
        //% "%1 sec."
        amount = qtTrId("debug.relative.seconds").arg(s);
    else if (s < 3600)
        //% "%1 min."
        amount = qtTrId("debug.relative.minutes").arg(s / 60);
    else if (s < 86400)
        //% "%1 hr."
        amount = qtTrId("debug.relative.hours").arg(s / 3600);
    else if (s < 2 * 86400)
        //% "1 day"
        amount = qtTrId("debug.relative.day");
    else if (s < 7 * 86400)
        //% "%1 days"
        amount = qtTrId("debug.relative.days").arg(s / 86400);
    else if (s < 30 * 86400)
        //% "%1 wk."
        amount = qtTrId("debug.relative.weeks").arg(s / (7 * 86400));
    else if (s < 365 * 86400)
        //% "%1 mo."
        amount = qtTrId("debug.relative.months").arg(s / (30 * 86400));
    else
        //% "%1 yr."
        amount = qtTrId("debug.relative.years").arg(s / (365 * 86400));
    if (delta >= 0)
        //% "%1 ago"
        return qtTrId("debug.relative.past").arg(amount);
    //% "in %1"
    return qtTrId("debug.relative.future").arg(amount);
}

QString DebugFormat::formatOptionalDate(const std::optional<QDateTime>& date, const QDateTime& now)
{
    if (!date)
        return qtTrId("debug.never");
    return relativeDate(*date, now);
}

QString DebugFormat::formatElapsed(std::int64_t s)
{
    s = std::max<std::int64_t>(s, 0);
    if (s >= 3600)
        return QString::number(s / 3600) + QStringLiteral("h ") + QString::number((s % 3600) / 60) + QLatin1Char('m');
    if (s < 60)
        return QString::number(s) + QLatin1Char('s');
    return QString::number(s / 60) + QStringLiteral("m ") + QString::number(s % 60) + QLatin1Char('s');
}

QString DebugFormat::formatUptime(const std::optional<QDateTime>& start, const QDateTime& now, const QString& missing)
{
    if (!start)
        return missing;
    // Milliseconds, then truncation toward zero: 59.9 s is 59s.
    return formatElapsed(start->msecsTo(now) / 1000);
}

QColor DebugFormat::statusColor(const QString& status)
{
    if (status == QLatin1String("pending"))
        return SystemColors::yellow();
    if (status == QLatin1String("shipped") || status == QLatin1String("delivered"))
        return SystemColors::green();
    if (status == QLatin1String("failed"))
        return SystemColors::orange();
    return SystemColors::secondaryLabel();
}

QColor DebugFormat::managerStateColor(NetworkExtensionManager::ExtensionState state)
{
    // The same dot as on the application page, whose state lists the same values in order.
    using M = NetworkExtensionManager::ExtensionState;
    using S = ExtensionStatus::State;
    static_assert(int(M::unknown) == int(S::unknown) && int(M::notInstalled) == int(S::notInstalled)
                      && int(M::pendingApproval) == int(S::pendingApproval) && int(M::installed) == int(S::installed)
                      && int(M::activating) == int(S::activating) && int(M::active) == int(S::active)
                      && int(M::deactivating) == int(S::deactivating) && int(M::error) == int(S::error),
                  "the extension states differ");
    return AppSettingsModel::dotColor(S(int(state)));
}

double DebugFormat::barWidth(std::int64_t count, std::int64_t total, double track)
{
    const double share = track * double(count) / double(std::max<std::int64_t>(total, 1));
    return std::max(share, count >= 1 ? 2.0 : 0.0);
}

QString DebugFormat::fileByteCount(std::int64_t bytes)
{
    if (bytes == 0)
        //% "Zero KB"
        return qtTrId("debug.bytes.zero");
    if (bytes == 1)
        //% "1 byte"
        return qtTrId("debug.bytes.byte");
    if (bytes < 1000)
        //% "%1 bytes"
        return qtTrId("debug.bytes.bytes").arg(bytes);
    static const char* const units[] = {"KB", "MB", "GB", "TB", "PB"};
    double value = double(bytes) / 1000;
    int unit = 0;
    while (value >= 1000 && unit < 4) {
        value /= 1000;
        ++unit;
    }
    // Whole kilobytes; one decimal from megabytes on.
    const QString number = unit == 0 ? QString::number(std::llround(value)) : QString::number(value, 'f', 1);
    return number + QLatin1Char(' ') + QLatin1String(units[unit]);
}

QString DebugFormat::describe(const std::exception& error)
{
    if (auto* e = dynamic_cast<const HTTPTransportError*>(&error))
        return e->errorDescription();
    if (auto* e = dynamic_cast<const URLError*>(&error))
        return e->errorDescription();
    if (auto* e = dynamic_cast<const CertificateError*>(&error))
        return e->description();
    return QString::fromUtf8(error.what());
}
