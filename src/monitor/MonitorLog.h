#pragma once

#include "LogTap.h"

// The log lines of the monitor layer: each goes to the logging service, and to a sink that
// tests install to read them back.
struct MonitorLog : LogTap<MonitorLog> {};
