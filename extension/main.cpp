// spendlark-network-extension: runs as the systemd instance of one user, as that user and in
// the user's group (so it may look at the user's processes), with CAP_NET_ADMIN only. Start
// installs the user's redirect table and tells the service manager it is ready; the event
// loop keeps the manager's watchdog fed; SIGTERM or SIGINT stops the proxy and removes the
// table.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include <grp.h>
#include <pthread.h>
#include <sys/resource.h>
#include <unistd.h>

#include "NftRules.h"
#include "ServiceNotifier.h"
#include "TransparentProxyProvider.h"

namespace {

void usage()
{
    std::fprintf(stderr,
                 "usage: spendlark-network-extension [--uid UID] [--bypass-group NAME|GID] [--listen-port PORT]\n"
                 "                                   [--workers N] [--no-ipv6] [--first-bytes-ms MS]\n");
}

bool parseUnsigned(const char* text, unsigned long max, unsigned long& out)
{
    if (!text || !*text)
        return false;
    char* end = nullptr;
    errno = 0;
    unsigned long v = std::strtoul(text, &end, 10);
    if (errno != 0 || *end != '\0' || v > max || text[0] == '-')
        return false;
    out = v;
    return true;
}

// Each relay holds the client, the monitor connection and two pipes: a service's default
// soft limit of 1024 descriptors would run out at about 170 relays. The hard limit is ours
// to take.
void raiseDescriptorLimit()
{
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= limit.rlim_max)
        return;
    rlim_t before = limit.rlim_cur;
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? rlim_t(1) << 20 : limit.rlim_max;
    if (::setrlimit(RLIMIT_NOFILE, &limit) == 0)
        std::fprintf(stderr, "<5>NE descriptor limit raised from %llu to %llu\n", (unsigned long long)before,
                     (unsigned long long)limit.rlim_cur);
    else
        std::fprintf(stderr, "<3>NE cannot raise its descriptor limit from %llu: %s\n", (unsigned long long)before,
                     std::strerror(errno));
}

} // namespace

int main(int argc, char** argv)
{
    slne::StartOptions options;
    options.uid = ::getuid();
    slne::RelayTimeouts timeouts;
    std::string bypassGroup = "spendlark-bypass";
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        const char* value = i + 1 < argc ? argv[i + 1] : nullptr;
        unsigned long v = 0;
        if (arg == "--uid" && parseUnsigned(value, 0xFFFFFFFEul, v)) {
            options.uid = unsigned(v);
            ++i;
        } else if (arg == "--bypass-group" && value) {
            bypassGroup = value;
            ++i;
        } else if (arg == "--listen-port" && parseUnsigned(value, 65535, v)) {
            options.listenPort = std::uint16_t(v);
            ++i;
        } else if (arg == "--workers" && parseUnsigned(value, 1024, v) && v > 0) {
            options.workers = v;
            ++i;
        } else if (arg == "--no-ipv6") {
            options.listenAddress6.clear();
        } else if (arg == "--first-bytes-ms" && parseUnsigned(value, 600000, v) && v > 0) {
            // How long a client may stay silent before its connection goes straight out.
            timeouts.clientFirstRead = std::chrono::milliseconds(v);
            ++i;
        } else {
            usage();
            return 2;
        }
    }

    unsigned long gid = 0;
    if (parseUnsigned(bypassGroup.c_str(), 0xFFFFFFFEul, gid)) {
        options.bypassGid = unsigned(gid);
    } else if (const group* g = ::getgrnam(bypassGroup.c_str())) {
        options.bypassGid = g->gr_gid;
    } else {
        std::fprintf(stderr, "<3>NE cannot start: group %s does not exist\n", bypassGroup.c_str());
        return 1;
    }
    // The extension's own connections to the monitor and the origins are exempt from the
    // redirect by their mark (the start fails when it cannot set it); the group exempts the
    // monitor's.
    options.ownMark = slne::kOwnSocketMark;

    std::signal(SIGPIPE, SIG_IGN);
    raiseDescriptorLimit();
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGTERM);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr); // every thread inherits the mask

    slne::ProviderDependencies deps;
    std::string storePath = slne::IniSharedStore::defaultPath();
    if (!storePath.empty())
        deps.store = std::make_shared<slne::IniSharedStore>(storePath);
    deps.resolver = std::make_shared<slne::SystemResolver>();
    deps.originalDestination = std::make_shared<slne::SocketOriginalDestination>();
    deps.sourceApps = std::make_shared<slne::ProcSourceAppResolver>(options.uid, options.bypassGid);
    deps.rules = std::make_shared<slne::NftRuleInstaller>(slne::nftTableName(options.uid));
    deps.timeouts = timeouts;

    // Every HTTPS connection of the user passes the relay: a hung extension must not hold
    // them. The manager restarts it when the loop stops feeding the watchdog, and its stop
    // removes the table.
    slne::ServiceNotifier notifier;
    if (notifier.watchdogLimit().count() > 0) {
        options.watchdogInterval =
            std::max(std::chrono::milliseconds(1), std::chrono::duration_cast<std::chrono::milliseconds>(notifier.watchdogLimit() / 4));
        options.watchdogPing = [&notifier] { notifier.notify("WATCHDOG=1"); };
    }

    int status = 0;
    auto provider = std::make_unique<slne::TransparentProxyProvider>(std::move(deps));
    std::string error = provider->startProxy(options);
    if (!error.empty()) {
        provider->stopProxy("start failed");
        status = 1;
    } else {
        notifier.notify("READY=1\nSTATUS=Claiming by name on port " + std::to_string(provider->listenPort()));
        int sig = 0;
        sigwait(&stopSignals, &sig);
        notifier.notify("STOPPING=1");
        provider->stopProxy(std::string("signal ") + ::strsignal(sig));
    }
    // Stop has removed the table, closed every flow and written the store. A worker can
    // still sit in a name lookup; it must not hold up the exit past the unit's stop time.
    std::fflush(nullptr);
    std::_Exit(status);
}
