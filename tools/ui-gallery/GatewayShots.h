#pragma once

#include "GalleryShots.h"

#include <vector>

// The Rewrite page (Rules and Named Secrets) and the rule editor in their states.
std::vector<GalleryShot> gatewayShots();
