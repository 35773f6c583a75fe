#pragma once

#include "NetworkExtensionManager.h"

#include <QCoroTask>

#include <chrono>
#include <functional>

// The process status of "--activate-ne".
enum class NetworkExtensionActivationExitCode : int {
    success = 0,   // the extension is activated and the proxy is enabled
    error = 1,     // a step failed; retrying at once is not expected to help
    retryable = 2, // approval or a reboot is pending, or the deadline passed
};

// "--activate-ne [--force]": activates the network extension and makes sure the proxy is
// enabled; with force, removes the application's own configurations and deactivates the
// extension first. Progress goes to standard error as "sl-ne: " lines. Main thread.
namespace NetworkExtensionActivationCommand {

struct Options {
    std::chrono::milliseconds deadline {60000};
    // One progress message (without the "sl-ne: " prefix); default: standard error.
    std::function<void(const QString&)> write;
};

QCoro::Task<NetworkExtensionActivationExitCode> run(bool force, NetworkExtensionManager& manager, Options options);
// With the shared manager, the 60 s deadline (SPENDLARK_ACTIVATE_NE_DEADLINE_MS shortens it for
// tests) and standard error.
QCoro::Task<NetworkExtensionActivationExitCode> run(bool force);

} // namespace NetworkExtensionActivationCommand
