#pragma once

#include "GalleryShots.h"

#include <vector>

// The profile pages, their sheets and cards over three profiles (one synced with Claude Code),
// multi-profile mode, custom thresholds, budget overrides and a week of history.
std::vector<GalleryShot> profilePageShots();
