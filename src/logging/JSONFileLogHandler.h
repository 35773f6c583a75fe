#pragma once

#include "CanonicalLogRecord.h"
#include "Logger.h"
#include "RotatingLogFileWriter.h"

#include <QDateTime>

#include <memory>
#include <optional>
#include <string>

// Turns each front-end event into one canonical record and appends its line through the
// shared rotating writer. Copies are independent but share the writer.
class JSONFileLogHandler final : public LogHandler
{
public:
    JSONFileLogHandler(std::string process, std::shared_ptr<RotatingLogFileWriter> writer, LogLevel level);

    void log(const LogEvent& event) override;
    LogLevel logLevel() const override { return m_logLevel; }
    void setLogLevel(LogLevel level) override { m_logLevel = level; }

    const LogMetadata& metadata() const { return m_metadata; }
    void setMetadata(LogMetadata metadata) { m_metadata = std::move(metadata); }
    std::optional<LogMetadataValue> metadataValue(const std::string& key) const;
    // An absent value removes the key.
    void setMetadataValue(const std::string& key, std::optional<LogMetadataValue> value);

    const std::string& process() const { return m_process; }
    qint64 pid() const { return m_pid; }
    const std::shared_ptr<RotatingLogFileWriter>& writer() const { return m_writer; }

    // The record this handler writes for the event at the given time.
    CanonicalLogRecord makeRecord(const LogEvent& event, const QDateTime& now) const;

    // Metadata value to JSON: booleans, integers in the 64-bit ranges and finite numbers stay
    // typed; other single values (wider integers, NaN, infinities, …) become their text.
    static nlohmann::json jsonValue(const LogMetadataValue& value);

private:
    std::string m_process;
    std::shared_ptr<RotatingLogFileWriter> m_writer;
    qint64 m_pid;
    LogLevel m_logLevel;
    LogMetadata m_metadata;
};
