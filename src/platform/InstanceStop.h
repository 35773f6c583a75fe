#pragma once

#include <QString>

#include <chrono>

// Ends the other running instances of this program before the uninstaller starts: each is
// asked to quit (SIGTERM), then the process waits for them, testing every `step` until none
// is left or `deadline` has passed, and kills (SIGKILL) whatever is still running. Instances are
// the processes of this user whose executable is `executable`; this process is never one.
// Blocks the calling thread.
struct InstanceStopTiming {
    std::chrono::milliseconds deadline{5000};
    std::chrono::milliseconds step{100};
};

void stopOtherInstances(const QString& executable, InstanceStopTiming timing = {});
