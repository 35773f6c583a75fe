#include "TransparentProxyProvider.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include "BuildVersion.h"
#include "ForeignProxyProbeTargets.h"
#include "SharedStoreKeys.h"
#include "NEBypassPolicy.h"
#include "NftRules.h"
#include "OriginDialCandidates.h"
#include "RelayPump.h"
#include "WorkerPool.h"

namespace slne {

namespace Keys = SharedStoreKeys;

namespace {

constexpr const char* kStopping = "the extension is stopping";

std::string join(const std::vector<std::string>& items, const char* sep)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i ? sep : "") + items[i];
    return out;
}

bool validUtf8(std::string_view s)
{
    std::size_t i = 0;
    while (i < s.size()) {
        unsigned char c = static_cast<unsigned char>(s[i]);
        std::size_t extra = c < 0x80 ? 0 : (c & 0xE0) == 0xC0 ? 1 : (c & 0xF0) == 0xE0 ? 2 : (c & 0xF8) == 0xF0 ? 3 : 9;
        if (extra == 9 || i + extra >= s.size() + (extra == 0 ? 1 : 0))
            return false;
        for (std::size_t k = 1; k <= extra; ++k) {
            if ((static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80)
                return false;
        }
        i += extra + 1;
    }
    return true;
}

} // namespace

// ---------------------------------------------------------------------------------------
// Construction, settings

TransparentProxyProvider::TransparentProxyProvider(ProviderDependencies deps)
    : deps_(std::move(deps)), logger(deps_.logger)
{
    if (!deps_.resolver)
        deps_.resolver = std::make_shared<SystemResolver>();
    if (!deps_.originalDestination)
        deps_.originalDestination = std::make_shared<SocketOriginalDestination>();
    if (!deps_.socketOwners)
        deps_.socketOwners = std::make_shared<KernelSocketOwners>();
    writerThread_ = std::thread([this] { writerLoop(); });
}

TransparentProxyProvider::~TransparentProxyProvider()
{
    running_.store(false);
    if (loop_)
        loop_->stop();
    if (relayQueue)
        relayQueue->stop();
    if (pump_)
        pump_->stop();
    for (int& fd : listeners_)
        net::closeFd(fd);
    flushStore();
    {
        std::lock_guard lock(writerMutex_);
        writerStop_ = true;
    }
    writerCv_.notify_all();
    if (writerThread_.joinable())
        writerThread_.join();
}

