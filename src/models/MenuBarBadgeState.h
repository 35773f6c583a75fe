#pragma once

// What the status items show over their image while telemetry capture needs the user: the
// certificate monitor decides it, the hub and the icon renderer draw it.
enum class MenuBarBadgeState { none, attention, resolved };
