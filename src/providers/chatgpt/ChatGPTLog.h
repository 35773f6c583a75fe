#pragma once

#include "LogTap.h"

// The log lines of the ChatGPT sign-in and usage code; tests install a sink to read them back.
struct ChatGPTLog : LogTap<ChatGPTLog> {};
