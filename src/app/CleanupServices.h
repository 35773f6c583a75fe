#pragma once

// Installs cleanup and uninstall behind the shell's uninstall seam: "--clean-stale-artifacts",
// the uninstall step switches, the silent uninstall and the uninstaller window. Called by
// main() before the entry picks a run mode.
void installCleanupServices();
