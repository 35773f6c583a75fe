// slne-bench serve PORTFILE   — runs a plain sink and a fake monitor (CONNECT, then sink)
//                               on loopback and writes "plain=P monitor=M" to PORTFILE.
// slne-bench client BYTES CONNECTIONS ROUNDS RUNS name=host:port...
//                             — per target: bulk throughput of BYTES (median of ROUNDS) and
//                               the set-up time of CONNECTIONS connections (connect, first
//                               bytes, answer); RUNS times over all targets in turn, then the
//                               median of the runs and their spread.
// slne-bench silent COUNT SAMPLES ROUNDS host:port
//                             — a good client's set-up time with no other connection, then
//                               with COUNT connections open that never send a byte; ROUNDS
//                               rounds of both.
//
// Protocol after any CONNECT: the client's first bytes are 'B' + 8-byte length (bulk: the
// sink reads that many bytes and answers 'k') or 'L' (latency: the sink answers 'a').
#include <algorithm>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include "Net.h"

using namespace slne;
using Ms = std::chrono::duration<double, std::milli>;

namespace {

bool recvAll(int fd, void* buf, size_t n)
{
    auto* p = static_cast<char*>(buf);
    while (n) {
        ssize_t r = ::recv(fd, p, n, 0);
        if (r <= 0)
            return false;
        p += r;
        n -= size_t(r);
    }
    return true;
}

bool sendAll(int fd, const void* buf, size_t n)
{
    auto* p = static_cast<const char*>(buf);
    while (n) {
        ssize_t r = ::send(fd, p, n, MSG_NOSIGNAL);
        if (r <= 0)
            return false;
        p += r;
        n -= size_t(r);
    }
    return true;
}

void blocking(int fd)
{
    int flags = ::fcntl(fd, F_GETFL);
    ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    int one = 1;
    ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
}

void serveOne(int fd, bool monitor)
{
    blocking(fd);
    if (monitor) {
        std::string head;
        char c;
        while (head.find("\r\n\r\n") == std::string::npos) {
            if (::recv(fd, &c, 1, 0) != 1) {
                ::close(fd);
                return;
            }
            head.push_back(c);
        }
        static const char ok[] = "HTTP/1.1 200 Connection established\r\n\r\n";
        sendAll(fd, ok, sizeof ok - 1);
    }
    char op;
    while (recvAll(fd, &op, 1)) {
        if (op == 'L') {
            sendAll(fd, "a", 1);
        } else if (op == 'B') {
            unsigned char len[8];
            if (!recvAll(fd, len, 8))
                break;
            unsigned long long n = 0;
            for (unsigned char b : len)
                n = (n << 8) | b;
            std::vector<char> buf(1 << 20);
            while (n) {
                ssize_t r = ::recv(fd, buf.data(), std::min<unsigned long long>(n, buf.size()), 0);
                if (r <= 0)
                    break;
                n -= (unsigned long long)r;
            }
            sendAll(fd, "k", 1);
        } else {
            break;
        }
    }
    ::close(fd);
}

void serveLoop(int listener, bool monitor)
{
    for (;;) {
        pollfd p{listener, POLLIN, 0};
        ::poll(&p, 1, -1);
        int fd = ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd >= 0)
            std::thread(serveOne, fd, monitor).detach();
    }
}

int serve(const char* portFile)
{
    int plain = net::listenOn(Endpoint{"127.0.0.1", 0});
    int monitor = net::listenOn(Endpoint{"127.0.0.1", 0});
    if (plain < 0 || monitor < 0)
        return 1;
    std::ofstream(portFile) << "plain=" << net::localEndpoint(plain)->port
                            << " monitor=" << net::localEndpoint(monitor)->port << "\n";
    std::thread(serveLoop, monitor, true).detach();
    serveLoop(plain, false);
    return 0;
}

struct Target {
    std::string name;
    Endpoint endpoint;
};

int dial(const Endpoint& e)
{
    auto c = net::connectWithin(e, std::chrono::seconds(5));
    if (c.fd >= 0)
        blocking(c.fd);
    return c.fd;
}

