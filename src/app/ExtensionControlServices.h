#pragma once

// Installs the network extension's control behind the shell's TrustSeam (its extension half;
// the certificate half stays with whatever was installed before) and as the shared lifecycle
// coordinator's extension control and the application page's extension status. Called by main() before the entry picks a run mode; the
// manager is made at first use, so other one-shot modes never touch it.
void installExtensionControlServices();
