// The network extension's provider: takes the user's TCP 443 connections (redirected to it by
// its nftables table), claims those whose ClientHello names an AI-provider host and relays
// each through the user's own local monitor with an HTTP CONNECT on loopback, connects
// every other one, and a claimed one whose monitor path fails, straight to its origin, and
// publishes its health and counters in the shared store.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "EventLoop.h"
#include "Log.h"
#include "Net.h"
#include "RelayFailureDisposition.h"
#include "RelayTimeouts.h"
#include "Seams.h"
#include "SharedStore.h"
#include "Task.h"

namespace slne {

class RelayPump;
class WorkerPool;

struct ProviderDependencies {
    std::shared_ptr<SharedStore> store; // null: the store cannot be opened
    std::shared_ptr<Resolver> resolver;
    std::shared_ptr<OriginalDestination> originalDestination;
    std::shared_ptr<SourceAppResolver> sourceApps; // null: every source is unknown
    std::shared_ptr<RuleInstaller> rules;          // null: nothing to install
    std::shared_ptr<SocketOwners> socketOwners;    // null: the kernel's
    RelayTimeouts timeouts;
    Logger logger;
    std::function<double()> now; // seconds since 1970; the system clock when empty
};

struct StartOptions {
    std::string listenAddress = "127.0.0.1";
    std::string listenAddress6 = "::1"; // empty: no IPv6 listener (IPv6 flows are then not claimed)
    std::uint16_t listenPort = 0;       // 0 picks a free port
    unsigned uid = 0;                   // whose connections are claimed; only a monitor of this user gets them
    unsigned bypassGid = 0;             // exempt group (the monitor's sockets)
    // The mark the extension's own connections carry, which the table lets through (0: none,
    // for tests without a table).
    std::uint32_t ownMark = 0;
    std::size_t workers = 32; // flow decisions, which may wait for a name lookup
    std::size_t pumpThreads = 2;
    std::chrono::milliseconds heartbeatInterval{15000};
    // How often the table's count of refused UDP 443 flows is read into the flow counts.
    std::chrono::milliseconds quicPollInterval{3000};
    // How often the configured names are looked up again, so refusals to addresses they move
    // to are counted too (the table's sets only grow, like the host-address map).
    std::chrono::milliseconds refreshInterval{60000};
    // Called on the event loop's thread every interval while running (the service manager's
    // watchdog): a loop that stops turning stops calling it.
    std::function<void()> watchdogPing;
    std::chrono::milliseconds watchdogInterval{0};
};

class TransparentProxyProvider {
public:
    struct FlowInfo {
        std::optional<std::string> hostname;
        std::optional<std::string> ipAddress;
        std::optional<std::string> port;
        bool isTCP = false;
        bool isHTTPS = false;
        std::string sourceApp;
        std::string description() const;
    };

    // A claimed flow on Linux: the accepted socket and where it was going.
    struct Flow {
        int fd = -1;
        std::optional<Endpoint> remote; // the original destination
        Endpoint client;                // the client's own address and port
    };

    struct FailingRelay {
        Flow flow;
        std::optional<std::string> initialData;
        RelayFailureCause cause;
        std::string host;
        std::string port;
        std::int64_t flowNumber;
    };

    struct Stats {
        std::int64_t totalFlowsSeen = 0;
        std::int64_t matchedFlows = 0;
        std::int64_t passedFlows = 0;
        std::int64_t failOpenAttempts = 0;
        std::size_t activeRelayFlows = 0;
    };

    explicit TransparentProxyProvider(ProviderDependencies deps);
    ~TransparentProxyProvider();
    TransparentProxyProvider(const TransparentProxyProvider&) = delete;
    TransparentProxyProvider& operator=(const TransparentProxyProvider&) = delete;

    // Start and stop. startProxy returns the error of applying the rules, or "".
    std::string startProxy(const StartOptions& options);
    void stopProxy(const std::string& reason);
    std::uint16_t listenPort() const { return listenPort_; }

    // Settings, read from the store on every call.
    std::uint16_t monitorPort();
    bool isMonitorHealthy();
    bool bypassEnabled();
    bool traceEnabled();
    std::int64_t logLevel();
    std::vector<std::string> configuredDomains();
    static const std::vector<std::string>& builtInDomains();

    // Flow decision. `busy` marks the flow as being set up until its relay stands or it is closed.
    using Busy = std::shared_ptr<void>;
    bool matchesDomain(const std::string& host);
    static bool matchesPattern(const std::string& host, const std::string& pattern);

    // Relay.
    static std::optional<std::string> clientHelloServerName(const unsigned char* b, std::size_t c);
    static bool isValidHostname(std::string_view host);
    static std::string connectRequest(const std::string& host, const std::string& port);
    static bool isAcceptedConnectReply(std::string_view reply);

    // Host-address map.
    void buildDNSMap();
    std::string hostnameForIP(const std::string& address);
    Task<std::vector<std::string>> resolvedAddresses(std::string host, std::chrono::milliseconds budget);
    static bool isNotBareIP(std::string_view text);
    std::map<std::string, std::string> dnsMapSnapshot();

    // Health and counters.
    Stats stats();
    // Waits until no flow is being set up or relayed (tests).
    bool waitForIdle(std::chrono::milliseconds timeout);
    // Writes every pending store value now, waiting at most `limit`; false when some are left.
    bool flushStore(std::chrono::milliseconds limit = std::chrono::milliseconds(5000));

private:
    void acceptReady(int listener, const Endpoint& local);
    Busy busyToken();
    // What the decision made of a claimed flow: relay it as flow n, pass it (n is 0 for a
    // flow that counts nowhere), or close it (the extension is stopping).
    struct Verdict {
        enum class Kind { relay, pass, close } kind = Kind::close;
        std::int64_t n = 0;
    };
    class Decision;
    // A connection to the monitor port, and who listens there (asked, not yet judged).
    struct MonitorLink {
        std::uint16_t port = 0;
        Dialled conn;
        std::optional<unsigned> owner;
        bool ownerShortage = false; // this process ran short asking
    };

