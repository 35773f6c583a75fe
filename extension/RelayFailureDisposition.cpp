#include "RelayFailureDisposition.h"

namespace slne {

const std::array<RelayFailureCause, 6>& allRelayFailureCauses()
{
    static const std::array<RelayFailureCause, 6> all{
        RelayFailureCause::flowOpenFailed,         RelayFailureCause::noInitialClientData,
        RelayFailureCause::monitorUnreachable,     RelayFailureCause::monitorConnectSendFailed,
        RelayFailureCause::monitorHandshakeFailed, RelayFailureCause::clientHelloReplayFailed,
    };
    return all;
}

std::string_view rawValue(RelayFailureCause cause)
{
    switch (cause) {
    case RelayFailureCause::flowOpenFailed: return "flowOpenFailed";
    case RelayFailureCause::noInitialClientData: return "noInitialClientData";
    case RelayFailureCause::monitorUnreachable: return "monitorUnreachable";
    case RelayFailureCause::monitorConnectSendFailed: return "monitorConnectSendFailed";
    case RelayFailureCause::monitorHandshakeFailed: return "monitorHandshakeFailed";
    case RelayFailureCause::clientHelloReplayFailed: return "clientHelloReplayFailed";
    }
    return {};
}

std::optional<RelayFailureCause> relayFailureCauseFromRaw(std::string_view raw)
{
    for (auto cause : allRelayFailureCauses()) {
        if (rawValue(cause) == raw)
            return cause;
    }
    return std::nullopt;
}

namespace RelayFailureDispositions {
RelayFailureDisposition forFailure(RelayFailureCause cause)
{
    switch (cause) {
    case RelayFailureCause::flowOpenFailed: return RelayFailureDisposition::drop;
    case RelayFailureCause::noInitialClientData: return RelayFailureDisposition::close;
    default: return RelayFailureDisposition::failOpen;
    }
}
} // namespace RelayFailureDispositions

} // namespace slne
