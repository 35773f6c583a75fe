#include "ChildSpawn.h"

#include <csignal>
#include <vector>

#include <spawn.h>
#include <unistd.h>

extern char** environ;

int ChildSpawn::spawn(pid_t* pid) const
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (stdinFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdinFd, STDIN_FILENO);
    if (stdoutFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
    if (stderrFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, stderrFd, STDERR_FILENO);
    // A descriptor some library opened without close-on-exec must not live on in the child.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    sigset_t all, none;
    sigfillset(&all);
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attr, &all);
    posix_spawnattr_setsigmask(&attr, &none);
    short flags = POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK;
    if (ownSession) {
        flags |= POSIX_SPAWN_SETSID;
    } else if (ownProcessGroup) {
        posix_spawnattr_setpgroup(&attr, 0);
        flags |= POSIX_SPAWN_SETPGROUP;
    }
    posix_spawnattr_setflags(&attr, flags);

    std::vector<QByteArray> argStore {executable};
    for (const QByteArray& a : arguments)
        argStore.push_back(a);
    std::vector<char*> argv;
    for (QByteArray& a : argStore)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    std::vector<QByteArray> envStore;
    std::vector<char*> envp;
    if (environment) {
        envStore.assign(environment->cbegin(), environment->cend());
        for (QByteArray& e : envStore)
            envp.push_back(e.data());
        envp.push_back(nullptr);
    }

    const int rc = ::posix_spawn(pid, executable.constData(), &actions, &attr, argv.data(), environment ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attr);
    return rc;
}
