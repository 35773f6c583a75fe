#pragma once

// Levels of the structured logging front end, lowest first (scoped enums compare in this order).
enum class LogLevel { Trace, Debug, Info, Notice, Warning, Error, Critical };

// Entry types of the system log (journald), as the logging service names them.
enum class SystemLogType { Debug, Info, Default, Error, Fault };
