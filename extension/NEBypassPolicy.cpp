#include "NEBypassPolicy.h"

namespace slne::NEBypassPolicy {

const std::set<std::string, std::less<>>& bypassedIdentifiers()
{
    static const std::set<std::string, std::less<>> ids{"sl-monitor", "com.spendlark.Proxy"};
    return ids;
}

bool isBypassed(std::string_view identifier)
{
    return bypassedIdentifiers().find(identifier) != bypassedIdentifiers().end();
}

} // namespace slne::NEBypassPolicy
