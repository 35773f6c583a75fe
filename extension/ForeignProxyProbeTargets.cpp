#include "ForeignProxyProbeTargets.h"

#include "Net.h"
#include "SharedStoreKeys.h"

namespace slne::ForeignProxyProbeTargets {

const std::set<std::string>& hostSet()
{
    static const std::set<std::string> hosts{net::asciiLower(anthropicAPIHost), net::asciiLower(openAIAPIHost),
                                             net::asciiLower(geminiAPIHost)};
    return hosts;
}

bool isProbeHost(std::string_view host)
{
    return hostSet().count(net::asciiLower(host)) > 0;
}

std::string selfCheckBypassKey(std::string_view host)
{
    return SharedStoreKeys::selfCheckBypassedProbeAtPrefix + net::asciiLower(host);
}

} // namespace slne::ForeignProxyProbeTargets
