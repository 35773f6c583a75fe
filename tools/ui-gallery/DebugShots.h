#pragma once

#include "GalleryShots.h"

#include <vector>

// The Debug Tools page: every tab in its states, the sheets and the alerts, over fakes.
std::vector<GalleryShot> debugShots();
