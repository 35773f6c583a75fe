// Source identifiers whose flows the extension never touches.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace slne::NEBypassPolicy {

// "sl-monitor" (the monitor) and "com.spendlark.Proxy" (the application).
const std::set<std::string, std::less<>>& bypassedIdentifiers();
// Exact, case-sensitive membership.
bool isBypassed(std::string_view identifier);

} // namespace slne::NEBypassPolicy
