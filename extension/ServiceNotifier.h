// Tells the service manager how the extension is doing, through the socket it names in
// NOTIFY_SOCKET: ready once the table stands, stopping, and the watchdog's keep-alive. Does
// nothing when not run by a manager that listens.
#pragma once

#include <chrono>
#include <string>

namespace slne {

class ServiceNotifier {
public:
    // From the environment the manager set: NOTIFY_SOCKET, WATCHDOG_USEC and WATCHDOG_PID.
    ServiceNotifier();
    ~ServiceNotifier();
    ServiceNotifier(const ServiceNotifier&) = delete;
    ServiceNotifier& operator=(const ServiceNotifier&) = delete;

    bool enabled() const { return fd_ >= 0; }
    // The manager's watchdog limit; zero when it keeps no watchdog for this process.
    std::chrono::microseconds watchdogLimit() const { return watchdog_; }
    // Sends one state message ("READY=1", "WATCHDOG=1", ...); false when it was not sent.
    bool notify(const std::string& state) const;

private:
    int fd_ = -1;
    std::string address_;
    std::chrono::microseconds watchdog_{0};
};

} // namespace slne
