// The three hosts that the application's foreign-interceptor detector probes.
#pragma once

#include <set>
#include <string>
#include <string_view>

namespace slne::ForeignProxyProbeTargets {

inline constexpr std::string_view anthropicAPIHost = "api.anthropic.com";
inline constexpr std::string_view openAIAPIHost = "api.openai.com";
inline constexpr std::string_view geminiAPIHost = "generativelanguage.googleapis.com";

// The three hosts, lower-cased.
const std::set<std::string>& hostSet();
bool isProbeHost(std::string_view host);
// SharedStoreKeys::selfCheckBypassedProbeAtPrefix followed by the lower-cased host.
std::string selfCheckBypassKey(std::string_view host);

} // namespace slne::ForeignProxyProbeTargets
