#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <optional>

// The log lines of the storage layer go through here, so one place decides where they end up
// and tests can read them back.
namespace StorageLog {

enum class Kind { Default, Info, Warning, Error, StorageSave, StorageError, System };

struct Line {
    Kind kind = Kind::Default;
    QString message;              // without the emoji prefix the log service adds
    std::optional<QString> error; // description of the attached failure, if any
    QString operation;            // StorageError only
};

void log(const QString& message);
void logInfo(const QString& message);
void logWarning(const QString& message);
void logError(const QString& message, std::optional<QString> error = std::nullopt);
void logError(const QString& message, const std::exception& error);
void logStorageSave(const QString& text);
void logStorageError(const QString& operation, const QString& error);
// Plain system-log line, outside the structured log (the install history writes these).
void logSystem(const QString& message);

// The description of a failure as the log shows it.
QString describe(const std::exception& error);

// Receives every line as well as the log service; tests install one and remove it with {}.
using Sink = std::function<void(const Line&)>;
void setSink(Sink sink);

} // namespace StorageLog
