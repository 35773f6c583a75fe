#pragma once

#include "GalleryShots.h"

#include <vector>

// The Debug page's Network Log tab (idle, capturing, 0, 3 and 500 rows) and its detail sheet.
std::vector<GalleryShot> networkLogShots();
