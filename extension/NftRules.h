// The nftables table that stands in for the platform's flow claiming: the user's outbound
// TCP 443 to the AI-provider addresses is redirected to the extension's loopback port, UDP
// 443 to the same addresses is rejected (QUIC falls back to TCP), and sockets of the bypass
// group (the extension itself, the monitor) are exempt so nothing loops.
#pragma once

#include <string>
#include <vector>

#include "Seams.h"

namespace slne {

struct NftRuleSpec {
    unsigned uid = 0;
    unsigned bypassGid = 0;
    unsigned short redirectPort = 0;
    std::vector<std::string> tcpAddresses; // numeric, either family
    std::vector<std::string> udpAddresses;
};

inline constexpr const char* kNftTable = "spendlark";
// Counts the UDP 443 datagrams the table refuses: QUIC the extension never sees.
inline constexpr const char* kNftQuicCounter = "quic_blocked";

// The whole table as one nft script that replaces any earlier copy atomically.
std::string buildNftRuleset(const NftRuleSpec& spec);
// Adds addresses to the sets of the standing table (its chains stay as they are); empty
// when there is nothing to add.
std::string buildNftAddElements(const std::vector<std::string>& tcpAddresses,
                                const std::vector<std::string>& udpAddresses);

// Runs the nft program with the script on its standard input.
class NftRuleInstaller : public RuleInstaller {
public:
    NftRuleInstaller();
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
};

} // namespace slne
