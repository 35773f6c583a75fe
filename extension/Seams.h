// What the provider needs from the system, as interfaces: the real ones are in
// SystemSeams.cpp and NftRules.cpp; tests supply their own.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Net.h"

namespace slne {

class Resolver {
public:
    virtual ~Resolver() = default;
    // Numeric addresses of a name in resolver order (repeats kept); empty with error set on failure.
    virtual std::vector<std::string> resolve(const std::string& name, std::string& error) = 0;
};

// Where an accepted socket was going before the redirect; nothing when it was not redirected.
class OriginalDestination {
public:
    virtual ~OriginalDestination() = default;
    virtual std::optional<Endpoint> lookup(int acceptedFd) = 0;
    // The same for a socket accepted on `local` (the listener's own address), which then
    // need not be asked for.
    virtual std::optional<Endpoint> lookupAccepted(int acceptedFd, const Endpoint& local)
    {
        (void)local;
        return lookup(acceptedFd);
    }
};

// The identifier of the program that opened a redirected connection ("" when unknown).
class SourceAppResolver {
public:
    virtual ~SourceAppResolver() = default;
    virtual std::string identify(const Endpoint& clientLocal, const Endpoint& originalDestination) = 0;
    // Looks for the programs again; called every few seconds off the flows' path.
    virtual void refresh() {}
};

// Who owns the socket at the other end of one of our loopback connections.
class SocketOwners {
public:
    virtual ~SocketOwners() = default;
    // The user id of the socket that the connected TCP socket `fd` talks to; nothing when
    // the kernel cannot tell, with localShortage set when that is because this process ran
    // short (of descriptors, of memory) asking.
    virtual std::optional<unsigned> peerOwner(int fd, bool& localShortage) = 0;
};

// Installs and removes the redirect rules.
class RuleInstaller {
public:
    virtual ~RuleInstaller() = default;
    // Empty on success, else the error text.
    virtual std::string install(const std::string& ruleset) = 0;
    virtual std::string remove() = 0;
    // The packets a named counter of the table has counted; nothing when it cannot be read.
    virtual std::optional<std::int64_t> counterPackets(const std::string& name)
    {
        (void)name;
        return std::nullopt;
    }
};

class SystemResolver : public Resolver {
public:
    std::vector<std::string> resolve(const std::string& name, std::string& error) override;
};

class SocketOriginalDestination : public OriginalDestination {
public:
    std::optional<Endpoint> lookup(int acceptedFd) override;
    std::optional<Endpoint> lookupAccepted(int acceptedFd, const Endpoint& local) override;
};

// Asks the kernel through sock_diag, and reads /proc/net/tcp{,6} when that cannot answer.
class KernelSocketOwners : public SocketOwners {
public:
    std::optional<unsigned> peerOwner(int fd, bool& localShortage) override;
};

// Finds the client process through /proc: only our own programs ("spendlark" is the
// application, "sl-monitor" the monitor) get an identifier, everything else is "". A
// monitor running in the bypass group is left out: the table never hands over its
// connections, and it holds two sockets per relay, which every flow would otherwise look
// through.
class ProcSourceAppResolver : public SourceAppResolver {
public:
    explicit ProcSourceAppResolver(unsigned uid, std::optional<unsigned> bypassGid = std::nullopt);
    std::string identify(const Endpoint& clientLocal, const Endpoint& originalDestination) override;
    // Reads every process of the user again (a program may have been exec'd into one known
    // before); identify uses what the last look found, and looks for new processes itself.
    void refresh() override;

private:
    struct Candidate {
        int pid;
        std::string identifier;
    };
    struct Process {
        bool ownedByUser = false;
        std::string identifier; // one of ours, or ""
        Clock::time_point firstSeen;
    };
    // The identifier of one process, and whether it runs as the user; false when it is gone.
    bool readProcess(const std::string& pid, Process& out);
    std::vector<Candidate> candidates();
    // Processes started (or exec'd soon after their start) since the last look: the ones
    // among them that are ours. Cheap when no process was created since.
    std::vector<Candidate> lookForNew();

    unsigned uid_;
    std::optional<unsigned> bypassGid_;
    std::mutex mutex_;
    std::map<int, Process> processes_;
    std::string lastPid_; // the kernel's last allocated process id at the last look
    bool scanned_ = false;
};

} // namespace slne
