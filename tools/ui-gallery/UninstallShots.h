#pragma once

#include "GalleryShots.h"

#include <vector>

// The uninstaller window: the confirmation, a run under way, and the three outcomes.
std::vector<GalleryShot> uninstallShots();
