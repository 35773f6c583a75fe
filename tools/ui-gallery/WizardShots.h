#pragma once

#include "GalleryShots.h"

#include <vector>

// The setup wizard: every mode and page, the boxes and banners, the five states of the ChatGPT
// step and the four certificate presentations.
std::vector<GalleryShot> wizardShots();