double TransparentProxyProvider::now() const
{
    if (deps_.now)
        return deps_.now();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

const std::vector<std::string>& TransparentProxyProvider::builtInDomains()
{
    static const std::vector<std::string> domains{
        "api.anthropic.com",        "claude.ai",
        "api.openai.com",           "chatgpt.com",
        "*.chatgpt.com",            "*.openai.azure.com",
        "bedrock-runtime.*.amazonaws.com", "*.googleapis.com",
    };
    return domains;
}

std::uint16_t TransparentProxyProvider::monitorPort()
{
    if (!deps_.store)
        return 9090;
    auto v = deps_.store->integer(Keys::monitorPort);
    if (!v || *v < 1 || *v > 65535)
        return 9090;
    return std::uint16_t(*v);
}

bool TransparentProxyProvider::isMonitorHealthy()
{
    if (!deps_.store)
        return false;
    auto raw = deps_.store->value(Keys::monitorHealthy);
    if (!raw)
        return true;
    return deps_.store->boolean(Keys::monitorHealthy).value_or(false);
}

bool TransparentProxyProvider::bypassEnabled()
{
    return deps_.store && deps_.store->boolean(Keys::bypassEnabled).value_or(false);
}

bool TransparentProxyProvider::traceEnabled()
{
    return logLevel() >= 2;
}

std::int64_t TransparentProxyProvider::logLevel()
{
    return deps_.store ? deps_.store->integer(Keys::logLevel).value_or(0) : 0;
}

std::vector<std::string> TransparentProxyProvider::configuredDomains()
{
    if (deps_.store) {
        auto list = deps_.store->stringList(Keys::interceptedDomains);
        if (list && !list->empty())
            return *list;
    }
    return builtInDomains();
}

// ---------------------------------------------------------------------------------------
// Flow decision

std::string TransparentProxyProvider::FlowInfo::description() const
{
    std::string s = hostname.value_or("unknown");
    if (ipAddress)
        s += " ip=" + *ipAddress;
    s += " [";
    s += isHTTPS ? std::string("HTTPS") : "TCP:" + port.value_or("?");
    s += "] app=" + sourceApp;
    return s;
}

TransparentProxyProvider::FlowInfo TransparentProxyProvider::extractFlowInfo(const Flow& flow, const std::string& name)
{
    FlowInfo info;
    if (flow.remote) {
        info.ipAddress = flow.remote->address;
        info.port = std::to_string(flow.remote->port);
        info.hostname = name;
        info.isTCP = true;
        info.isHTTPS = *info.port == "443";
    }
    return info;
}

TransparentProxyProvider::Busy TransparentProxyProvider::busyToken()
{
    ++settingUp_;
    return Busy(nullptr, [this](void*) { --settingUp_; });
}

namespace {

constexpr std::size_t kFirstChunk = 65536;

struct FirstBytes {
    std::string bytes;
    bool timedOut = false;  // the client said nothing more within the limit
    bool cancelled = false; // the extension is stopping
    int error = 0;          // a read failed
};

// More of a TLS record is on its way: the ClientHello is looked at once its record is whole.
bool recordIncomplete(const char* b, std::size_t have)
{
    if (have == 0 || have >= kFirstChunk || static_cast<unsigned char>(b[0]) != 22)
        return false;
    if (have < 5)
        return true;
    std::size_t length = (std::size_t(static_cast<unsigned char>(b[3])) << 8) | static_cast<unsigned char>(b[4]);
    return have < 5 + length;
}

// The client's first bytes: one read, or the whole first TLS record when the client sends
// it in pieces; nothing when it ends or says nothing within the limit.
Task<FirstBytes> readFirstBytes(EventLoop& loop, int fd, Clock::time_point deadline)
{
    FirstBytes first;
    std::unique_ptr<char[]> buffer(new char[kFirstChunk]);
    std::size_t have = 0;
    do {
        IoResult got = co_await readSome(loop, fd, buffer.get() + have, kFirstChunk - have, deadline);
        if (got.cancelled) {
            first.cancelled = true;
            break;
        }
        if (got.bytes < 0) {
            first.timedOut = got.timedOut;
            first.error = got.timedOut ? 0 : got.error;
            break;
        }
        if (got.bytes == 0)
            break;
        have += std::size_t(got.bytes);
    } while (recordIncomplete(buffer.get(), have));
    first.bytes.assign(buffer.get(), have);
    co_return first;
}

} // namespace

// A flow's decision, made on a worker while the flow's coroutine goes on with what it can do
// before it. Whichever of the two is done last carries on, on its own thread: neither waits
// to be woken by the other.
class TransparentProxyProvider::Decision {
public:
    // Once, from the worker.
    void arrive(Verdict verdict)
    {
        verdict_ = verdict;
        if (left_.fetch_sub(1, std::memory_order_acq_rel) == 1)
            waiting_.resume();
    }
    // `co_await decision`, once, from the flow's coroutine.
    struct Awaiter {
        Decision& d;
        bool await_ready() const noexcept { return false; }
        bool await_suspend(std::coroutine_handle<> h) noexcept
        {
            d.waiting_ = h;
            return d.left_.fetch_sub(1, std::memory_order_acq_rel) != 1;
        }
        Verdict await_resume() const noexcept { return d.verdict_; }
    };
    Awaiter operator co_await() noexcept { return Awaiter{*this}; }

private:
    std::atomic<int> left_{2};
    std::coroutine_handle<> waiting_;
    Verdict verdict_;
};

Detached TransparentProxyProvider::serveFlow(Flow flow, Busy busy)
{
    FirstBytes first = co_await readFirstBytes(*loop_, flow.fd, Clock::now() + deps_.timeouts.clientFirstRead);
    if (first.cancelled || !running_.load()) {
        net::closeWithReset(flow.fd);
        co_return;
    }
    if (first.error != 0) {
        // Nothing to hand on: the client is gone.
        logger.debug(cat("NE connection from ", flow.client.address, ":", flow.client.port,
                         " ended before its first bytes: ", std::strerror(first.error)));
        net::closeWithReset(flow.fd);
        co_return;
    }
    std::optional<std::string> name =
        clientHelloServerName(reinterpret_cast<const unsigned char*>(first.bytes.data()), first.bytes.size());
    if (name && matchesDomain(*name)) {
        auto decision = std::make_shared<Decision>();
        const Flow about{-1, flow.remote, flow.client};
        if (relayQueue->submit([this, decision, about, claimed = *name] {
                decision->arrive(handleNewFlow(about, claimed));
            })) {
            claimFlow(std::move(flow), *name, std::move(first.bytes), std::move(busy), std::move(decision));
            co_return;
        }
        logger.error(cat("NE relay queue full — connecting a flow for ", *name, " straight to its origin"));
    }
    // Not a configured name, no name at all, or a client that said nothing: straight to
    // where it was going, untouched.
    std::int64_t n = countPassed();
    logger.debug(cat("Flow #", n, ": ", name ? *name : std::string("no server name"), " ip=", flow.remote->address,
                     " — not claimed, passed", first.timedOut && first.bytes.empty() ? " (no client bytes in time)" : ""));
    updateFlowStats();
    passFlow(std::move(flow), n, std::move(first.bytes), std::move(busy));
}

std::int64_t TransparentProxyProvider::countPassed()
{
    std::lock_guard lock(statsLock);
    ++passedFlows;
    return ++totalFlowsSeen;
}

Detached TransparentProxyProvider::claimFlow(Flow flow, std::string name, std::string first, Busy busy,
                                             std::shared_ptr<Decision> decision)
{
    bool likely;
    std::uint16_t port;
    {
        SharedStore::Batch settings(deps_.store.get());
        likely = isMonitorHealthy() && !bypassEnabled();
        port = monitorPort();
    }
    // The connection to the monitor takes as long as the decision: both at once. Should the
    // flow not be relayed after all, the monitor sees a connection that ends unused.
    std::optional<MonitorLink> early;
    if (likely) {
        MonitorLink link = co_await reachMonitor(port);
        early = std::move(link);
    }
    Verdict verdict = co_await *decision;
    if (verdict.kind != Verdict::Kind::relay) {
        if (early)
            net::closeFd(early->conn.fd);
        if (verdict.kind == Verdict::Kind::pass)
            passFlow(std::move(flow), verdict.n, std::move(first), std::move(busy));
        else
            net::closeWithReset(flow.fd);
        co_return;
    }
    co_await relayFlow(std::move(flow), std::move(name), verdict.n, std::move(first), std::move(early));
}

TransparentProxyProvider::Verdict TransparentProxyProvider::handleNewFlow(const Flow& flow, const std::string& name)
{
    // Stopping: a flow still waiting for its decision is closed at once.
    if (!running_.load())
        return {};
    SharedStore::Batch settings(deps_.store.get());
    std::string sourceApp;
    if (deps_.sourceApps && flow.remote)
        sourceApp = deps_.sourceApps->identify(flow.client, *flow.remote);
    if (NEBypassPolicy::isBypassed(sourceApp)) {
        recordSelfCheckProbeBypassIfNeeded(name, sourceApp);
        return {Verdict::Kind::pass, 0};
    }
    std::int64_t n;
    {
        std::lock_guard lock(statsLock);
        n = ++totalFlowsSeen;
    }
    FlowInfo info = extractFlowInfo(flow, name);
    info.sourceApp = sourceApp;
    std::int64_t level = logLevel();
    bool trace = level >= 2;
    logger.setDebugEnabled(level >= 1);
    logger.debug(cat("Flow #", n, ": host=", info.hostname ? *info.hostname : info.ipAddress.value_or("unknown"),
                     " port=", info.port.value_or("nil"), " app=", sourceApp));
    if (trace)
        logger.info(cat("[TRACE] Flow #", n, ": ip=", info.ipAddress.value_or("nil"),
                        " resolved=", info.hostname.value_or("(unresolved)"), " tcp=", info.isTCP,
                        " https=", info.isHTTPS, " sourceApp=", sourceApp));
    bool healthy = isMonitorHealthy();
    bool bypass = bypassEnabled();
    bool relay = healthy && !bypass && info.isTCP;
    if (trace)
        logger.info(cat("[TRACE] Flow #", n, ": shouldRelay=", relay, " healthy=", healthy, " bypass=", bypass,
                        " monitorPort=", monitorPort()));
    std::int64_t matched, passed;
    {
        std::lock_guard lock(statsLock);
        if (relay)
            ++matchedFlows;
        else
            ++passedFlows;
        matched = matchedFlows;
        passed = passedFlows;
    }
    if (relay) {
        std::string address = flow.remote->address;
        std::string port = std::to_string(flow.remote->port);
        if (ForeignProxyProbeTargets::isProbeHost(name))
            stampLastAIFlow();
        logger.info(cat("🔀 RELAY flow #", n, ": ", name, ":", port, " | matched=", matched, " passed=", passed));
        if (trace)
            logger.info(cat("[TRACE] RELAY #", n, ": ip=", address, " resolved_host=", name, " port=", port,
                            " app=", sourceApp));
        updateFlowStats();
        std::size_t active;
        {
            std::lock_guard lock(statsLock);
            activeRelayFlows.insert(n);
            active = activeRelayFlows.size();
        }
        logger.debug(cat("Relay #", n, " starting (active relays: ", active, ")"));
        logger.info(cat("Relay #", n, ": SNI ", name, " (endpoint host was ", mappedHostname(address), ")"));
        return {Verdict::Kind::relay, n};
    }
    if (!healthy)
        logger.error(cat("⚠️ FAILOPEN flow #", n, ": ", info.description(), " — monitor unhealthy"));
    else if (bypass)
        logger.info(cat("⏭️ BYPASS flow #", n, ": ", info.description()));
    updateFlowStats();
    return {Verdict::Kind::pass, n};
}

void TransparentProxyProvider::recordSelfCheckProbeBypassIfNeeded(const std::string& host, const std::string& sourceApp)
{
    if (sourceApp != "com.spendlark.Proxy" || !deps_.store)
        return;
    if (!ForeignProxyProbeTargets::isProbeHost(host))
        return;
    publish({{ForeignProxyProbeTargets::selfCheckBypassKey(host), now()}});
    logger.info(cat("FPD self-check: bypassed a probe-host flow to ", host,
                    " attributed to our own app id — detector will treat any 'foreign' for it as inconclusive"));
}

bool TransparentProxyProvider::matchesDomain(const std::string& host)
{
    std::string h = net::asciiLower(host);
    for (const auto& domain : configuredDomains()) {
        if (matchesPattern(h, net::asciiLower(domain)))
            return true;
    }
    return false;
}

bool TransparentProxyProvider::matchesPattern(const std::string& host, const std::string& pattern)
{
    if (pattern.find('*') == std::string::npos)
        return host == pattern;
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        std::size_t star = pattern.find('*', start);
        pieces.push_back(pattern.substr(start, star == std::string::npos ? std::string::npos : star - start));
        if (star == std::string::npos)
            break;
        start = star + 1;
    }
    if (pieces.size() == 2) {
        const auto& a = pieces[0];
        const auto& b = pieces[1];
        return host.size() >= a.size() && host.compare(0, a.size(), a) == 0 && host.size() >= b.size() &&
               host.compare(host.size() - b.size(), b.size(), b) == 0;
    }
    std::size_t pos = 0;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const auto& piece = pieces[i];
        if (piece.empty())
            continue;
        std::size_t found = host.find(piece, pos);
        if (found == std::string::npos)
            return false;
        if (i == 0 && found != 0)
            return false;
        pos = found + piece.size();
    }
    return true;
}

