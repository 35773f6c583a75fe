#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

#include <sys/types.h>

// Running processes, read from /proc.
namespace ProcessTable {

// The executable of a process (readlink of /proc/PID/exe, " (deleted)" stripped), or empty
// when it cannot be read (gone, a zombie, or another user's).
QString executableOf(pid_t pid);
// The owner of a process, or -1 when it is gone.
uid_t ownerOf(pid_t pid);

// A /proc file whole (its size is not known ahead); empty when it cannot be read.
QByteArray readProcFile(const char* path);

// What /proc/PID/status tells of a process. It stays readable when the process is
// non-dumpable (its fd folder and exe link then close even to its own user).
struct Status {
    QByteArray name;   // the command name, at most 15 bytes
    char state = '?';  // R, S, D, Z (zombie), X (dead), ...
    uid_t uid[4] {};   // real, effective, saved, file system
    gid_t gid[4] {};
};
std::optional<Status> statusOf(pid_t pid);
// The process's argv as it stands in /proc/PID/cmdline (readable whatever its dumpability);
// empty for a zombie, a kernel thread or a process that is gone.
QList<QByteArray> commandLineOf(pid_t pid);
// The process's start, in clock ticks after boot (field 22 of /proc/PID/stat): with the PID it
// names one process, even after the PID is reused.
std::optional<quint64> startTimeOf(pid_t pid);
// The same start on the wall clock (the boot time /proc/stat gives, to the second, plus the
// start after boot); none when the process is gone.
std::optional<QDateTime> startedAt(pid_t pid);
// Whether the process has begun to exit (PF_EXITING in field 9 of /proc/PID/stat, readable
// whatever its dumpability), or is gone already. An exiting process runs none of its own code
// any more: it gives up its memory (its command line then reads empty), then its
// descriptors, and becomes a zombie.
bool isExiting(pid_t pid);

// Processes that run `executable` as `uid`, other than `except`. Matched by the executable
// itself, never by name, so a program that only shares the name is not taken.
QList<pid_t> instancesOf(const QString& executable, uid_t uid, pid_t except);

} // namespace ProcessTable
