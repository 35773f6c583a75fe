#pragma once

#include "LogLevel.h"

#include <QString>

#include <memory>

class RotatingLogFileWriter;

// Sets up the file log once per process: one rotating writer for "<process>.log" in the log
// folder, and a front-end handler factory that hands out JSON-lines handlers on it.
class LogBootstrap
{
public:
    static constexpr qint64 kMaxSizeBytes = 10485760;
    static constexpr qint64 kMaxBackups = 5;

    // $XDG_DATA_HOME/Spendlark/logs; not created here.
    static QString defaultLogDirectory();
    static QString logPath(const QString& process);

    // The first call installs the file log; later calls, with any process name or level, do
    // nothing. Never fails: a folder or file fault only turns file logging off.
    static void bootstrap(const QString& process, LogLevel level);

    // The writer of the installed file log, or null before the bootstrap.
    static std::shared_ptr<RotatingLogFileWriter> writer();
};
