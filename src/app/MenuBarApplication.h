#pragma once

// The default start: the menu-bar application with its delegate, run until it quits.
int runMenuBarApplication(int& argc, char** argv);