// ---------------------------------------------------------------------------------------
// Relay through the monitor

bool TransparentProxyProvider::isValidHostname(std::string_view host)
{
    static const std::string allowedHostnameChars =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789.-";
    if (host.empty() || host.size() > 253 || host.front() == '.' || host.back() == '.')
        return false;
    return std::all_of(host.begin(), host.end(),
                       [](char c) { return allowedHostnameChars.find(c) != std::string::npos; });
}

std::optional<std::string> TransparentProxyProvider::clientHelloServerName(const unsigned char* b, std::size_t c)
{
    auto u16 = [&](std::size_t i) { return (std::size_t(b[i]) << 8) | b[i + 1]; };
    if (c < 5 || b[0] != 22)
        return std::nullopt;
    if (c < 9 || b[5] != 1)
        return std::nullopt;
    std::size_t end = std::min<std::size_t>(9 + ((std::size_t(b[6]) << 16) | (std::size_t(b[7]) << 8) | b[8]), c);
    if (end < 44)
        return std::nullopt;
    std::size_t s = b[43];
    if (end < 44 + s || end < 46 + s)
        return std::nullopt;
    std::size_t p = 46 + s + u16(44 + s);
    if (end <= p)
        return std::nullopt;
    p = p + 1 + b[p];
    if (end < p + 2)
        return std::nullopt;
    std::size_t extEnd = std::min(p + 2 + u16(p), end);
    std::size_t q = p + 2;
    for (;;) {
        if (q + 4 > extEnd)
            return std::nullopt;
        std::size_t type = u16(q), len = u16(q + 2), dEnd = q + 4 + len;
        if (dEnd > extEnd)
            return std::nullopt;
        if (type != 0) {
            q = dEnd;
            continue;
        }
        std::size_t l = q + 4;
        if (l + 2 > dEnd)
            return std::nullopt;
        std::size_t listEnd = std::min(l + 2 + u16(l), dEnd);
        std::size_t e = l + 2;
        for (;;) {
            if (e + 3 > listEnd)
                break;
            std::size_t nt = b[e], nl = u16(e + 1), ne = e + 3 + nl;
            if (ne > listEnd)
                return std::nullopt;
            if (nt != 0) {
                e = ne;
                continue;
            }
            std::string name(reinterpret_cast<const char*>(b + e + 3), nl);
            if (validUtf8(name) && isValidHostname(name))
                return name;
            return std::nullopt;
        }
        q = dEnd;
    }
}

std::string TransparentProxyProvider::connectRequest(const std::string& host, const std::string& port)
{
    std::string target = host + ":" + port;
    return "CONNECT " + target + " HTTP/1.1\r\nHost: " + target + "\r\n\r\n";
}

// Only a status line "HTTP/1.x 200" opens the tunnel; a "200" anywhere else does not.
bool TransparentProxyProvider::isAcceptedConnectReply(std::string_view reply)
{
    if (!validUtf8(reply))
        return false;
    std::string_view line = reply.substr(0, reply.find_first_of("\r\n"));
    if (line.size() < 12 || line.compare(0, 7, "HTTP/1.") != 0 || !std::isdigit(static_cast<unsigned char>(line[7])))
        return false;
    if (line[8] != ' ' || line.compare(9, 3, "200") != 0)
        return false;
    return line.size() == 12 || line[12] == ' ';
}

Task<TransparentProxyProvider::MonitorLink> TransparentProxyProvider::reachMonitor(std::uint16_t port)
{
    MonitorLink link;
    link.port = port;
    // Arguments of an awaited call are named: GCC 12 destroys a temporary made inside a
    // co_await expression twice.
    const Endpoint monitorEndpoint{"127.0.0.1", port};
    link.conn = co_await dial(*loop_, monitorEndpoint, deps_.timeouts.loopbackConnect, ownMark_);
    if (link.conn.fd >= 0)
        link.owner = deps_.socketOwners->peerOwner(link.conn.fd, link.ownerShortage);
    co_return link;
}

