#include "CanonicalLogRecord.h"

#include "JsonSupport.h"

#include <cmath>

const QByteArray CanonicalLogRecord::kEncodeFailedLine =
    QByteArrayLiteral("{\"level\":\"error\",\"msg\":\"log encode failed\"}\n");

CanonicalLevel toCanonicalLevel(LogLevel level)
{
    switch (level) {
    case LogLevel::Trace: return CanonicalLevel::Trace;
    case LogLevel::Debug: return CanonicalLevel::Debug;
    case LogLevel::Info:
    case LogLevel::Notice: return CanonicalLevel::Info;
    case LogLevel::Warning: return CanonicalLevel::Warn;
    case LogLevel::Error: return CanonicalLevel::Error;
    case LogLevel::Critical: return CanonicalLevel::Fatal;
    }
    return CanonicalLevel::Info;
}

const char* canonicalLevelText(CanonicalLevel level)
{
    switch (level) {
    case CanonicalLevel::Trace: return "trace";
    case CanonicalLevel::Debug: return "debug";
    case CanonicalLevel::Info: return "info";
    case CanonicalLevel::Warn: return "warn";
    case CanonicalLevel::Error: return "error";
    case CanonicalLevel::Fatal: return "fatal";
    }
    return "info";
}

std::string CanonicalLogRecord::timestamp(const QDateTime& t)
{
    // Qt formats with fixed ASCII digits whatever the user's locale, and is reentrant, so one
    // shared formatter behind a lock is not needed.
    return Json::formatIso8601(t, true).toStdString();
}

namespace {

bool isUtf8(const std::string& s)
{
    return QByteArrayView(s.data(), static_cast<qsizetype>(s.size())).isValidUtf8();
}

// True when every member at any depth is text (valid UTF-8), a boolean, an integer, a finite
// number, a list or a map of such values.
bool isWritable(const nlohmann::json& j)
{
    switch (j.type()) {
    case nlohmann::json::value_t::string: return isUtf8(j.get_ref<const std::string&>());
    case nlohmann::json::value_t::boolean:
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned: return true;
    case nlohmann::json::value_t::number_float: return std::isfinite(j.get<double>());
    case nlohmann::json::value_t::array:
        for (const auto& element : j)
            if (!isWritable(element))
                return false;
        return true;
    case nlohmann::json::value_t::object:
        for (const auto& [key, value] : j.items())
            if (!isUtf8(key) || !isWritable(value))
                return false;
        return true;
    default: return false;
    }
}

} // namespace

QByteArray CanonicalLogRecord::jsonLineData() const
{
    nlohmann::json reserved = {
        {"ts", ts}, {"level", level}, {"msg", msg}, {"process", process}, {"component", component}, {"pid", pid},
    };
    try {
        nlohmann::json object = reserved;
        if (fields.is_object()) {
            for (const auto& [key, value] : fields.items()) {
                if (!object.contains(key))
                    object[key] = value;
            }
        }
        if (isWritable(object))
            return Json::dumpBytes(object) + '\n';

        // The further members cannot be written: keep the record itself and say so.
        nlohmann::json replacement = std::move(reserved);
        replacement["log_encode_error"] = true;
        if (isWritable(replacement))
            return Json::dumpBytes(replacement, {.escapeSlashes = true}) + '\n';
    } catch (...) {
    }
    return kEncodeFailedLine;
}
