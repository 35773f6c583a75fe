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
        //% "%n sec."
        amount = qtTrId("debug.relative.seconds", int(s));
    else if (s < 3600)
        //% "%n min."
        amount = qtTrId("debug.relative.minutes", int(s / 60));
    else if (s < 86400)
        //% "%n hr."
        amount = qtTrId("debug.relative.hours", int(s / 3600));
    else if (s < 7 * 86400)
        //% "%n day(s)"
        amount = qtTrId("debug.relative.days", int(s / 86400));
    else if (s < 30 * 86400)
        //% "%n wk."
        amount = qtTrId("debug.relative.weeks", int(s / (7 * 86400)));
    else if (s < 365 * 86400)
        //% "%n mo."
        amount = qtTrId("debug.relative.months", int(s / (30 * 86400)));
    else
        //% "%n yr."
        amount = qtTrId("debug.relative.years", int(s / (365 * 86400)));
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
        //: Hours and minutes, abbreviated.
        //% "%1h %2m"
        return qtTrId("debug.elapsed.hours_minutes").arg(s / 3600).arg((s % 3600) / 60);
    if (s < 60)
        //: Seconds, abbreviated.
        //% "%1s"
        return qtTrId("debug.elapsed.seconds").arg(s);
    //: Minutes and seconds, abbreviated.
    //% "%1m %2s"
    return qtTrId("debug.elapsed.minutes_seconds").arg(s / 60).arg(s % 60);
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
    // The same dot and name as on the application page.
    return AppSettingsModel::dotColor(state);
}

QString DebugFormat::managerStateName(NetworkExtensionManager::ExtensionState state) { return AppSettingsModel::stateName(state); }

QString DebugFormat::stepName(InfrastructureStatus::Step step)
{
    using S = InfrastructureStatus::Step;
    switch (step) {
    //% "Env Cleanup"
    case S::envCleanup: return qtTrId("debug.step.env_cleanup");
    //% "Proxy Runtime"
    case S::venv: return qtTrId("debug.step.proxy_runtime");
    //% "Cert Generate"
    case S::certGenerate: return qtTrId("debug.step.cert_generate");
    //% "Cert Install"
    case S::certInstall: return qtTrId("debug.step.cert_install");
    //% "Cert Trust"
    case S::certTrust: return qtTrId("debug.step.cert_trust");
    //% "CA Bundle"
    case S::certBundle: return qtTrId("debug.step.ca_bundle");
    //% "Database"
    case S::database: return qtTrId("debug.step.database");
    //% "Proxy"
    case S::proxy: return qtTrId("debug.step.proxy");
    //% "Shipper"
    case S::shipper: return qtTrId("debug.step.shipper");
    //% "Network Extension"
    case S::networkExtension: return qtTrId("debug.step.network_extension");
    //% "AI Interception"
    case S::aiInterception: return qtTrId("debug.step.ai_interception");
    }
    return InfrastructureStatus::rawValue(step);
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
    if (bytes < 1000)
        //% "%n byte(s)"
        return qtTrId("debug.bytes.bytes", int(bytes));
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
