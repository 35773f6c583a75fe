#pragma once

#include "LogTap.h"

// The log lines of the storage layer go through here, so one place decides where they end up
// and tests can read them back.
struct StorageLog : LogTap<StorageLog> {
    // Database failures read as their own description.
    static QString describe(const std::exception& error);
    // System lines (the install history writes these) go to the plain system log.
    static std::shared_ptr<const SystemLogHandle> systemHandle();
};
