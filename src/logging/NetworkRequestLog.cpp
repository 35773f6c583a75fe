#include "NetworkRequestLog.h"

#include "JsonRead.h"
#include "JsonSupport.h"

using json = nlohmann::json;

double loggingDurationRawValue(LoggingDuration d)
{
    switch (d) {
    case LoggingDuration::fifteenMinutes:
        return 900;
    case LoggingDuration::thirtyMinutes:
        return 1800;
    case LoggingDuration::oneHour:
        return 3600;
    case LoggingDuration::threeHours:
        return 10800;
    case LoggingDuration::twelveHours:
        return 43200;
    }
    return 900;
}

QString loggingDurationDisplayName(LoggingDuration d)
{
    switch (d) {
    case LoggingDuration::fifteenMinutes:
        return QStringLiteral("15 minutes");
    case LoggingDuration::thirtyMinutes:
        return QStringLiteral("30 minutes");
    case LoggingDuration::oneHour:
        return QStringLiteral("1 hour");
    case LoggingDuration::threeHours:
        return QStringLiteral("3 hours");
    case LoggingDuration::twelveHours:
        return QStringLiteral("12 hours");
    }
    return {};
}

std::optional<LoggingDuration> loggingDurationFromRawValue(double seconds)
{
    for (LoggingDuration d : allLoggingDurations()) {
        if (loggingDurationRawValue(d) == seconds)
            return d;
    }
    return std::nullopt;
}

const QList<LoggingDuration>& allLoggingDurations()
{
    static const QList<LoggingDuration> all = {LoggingDuration::fifteenMinutes, LoggingDuration::thirtyMinutes,
                                               LoggingDuration::oneHour, LoggingDuration::threeHours,
                                               LoggingDuration::twelveHours};
    return all;
}

void to_json(json& j, const NetworkRequestLog& log)
{
    j = json::object();
    j["id"] = Json::uuidText(log.id).toStdString();
    j["timestamp"] = Json::toReferenceSeconds(log.timestamp);
    j["url"] = log.url.toStdString();
    j["method"] = log.method.toStdString();
    if (log.statusCode)
        j["statusCode"] = *log.statusCode;
    if (log.duration)
        j["duration"] = *log.duration;
    if (log.requestBody)
        j["requestBody"] = log.requestBody->toStdString();
    if (log.responsePreview)
        j["responsePreview"] = log.responsePreview->toStdString();
    if (log.fullResponseSize)
        j["fullResponseSize"] = *log.fullResponseSize;
    if (log.errorMessage)
        j["errorMessage"] = log.errorMessage->toStdString();
}

void from_json(const json& j, NetworkRequestLog& log)
{
    using namespace JsonRead;
    requireObject(j, "NetworkRequestLog");
    NetworkRequestLog out;
    out.id = required<QUuid>(j, "id");
    out.timestamp = required<QDateTime>(j, "timestamp");
    out.url = required<QString>(j, "url");
    out.method = required<QString>(j, "method");
    out.statusCode = optional<qint64>(j, "statusCode");
    out.duration = optional<double>(j, "duration");
    out.requestBody = optional<QString>(j, "requestBody");
    out.responsePreview = optional<QString>(j, "responsePreview");
    out.fullResponseSize = optional<qint64>(j, "fullResponseSize");
    out.errorMessage = optional<QString>(j, "errorMessage");
    log = std::move(out);
}

void to_json(json& j, const NetworkLoggingSession& s)
{
    j = json::object();
    j["isActive"] = s.isActive;
    if (s.startTime)
        j["startTime"] = Json::toReferenceSeconds(*s.startTime);
    if (s.endTime)
        j["endTime"] = Json::toReferenceSeconds(*s.endTime);
    j["duration"] = s.duration;
    json logs = json::array();
    for (const NetworkRequestLog& log : s.logs)
        logs.push_back(log);
    j["logs"] = std::move(logs);
}

void from_json(const json& j, NetworkLoggingSession& s)
{
    using namespace JsonRead;
    requireObject(j, "NetworkLoggingSession");
    NetworkLoggingSession out;
    out.isActive = required<bool>(j, "isActive");
    out.startTime = optional<QDateTime>(j, "startTime");
    out.endTime = optional<QDateTime>(j, "endTime");
    out.duration = required<double>(j, "duration");
    const json& logs = present(j, "logs");
    if (!logs.is_array())
        wrongType("logs", "array");
    for (const json& entry : logs)
        out.logs.append(entry.get<NetworkRequestLog>());
    s = std::move(out);
}