// Runs where the flow's decision and its connection to the monitor met (the loop thread or a
// worker) until its first wait, then on the loop thread: a monitor that does not answer
// holds no thread. The first bytes were read before the decision: they are what named the
// host.
Task<void> TransparentProxyProvider::relayFlow(Flow flow, std::string host, std::int64_t n, std::string first,
                                               std::optional<MonitorLink> link)
{
    std::string port = std::to_string(flow.remote->port);
    const RelayTimeouts& t = deps_.timeouts;
    EventLoop& loop = *loop_;
    auto failing = [&](RelayFailureCause cause, std::optional<std::string> bytes) {
        return FailingRelay{std::move(flow), std::move(bytes), cause, host, port, n};
    };
    if (!link) {
        MonitorLink reached = co_await reachMonitor(monitorPort());
        link = std::move(reached);
    }
    const Dialled& conn = link->conn;
    std::uint16_t mport = link->port;
    if (conn.cancelled)
        co_return abandonFlow(flow, n, kStopping);
    if (conn.localShortage) {
        // Our own shortage says nothing about the monitor: no fail-open is counted for it.
        noteShortage("the connection to sl-monitor: " + conn.state);
        co_return abandonFlow(flow, n, "no connection to sl-monitor could be made here (" + conn.state + ")");
    }
    if (conn.fd < 0) {
        logger.error(cat("Relay #", n, ": failed to connect to sl-monitor on 127.0.0.1:", mport,
                         " — state: ", conn.state));
        FailingRelay failure = failing(RelayFailureCause::monitorUnreachable, first);
        co_await handleRelayFailure(std::move(failure));
        co_return;
    }
    int monitor = conn.fd;
    // Whoever listens on the port first would get the user's AI traffic: only the user's own
    // monitor is told anything, another listener not even the name.
    std::optional<bool> ours = monitorIsOurs(*link);
    if (!ours) {
        // Our own shortage says nothing about the listener: no fail-open is counted for it.
        noteShortage("telling who listens on the monitor port");
        co_return abandonFlow(flow, n, "who listens on the monitor port could not be told here", monitor);
    }
    if (!*ours) {
        net::closeWithReset(monitor);
        FailingRelay failure = failing(RelayFailureCause::monitorUnreachable, first);
        co_await handleRelayFailure(std::move(failure));
        co_return;
    }
    logger.debug(cat("Relay #", n, ": connected to proxy"));

    // The host is the ClientHello's name, which passed the hostname check: nothing else
    // shapes the request line.
    std::string request = connectRequest(host, port);
    IoResult sent = co_await writeAll(loop, monitor, request.data(), request.size(), Clock::now() + t.write);
    if (sent.cancelled)
        co_return abandonFlow(flow, n, kStopping, monitor);
    if (sent.bytes < 0) {
        logger.error(cat("Relay #", n, ": CONNECT send failed: ", std::strerror(sent.error)));
        net::closeFd(monitor);
        FailingRelay failure = failing(RelayFailureCause::monitorConnectSendFailed, first);
        co_await handleRelayFailure(std::move(failure));
        co_return;
    }

    char reply[4096];
    IoResult r = co_await readSome(loop, monitor, reply, sizeof reply, Clock::now() + t.connectReply);
    if (r.cancelled)
        co_return abandonFlow(flow, n, kStopping, monitor);
    bool accepted = false;
    if (r.bytes < 0 && !r.timedOut) {
        logger.error(cat("Relay #", n, ": CONNECT response read failed: ", std::strerror(r.error)));
    } else if (r.bytes > 0 && validUtf8(std::string_view(reply, std::size_t(r.bytes)))) {
        std::string_view text(reply, std::size_t(r.bytes));
        accepted = isAcceptedConnectReply(text);
        if (accepted)
            logger.debug(cat("Relay #", n, ": CONNECT established"));
        else
            logger.error(cat("Relay #", n, ": CONNECT rejected: ", text.substr(0, 100)));
    } else if (!r.timedOut) {
        logger.error(cat("Relay #", n, ": CONNECT response empty"));
    }
    if (!accepted) {
        logger.error(cat("Relay #", n, ": CONNECT handshake failed (timedOut=", r.timedOut,
                         ") — sl-monitor accepted the connection but did not complete the handshake"));
        net::closeFd(monitor);
        FailingRelay failure = failing(RelayFailureCause::monitorHandshakeFailed, first);
        co_await handleRelayFailure(std::move(failure));
        co_return;
    }

    logger.info(cat("✅ Relay #", n, ": tunnel active — ", host, ":", port));
    IoResult replayed = co_await writeAll(loop, monitor, first.data(), first.size(), Clock::now() + t.write);
    if (replayed.cancelled)
        co_return abandonFlow(flow, n, kStopping, monitor);
    if (replayed.bytes < 0) {
        logger.error(cat("Relay #", n, ": ClientHello replay to sl-monitor failed: ", std::strerror(replayed.error)));
        net::closeFd(monitor);
        FailingRelay failure = failing(RelayFailureCause::clientHelloReplayFailed, first);
        co_await handleRelayFailure(std::move(failure));
        co_return;
    }
    startPump(flow, monitor, n, true);
}

void TransparentProxyProvider::startPump(Flow& flow, int upstream, std::int64_t n, bool tracked)
{
    int client = flow.fd;
    flow.fd = -1;
    RelayPump::DirectionEnded onEnd;
    if (tracked)
        onEnd = [this](std::int64_t number) { cleanupRelay(number); };
    pump_->add(client, upstream, n, std::move(onEnd));
}

void TransparentProxyProvider::cleanupRelay(std::int64_t n)
{
    std::size_t active;
    {
        std::lock_guard lock(statsLock);
        activeRelayFlows.erase(n);
        active = activeRelayFlows.size();
    }
    logger.debug(cat("Relay #", n, " finished (active relays: ", active, ")"));
}

void TransparentProxyProvider::abandonFlow(Flow& flow, std::int64_t n, const std::string& why, int upstream)
{
    net::closeFd(upstream);
    logger.log(running_.load() ? LogLevel::Error : LogLevel::Default, cat("Relay #", n, ": closing the client — ", why));
    net::closeWithReset(flow.fd);
    cleanupRelay(n);
}

// Out of descriptors or memory: said once until accepting works again, as what it is.
void TransparentProxyProvider::noteShortage(const std::string& what)
{
    if (shortage_.exchange(true))
        return;
    logger.error(cat("NE is short of local resources (", what,
                     ") — connections are refused or wait until descriptors are free; this is no monitor failure"));
}

std::optional<bool> TransparentProxyProvider::monitorIsOurs(const MonitorLink& link)
{
    const std::optional<unsigned>& owner = link.owner;
    const std::uint16_t port = link.port;
    if (!owner && link.ownerShortage)
        return std::nullopt;
    bool ours = owner && *owner == uid_;
    std::lock_guard lock(foreignMutex_);
    if (ours) {
        if (foreignListener_ && foreignListener_->first == port) {
            logger.info(cat("NE relays to 127.0.0.1:", port, " again: its listener belongs to uid ", uid_));
            foreignListener_.reset();
        }
        return true;
    }
    auto seen = std::make_pair(port, owner);
    if (foreignListener_ != seen) {
        logger.error(cat("NE will not relay to 127.0.0.1:", port, ": its listener ",
                         owner ? cat("belongs to uid ", *owner) : std::string("has an owner the kernel does not tell"),
                         ", not to uid ", uid_, " — claimed flows fail open until the user's own monitor listens there"));
        foreignListener_ = seen;
    }
    return false;
}

// A flow left to the platform goes straight to where it was going, untouched: its first
// bytes, already read, go ahead of everything else.
Detached TransparentProxyProvider::passFlow(Flow flow, std::int64_t n, std::string first, Busy busy)
{
    if (!flow.remote) {
        net::closeWithReset(flow.fd);
        co_return;
    }
    const Endpoint origin = *flow.remote;
    const std::string_view early = first;
    Dialled conn = co_await dial(*loop_, origin, deps_.timeouts.passDial, ownMark_, early);
    if (conn.fd < 0) {
        if (conn.localShortage)
            noteShortage("a direct connection: " + conn.state);
        if (!conn.cancelled)
            logger.error(cat("Flow #", n, ": direct connection to ", origin.address, ":", origin.port,
                             " failed (state: ", conn.state, ")"));
        net::closeWithReset(flow.fd);
        co_return;
    }
    if (conn.sent < first.size()) {
        IoResult replayed = co_await writeAll(*loop_, conn.fd, first.data() + conn.sent, first.size() - conn.sent,
                                              Clock::now() + deps_.timeouts.write);
        if (replayed.bytes < 0) {
            if (!replayed.cancelled)
                logger.error(cat("Flow #", n, ": first bytes to ", origin.address, ":", origin.port,
                                 " could not be sent: ", std::strerror(replayed.error)));
            net::closeFd(conn.fd);
            net::closeWithReset(flow.fd);
            co_return;
        }
    }
    startPump(flow, conn.fd, n, false);
}

