#pragma once

#include <QList>
#include <QString>

#include <sys/types.h>

// Running processes, read from /proc.
namespace ProcessTable {

// The executable of a process (readlink of /proc/PID/exe, " (deleted)" stripped), or empty
// when it cannot be read (gone, a zombie, or another user's).
QString executableOf(pid_t pid);
// The owner of a process, or -1 when it is gone.
uid_t ownerOf(pid_t pid);

// Processes that run `executable` as `uid`, other than `except`. Matched by the executable
// itself, never by name, so a program that only shares the name is not taken.
QList<pid_t> instancesOf(const QString& executable, uid_t uid, pid_t except);

} // namespace ProcessTable
