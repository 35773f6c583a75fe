#pragma once

// The hub's background services as the launch starts them: the update service with its
// window, the notification centre's clicks and the reachability monitor. Until the
// application delegate and the menu-bar hub exist, their parts here are stand-ins that log.
void startHubServices();
