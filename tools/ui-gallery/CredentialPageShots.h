#pragma once

#include "GalleryShots.h"

#include <vector>

// The credential pages (Claude web, Console, Claude Code, ChatGPT, ingest key) in their steps
// and states, and the web sign-in sheet over a bundled page.
std::vector<GalleryShot> credentialPageShots();