std::string TransparentProxyProvider::mappedHostname(const std::string& address)
{
    std::lock_guard lock(dnsLock);
    auto it = ipToHostname.find(address);
    return it != ipToHostname.end() ? it->second : address;
}

// ---------------------------------------------------------------------------------------
// Fail-open to the origin

Task<void> TransparentProxyProvider::handleRelayFailure(FailingRelay relay)
{
    RelayFailureDisposition disposition = RelayFailureDispositions::forFailure(relay.cause);
    if (disposition == RelayFailureDisposition::drop) {
        cleanupRelay(relay.flowNumber);
        net::closeFd(relay.flow.fd);
        co_return;
    }
    if (disposition == RelayFailureDisposition::close) {
        logger.info(cat("Relay #", relay.flowNumber, ": closing ", relay.host, ":", relay.port, " — ",
                        rawValue(relay.cause), ", no client connection left to rescue"));
        closeFlow(relay.flow, relay.flowNumber, 0);
        co_return;
    }
    if (relay.initialData && !relay.initialData->empty()) {
        std::string data = *relay.initialData;
        co_await failOpenToOrigin(std::move(relay), std::move(data));
        co_return;
    }
    logger.error(cat("Relay #", relay.flowNumber, ": ", rawValue(relay.cause),
                     " with no buffered ClientHello — cannot fail open, closing ", relay.host, ":", relay.port));
    closeFlow(relay.flow, relay.flowNumber, 0);
}

Task<void> TransparentProxyProvider::failOpenToOrigin(FailingRelay relay, std::string initialData)
{
    std::int64_t n = relay.flowNumber;
    recordFailOpen(relay.cause, relay.host, relay.port, n);
    if (!relay.flow.remote) {
        logger.error(cat("Relay #", n, ": fail-open impossible — no remote endpoint on the flow; closing ", relay.host,
                         ":", relay.port));
        closeFlow(relay.flow, n, 0);
        co_return;
    }
    const Endpoint endpoint = *relay.flow.remote;
    logger.info(cat("Relay #", n, ": fail-open dialing origin ", endpoint.address, ":", endpoint.port, " for ",
                    relay.host));
    // One dial's outcome, logged; true when it connected.
    auto connected = [&](const Dialled& d, const std::string& address) {
        if (d.fd >= 0) {
            logger.info(cat("Relay #", n, ": fail-open connected to ", address, ":", endpoint.port, " for ",
                            relay.host));
            return true;
        }
        if (!d.cancelled)
            logger.error(cat("Relay #", n, ": fail-open dial to ", address, ":", endpoint.port, " failed (state: ",
                             d.state, ")"));
        return false;
    };
    Dialled origin = co_await dial(*loop_, endpoint, deps_.timeouts.originDialAttempt, ownMark_);
    if (!connected(origin, endpoint.address) && !origin.cancelled && !origin.localShortage) {
        auto resolved = co_await resolvedAddresses(relay.host, deps_.timeouts.originResolve);
        auto candidates = OriginDialCandidates::ordered(endpoint.address, resolved);
        for (std::size_t i = 1; i < candidates.size() && running_.load(); ++i) {
            const Endpoint candidate{candidates[i], endpoint.port};
            origin = co_await dial(*loop_, candidate, deps_.timeouts.originDialAttempt, ownMark_);
            if (connected(origin, candidates[i]) || origin.cancelled || origin.localShortage)
                break;
        }
    }
    if (origin.cancelled || !running_.load())
        co_return abandonFlow(relay.flow, n, kStopping, origin.fd);
    if (origin.localShortage) {
        noteShortage("a fail-open connection: " + origin.state);
        co_return abandonFlow(relay.flow, n, "no connection to the origin could be made here (" + origin.state + ")");
    }
    if (origin.fd < 0) {
        logger.error(cat("Relay #", n, ": every fail-open candidate failed for ", relay.host, ":", relay.port,
                         " — origin unreachable, surfacing error to client"));
        closeFlow(relay.flow, n, EHOSTUNREACH);
        co_return;
    }
    IoResult replayed =
        co_await writeAll(*loop_, origin.fd, initialData.data(), initialData.size(), Clock::now() + deps_.timeouts.write);
    if (replayed.bytes < 0) {
        if (!replayed.cancelled)
            logger.error(cat("Relay #", n, ": fail-open ClientHello replay to origin failed: ",
                             std::strerror(replayed.error)));
        net::closeFd(origin.fd);
        closeFlow(relay.flow, n, ECONNRESET);
        co_return;
    }
    logger.info(cat("Relay #", n, ": fail-open active — ", relay.host, ":", relay.port,
                    " direct to origin, telemetry NOT captured for this flow"));
    startPump(relay.flow, origin.fd, n, true);
}

void TransparentProxyProvider::recordFailOpen(RelayFailureCause cause, const std::string& host,
                                              const std::string& port, std::int64_t n)
{
    std::int64_t count;
    {
        // Queued under the lock, so a concurrent fail-open can never leave its older count
        // last in the store (the next start is seeded from it).
        std::lock_guard lock(statsLock);
        count = ++failOpenAttempts;
        publish({{Keys::extensionFailOpenFlows, count},
                 {Keys::extensionLastFailOpenAt, now()},
                 {Keys::extensionLastFailOpenReason, std::string(rawValue(cause))}});
    }
    logger.error(cat("⚠️ FAILOPEN relay #", n, ": ", rawValue(cause), " for ", host, ":", port,
                     " — routing direct to origin, telemetry lost (fail-open count: ", count, ")"));
}

// A POSIX error cannot travel over TCP: a flow closed with one is reset, so the client
// sees a failed connection rather than an orderly end.
void TransparentProxyProvider::closeFlow(Flow& flow, std::int64_t n, int errorCode)
{
    if (errorCode != 0) {
        net::closeWithReset(flow.fd);
    } else if (flow.fd >= 0) {
        ::shutdown(flow.fd, SHUT_RDWR);
        net::closeFd(flow.fd);
    }
    cleanupRelay(n);
}

// ---------------------------------------------------------------------------------------
// Host-address map

bool TransparentProxyProvider::isNotBareIP(std::string_view text)
{
    if (text.empty() || text.find('.') == std::string_view::npos)
        return false;
    return std::any_of(text.begin(), text.end(), [](char c) {
        unsigned char u = static_cast<unsigned char>(c);
        return std::isalpha(u) || u >= 0x80;
    });
}

std::vector<std::string> TransparentProxyProvider::allIPs(const std::string& name, const std::string& context)
{
    std::string error;
    auto out = deps_.resolver->resolve(name, error);
    if (out.empty())
        logger.error(cat("DNS resolve failed for ", name, " (", context, "): ", error.empty() ? "no result" : error));
    return out;
}

void TransparentProxyProvider::resolveDomain(const std::string& name)
{
    for (const auto& address : allIPs(name, "startup DNS map")) {
        {
            std::lock_guard lock(dnsLock);
            ipToHostname[address] = name;
        }
        logger.debug(cat("DNS: ", address, " → ", name));
    }
}

