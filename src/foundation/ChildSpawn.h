#pragma once

#include <QByteArray>
#include <QList>

#include <sys/types.h>

// Launches a child the way every tool and helper of ours starts: posix_spawn (no shell, no
// search of PATH), default handling for every signal and nothing blocked whatever this process
// set (it ignores SIGPIPE, and ignored signals would carry over the exec), and only the three
// standard streams open.
struct ChildSpawn {
    QByteArray executable;
    QList<QByteArray> arguments;            // without argv[0]
    const QList<QByteArray>* environment = nullptr; // "NAME=value" each; nullptr: ours
    int stdinFd = -1;                       // -1: inherit ours
    int stdoutFd = -1;
    int stderrFd = -1;
    bool ownProcessGroup = false;           // a group of its own, out of reach of our terminal's signals
    bool ownSession = false;                // a session of its own, without our controlling terminal

    // 0 and the child's PID, or the errno of the failed launch.
    int spawn(pid_t* pid) const;
};
