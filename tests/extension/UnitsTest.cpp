// The extension's small units: probe hosts, bypass policy, dial order, failure outcomes,
// host patterns, the ClientHello parser, the CONNECT exchange, the table, what counts as local.
#include <gtest/gtest.h>

#include <algorithm>

#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ExtensionFakes.h"
#include "ForeignProxyProbeTargets.h"
#include "NEBypassPolicy.h"
#include "Net.h"
#include "NftRules.h"
#include "OriginDialCandidates.h"
#include "RelayFailureDisposition.h"
#include "TransparentProxyProvider.h"

using namespace slne;
using P = TransparentProxyProvider;

namespace {
std::size_t occurrencesOf(const std::string& text, const std::string& needle)
{
    std::size_t count = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1))
        ++count;
    return count;
}
} // namespace

TEST(ExtensionUnits, ProbeTargetsAndBypassPolicy)
{
    EXPECT_TRUE(ForeignProxyProbeTargets::isProbeHost("API.Anthropic.COM"));
    EXPECT_TRUE(ForeignProxyProbeTargets::isProbeHost("generativelanguage.googleapis.com"));
    EXPECT_FALSE(ForeignProxyProbeTargets::isProbeHost("claude.ai"));
    EXPECT_EQ(ForeignProxyProbeTargets::selfCheckBypassKey("Api.OpenAI.com"), "fpd.selfCheckBypassedProbeAt.api.openai.com");

    EXPECT_TRUE(NEBypassPolicy::isBypassed("sl-monitor"));
    EXPECT_TRUE(NEBypassPolicy::isBypassed("com.spendlark.Proxy"));
    EXPECT_FALSE(NEBypassPolicy::isBypassed("com.spendlark.proxy"));
    EXPECT_FALSE(NEBypassPolicy::isBypassed(""));
}