double bulkSeconds(const Endpoint& e, unsigned long long bytes)
{
    int fd = dial(e);
    if (fd < 0)
        return -1;
    int big = 4 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
    unsigned char head[9] = {'B'};
    for (int i = 0; i < 8; ++i)
        head[1 + i] = (unsigned char)(bytes >> (56 - 8 * i));
    std::vector<char> buf(256 << 10, 'x');
    auto start = std::chrono::steady_clock::now();
    if (!sendAll(fd, head, sizeof head))
        return -1;
    unsigned long long left = bytes;
    while (left) {
        size_t n = std::min<unsigned long long>(left, buf.size());
        if (!sendAll(fd, buf.data(), n)) {
            ::close(fd);
            return -1;
        }
        left -= n;
    }
    char ack = 0;
    bool ok = recvAll(fd, &ack, 1) && ack == 'k';
    auto end = std::chrono::steady_clock::now();
    ::close(fd);
    return ok ? std::chrono::duration<double>(end - start).count() : -1;
}

// Connect, send the first bytes, wait for the answer: what a new TLS client waits for
// before its handshake can go on.
double setupMs(const Endpoint& e)
{
    auto start = std::chrono::steady_clock::now();
    int fd = dial(e);
    if (fd < 0)
        return -1;
    char a = 0;
    bool ok = sendAll(fd, "L", 1) && recvAll(fd, &a, 1) && a == 'a';
    auto end = std::chrono::steady_clock::now();
    ::close(fd);
    return ok ? Ms(end - start).count() : -1;
}

