#pragma once

#include "GalleryShots.h"

// The status items as a tray with square slots shows them, at 22 points, on a dark and a light
// panel.
std::vector<GalleryShot> trayShots();
