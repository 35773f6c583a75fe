// Deadlines of the relay. The four named intervals have fixed defaults; the others bound
// the waits that would otherwise have none, so a silent peer cannot pin a worker. Tests
// pass shorter values.
#pragma once

#include <chrono>

namespace slne {

struct RelayTimeouts {
    using ms = std::chrono::milliseconds;
    ms loopbackConnect{250};    // connecting to the monitor
    ms connectReply{5000};      // the monitor's reply to CONNECT
    ms originDialAttempt{1500}; // each direct dial when failing open
    ms originResolve{1000};     // alternate origin addresses when failing open
    ms clientFirstRead{10000};  // the client's first bytes
    ms write{5000};             // each write before the copying starts
    ms passDial{10000};         // the direct dial of a flow that is passed
    ms writeStall{60000};       // copying: pending bytes that cannot be written at all

    static RelayTimeouts defaults() { return {}; }
};

} // namespace slne
