// The order in which a failing-open flow dials the origin's addresses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace slne::OriginDialCandidates {

// The address text contains ":".
bool isIPv6(std::string_view address);
// chosen first, then the resolved addresses of the other family, then those of the same
// family (each in resolver order), repeats dropped, at most three.
std::vector<std::string> ordered(const std::string& chosen, const std::vector<std::string>& resolved);

} // namespace slne::OriginDialCandidates
