#pragma once

#include "GalleryShots.h"

#include <vector>

// The application-wide settings pages (popover, updates, language, status line, shortcuts,
// mobile app, About) in their states.
std::vector<GalleryShot> appPageShots();
