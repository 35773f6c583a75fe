#pragma once

// Puts the setup wizard behind the shell's wizard seam.
void installWizardServices();
