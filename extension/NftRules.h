// The nftables table that stands in for the platform's flow claiming. The redirect cannot
// select by name, so it hands the extension all of the user's outbound TCP 443 and the
// extension claims by the name in the ClientHello. The user's UDP 443 is refused (QUIC
// carries no visible name; clients fall back to TCP); refusals to addresses of claimed names
// are counted once per flow. Loopback destinations, the extension's own sockets (by their
// mark) and sockets of the bypass group (the monitor) are exempt, so nothing loops. Each
// user's instance has a table of its own, so users never switch off or change each other's
// capture.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Seams.h"

namespace slne {

struct NftRuleSpec {
    unsigned uid = 0;
    unsigned bypassGid = 0;     // the monitor's sockets
    std::uint32_t ownMark = 0;  // the extension's own sockets (0: none)
    unsigned short redirectPort = 0;
    bool redirectIPv6 = true;                // false: nothing listens on ::1, IPv6 is left alone
    std::vector<std::string> udpAddresses;   // numeric, either family: addresses of claimed names
};

// "spendlark_" followed by the user id: the table of that user's instance.
std::string nftTableName(unsigned uid);
// Counts the UDP 443 flows to claimed addresses the table refuses: QUIC the extension never
// sees. A flow (addresses and ports) is counted at its first datagram; its retransmissions
// within kNftQuicFlowSeconds are refused without being counted again.
inline constexpr const char* kNftQuicCounter = "quic_blocked";
// The mark the extension sets on its own connections (to the monitor and the origins). It
// runs in the user's own group, which it needs to look at the user's processes; the mark,
// which only a process with CAP_NET_ADMIN can set, is what exempts its sockets instead.
inline constexpr std::uint32_t kOwnSocketMark = 0x534c0000;
inline constexpr int kNftQuicFlowSeconds = 60;

// The whole table as one nft script that replaces an earlier copy of it atomically.
std::string buildNftRuleset(const NftRuleSpec& spec);
// Adds addresses to the UDP sets of the standing table (its chains stay as they are); empty
// when there is nothing to add.
std::string buildNftAddElements(unsigned uid, const std::vector<std::string>& udpAddresses);

// Runs the nft program with the script on its standard input; the counter read and the
// removal concern the one table given.
class NftRuleInstaller : public RuleInstaller {
public:
    explicit NftRuleInstaller(std::string table);
    std::string install(const std::string& ruleset) override;
    std::string remove() override;
    std::optional<std::int64_t> counterPackets(const std::string& name) override;

    static std::string nftPath();

private:
    std::optional<std::string> deleteTable();
    // Runs nft with the arguments and the script on its standard input; empty on success,
    // else the error text.
    std::string run(const std::vector<std::string>& args, const std::string& script);
    std::string nft_;
    std::string table_;
};

} // namespace slne
