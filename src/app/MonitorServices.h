#pragma once

// Installs the monitor subsystem behind the shell's MonitorSeam and the settings layer's
// MonitorControl. Called by main() before the entry picks a run mode; nothing is made until
// first use, so one-shot modes never touch the monitor.
void installMonitorServices();
