#pragma once

#include <QString>

#include <exception>
#include <functional>
#include <optional>

// The log lines of the settings layer: each goes to the logging service, and to a sink that
// tests install to read them back.
namespace SettingsLog {

enum class Kind { Default, Info, Warning, Error, StorageError };

struct Line {
    Kind kind = Kind::Default;
    QString message;                    // without the emoji prefix the log service adds
    std::optional<QString> error;       // description of the attached failure, if any
    QString operation;                  // StorageError only
};

void log(const QString& message);
void logInfo(const QString& message);
void logWarning(const QString& message);
void logError(const QString& message, std::optional<QString> error = std::nullopt);
void logError(const QString& message, const std::exception& error);
void logStorageError(const QString& operation, const QString& error);

// The description of a failure as the log shows it.
QString describe(const std::exception& error);

// Receives every line as well as the log service; tests install one and remove it with {}.
using Sink = std::function<void(const Line&)>;
void setSink(Sink sink);

} // namespace SettingsLog
