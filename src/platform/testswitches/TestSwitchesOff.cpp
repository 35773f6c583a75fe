// Linked into the shipped programs: no test switch is ever read.
#include "TestSwitches.h"

const char* TestSwitches::value(const char*) noexcept
{
    return nullptr;
}