    // Every redirected connection: its first bytes, then the choice between the relay and the
    // origin. Runs on the loop thread.
    Detached serveFlow(Flow flow, Busy busy);
    // A connection whose ClientHello names a configured host, while its decision is made on a
    // worker: when the flow is likely to be relayed, the monitor is dialled and its listener's
    // owner asked meanwhile, and the monitor is told nothing before the decision. Then does
    // what the decision says.
    Detached claimFlow(Flow flow, std::string name, std::string first, Busy busy, std::shared_ptr<Decision> decision);
    // The decision for such a connection. Runs on a worker: telling whose connection it is
    // may look through /proc.
    Verdict handleNewFlow(const Flow& flow, const std::string& name);
    Task<MonitorLink> reachMonitor(std::uint16_t port);
    // `link`: the monitor reached while the flow was being decided, if it was.
    Task<void> relayFlow(Flow flow, std::string host, std::int64_t n, std::string first,
                         std::optional<MonitorLink> link);
    // Whether the listener that `link` reached belongs to the user; says so once when not.
    // Nothing when this process ran short of resources asking.
    std::optional<bool> monitorIsOurs(const MonitorLink& link);
    Task<void> handleRelayFailure(FailingRelay relay);
    Task<void> failOpenToOrigin(FailingRelay relay, std::string initialData);
    void recordFailOpen(RelayFailureCause cause, const std::string& host, const std::string& port, std::int64_t n);
    void closeFlow(Flow& flow, std::int64_t n, int errorCode);
    // A flow whose set-up the stop cut short, or that no descriptor is left for; `upstream`
    // is its monitor or origin connection, when it has one yet.
    void abandonFlow(Flow& flow, std::int64_t n, const std::string& why, int upstream = -1);
    void cleanupRelay(std::int64_t n);
    // Connects the flow straight to where it was going and replays its first bytes there.
    Detached passFlow(Flow flow, std::int64_t n, std::string first, Busy busy);
    std::int64_t countPassed();
    void noteShortage(const std::string& what);
    FlowInfo extractFlowInfo(const Flow& flow, const std::string& name);
    // The name the host-address map knows for an address, without looking anything up.
    std::string mappedHostname(const std::string& address);
    void resolveDomain(const std::string& name);
    std::vector<std::string> allIPs(const std::string& name, const std::string& context);
    void updateExtensionHealth(bool running);
    void updateFlowStats();
    void stampLastAIFlow();
    void recordSelfCheckProbeBypassIfNeeded(const std::string& host, const std::string& sourceApp);
    void startPump(Flow& flow, int upstream, std::int64_t n, bool tracked);
    // The addresses of the map whose names are claimed: refusals of UDP 443 to them count.
    std::vector<std::string> claimedAddresses();
    void refreshClaims();
    // Folds the UDP 443 flows the table refused since the last poll into the flow counts.
    void pollQuicBlocks();
    // Runs job on a worker every interval until the stop.
    void every(std::chrono::milliseconds interval, std::function<void()> job);
    void watchdogTick(std::chrono::milliseconds interval, std::function<void()> ping);

    // Store writes go through one writer thread, newest value per key, so a flow never
    // waits for the file.
    void publish(StoreWrite values);
    void writerLoop();
    double now() const;

    ProviderDependencies deps_;
    Logger& logger;
    const std::string appGroupID = "group.com.spendlark.Proxy";

    std::mutex dnsLock;
    std::map<std::string, std::string> ipToHostname;

    std::mutex statsLock;
    std::int64_t totalFlowsSeen = 0;
    std::int64_t matchedFlows = 0;
    std::int64_t passedFlows = 0;
    std::set<std::int64_t> activeRelayFlows;
    std::int64_t failOpenAttempts = 0;
    double lastAIFlowStampAt = 0;
    const double aiFlowStampThrottle = 5.0;
    std::optional<double> startedAt;
    std::atomic<int> settingUp_{0};
    std::int64_t quicBlocksSeen_ = 0; // the table counter's value at the last poll

    std::uint16_t listenPort_ = 0;
    unsigned uid_ = 0;
    std::uint32_t ownMark_ = 0;
    std::mutex claimsMutex_;
    std::set<std::string> claimedUdp_;
    std::mutex foreignMutex_;
    // The monitor port and its listener's owner last said not to be the user's; nothing
    // while the listener is the user's.
    std::optional<std::pair<std::uint16_t, std::optional<unsigned>>> foreignListener_;
    std::vector<int> listeners_;
    std::atomic<bool> running_{false};
    std::atomic<bool> shortage_{false}; // out of descriptors or memory, logged once until it passes
    std::shared_ptr<EventLoop> loop_;
    std::unique_ptr<WorkerPool> relayQueue;
    std::unique_ptr<RelayPump> pump_;

    std::mutex writerMutex_;
    std::condition_variable writerCv_;
    StoreWrite pendingWrites_;
    std::uint64_t writesQueued_ = 0;
    std::uint64_t writesDone_ = 0;
    bool writerStop_ = false;
    bool writesFailing_ = false;
    bool flushRequested_ = false;
    Clock::time_point writerSpacedUntil_ = Clock::time_point::min(); // no write before, but for a flush
    std::chrono::milliseconds heartbeatInterval_{15000};
    std::thread writerThread_;
};

} // namespace slne
