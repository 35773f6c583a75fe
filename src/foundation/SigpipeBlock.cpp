#include "SigpipeBlock.h"

#include <cerrno>
#include <csignal>

#include <pthread.h>

namespace {

sigset_t pipeOnly()
{
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGPIPE);
    return set;
}

} // namespace

SigpipeBlock::SigpipeBlock()
{
    const sigset_t pipe = pipeOnly();
    ::pthread_sigmask(SIG_BLOCK, &pipe, &m_previousMask);
    sigset_t pending;
    sigpending(&pending);
    m_takeBack = !sigismember(&m_previousMask, SIGPIPE) && !sigismember(&pending, SIGPIPE);
}

SigpipeBlock::~SigpipeBlock()
{
    const int error = errno;
    const sigset_t pipe = pipeOnly();
    sigset_t pending;
    if (m_takeBack && sigpending(&pending) == 0 && sigismember(&pending, SIGPIPE)) {
        const timespec noWait{0, 0};
        while (::sigtimedwait(&pipe, nullptr, &noWait) < 0 && errno == EINTR) {
        }
    }
    ::pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
    errno = error;
}
