#pragma once

#include "MenuBarManager.h"
#include "PopoverHost.h"

#include <memory>

class TrayHost;

// The hub with the real status items, popover (its content made by `content`) and windows.
std::unique_ptr<MenuBarManager> makeMenuBarManager(MenuBarManager::Services services, PopoverContentFactory content,
                                                   TrayHost* trayHost = nullptr);
