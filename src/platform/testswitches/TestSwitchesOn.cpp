// Linked into test programs only: the switches are read from the environment.
#include "TestSwitches.h"

#include <cstdlib>

const char* TestSwitches::value(const char* name) noexcept
{
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}