TEST(ExtensionUnits, DialCandidatesOtherFamilyFirstNoRepeatsAtMostThree)
{
    struct Case {
        std::string chosen;
        std::vector<std::string> resolved;
        std::vector<std::string> expected;
    } cases[] = {
        {"1.1.1.1", {}, {"1.1.1.1"}},
        {"1.1.1.1", {"2.2.2.2", "::2", "3.3.3.3", "::3"}, {"1.1.1.1", "::2", "::3"}},
        {"::1", {"2.2.2.2", "::2"}, {"::1", "2.2.2.2", "::2"}},
        {"1.1.1.1", {"1.1.1.1", "2.2.2.2", "2.2.2.2"}, {"1.1.1.1", "2.2.2.2"}},
        {"1.1.1.1", {"::5", "::5", "1.1.1.1", "4.4.4.4"}, {"1.1.1.1", "::5", "4.4.4.4"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OriginDialCandidates::ordered(c.chosen, c.resolved), c.expected) << c.chosen;
}

TEST(ExtensionUnits, FailureCausesAndOutcomes)
{
    EXPECT_EQ(allRelayFailureCauses().size(), 6u);
    for (auto cause : allRelayFailureCauses())
        EXPECT_EQ(relayFailureCauseFromRaw(rawValue(cause)), cause);
    EXPECT_FALSE(relayFailureCauseFromRaw("MonitorUnreachable"));
    using D = RelayFailureDisposition;
    EXPECT_EQ(RelayFailureDispositions::forFailure(RelayFailureCause::flowOpenFailed), D::drop);
    EXPECT_EQ(RelayFailureDispositions::forFailure(RelayFailureCause::noInitialClientData), D::close);
    for (auto c : {RelayFailureCause::monitorUnreachable, RelayFailureCause::monitorConnectSendFailed,
                   RelayFailureCause::monitorHandshakeFailed, RelayFailureCause::clientHelloReplayFailed})
        EXPECT_EQ(RelayFailureDispositions::forFailure(c), D::failOpen);
}

TEST(ExtensionUnits, HostPatterns)
{
    struct Case {
        const char* host;
        const char* pattern;
        bool match;
    } cases[] = {
        {"api.anthropic.com", "api.anthropic.com", true},
        {"x.api.anthropic.com", "api.anthropic.com", false},
        {"foo.chatgpt.com", "*.chatgpt.com", true},
        {"chatgpt.com", "*.chatgpt.com", false},
        {"aba", "ab*ba", true}, // prefix and suffix overlap
        {"bedrock-runtime.eu-west-1.amazonaws.com", "bedrock-runtime.*.amazonaws.com", true},
        {"s3.eu-west-1.amazonaws.com", "bedrock-runtime.*.amazonaws.com", false},
        {"a.x.b.y.c.z", "a.*.b.*.c", true}, // end not anchored with three pieces
        {"x.a.x.b.y.c", "a.*.b.*.c", false}, // first piece anchored at the start
        {"anything.at.all", "*", true},
        {"", "*", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(P::matchesPattern(c.host, c.pattern), c.match) << c.host << " ~ " << c.pattern;
}

TEST(ExtensionUnits, BuiltInDomainsHaveFourExactNamesAndFourPatterns)
{
    const auto& domains = P::builtInDomains();
    ASSERT_EQ(domains.size(), 8u);
    EXPECT_EQ(std::count_if(domains.begin(), domains.end(), [](const auto& d) { return d.find('*') != std::string::npos; }), 4);
}

TEST(ExtensionUnits, ClientHelloServerName)
{
    using fakes::buildClientHello;
    auto sni = [](const std::string& record) {
        return P::clientHelloServerName(reinterpret_cast<const unsigned char*>(record.data()), record.size());
    };
    EXPECT_EQ(sni(buildClientHello("api.anthropic.com")), "api.anthropic.com");
    EXPECT_EQ(sni(buildClientHello("API.Example.COM", {}, false)), "API.Example.COM"); // case kept
    EXPECT_FALSE(sni(buildClientHello("")));
    EXPECT_FALSE(sni(buildClientHello(std::string(250, 'a') + ".com")));   // 254 bytes
    EXPECT_EQ(sni(buildClientHello(std::string(249, 'a') + ".com")), std::string(249, 'a') + ".com");
    EXPECT_FALSE(sni(buildClientHello("bad_name.example.com")));
    EXPECT_FALSE(sni(buildClientHello("trailing.example.com.")));
    EXPECT_FALSE(sni(buildClientHello(".leading.example.com")));
    // A non-host-name entry before the host name is skipped.
    EXPECT_EQ(sni(buildClientHello("", {{1, "ignored"}, {0, "claude.ai"}})), "claude.ai");
    EXPECT_FALSE(sni(buildClientHello("", {{1, "only-other-types"}})));

    std::string full = buildClientHello("api.openai.com");
    // Cut inside the extensions: no name, no crash, for every shorter prefix.
    for (size_t cut = 0; cut < full.size(); ++cut)
        EXPECT_FALSE(sni(full.substr(0, cut))) << cut;
    std::string notHandshake = full;
    notHandshake[0] = 23;
    EXPECT_FALSE(sni(notHandshake));
    std::string serverHello = full;
    serverHello[5] = 2;
    EXPECT_FALSE(sni(serverHello));
    // A host-name entry whose length runs past its list.
    std::string overrun = full;
    overrun[overrun.size() - std::string("api.openai.com").size() - 1] = char(0x40);
    EXPECT_FALSE(sni(overrun));
    EXPECT_FALSE(sni(buildClientHello("h\xc3\xa9llo.example.com"))); // not in the allowed set
}

TEST(ExtensionUnits, ConnectRequestAndReply)
{
    EXPECT_EQ(P::connectRequest("api.anthropic.com", "443"),
              "CONNECT api.anthropic.com:443 HTTP/1.1\r\nHost: api.anthropic.com:443\r\n\r\n");
    struct Case {
        const char* reply;
        bool accepted;
    } cases[] = {
        {"HTTP/1.1 200 Connection established\r\n\r\n", true},
        {"HTTP/1.0 200\r\n\r\n", true},
        {"HTTP/1.1 200 OK\r\nX: y\r\n\r\n", true},
        {"HTTP/1.1 403 Forbidden\r\n\r\n", false},
        {"HTTP/1.1 502 Bad Gateway\r\nX-Upstream-Status: 200\r\n\r\n", false},
        {"HTTP/1.1 2000 Odd\r\n\r\n", false},
        {"HTTP/2 200\r\n\r\n", false},
        {"200", false},
        {"", false},
        {"HTTP/1.1 200 \xff\r\n\r\n", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(P::isAcceptedConnectReply(c.reply), c.accepted) << c.reply;
}

TEST(ExtensionUnits, BareAddressesNeverLookedUp)
{
    EXPECT_FALSE(P::isNotBareIP("203.0.113.7"));
    EXPECT_FALSE(P::isNotBareIP("2001:db8::1"));
    EXPECT_FALSE(P::isNotBareIP(""));
    EXPECT_FALSE(P::isNotBareIP("localhost"));
    EXPECT_TRUE(P::isNotBareIP("api.anthropic.com"));
}

TEST(ExtensionUnits, NftTableOfOneUserHandsOverAllItsTcp443AndRefusesItsUdp443)
{
    NftRuleSpec spec{1000, 977, kOwnSocketMark, 40123, true, {"203.0.113.7", "2001:db8::7", "203.0.113.7", "not-an-address;"}};
    std::string s = buildNftRuleset(spec);
    // Only this user's table is replaced; other users' tables are never named.
    EXPECT_EQ(s.rfind("table inet spendlark_1000 {}\ndelete table inet spendlark_1000\ntable inet spendlark_1000 {\n", 0), 0u)
        << s;
    EXPECT_EQ(s.find("table inet spendlark "), std::string::npos);
    EXPECT_NE(s.find("set udp4 { type ipv4_addr; elements = { 203.0.113.7 }; }"), std::string::npos) << s;
    EXPECT_NE(s.find("set udp6 { type ipv6_addr; elements = { 2001:db8::7 }; }"), std::string::npos) << s;
    EXPECT_EQ(s.find("not-an-address"), std::string::npos);
    // Both chains exempt the extension's own sockets, the monitor's group and loopback before
    // anything else.
    EXPECT_EQ(occurrencesOf(s, "    meta mark 0x534c0000 return\n    meta skgid 977 return\n    ip daddr 127.0.0.0/8 "
                               "return\n    ip6 daddr ::1 return\n"),
              2u);
    // Every TCP 443 connection of the user, whatever its address: the name decides.
    EXPECT_NE(s.find("meta skuid 1000 meta nfproto ipv4 tcp dport 443 redirect to :40123\n"), std::string::npos);
    EXPECT_NE(s.find("meta skuid 1000 meta nfproto ipv6 tcp dport 443 redirect to :40123\n"), std::string::npos);
    // A refused flow to a claimed address is counted at its first datagram only.
    EXPECT_NE(s.find("set quic4 { type ipv4_addr . inet_service . ipv4_addr; flags dynamic, timeout; timeout 60s; }"),
              std::string::npos);
    EXPECT_NE(s.find("meta skuid 1000 ip daddr @udp4 udp dport 443 ip saddr . udp sport . ip daddr @quic4 reject\n"),
              std::string::npos);
    EXPECT_NE(s.find("meta skuid 1000 ip daddr @udp4 udp dport 443 add @quic4 { ip saddr . udp sport . ip daddr } "
                     "counter name quic_blocked reject\n"),
              std::string::npos);
    EXPECT_LT(s.find("@quic4 reject"), s.find("add @quic4"));
    // Every other UDP 443 of the user is refused, uncounted, last.
    EXPECT_NE(s.find("    meta skuid 1000 udp dport 443 reject\n  }\n}\n"), std::string::npos);

    // Without a listener on ::1 the user's IPv6 is left alone.
    spec.redirectIPv6 = false;
    EXPECT_EQ(buildNftRuleset(spec).find("nfproto ipv6"), std::string::npos);

    EXPECT_EQ(buildNftAddElements(1000, {"192.0.2.2", "2001:db8::2", "x"}),
              "add element inet spendlark_1000 udp4 { 192.0.2.2 }\nadd element inet spendlark_1000 udp6 { 2001:db8::2 }\n");
    EXPECT_EQ(buildNftAddElements(1000, {}), "");
}

// Only a peer at one of this host's own addresses counts as local; it decides whether a
// connection drops the system's pacing congestion control.
TEST(ExtensionUnits, PeerIsThisHostOnlyForOwnAddresses)
{
    for (const char* address : {"127.0.0.1", "::1"}) {
        SCOPED_TRACE(address);
        int listener = net::listenOn(Endpoint{address, 0});
        ASSERT_GE(listener, 0);
        int error = 0;
        int fd = net::startConnect(Endpoint{address, net::localEndpoint(listener)->port}, error);
        ASSERT_GE(fd, 0);
        pollfd p{fd, POLLOUT, 0};
        ASSERT_EQ(::poll(&p, 1, 5000), 1);
        EXPECT_TRUE(net::peerIsThisHost(fd));
        ::close(fd);
        ::close(listener);
    }
    int unconnected = ::socket(AF_INET, SOCK_STREAM, 0);
    EXPECT_FALSE(net::peerIsThisHost(unconnected));
    ::close(unconnected);
}
