#pragma once

#include "LogTap.h"

// The log lines of the gateway rewrite pages: rule counts and secret names, never a value.
struct GatewayRewriteLog : LogTap<GatewayRewriteLog> {};
