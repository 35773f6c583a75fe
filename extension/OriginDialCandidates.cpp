#include "OriginDialCandidates.h"

#include <algorithm>

namespace slne::OriginDialCandidates {

bool isIPv6(std::string_view address)
{
    return address.find(':') != std::string_view::npos;
}

std::vector<std::string> ordered(const std::string& chosen, const std::vector<std::string>& resolved)
{
    std::vector<std::string> other, same;
    for (const auto& address : resolved) {
        if (address == chosen)
            continue;
        (isIPv6(address) == isIPv6(chosen) ? same : other).push_back(address);
    }
    std::vector<std::string> list{chosen};
    for (const auto* group : {&other, &same}) {
        for (const auto& address : *group) {
            if (std::find(list.begin(), list.end(), address) == list.end())
                list.push_back(address);
        }
    }
    if (list.size() > 3)
        list.resize(3);
    return list;
}

} // namespace slne::OriginDialCandidates
