#pragma once

#include "LogTap.h"

// The log of the network extension's control (configurations, activation, health, the stale
// detector and the activation command): each line goes to the logging service, and to a sink
// that tests install to read the lines back.
struct ExtensionControlLog : LogTap<ExtensionControlLog> {};
