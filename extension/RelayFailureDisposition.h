// Why a relay through the monitor failed, and what becomes of the flow then.
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace slne {

enum class RelayFailureCause {
    flowOpenFailed,
    noInitialClientData,
    monitorUnreachable,
    monitorConnectSendFailed,
    monitorHandshakeFailed,
    clientHelloReplayFailed,
};

// The raw value is the case name.
std::string_view rawValue(RelayFailureCause cause);
std::optional<RelayFailureCause> relayFailureCauseFromRaw(std::string_view raw);
const std::array<RelayFailureCause, 6>& allRelayFailureCauses();

enum class RelayFailureDisposition { drop, close, failOpen };

namespace RelayFailureDispositions {
RelayFailureDisposition forFailure(RelayFailureCause cause);
}

} // namespace slne
