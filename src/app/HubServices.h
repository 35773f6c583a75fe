#pragma once

// Installs the hub's background services behind the shell's hub seam: the update service and
// its window, the notification centre whose clicks reach the application delegate, and the
// reachability monitor. The menu bar itself is still the shell's stand-in, to which the
// monitor is added until the hub's own set-up starts it.
void installHubServices();
