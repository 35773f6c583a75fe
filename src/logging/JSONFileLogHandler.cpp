#include "JSONFileLogHandler.h"

#include <cmath>
#include <limits>

#include <unistd.h>

JSONFileLogHandler::JSONFileLogHandler(std::string process, std::shared_ptr<RotatingLogFileWriter> writer,
                                       LogLevel level)
    : m_process(std::move(process))
    , m_writer(std::move(writer))
    , m_pid(static_cast<qint64>(::getpid()))
    , m_logLevel(level)
{
}

std::optional<LogMetadataValue> JSONFileLogHandler::metadataValue(const std::string& key) const
{
    const auto it = m_metadata.find(key);
    if (it == m_metadata.end())
        return std::nullopt;
    return it->second;
}

void JSONFileLogHandler::setMetadataValue(const std::string& key, std::optional<LogMetadataValue> value)
{
    if (value)
        m_metadata.insert_or_assign(key, std::move(*value));
    else
        m_metadata.erase(key);
}

void JSONFileLogHandler::log(const LogEvent& event)
{
    try {
        const QDateTime now = event.time ? QDateTime::fromMSecsSinceEpoch(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                                                event.time->time_since_epoch())
                                                                                .count(),
                                                                            Qt::UTC)
                                         : QDateTime::currentDateTimeUtc();
        const QByteArray line = makeRecord(event, now).jsonLineData();
        if (m_writer)
            m_writer->write(line);
    } catch (...) {
        // Logging never fails its caller.
    }
}

CanonicalLogRecord JSONFileLogHandler::makeRecord(const LogEvent& event, const QDateTime& now) const
{
    LogMetadata merged = m_metadata;
    if (event.metadata) {
        for (const auto& [key, value] : *event.metadata)
            merged.insert_or_assign(key, value);
    }

    CanonicalLogRecord record;
    if (const auto it = merged.find("component"); it != merged.end()) {
        record.component = it->second.description();
        merged.erase(it);
    } else if (event.source) {
        record.component = *event.source;
    } else if (const auto slash = event.file.find('/'); slash != std::string::npos) {
        record.component = event.file.substr(0, slash);
    } else {
        record.component = "n/a";
    }

    for (const auto& [key, value] : merged)
        record.fields[key] = jsonValue(value);
    if (event.error)
        record.fields["error"] = *event.error;

    record.ts = CanonicalLogRecord::timestamp(now);
    record.level = canonicalLevelText(toCanonicalLevel(event.level));
    record.msg = event.message;
    record.process = m_process;
    record.pid = m_pid;
    return record;
}

namespace {

nlohmann::json scalarJson(const LogScalar& scalar)
{
    return std::visit(
        [&scalar](const auto& v) -> nlohmann::json {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, bool>) {
                return v;
            } else if constexpr (std::is_same_v<T, __int128>) {
                if (v >= std::numeric_limits<std::int64_t>::min() && v <= std::numeric_limits<std::int64_t>::max())
                    return static_cast<std::int64_t>(v);
                if (v >= 0 && v <= static_cast<__int128>(std::numeric_limits<std::uint64_t>::max()))
                    return static_cast<std::uint64_t>(v);
                return scalar.description();
            } else if constexpr (std::is_same_v<T, unsigned __int128>) {
                if (v <= static_cast<unsigned __int128>(std::numeric_limits<std::int64_t>::max()))
                    return static_cast<std::int64_t>(v);
                if (v <= std::numeric_limits<std::uint64_t>::max())
                    return static_cast<std::uint64_t>(v);
                return scalar.description();
            } else if constexpr (std::is_floating_point_v<T>) {
                // A long double beyond the double range has no finite double: keep its own text.
                if (std::isfinite(v) && std::fabs(static_cast<long double>(v)) <= std::numeric_limits<double>::max())
                    return static_cast<double>(v);
                return scalar.description();
            } else {
                return v.text;
            }
        },
        scalar.value());
}

} // namespace

nlohmann::json JSONFileLogHandler::jsonValue(const LogMetadataValue& value)
{
    if (const auto* s = value.string())
        return *s;
    if (const auto* s = value.scalar())
        return scalarJson(*s);
    if (const auto* l = value.list()) {
        nlohmann::json array = nlohmann::json::array();
        for (const auto& element : *l)
            array.push_back(jsonValue(element));
        return array;
    }
    nlohmann::json object = nlohmann::json::object();
    if (const auto* m = value.map()) {
        for (const auto& [key, element] : *m)
            object[key] = jsonValue(element);
    }
    return object;
}
