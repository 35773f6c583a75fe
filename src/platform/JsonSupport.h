#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// nlohmann::json sorts object keys; nlohmann::ordered_json keeps insertion (declaration) order.
// Both print doubles as the shortest text that reads back to the same value, with ".0" on whole numbers.

namespace nlohmann {

template <>
struct adl_serializer<QString> {
    template <typename BasicJson>
    static void to_json(BasicJson& j, const QString& s) { j = s.toStdString(); }
    template <typename BasicJson>
    static void from_json(const BasicJson& j, QString& s) { s = QString::fromStdString(j.template get<std::string>()); }
};

// UUIDs are written upper-case without braces ("E621E1F8-C36C-495A-93FC-0C247A3E6E5F").
template <>
struct adl_serializer<QUuid> {
    template <typename BasicJson>
    static void to_json(BasicJson& j, const QUuid& u) { j = u.toString(QUuid::WithoutBraces).toUpper().toStdString(); }
    template <typename BasicJson>
    static void from_json(const BasicJson& j, QUuid& u)
    {
        u = QUuid::fromString(QString::fromStdString(j.template get<std::string>()));
        if (u.isNull())
            throw nlohmann::json::type_error::create(302, "not a UUID", &j);
    }
};

} // namespace nlohmann

namespace Json {

struct WriteOptions {
    bool escapeSlashes = false; // write "/" as "\/", as some stored formats do
    int indent = -1;            // -1: compact
};

// The writers refuse a NaN or an infinity (JSON has no form for them, and a null in their place
// would make the record unreadable): they throw nlohmann::json::type_error, so a save fails
// and the previous file stays.
std::string dump(const nlohmann::json& j, WriteOptions options = {});
std::string dump(const nlohmann::ordered_json& j, WriteOptions options = {});
QByteArray dumpBytes(const nlohmann::json& j, WriteOptions options = {});
QByteArray dumpBytes(const nlohmann::ordered_json& j, WriteOptions options = {});

// Replaces each NaN with 0 and each infinity with the largest finite number of its sign, for
// records that take numbers from outside; true when something changed.
bool clampNonFinite(nlohmann::json& j);
bool clampNonFinite(nlohmann::ordered_json& j);

// Parses UTF-8 JSON; std::nullopt on any syntax error.
std::optional<nlohmann::json> parse(const QByteArray& bytes);
std::optional<nlohmann::ordered_json> parseOrdered(const QByteArray& bytes);

// Points in time as seconds since 2001-01-01 00:00:00 UTC (the reference date of stored records).
constexpr qint64 kReferenceDateUnixSeconds = 978307200;
double toReferenceSeconds(const QDateTime& t);
QDateTime fromReferenceSeconds(double seconds); // invalid for a non-finite or far-off value

QString uuidText(const QUuid& u); // upper-case, no braces

enum class Fraction { Forbidden, Optional, Required };

// Strict ISO 8601 / RFC 3339 date-time: "YYYY-MM-DDTHH:MM:SS[.fff…](Z|±HH:MM)".
// A date without a time zone, a space instead of "T" or a trailing character is rejected.
std::optional<QDateTime> parseIso8601(const QString& text, Fraction fraction = Fraction::Optional);

// "2025-01-15T10:00:00Z", or with milliseconds "2025-01-15T10:00:00.123Z"; always UTC.
QString formatIso8601(const QDateTime& t, bool withMilliseconds = false);

} // namespace Json
