#pragma once

#include <functional>

// Asynchronous signals (SIGTERM, SIGINT, ...) delivered to the main thread's event loop.
// The process has one handler for all of them: it writes the signal's number to a
// self-pipe, and a notifier on the main thread hands each signal to the callback
// registered for it. The signals are never ignored, so a signal that arrives before the
// event loop runs is kept in the pipe and delivered once it does.
namespace TerminationSignals {

// Main thread, once the QCoreApplication exists. onSignal gets the number of signals
// received since its last call. Installing again for the same signal replaces the callback.
// False when the pipe or the handler cannot be set up.
bool install(int signalNumber, std::function<void(int count)> onSignal);

} // namespace TerminationSignals