void TransparentProxyProvider::buildDNSMap()
{
    std::set<std::string> names;
    for (const auto& d : configuredDomains()) {
        if (d.find('*') == std::string::npos)
            names.insert(d);
    }
    for (const auto& h : ForeignProxyProbeTargets::hostSet())
        names.insert(h);
    logger.debug(cat("Building DNS map for ", names.size(), " domains"));
    for (const auto& name : names)
        resolveDomain(name);
    std::size_t size;
    {
        std::lock_guard lock(dnsLock);
        size = ipToHostname.size();
    }
    logger.debug(cat("DNS map built: ", size, " IP→hostname entries"));
}

std::string TransparentProxyProvider::hostnameForIP(const std::string& address)
{
    {
        std::lock_guard lock(dnsLock);
        if (auto it = ipToHostname.find(address); it != ipToHostname.end())
            return it->second;
    }
    logger.debug(cat("DNS cache miss for ", address, " — refreshing"));
    buildDNSMap();
    std::lock_guard lock(dnsLock);
    if (auto it = ipToHostname.find(address); it != ipToHostname.end())
        return it->second;
    return address;
}

std::map<std::string, std::string> TransparentProxyProvider::dnsMapSnapshot()
{
    std::lock_guard lock(dnsLock);
    return ipToHostname;
}

Task<std::vector<std::string>> TransparentProxyProvider::resolvedAddresses(std::string host,
                                                                           std::chrono::milliseconds budget)
{
    if (!isNotBareIP(host))
        co_return std::vector<std::string>{};
    struct Shared {
        std::mutex mutex;
        std::vector<std::string> result;
    };
    auto shared = std::make_shared<Shared>();
    auto gate = std::make_shared<EventLoop::Gate>();
    auto resolver = deps_.resolver;
    Logger log = logger;
    // The lookup runs on its own thread and may outlive this call; it holds only what it needs.
    try {
        std::thread([shared, gate, resolver, host, log] {
            std::string error;
            auto out = resolver->resolve(host, error);
            if (out.empty())
                log.error(cat("DNS resolve failed for ", host, " (fail-open alternates): ",
                              error.empty() ? "no result" : error));
            {
                std::lock_guard lock(shared->mutex);
                shared->result = std::move(out);
            }
            gate->open();
        }).detach();
    } catch (const std::system_error& e) {
        logger.error(cat("Relay: fail-open alternate lookup for ", host, " could not start: ", e.what()));
        co_return std::vector<std::string>{};
    }
    auto opened = loop_->opened(gate, Clock::now() + budget);
    Wake wake = co_await opened;
    if (wake == Wake::ready) {
        std::lock_guard lock(shared->mutex);
        co_return shared->result;
    }
    if (wake == Wake::timedOut)
        logger.error(cat("Relay: fail-open alternate lookup for ", host,
                         " exceeded its budget — no alternate addresses available"));
    co_return std::vector<std::string>{};
}

// ---------------------------------------------------------------------------------------
// Health counters and heartbeat

TransparentProxyProvider::Stats TransparentProxyProvider::stats()
{
    std::lock_guard lock(statsLock);
    return Stats{totalFlowsSeen, matchedFlows, passedFlows, failOpenAttempts, activeRelayFlows.size()};
}

