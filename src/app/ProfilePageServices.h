#pragma once

// The profile pages' hook into the shell: the identity editor is flushed at quit. It creates
// no store, so it is safe before the application object exists.
void installProfilePageServices();
