#pragma once

// Installs certificate trust behind the shell's trust seam and the monitor's authority seam:
// the local CA, its registration command, certificate health (with its notifications through
// the hub) and the foreign-interceptor detector. The network extension's part of the seam stays
// with whatever was installed before (the stand-in until extension control is installed).
// Called by main() before the entry picks a run mode; nothing is made until first use.
void installTrustServices();
