#pragma once

#include <functional>

class InfrastructureStatus;
class ProxyManager;

// The monitor's part of the infrastructure bring-up, for the launch sequence to call.
namespace MonitorBringUp {

enum class ProxyStartOutcome {
    verified,        // the port answered and the listener is the monitor we launched
    portCheckFailed, // started, but the port stayed silent or is held by another process
    threw,           // start() failed; nothing supervises the monitor
};

// On the bring-up's worker thread, after the authority was found trusted: kills an orphaned
// monitor, starts the monitor, waits 5 s for its port and checks who holds it, and writes the
// "Proxy" rows and the board's startup flag (on the main queue).
ProxyStartOutcome startProxy(ProxyManager& manager, InfrastructureStatus& board);

// Main thread, after startProxy: starts the supervisors that belong to the outcome (the
// lifecycle coordinator after a verified start or a failed port check). Supervisors of other
// subsystems are started by the launch sequence itself.
void startSupervisors(ProxyStartOutcome outcome);

} // namespace MonitorBringUp
