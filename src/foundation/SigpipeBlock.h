#pragma once

#include <csignal>

// Holds SIGPIPE back on the calling thread while it lives, so a write to a pipe whose reader is
// gone fails with EPIPE instead of ending the process, whatever the process does with the
// signal. On leaving it takes back a SIGPIPE that the guarded writes raised (one that was
// pending or blocked before is left alone), restores the thread's mask and keeps errno.
class SigpipeBlock
{
public:
    SigpipeBlock();
    ~SigpipeBlock();
    SigpipeBlock(const SigpipeBlock&) = delete;
    SigpipeBlock& operator=(const SigpipeBlock&) = delete;

private:
    sigset_t m_previousMask;
    bool m_takeBack = false;
};