bool TransparentProxyProvider::waitForIdle(std::chrono::milliseconds timeout)
{
    auto deadline = Clock::now() + timeout;
    for (;;) {
        bool idle = settingUp_.load() == 0 && (!relayQueue || relayQueue->busy() == 0) &&
                    (!pump_ || pump_->pairCount() == 0) && stats().activeRelayFlows == 0;
        if (idle)
            return true;
        if (Clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void TransparentProxyProvider::publish(StoreWrite values)
{
    if (!deps_.store)
        return;
    bool first, spacing;
    {
        std::lock_guard lock(writerMutex_);
        first = pendingWrites_.empty();
        spacing = Clock::now() < writerSpacedUntil_;
        for (auto& [key, value] : values) {
            auto it = std::find_if(pendingWrites_.begin(), pendingWrites_.end(),
                                   [&](const auto& p) { return p.first == key; });
            if (it != pendingWrites_.end())
                it->second = value;
            else
                pendingWrites_.emplace_back(key, value);
        }
        ++writesQueued_;
    }
    // The writer already knows when to write a batch it holds, and wakes by itself at the
    // end of the pause after a write: only a new batch it could write now needs to wake it.
    if (first && !spacing)
        writerCv_.notify_all();
}

bool TransparentProxyProvider::flushStore(std::chrono::milliseconds limit)
{
    std::unique_lock lock(writerMutex_);
    std::uint64_t target = writesQueued_;
    flushRequested_ = true;
    writerCv_.notify_all();
    return writerCv_.wait_for(lock, limit, [&] { return writesDone_ >= target || writerStop_; }) &&
           writesDone_ >= target;
}

// One writer, newest value per key. Rewrites of the file are spaced out: each one takes the
// lock file and replaces the whole file, and the application reads it every few seconds
// anyway. A batch that cannot be written stays pending under the values queued since, and
// is tried again with a growing pause: a count taken while the store is locked, unreadable
// or read-only reaches it once it can be written.
void TransparentProxyProvider::writerLoop()
{
    constexpr auto kSpacing = std::chrono::milliseconds(250);
    constexpr auto kFirstRetry = std::chrono::milliseconds(250);
    constexpr auto kLongestRetry = std::chrono::milliseconds(5000);
    auto nextBeat = Clock::time_point::max();
    auto retryAt = Clock::time_point::min();
    auto& spacedUntil = writerSpacedUntil_;
    auto retryPause = kFirstRetry;
    int failedAttempts = 0;
    std::unique_lock lock(writerMutex_);
    for (;;) {
        if (running_.load() && nextBeat == Clock::time_point::max())
            nextBeat = Clock::now() + heartbeatInterval_;
        if (!running_.load())
            nextBeat = Clock::time_point::max();
        // A flush waits for no spacing, only for the pause after a failure.
        auto writeAt = [&] { return flushRequested_ ? retryAt : std::max(retryAt, spacedUntil); };
        auto wakeAt = std::min(nextBeat, Clock::now() + std::chrono::seconds(1));
        if (!pendingWrites_.empty())
            wakeAt = std::min(wakeAt, writeAt());
        else if (spacedUntil > Clock::now())
            wakeAt = std::min(wakeAt, spacedUntil); // for what is queued meanwhile without a wake
        writerCv_.wait_until(lock, wakeAt, [&] {
            return writerStop_ || (!pendingWrites_.empty() && Clock::now() >= writeAt());
        });
        if (running_.load() && Clock::now() >= nextBeat) {
            // The heartbeat: a last-seen time refreshed while running, so a crashed
            // extension shows as a stale "running".
            pendingWrites_.emplace_back(Keys::extensionLastHeartbeat, now());
            nextBeat = Clock::now() + heartbeatInterval_;
        }
        if (!pendingWrites_.empty() && Clock::now() >= writeAt()) {
            StoreWrite batch = std::move(pendingWrites_);
            pendingWrites_.clear();
            std::uint64_t upTo = writesQueued_;
            lock.unlock();
            std::string error;
            bool written = !deps_.store || deps_.store->write(batch, &error);
            lock.lock();
            spacedUntil = Clock::now() + kSpacing;
            if (written) {
                writesDone_ = std::max(writesDone_, upTo);
                if (writesDone_ >= writesQueued_)
                    flushRequested_ = false;
                if (writesFailing_)
                    logger.info(cat("NE shared store written again after ", failedAttempts, " failed attempts"));
                writesFailing_ = false;
                failedAttempts = 0;
                retryPause = kFirstRetry;
                retryAt = Clock::time_point::min();
                writerCv_.notify_all();
                continue;
            }
            // Values queued meanwhile are newer than the batch's.
            for (auto& [key, value] : pendingWrites_) {
                auto it = std::find_if(batch.begin(), batch.end(), [&](const auto& p) { return p.first == key; });
                if (it != batch.end())
                    it->second = std::move(value);
                else
                    batch.emplace_back(key, std::move(value));
            }
            pendingWrites_ = std::move(batch);
            if (!writesFailing_)
                logger.error(cat("NE cannot write the shared store: ", error,
                                 " — its values are kept and written once it can be"));
            writesFailing_ = true;
            ++failedAttempts;
            retryAt = Clock::now() + retryPause;
            retryPause = std::min(retryPause * 2, kLongestRetry);
            writerCv_.notify_all();
            if (!writerStop_)
                continue;
        }
        if (pendingWrites_.empty()) {
            writesDone_ = writesQueued_;
            flushRequested_ = false;
        }
        writerCv_.notify_all();
        if (writerStop_)
            return;
    }
}

void TransparentProxyProvider::updateExtensionHealth(bool running)
{
    if (!deps_.store) {
        logger.error("NE cannot write health: shared defaults unavailable");
        return;
    }
    double t = now();
    StoreWrite values{{Keys::extensionRunning, running}, {Keys::extensionLastHeartbeat, t}};
    if (running) {
        values.emplace_back(Keys::extensionStartedAt, startedAt.value_or(t));
        // Which build runs, so the application can tell a stale copy from the installed one.
        values.emplace_back(Keys::extensionVersion, std::string(buildVersion()));
        values.emplace_back(Keys::extensionBuild, std::string(buildNumber()));
    }
    publish(std::move(values));
    // At stop the unit's stop time bounds the wait.
    flushStore(running ? std::chrono::milliseconds(5000) : std::chrono::milliseconds(2000));
    logger.debug(cat("NE health updated: running=", running));
}

void TransparentProxyProvider::updateFlowStats()
{
    if (!deps_.store)
        return;
    // Queued under the lock (the file is written later, by the writer): snapshots reach the
    // store in the order they were taken, so the last one left there is the newest.
    std::lock_guard lock(statsLock);
    publish({{Keys::extensionTotalFlows, totalFlowsSeen},
             {Keys::extensionMatchedFlows, matchedFlows},
             {Keys::extensionPassedFlows, passedFlows},
             {Keys::extensionLastFlowAt, now()}});
}

void TransparentProxyProvider::stampLastAIFlow()
{
    if (!deps_.store)
        return;
    double t = now();
    bool write = false;
    {
        std::lock_guard lock(statsLock);
        if (t - lastAIFlowStampAt >= aiFlowStampThrottle) {
            lastAIFlowStampAt = t;
            write = true;
        }
    }
    if (write)
        publish({{Keys::lastAIFlowAt, t}});
}

// ---------------------------------------------------------------------------------------
// Start and stop

std::string TransparentProxyProvider::startProxy(const StartOptions& options)
{
    startedAt = now();
    heartbeatInterval_ = options.heartbeatInterval;
    logger.setDebugEnabled(logLevel() >= 1);
    logger.info("🟢 NE starting — Phase 2 relay mode");
    logger.info(cat("NE config: appGroup=", appGroupID, ", monitorPort=", monitorPort()));
    if (deps_.store) {
        std::int64_t prior = deps_.store->integer(Keys::extensionFailOpenFlows).value_or(0);
        if (prior > 0) {
            {
                std::lock_guard lock(statsLock);
                failOpenAttempts = prior;
            }
            logger.info(cat("NE resuming with ", prior, " prior fail-open flows recorded"));
        }
    }
    updateExtensionHealth(true);
    auto domains = configuredDomains();
    logger.info(cat("NE domains (", domains.size(), "): ", join(domains, ", ")));
    logger.info(cat("NE startup state: monitorHealthy=", isMonitorHealthy(), ", bypass=", bypassEnabled()));

    uid_ = options.uid;
    ownMark_ = options.ownMark;

    // Listen on loopback first, so the redirect never points at a closed port.
    std::string error;
    // The extension's own connections leave the table's hands only by their mark: without
    // it they would come straight back.
    if (ownMark_ != 0) {
        if (int why = net::canMarkSockets(ownMark_))
            error = cat("cannot mark its own connections, so they would loop back to it: ", std::strerror(why));
    }
    for (int attempt = 0; attempt < 8 && listeners_.empty() && error.empty(); ++attempt) {
        int v4 = net::listenOn(Endpoint{options.listenAddress, options.listenPort});
        if (v4 < 0) {
            error = cat("cannot listen on ", options.listenAddress, ":", options.listenPort, ": ", std::strerror(errno));
            break;
        }
        std::uint16_t port = net::localEndpoint(v4)->port;
        int v6 = options.listenAddress6.empty() ? -1 : net::listenOn(Endpoint{options.listenAddress6, port});
        if (v6 < 0 && !options.listenAddress6.empty() && errno == EADDRINUSE && options.listenPort == 0) {
            ::close(v4);
            continue;
        }
        listeners_.push_back(v4);
        if (v6 >= 0)
            listeners_.push_back(v6);
        listenPort_ = port;
    }
    // Every port tried was taken: a redirect now would point at no one.
    if (listeners_.empty() && error.empty())
        error = cat("cannot listen on ", options.listenAddress, " and ", options.listenAddress6, ": no free port");
    // Without a listener on ::1, IPv6 connections are left alone rather than sent nowhere.
    bool haveV6 = listeners_.size() > 1;

    // The table cannot tell names: it hands over every TCP 443 connection, and the name in
    // each ClientHello decides.
    std::size_t wildcard = std::size_t(
        std::count_if(domains.begin(), domains.end(), [](const auto& d) { return d.find('*') != std::string::npos; }));
    logger.info(cat("NE rules: TCP/443 ", haveV6 ? "v4+v6" : "v4", " redirected to the relay + UDP/443 v4+v6 refused",
                    " — claiming by name: ", domains.size(), " patterns (", domains.size() - wildcard, " exact, ",
                    wildcard, " wildcard)"));
    logger.info(cat("NE claiming domains: ", join(domains, ", ")));
    buildDNSMap();

    std::vector<std::string> udpAddresses;
    if (error.empty()) {
        udpAddresses = claimedAddresses();
        {
            std::lock_guard lock(claimsMutex_);
            claimedUdp_.insert(udpAddresses.begin(), udpAddresses.end());
        }
        relayQueue = std::make_unique<WorkerPool>(options.workers, 1024);
        pump_ = std::make_unique<RelayPump>(options.pumpThreads, logger, deps_.timeouts.writeStall);
        loop_ = std::make_shared<EventLoop>();
        running_.store(true);
        writerCv_.notify_all();
        loop_->start();
        for (int fd : listeners_) {
            // Accepted sockets take TCP_NODELAY and the congestion control over from their
            // listener. Every redirected flow comes from this host: its hop to us is local.
            int one = 1;
            ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
            net::useLocalCongestionControl(fd);
            Endpoint local = net::localEndpoint(fd).value_or(Endpoint{});
            loop_->watch(fd, [this, fd, local] { acceptReady(fd, local); });
        }
        every(options.refreshInterval, [this] { refreshClaims(); });
        if (deps_.sourceApps)
            every(std::chrono::milliseconds(2000), [this] { deps_.sourceApps->refresh(); });
        if (options.watchdogPing && options.watchdogInterval.count() > 0)
            watchdogTick(options.watchdogInterval, options.watchdogPing);
        if (deps_.rules) {
            NftRuleSpec spec{options.uid, options.bypassGid, ownMark_, listenPort_, haveV6, udpAddresses};
            error = deps_.rules->install(buildNftRuleset(spec));
            // A fresh table counts refused flows from zero.
            quicBlocksSeen_ = 0;
            every(options.quicPollInterval, [this] { pollQuicBlocks(); });
        }
    }
    if (!error.empty()) {
        logger.error(cat("NE failed to set network settings: ", error));
        return error;
    }
    logger.info("NE network settings applied — TCP hostname + UDP/443 active");
    logger.info(cat("NE listening on port ", listenPort_, ", UDP/443 refusals counted for ", udpAddresses.size(),
                    " addresses of claimed names"));
    return {};
}

void TransparentProxyProvider::stopProxy(const std::string& reason)
{
    std::int64_t uptime = startedAt ? std::int64_t(now() - *startedAt) : 0;
    Stats s = stats();
    logger.info(cat("🔴 NE stopping — reason=", reason, ", uptime=", uptime, "s, totalFlows=", s.totalFlowsSeen,
                    ", matched=", s.matchedFlows, ", passed=", s.passedFlows));
    bool wasRunning = running_.exchange(false);
    // Every flow is closed while the table still stands: its address translation is what
    // carries the close back to the client. Without it a client would never learn.
    // Set-ups waiting for a client, the monitor or an origin end now, and flows still
    // queued for their decision are closed at once: none of them waits out its deadline.
    if (loop_)
        loop_->stop();
    for (int& fd : listeners_)
        net::closeFd(fd);
    if (relayQueue) {
        for (auto& job : relayQueue->takeQueued())
            job();
    }
    // Relays in progress end with the provider, as the platform's stop ends its flows.
    if (pump_)
        pump_->stop();
    // Without the table the user's connections go straight out again.
    if (deps_.rules && wasRunning) {
        std::string error = deps_.rules->remove();
        if (!error.empty())
            logger.error(cat("NE failed to remove its rules: ", error));
    }
    updateExtensionHealth(false);
}

std::vector<std::string> TransparentProxyProvider::claimedAddresses()
{
    std::vector<std::string> udp;
    for (const auto& [address, name] : dnsMapSnapshot()) {
        if (matchesDomain(name))
            udp.push_back(address);
    }
    return udp;
}

void TransparentProxyProvider::refreshClaims()
{
    buildDNSMap();
    std::vector<std::string> fresh;
    {
        std::lock_guard lock(claimsMutex_);
        for (const auto& a : claimedAddresses()) {
            if (!claimedUdp_.count(a))
                fresh.push_back(a);
        }
    }
    std::string script = buildNftAddElements(uid_, fresh);
    if (script.empty() || !deps_.rules || !running_.load())
        return;
    std::string error = deps_.rules->install(script);
    if (!error.empty()) {
        logger.error(cat("NE failed to add addresses of claimed names: ", error));
        return;
    }
    std::lock_guard lock(claimsMutex_);
    claimedUdp_.insert(fresh.begin(), fresh.end());
    logger.info(cat("NE counting UDP/443 refusals for ", fresh.size(), " more addresses of claimed names"));
}

void TransparentProxyProvider::every(std::chrono::milliseconds interval, std::function<void()> job)
{
    // The next round is timed from the end of this one, so rounds never overlap.
    loop_->runAfter(interval, [this, interval, job] {
        if (!running_.load())
            return;
        if (!relayQueue->submit([this, interval, job] {
                job();
                if (running_.load())
                    every(interval, job);
            }))
            every(interval, job);
    });
}

void TransparentProxyProvider::watchdogTick(std::chrono::milliseconds interval, std::function<void()> ping)
{
    // On the loop's own thread: a loop that hangs stops the pings.
    loop_->runAfter(interval, [this, interval, ping] {
        if (!running_.load())
            return;
        ping();
        watchdogTick(interval, ping);
    });
}

void TransparentProxyProvider::pollQuicBlocks()
{
    auto packets = deps_.rules->counterPackets(kNftQuicCounter);
    if (!packets)
        return;
    std::int64_t first, last;
    {
        std::lock_guard lock(statsLock);
        std::int64_t fresh = *packets - quicBlocksSeen_;
        quicBlocksSeen_ = *packets;
        if (fresh <= 0)
            return;
        first = totalFlowsSeen + 1;
        totalFlowsSeen += fresh;
        matchedFlows += fresh;
        last = totalFlowsSeen;
    }
    // One line per poll, however many flows it found.
    std::int64_t count = last - first + 1;
    logger.info(cat("QUIC blocked #", first, count > 1 ? cat("-#", last) : std::string(), " via reject rule: ", count,
                    count > 1 ? " UDP/443 flows" : " UDP/443 flow", " to claimed addresses refused since the last poll"));
    updateFlowStats();
}

// Runs on the loop thread. Each flow waits there for its first bytes; one whose name is
// claimed goes on on a worker. No client's silence holds anything but its own flow.
void TransparentProxyProvider::acceptReady(int listener, const Endpoint& local)
{
    // A few at a time, so a burst of connections does not keep other flows waiting.
    for (int accepted = 0; accepted < 64; ++accepted) {
        sockaddr_storage peer{};
        socklen_t peerLength = sizeof peer;
        int fd = ::accept4(listener, reinterpret_cast<sockaddr*>(&peer), &peerLength, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (isLocalShortage(errno)) {
                noteShortage(std::string("accepting a connection: ") + std::strerror(errno));
                // The rest wait in the backlog until descriptors are free, instead of the
                // loop spinning on a listener that stays readable.
                loop_->pauseWatch(listener, std::chrono::milliseconds(50));
            }
            return;
        }
        if (shortage_.exchange(false))
            logger.info("NE has local resources again — accepting connections");
        // TCP_NODELAY comes from the listener. The listener's address is the socket's own.
        Flow flow;
        flow.fd = fd;
        flow.remote = deps_.originalDestination->lookupAccepted(fd, local);
        if (auto client = net::fromSockaddr(reinterpret_cast<sockaddr*>(&peer)))
            flow.client = *client;
        if (!flow.remote) {
            // Only redirected connections are served: the port is no open proxy.
            logger.error(cat("NE closing a connection from ", flow.client.address, ":", flow.client.port,
                             " that was not redirected"));
            net::closeWithReset(flow.fd);
            continue;
        }
        serveFlow(std::move(flow), busyToken());
    }
}

} // namespace slne
