#pragma once

#include "LogLevel.h"
#include "SystemLog.h"

#include <QMap>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

// One log line of a layer, as its tap records it.
struct LogTapLine {
    enum class Kind { Default, Info, Warning, Error, StorageSave, StorageError, System, Debug, APIRequest, APIResponse, APIError, Component };

    Kind kind = Kind::Default;
    QString message;              // without the emoji prefix the log service adds
    std::optional<QString> error; // description of the attached failure, if any
    QString operation;            // StorageError only; the component of a Component line
    int statusCode = 0;           // APIResponse only; the LogLevel of a Component line
    QMap<QString, QString> fields = {}; // structured fields of a Default line, if any
};

// Hands a line to the logging service; System lines go to the plain system log under the handle
// `system` gives (asked for only then; a layer without one drops them).
using SystemLogHandleSource = std::shared_ptr<const SystemLogHandle> (*)();
void forwardLogTapLine(const LogTapLine& line, SystemLogHandleSource system);

// Where a tap's lines go besides the log service; tests install one and remove it with {}.
class LogTapSink
{
public:
    using Sink = std::function<void(const LogTapLine&)>;

    void set(Sink sink);
    // Under the lock, so a sink is never called after it has been removed.
    void deliver(const LogTapLine& line);

private:
    std::mutex m_mutex;
    Sink m_sink;
};

// A layer's log facade: every line goes to the logging service and to the layer's own sink.
// A layer derives as `struct FooLog : LogTap<FooLog> {}` and may hide `describe` (how its
// failures read in the log) and `systemHandle` (where its System lines go).
template <typename Layer>
class LogTap
{
public:
    using Kind = LogTapLine::Kind;
    using Line = LogTapLine;
    using Sink = LogTapSink::Sink;

    static void log(const QString& message) { emitLine({Kind::Default, message, std::nullopt, {}}); }
    static void log(const QString& message, const QMap<QString, QString>& fields) { emitLine({Kind::Default, message, std::nullopt, {}, 0, fields}); }
    static void logInfo(const QString& message) { emitLine({Kind::Info, message, std::nullopt, {}}); }
    static void logWarning(const QString& message) { emitLine({Kind::Warning, message, std::nullopt, {}}); }
    static void logError(const QString& message, std::optional<QString> error = std::nullopt)
    {
        emitLine({Kind::Error, message, std::move(error), {}});
    }
    static void logError(const QString& message, const std::exception& error) { logError(message, Layer::describe(error)); }
    static void logDebug(const QString& message) { emitLine({Kind::Debug, message, std::nullopt, {}}); }
    static void logAPIRequest(const QString& endpoint) { emitLine({Kind::APIRequest, endpoint, std::nullopt, {}}); }
    static void logAPIResponse(const QString& endpoint, int statusCode)
    {
        emitLine({Kind::APIResponse, endpoint, std::nullopt, {}, statusCode});
    }
    static void logAPIError(const QString& context, const QString& error) { emitLine({Kind::APIError, context, error, {}}); }
    // A line at a level under a component name of its own.
    static void logComponent(LogLevel level, const QString& component, const QString& message)
    {
        emitLine({Kind::Component, message, std::nullopt, component, int(level)});
    }
    static void logStorageSave(const QString& text) { emitLine({Kind::StorageSave, text, std::nullopt, {}}); }
    static void logStorageError(const QString& operation, const QString& error)
    {
        emitLine({Kind::StorageError, QString(), error, operation});
    }
    // Plain system-log line, outside the structured log.
    static void logSystem(const QString& message) { emitLine({Kind::System, message, std::nullopt, {}}); }

    // The description of a failure as the log shows it.
    static QString describe(const std::exception& error) { return QString::fromUtf8(error.what()); }
    static std::shared_ptr<const SystemLogHandle> systemHandle() { return nullptr; }

    static void setSink(Sink sink) { sinkSlot().set(std::move(sink)); }

private:
    static void emitLine(const Line& line)
    {
        forwardLogTapLine(line, &Layer::systemHandle);
        sinkSlot().deliver(line);
    }

    static LogTapSink& sinkSlot()
    {
        static LogTapSink sink;
        return sink;
    }
};
