#pragma once

#include "LogLevel.h"

#include <QByteArray>
#include <QDateTime>

#include <nlohmann/json.hpp>

#include <string>

// The levels of a log file record.
enum class CanonicalLevel { Trace, Debug, Info, Warn, Error, Fatal };

CanonicalLevel toCanonicalLevel(LogLevel level);
const char* canonicalLevelText(CanonicalLevel level);

// One JSON-lines record of a log file written through the logging front end.
struct CanonicalLogRecord {
    std::string ts;
    std::string level;
    std::string msg;
    std::string process;
    std::string component;
    qint64 pid = 0;
    // Further members. The file handler puts JSON values only; anything else (a non-finite
    // number, null, binary data, text that is not UTF-8) makes the line fall back.
    nlohmann::json fields = nlohmann::json::object();

    // "2025-01-15T10:00:00.123Z": UTC, milliseconds, a literal Z.
    static std::string timestamp(const QDateTime& t);

    // One line of bytes with its newline; never fails and never returns nothing.
    QByteArray jsonLineData() const;

    // The line written when not even the replacement record can be encoded.
    static const QByteArray kEncodeFailedLine;
};
