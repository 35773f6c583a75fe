#pragma once

#include "LogTap.h"

// The log lines of certificate trust and interception detection: each goes to the logging
// service, and to a sink that tests install to read them back.
struct TrustLog : LogTap<TrustLog> {};
