// The extension's small units: probe hosts, bypass policy, dial order, failure outcomes,
// host patterns and rule hosts, the ClientHello parser, the CONNECT exchange, the table.
#include <gtest/gtest.h>

#include "ExtensionFakes.h"
#include "ForeignProxyProbeTargets.h"
#include "NEBypassPolicy.h"
#include "NftRules.h"
#include "OriginDialCandidates.h"
#include "RelayFailureDisposition.h"
#include "TransparentProxyProvider.h"

using namespace slne;
using P = TransparentProxyProvider;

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

TEST(ExtensionUnits, TcpRuleHosts)
{
    EXPECT_EQ(P::tcpRuleHost("api.anthropic.com"), "api.anthropic.com");
    EXPECT_EQ(P::tcpRuleHost("*.chatgpt.com"), ".chatgpt.com");
    EXPECT_EQ(P::tcpRuleHost("bedrock-runtime.*.amazonaws.com"), ".amazonaws.com");
    EXPECT_EQ(P::tcpRuleHost("a*b*.c.d."), ".c.d");
    EXPECT_FALSE(P::tcpRuleHost("*"));
    EXPECT_FALSE(P::tcpRuleHost("***"));
    EXPECT_TRUE(P::ruleCovers(".googleapis.com", "generativelanguage.googleapis.com"));
    EXPECT_FALSE(P::ruleCovers(".googleapis.com", "googleapis.com"));
    EXPECT_TRUE(P::ruleCovers("Claude.AI", "claude.ai"));
    EXPECT_EQ(P::builtInDomains().size(), 8u);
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

TEST(ExtensionUnits, NftTableRedirectsRejectsAndExemptsTheBypassGroup)
{
    NftRuleSpec spec{1000, 977, 40123, {"203.0.113.7", "2001:db8::7", "203.0.113.7", "not-an-address;"},
                     {"203.0.113.7"}};
    std::string s = buildNftRuleset(spec);
    EXPECT_NE(s.find("delete table inet spendlark\n"), std::string::npos);
    EXPECT_NE(s.find("set tcp4 { type ipv4_addr; elements = { 203.0.113.7 }; }"), std::string::npos) << s;
    EXPECT_NE(s.find("set tcp6 { type ipv6_addr; elements = { 2001:db8::7 }; }"), std::string::npos) << s;
    EXPECT_NE(s.find("set udp6 { type ipv6_addr; }"), std::string::npos) << s;
    EXPECT_EQ(s.find("not-an-address"), std::string::npos);
    EXPECT_NE(s.find("meta skgid 977 return"), std::string::npos);
    EXPECT_NE(s.find("meta skuid 1000 ip daddr @tcp4 tcp dport 443 redirect to :40123"), std::string::npos);
    EXPECT_NE(s.find("meta skuid 1000 ip daddr @udp4 udp dport 443 counter name quic_blocked reject"),
              std::string::npos);
    EXPECT_NE(s.find("counter quic_blocked { }"), std::string::npos);

}
