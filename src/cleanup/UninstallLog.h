#pragma once

#include <QString>

#include <exception>

// The uninstaller's log lines: through LoggingService until the data folder (which holds the
// file log) is removed, then to the journal only, so logging never recreates what was removed.
namespace UninstallLog {
void log(const QString& message);
void logError(const QString& message, const std::exception& error);
void stopFileLogging();
} // namespace UninstallLog
