#include "NetworkRequestLog.h"

#include "JsonSupport.h"

namespace {

using json = nlohmann::json;

[[noreturn]] void wrongKind(const json& j, const char* key)
{
    throw json::type_error::create(302, std::string("wrong kind of value for ") + key, &j);
}

const json& required(const json& j, const char* key)
{
    if (!j.is_object())
        throw json::type_error::create(302, "not an object", &j);
    auto it = j.find(key);
    if (it == j.end())
        throw json::out_of_range::create(403, std::string("missing key ") + key, &j);
    return *it;
}

const json* optional(const json& j, const char* key)
{
    auto it = j.find(key);
    if (it == j.end() || it->is_null())
        return nullptr;
    return &*it;
}

double number(const json& v, const char* key)
{
    if (!v.is_number())
        wrongKind(v, key);
    return v.get<double>();
}

qint64 integer(const json& v, const char* key)
{
    if (v.is_number_integer())
        return v.get<qint64>();
    if (v.is_number_float()) {
        const double d = v.get<double>();
        if (d == static_cast<double>(static_cast<qint64>(d)))
            return static_cast<qint64>(d);
    }
    wrongKind(v, key);
}

QString text(const json& v, const char* key)
{
    if (!v.is_string())
        wrongKind(v, key);
    return QString::fromStdString(v.get<std::string>());
}

} // namespace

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
    NetworkRequestLog out;
    const json& id = required(j, "id");
    out.id = QUuid::fromString(text(id, "id"));
    if (out.id.isNull())
        wrongKind(id, "id");
    out.timestamp = Json::fromReferenceSeconds(number(required(j, "timestamp"), "timestamp"));
    out.url = text(required(j, "url"), "url");
    out.method = text(required(j, "method"), "method");
    if (const json* v = optional(j, "statusCode"))
        out.statusCode = integer(*v, "statusCode");
    if (const json* v = optional(j, "duration"))
        out.duration = number(*v, "duration");
    if (const json* v = optional(j, "requestBody"))
        out.requestBody = text(*v, "requestBody");
    if (const json* v = optional(j, "responsePreview"))
        out.responsePreview = text(*v, "responsePreview");
    if (const json* v = optional(j, "fullResponseSize"))
        out.fullResponseSize = integer(*v, "fullResponseSize");
    if (const json* v = optional(j, "errorMessage"))
        out.errorMessage = text(*v, "errorMessage");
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
    NetworkLoggingSession out;
    const json& active = required(j, "isActive");
    if (!active.is_boolean())
        wrongKind(active, "isActive");
    out.isActive = active.get<bool>();
    if (const json* v = optional(j, "startTime"))
        out.startTime = Json::fromReferenceSeconds(number(*v, "startTime"));
    if (const json* v = optional(j, "endTime"))
        out.endTime = Json::fromReferenceSeconds(number(*v, "endTime"));
    out.duration = number(required(j, "duration"), "duration");
    const json& logs = required(j, "logs");
    if (!logs.is_array())
        wrongKind(logs, "logs");
    for (const json& entry : logs)
        out.logs.append(entry.get<NetworkRequestLog>());
    s = std::move(out);
}
