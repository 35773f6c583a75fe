#pragma once

#include "MenuBarManager.h"

#include <memory>

class TrayHost;

// The hub with the real status items, popover and windows.
std::unique_ptr<MenuBarManager> makeMenuBarManager(MenuBarManager::Services services, TrayHost* trayHost = nullptr);