double percentile(std::vector<double> v, double p)
{
    if (v.empty())
        return -1;
    std::sort(v.begin(), v.end());
    size_t i = size_t(p * double(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

struct RunFigures {
    double mibPerSecond = -1;
    double setupP50 = -1, setupP90 = -1, setupP99 = -1;
    int failures = 0;
};

RunFigures measure(const Target& t, unsigned long long bytes, int connections, int rounds)
{
    RunFigures f;
    std::vector<double> rates;
    for (int r = 0; r < rounds; ++r) {
        double s = bulkSeconds(t.endpoint, bytes);
        if (s > 0)
            rates.push_back(double(bytes) / (1024.0 * 1024.0) / s);
    }
    std::vector<double> setups;
    for (int i = 0; i < connections; ++i) {
        double ms = setupMs(t.endpoint);
        if (ms < 0)
            ++f.failures;
        else
            setups.push_back(ms);
    }
    f.mibPerSecond = percentile(rates, 0.5);
    f.setupP50 = percentile(setups, 0.5);
    f.setupP90 = percentile(setups, 0.9);
    f.setupP99 = percentile(setups, 0.99);
    return f;
}

void printRow(const char* label, const std::string& name, const RunFigures& f, const RunFigures& direct)
{
    std::printf("%-8s %-10s %10.0f %7.0f%% %10.3fms %+9.3fms %10.3fms %10.3fms %9d\n", label, name.c_str(),
                f.mibPerSecond, 100.0 * f.mibPerSecond / direct.mibPerSecond, f.setupP50, f.setupP50 - direct.setupP50,
                f.setupP90, f.setupP99, f.failures);
}

// Runs interleave the targets, so load that comes and goes falls on all of them alike.
int client(unsigned long long bytes, int connections, int rounds, int runs, const std::vector<Target>& targets)
{
    std::printf("%-8s %-10s %10s %8s %12s %11s %12s %12s %9s\n", "run", "path", "MiB/s", "of direct", "setup p50",
                "added", "setup p90", "setup p99", "failures");
    std::vector<std::vector<RunFigures>> all(targets.size());
    for (int run = 1; run <= runs; ++run) {
        for (std::size_t i = 0; i < targets.size(); ++i)
            all[i].push_back(measure(targets[i], bytes, connections, rounds));
        for (std::size_t i = 0; i < targets.size(); ++i)
            printRow(("#" + std::to_string(run)).c_str(), targets[i].name, all[i].back(), all[0].back());
        std::fflush(stdout);
    }
    if (runs < 2)
        return 0;
    // Per target: the median run and the spread, each figure taken relative to direct in the same run.
    std::printf("\nmedian of %d runs [min – max]\n", runs);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        std::vector<double> rate, share, p50, added;
        for (int r = 0; r < runs; ++r) {
            const auto& f = all[i][std::size_t(r)];
            const auto& d = all[0][std::size_t(r)];
            rate.push_back(f.mibPerSecond);
            share.push_back(100.0 * f.mibPerSecond / d.mibPerSecond);
            p50.push_back(f.setupP50);
            added.push_back(f.setupP50 - d.setupP50);
        }
        auto range = [](std::vector<double> v, const char* fmt) {
            std::sort(v.begin(), v.end());
            char buf[128];
            std::snprintf(buf, sizeof buf, fmt, percentile(v, 0.5), v.front(), v.back());
            return std::string(buf);
        };
        std::printf("%-10s %s MiB/s, %s of direct, set-up p50 %s, added %s\n", targets[i].name.c_str(),
                    range(rate, "%.0f [%.0f – %.0f]").c_str(), range(share, "%.0f%% [%.0f – %.0f]").c_str(),
                    range(p50, "%.3f ms [%.3f – %.3f]").c_str(), range(added, "%+.3f ms [%+.3f – %+.3f]").c_str());
    }
    return 0;
}

// A good client among connections that never send anything.
// Rounds alternate between the client alone and among the silent connections, so a swing in
// the machine's load lands on both sides rather than on one.
int silent(int count, int samples, int rounds, const Endpoint& target)
{
    std::vector<double> alone, crowded, ratios;
    int aloneFailures = 0, crowdedFailures = 0;
    std::size_t opened = 0;
    auto sample = [&](std::vector<double>& all, int& failures) {
        std::vector<double> setups;
        for (int i = 0; i < samples; ++i) {
            double ms = setupMs(target);
            if (ms < 0)
                ++failures;
            else
                setups.push_back(ms);
        }
        all.insert(all.end(), setups.begin(), setups.end());
        return percentile(setups, 0.5);
    };
    for (int round = 0; round < rounds; ++round) {
        double a = sample(alone, aloneFailures);
        std::vector<int> quiet;
        for (int i = 0; i < count; ++i) {
            int fd = dial(target);
            if (fd >= 0)
                quiet.push_back(fd);
        }
        // Every silent connection has been accepted and is being waited on.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        double c = sample(crowded, crowdedFailures);
        opened = std::max(opened, quiet.size());
        for (int fd : quiet)
            ::close(fd);
        if (a > 0)
            ratios.push_back(c / a);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    double a = percentile(alone, 0.5), c = percentile(crowded, 0.5);
    std::printf("good client set-up p50 over %d rounds: %.3f ms alone, %.3f ms with %zu silent connections open "
                "(%.2fx; per round %.2fx [%.2f – %.2f]); p99 %.3f ms / %.3f ms; failures %d / %d\n",
                rounds, a, c, opened, c / a, percentile(ratios, 0.5),
                ratios.empty() ? 0.0 : *std::min_element(ratios.begin(), ratios.end()),
                ratios.empty() ? 0.0 : *std::max_element(ratios.begin(), ratios.end()), percentile(alone, 0.99),
                percentile(crowded, 0.99), aloneFailures, crowdedFailures);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    if (argc >= 3 && std::strcmp(argv[1], "serve") == 0)
        return serve(argv[2]);
    if (argc == 6 && std::strcmp(argv[1], "silent") == 0) {
        std::string spec = argv[5];
        auto colon = spec.rfind(':');
        if (colon == std::string::npos)
            return 2;
        return silent(std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]),
                      Endpoint{spec.substr(0, colon), (std::uint16_t)std::stoi(spec.substr(colon + 1))});
    }
    if (argc >= 7 && std::strcmp(argv[1], "client") == 0) {
        std::vector<Target> targets;
        for (int i = 6; i < argc; ++i) {
            std::string spec = argv[i];
            auto eq = spec.find('='), colon = spec.rfind(':');
            if (eq == std::string::npos || colon == std::string::npos || colon < eq)
                return 2;
            targets.push_back({spec.substr(0, eq),
                               Endpoint{spec.substr(eq + 1, colon - eq - 1), (std::uint16_t)std::stoi(spec.substr(colon + 1))}});
        }
        return client(std::stoull(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), targets);
    }
    std::fprintf(stderr, "usage: slne-bench serve PORTFILE | client BYTES CONNECTIONS ROUNDS RUNS name=addr:port... |"
                         " silent COUNT SAMPLES ROUNDS addr:port\n");
    return 2;
}
