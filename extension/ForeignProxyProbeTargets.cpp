#include "ForeignProxyProbeTargets.h"

#include <cctype>

namespace slne::ForeignProxyProbeTargets {

namespace {
std::string lower(std::string_view s)
{
    std::string out(s);
    for (auto& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}
} // namespace

const std::set<std::string>& hostSet()
{
    static const std::set<std::string> hosts{lower(anthropicAPIHost), lower(openAIAPIHost), lower(geminiAPIHost)};
    return hosts;
}

bool isProbeHost(std::string_view host)
{
    return hostSet().count(lower(host)) > 0;
}

std::string selfCheckBypassKey(std::string_view host)
{
    return "fpd.selfCheckBypassedProbeAt." + lower(host);
}

} // namespace slne::ForeignProxyProbeTargets
