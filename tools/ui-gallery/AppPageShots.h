#pragma once

#include "GalleryShots.h"
#include "SettingsSection.h"

#include <functional>

#include <vector>

// The application-wide settings pages (popover, updates, language, status line, shortcuts,
// mobile app, About) in their states.
std::vector<GalleryShot> appPageShots();

// The settings window with one section selected showing the given page (others placeholders).
QWidget* inWindow(SettingsSection section, std::function<QWidget*()> page);
