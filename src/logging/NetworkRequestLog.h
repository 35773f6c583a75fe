#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <optional>

// One captured HTTP exchange of the provider clients.
struct NetworkRequestLog {
    QUuid id;
    QDateTime timestamp;
    QString url;
    QString method;
    std::optional<qint64> statusCode;
    std::optional<double> duration;
    std::optional<QString> requestBody;
    std::optional<QString> responsePreview;
    std::optional<qint64> fullResponseSize;
    std::optional<QString> errorMessage;

    // Entries are the same entry when their identifiers match.
    bool operator==(const NetworkRequestLog& o) const { return id == o.id; }
};

// The capture state with its entries, oldest first: the whole content of network_logs.json.
struct NetworkLoggingSession {
    bool isActive = false;
    std::optional<QDateTime> startTime;
    std::optional<QDateTime> endTime;
    double duration = 900;
    QList<NetworkRequestLog> logs;
};

// The capture lengths the user can choose, in seconds.
enum class LoggingDuration { fifteenMinutes, thirtyMinutes, oneHour, threeHours, twelveHours };

double loggingDurationRawValue(LoggingDuration d);
QString loggingDurationDisplayName(LoggingDuration d);
std::optional<LoggingDuration> loggingDurationFromRawValue(double seconds);
const QList<LoggingDuration>& allLoggingDurations();

// JSON form: absent values left out, dates as seconds since 2001-01-01, UUIDs upper-case.
// from_json throws nlohmann::json::exception for a missing required member or a value of the wrong kind.
void to_json(nlohmann::json& j, const NetworkRequestLog& log);
void from_json(const nlohmann::json& j, NetworkRequestLog& log);
void to_json(nlohmann::json& j, const NetworkLoggingSession& session);
void from_json(const nlohmann::json& j, NetworkLoggingSession& session);
