#pragma once

#include "LoggingService.h"

#include <QString>

#include <exception>
#include <functional>
#include <optional>

// One log line of extension control, as the test sink sees it.
struct ExtensionControlLogLine {
    enum class Kind { Default, Error };
    Kind kind = Kind::Default;
    QString message;
    LogFields fields;             // structured fields of the file log, if any
    std::optional<QString> error; // description of the attached failure, if any
};

// The log of the network extension's control (configurations, activation, health, the stale
// detector and the activation command): each line goes to the logging service and to a sink
// that tests install to read the lines back. Any thread.
class ExtensionControlLog
{
public:
    using Sink = std::function<void(const ExtensionControlLogLine&)>;

    static void log(const QString& message);
    static void log(const QString& message, const LogFields& fields);
    static void logError(const QString& message, const QString& error);
    static void logError(const QString& message, const std::exception& error);

    static void setSink(Sink sink); // {} removes it
};
