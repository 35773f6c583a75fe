#pragma once

// Environment switches that only test programs obey: variables that point the program at a
// test's fixtures (another policy file, and so on). The shipped program and its helpers are
// linked with the implementation that never reads them, so no user can redirect what they
// trust; test programs, the test fixtures' programs and the gallery link the one that reads
// the environment. See "Test switches" in src/platform/CMakeLists.txt for how a program picks.
//
// A new switch is read with TestSwitches::value("SPENDLARK_...") where the program would have
// called getenv. Plain C++, so the helpers that carry no Qt can use it too.
namespace TestSwitches {

// The variable's value in a program linked with the test switches; nullptr in the shipped
// programs, and when the variable is unset or empty.
const char* value(const char* name) noexcept;

} // namespace TestSwitches
