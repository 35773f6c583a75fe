// The keys of the App Group store that the extension and the application share, spelled once
// for both: plain constants, so the application includes this header too.
#pragma once

namespace slne::SharedStoreKeys {

// Written by the application, read by the extension.
inline constexpr char monitorPort[] = "monitorPort";
inline constexpr char monitorHealthy[] = "monitorHealthy";
inline constexpr char bypassEnabled[] = "bypassEnabled";
inline constexpr char logLevel[] = "logLevel";
inline constexpr char interceptedDomains[] = "interceptedDomains";

// Written by the extension, read by the application.
inline constexpr char extensionRunning[] = "extensionRunning";
inline constexpr char extensionStartedAt[] = "extensionStartedAt";
inline constexpr char extensionLastHeartbeat[] = "extensionLastHeartbeat";
inline constexpr char extensionVersion[] = "extensionVersion";
inline constexpr char extensionBuild[] = "extensionBuild";
inline constexpr char extensionTotalFlows[] = "extensionTotalFlows";
inline constexpr char extensionMatchedFlows[] = "extensionMatchedFlows";
inline constexpr char extensionPassedFlows[] = "extensionPassedFlows";
inline constexpr char extensionLastFlowAt[] = "extensionLastFlowAt";
inline constexpr char extensionFailOpenFlows[] = "extensionFailOpenFlows";
inline constexpr char extensionLastFailOpenAt[] = "extensionLastFailOpenAt";
inline constexpr char extensionLastFailOpenReason[] = "extensionLastFailOpenReason";
// The foreign-interceptor detector's: the last AI flow relayed, and per probe host (this prefix
// and the lower-cased host) when a self-check probe was seen bypassing the relay.
inline constexpr char lastAIFlowAt[] = "fpd.lastAIFlowAt";
inline constexpr char selfCheckBypassedProbeAtPrefix[] = "fpd.selfCheckBypassedProbeAt.";

} // namespace slne::SharedStoreKeys
