#pragma once

#include "LogTap.h"

// The debug tabs' lines. The bracketed "[debug_…]" lines are plain system-log lines
// (logSystem); tests read them through the sink.
struct DebugLog : LogTap<DebugLog> {
    static std::shared_ptr<const SystemLogHandle> systemHandle();
};
