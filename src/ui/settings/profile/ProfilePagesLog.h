#pragma once

#include "LogTap.h"

// The log lines of the profile pages: each goes to the logging service, and to a sink that
// tests install to read them back.
struct ProfilePagesLog : LogTap<ProfilePagesLog> {};
