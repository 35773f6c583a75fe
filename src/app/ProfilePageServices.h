#pragma once

// The profile pages' hooks into the shell: the identity editor is flushed at quit, and usage
// history exports ask where to save through a file dialog.
void installProfilePageServices();
