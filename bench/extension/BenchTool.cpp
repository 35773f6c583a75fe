// slne-bench serve PORTFILE MONITOR_UID CERTDIR PLAIN_ADDR... tls=TLS_ADDR
//                             — plain sinks on port 443 of each PLAIN_ADDR, a fake monitor
//                               (CONNECT, then the same sink) on loopback whose socket belongs
//                               to MONITOR_UID, and a TLS origin on TLS_ADDR:443; writes
//                               "monitor=M ca=PATH" to PORTFILE.
// slne-bench client BYTES CONNECTIONS ROUNDS RUNS name=UID,ADDR,PORT,SNI...
//                             — per path (its sockets belong to UID): bulk throughput of BYTES
//                               (median of ROUNDS) and the set-up time of CONNECTIONS
//                               connections (connect, first bytes, answer); RUNS times over all
//                               paths in turn, then the median of the runs and their spread,
//                               each figure against the first path of the same run.
// slne-bench https COUNT RUNS CA name=UID...
//                             — per path, COUNT HTTPS exchanges at once (connect, TLS
//                               handshake, request, answer) to names under bench.test that no
//                               pattern claims; RUNS times over the paths in turn: the median
//                               and p99 latency of each, and p99 against the first path.
// slne-bench silent COUNT SAMPLES ROUNDS UID ADDR PORT SNI
//                             — a good client's set-up time with no other connection, then
//                               with COUNT connections open that never send a byte; ROUNDS
//                               rounds of both.
//
// Every client starts as a TLS client does, with a ClientHello record naming SNI: it is what
// the extension decides by. The sinks skip that record; then the client's bytes are 'B' +
// 8-byte length (bulk: the sink reads that many bytes and answers 'k') or 'L' (latency: the
// sink answers 'a'). Run as root: each path's sockets are made as its user (the file-system
// user of the thread), which is whom the extension's table sees.
#include <algorithm>
#include <barrier>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "ExtensionFakes.h"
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

// The sockets this thread makes from now on belong to uid (root may set any).
void socketsAs(unsigned uid)
{
    ::syscall(SYS_setfsuid, uid);
}

void serveOne(int fd, bool monitor)
{
    blocking(fd);
    if (monitor) {
        // The request head is taken up to its end and no further, as a proxy's buffered
        // reader does it: a look at what has come, then one read of the head.
        std::string head;
        char buf[4096];
        for (;;) {
            ssize_t n = ::recv(fd, buf, sizeof buf, MSG_PEEK);
            if (n <= 0) {
                ::close(fd);
                return;
            }
            std::string seen = head + std::string(buf, std::size_t(n));
            auto end = seen.find("\r\n\r\n", head.size() < 3 ? 0 : head.size() - 3);
            std::size_t take = end == std::string::npos ? std::size_t(n) : end + 4 - head.size();
            if (!recvAll(fd, buf, take)) {
                ::close(fd);
                return;
            }
            head.append(buf, take);
            if (end != std::string::npos)
                break;
        }
        static const char ok[] = "HTTP/1.1 200 Connection established\r\n\r\n";
        sendAll(fd, ok, sizeof ok - 1);
    }
    // The ClientHello record.
    unsigned char header[5];
    std::vector<char> record;
    if (recvAll(fd, header, sizeof header)) {
        record.resize((std::size_t(header[3]) << 8) | header[4]);
        if (!recvAll(fd, record.data(), record.size())) {
            ::close(fd);
            return;
        }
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

int serve(const std::string& portFile, unsigned monitorUid, const std::string& certDir,
          const std::vector<std::string>& addresses)
{
    std::string tlsAddress;
    for (const auto& a : addresses) {
        if (a.rfind("tls=", 0) == 0) {
            tlsAddress = a.substr(4);
            continue;
        }
        int plain = net::listenOn(Endpoint{a, 443}, 4096);
        if (plain < 0) {
            std::perror(("listen on " + a).c_str());
            return 1;
        }
        std::thread(serveLoop, plain, false).detach();
    }
    // The monitor listens and accepts as the user whose flows it gets (the extension relays to
    // no one else): its threads, made by this one, keep that user.
    int monitor = -1;
    std::thread([&] {
        socketsAs(monitorUid);
        monitor = net::listenOn(Endpoint{"127.0.0.1", 0}, 4096);
        if (monitor >= 0)
            std::thread(serveLoop, monitor, true).detach();
    }).join();
    if (monitor < 0)
        return 1;
    std::unique_ptr<fakes::FakeOrigin> origin;
    fakes::TlsFiles tls;
    if (!tlsAddress.empty()) {
        tls = fakes::makeTestCertificates(certDir, "site.bench.test", "origin", {"*.bench.test"});
        if (tls.caPem.empty())
            return 1;
        origin = std::make_unique<fakes::FakeOrigin>(Endpoint{tlsAddress, 443}, &tls);
    }
    std::ofstream(portFile + ".new") << "monitor=" << net::localEndpoint(monitor)->port << " ca=" << tls.caPem << "\n";
    std::rename((portFile + ".new").c_str(), portFile.c_str());
    for (;;)
        ::pause();
}

struct Path {
    std::string name;
    unsigned uid = 0;
    Endpoint endpoint;
    std::string hello; // the ClientHello record the client starts with
};

int dial(const Endpoint& e)
{
    auto c = net::connectWithin(e, std::chrono::seconds(5));
    if (c.fd >= 0)
        blocking(c.fd);
    return c.fd;
}

double bulkSeconds(const Path& path, unsigned long long bytes)
{
    int fd = dial(path.endpoint);
    if (fd < 0)
        return -1;
    int big = 4 << 20;
    ::setsockopt(fd, SOL_SOCKET, SO_SNDBUF, &big, sizeof big);
    std::string head = path.hello + 'B';
    for (int i = 0; i < 8; ++i)
        head.push_back(char((bytes >> (56 - 8 * i)) & 0xff));
    std::vector<char> buf(256 << 10, 'x');
    auto start = std::chrono::steady_clock::now();
    if (!sendAll(fd, head.data(), head.size())) {
        ::close(fd);
        return -1;
    }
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
double setupMs(const Path& path)
{
    std::string first = path.hello + 'L';
    auto start = std::chrono::steady_clock::now();
    int fd = dial(path.endpoint);
    if (fd < 0)
        return -1;
    char a = 0;
    bool ok = sendAll(fd, first.data(), first.size()) && recvAll(fd, &a, 1) && a == 'a';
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

// The samples that are times (a failed sample is negative); failures counts the others.
std::vector<double> successes(const std::vector<double>& samples, int& failures)
{
    std::vector<double> ok;
    for (double v : samples) {
        if (v < 0)
            ++failures;
        else
            ok.push_back(v);
    }
    return ok;
}

std::string range(std::vector<double> v, const char* fmt)
{
    std::sort(v.begin(), v.end());
    char buf[160];
    std::snprintf(buf, sizeof buf, fmt, percentile(v, 0.5), v.front(), v.back());
    return buf;
}

struct RunFigures {
    double mibPerSecond = -1;
    double setupP50 = -1, setupP90 = -1, setupP99 = -1;
    int failures = 0;
};

RunFigures measure(const Path& path, unsigned long long bytes, int connections, int rounds)
{
    RunFigures f;
    std::thread([&] {
        socketsAs(path.uid);
        std::vector<double> rates;
        for (int r = 0; r < rounds; ++r) {
            double s = bulkSeconds(path, bytes);
            if (s > 0)
                rates.push_back(double(bytes) / (1024.0 * 1024.0) / s);
        }
        std::vector<double> samples;
        for (int i = 0; i < connections; ++i)
            samples.push_back(setupMs(path));
        std::vector<double> setups = successes(samples, f.failures);
        f.mibPerSecond = percentile(rates, 0.5);
        f.setupP50 = percentile(setups, 0.5);
        f.setupP90 = percentile(setups, 0.9);
        f.setupP99 = percentile(setups, 0.99);
    }).join();
    return f;
}

void printRow(const char* label, const std::string& name, const RunFigures& f, const RunFigures& base)
{
    std::printf("%-8s %-12s %10.0f %7.0f%% %10.3fms %+9.3fms %10.3fms %10.3fms %9d\n", label, name.c_str(),
                f.mibPerSecond, 100.0 * f.mibPerSecond / base.mibPerSecond, f.setupP50, f.setupP50 - base.setupP50,
                f.setupP90, f.setupP99, f.failures);
}

// Runs interleave the paths, so load that comes and goes falls on all of them alike.
int client(unsigned long long bytes, int connections, int rounds, int runs, const std::vector<Path>& paths)
{
    std::printf("%-8s %-12s %10s %8s %12s %11s %12s %12s %9s\n", "run", "path", "MiB/s", "of first", "setup p50",
                "added", "setup p90", "setup p99", "failures");
    std::vector<std::vector<RunFigures>> all(paths.size());
    for (int run = 1; run <= runs; ++run) {
        for (std::size_t i = 0; i < paths.size(); ++i)
            all[i].push_back(measure(paths[i], bytes, connections, rounds));
        for (std::size_t i = 0; i < paths.size(); ++i)
            printRow(("#" + std::to_string(run)).c_str(), paths[i].name, all[i].back(), all[0].back());
        std::fflush(stdout);
    }
    if (runs < 2)
        return 0;
    std::printf("\nmedian of %d runs [min – max], against %s in the same run\n", runs, paths[0].name.c_str());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::vector<double> rate, share, p50, added;
        for (int r = 0; r < runs; ++r) {
            const auto& f = all[i][std::size_t(r)];
            const auto& d = all[0][std::size_t(r)];
            rate.push_back(f.mibPerSecond);
            share.push_back(100.0 * f.mibPerSecond / d.mibPerSecond);
            p50.push_back(f.setupP50);
            added.push_back(f.setupP50 - d.setupP50);
        }
        std::printf("%-12s %s MiB/s, %s, set-up p50 %s, added %s\n", paths[i].name.c_str(),
                    range(rate, "%.0f [%.0f – %.0f]").c_str(), range(share, "%.0f%% [%.0f – %.0f]").c_str(),
                    range(p50, "%.3f ms [%.3f – %.3f]").c_str(), range(added, "%+.3f ms [%+.3f – %+.3f]").c_str());
    }
    return 0;
}

struct HttpsFigures {
    double p50 = -1, p99 = -1;
    int failures = 0;
};

// count exchanges started together to the names site-I.bench.test, each on a thread of its
// own whose sockets belong to uid.
HttpsFigures httpsBurst(int count, unsigned uid, const std::string& ca)
{
    std::vector<double> ms(std::size_t(count), -1);
    std::barrier start(count);
    std::vector<std::thread> threads;
    for (int i = 0; i < count; ++i) {
        threads.emplace_back([&, i] {
            socketsAs(uid);
            std::string name = "site-" + std::to_string(i) + ".bench.test";
            start.arrive_and_wait();
            auto begin = std::chrono::steady_clock::now();
            auto result = fakes::tlsRequest(name, 443, ca, std::chrono::milliseconds(20000));
            if (result.answer == "origin:ping")
                ms[std::size_t(i)] = Ms(std::chrono::steady_clock::now() - begin).count();
        });
    }
    for (auto& t : threads)
        t.join();
    HttpsFigures f;
    std::vector<double> ok = successes(ms, f.failures);
    f.p50 = percentile(ok, 0.5);
    f.p99 = percentile(ok, 0.99);
    return f;
}

int https(int count, int runs, const std::string& ca, const std::vector<std::pair<std::string, unsigned>>& paths)
{
    std::printf("%d HTTPS exchanges at once (connect, handshake, request, answer) to names no pattern claims\n", count);
    std::printf("%-8s %-12s %12s %12s %12s %9s\n", "run", "path", "p50", "p99", "p99 ratio", "failures");
    std::vector<std::vector<HttpsFigures>> all(paths.size());
    for (int run = 1; run <= runs; ++run) {
        for (std::size_t i = 0; i < paths.size(); ++i)
            all[i].push_back(httpsBurst(count, paths[i].second, ca));
        for (std::size_t i = 0; i < paths.size(); ++i) {
            const auto& f = all[i].back();
            std::printf("#%-7d %-12s %10.2fms %10.2fms %11.2fx %9d\n", run, paths[i].first.c_str(), f.p50, f.p99,
                        f.p99 / all[0].back().p99, f.failures);
        }
        std::fflush(stdout);
    }
    std::printf("\nmedian of %d runs [min – max], against %s in the same run\n", runs, paths[0].first.c_str());
    for (std::size_t i = 0; i < paths.size(); ++i) {
        std::vector<double> p50, p99, ratio;
        for (int r = 0; r < runs; ++r) {
            p50.push_back(all[i][std::size_t(r)].p50);
            p99.push_back(all[i][std::size_t(r)].p99);
            ratio.push_back(all[i][std::size_t(r)].p99 / all[0][std::size_t(r)].p99);
        }
        std::printf("%-12s p50 %s, p99 %s, p99 ratio %s\n", paths[i].first.c_str(),
                    range(p50, "%.2f ms [%.2f – %.2f]").c_str(), range(p99, "%.2f ms [%.2f – %.2f]").c_str(),
                    range(ratio, "%.2fx [%.2f – %.2f]").c_str());
    }
    return 0;
}

// A good client among connections that never send anything.
// Rounds alternate between the client alone and among the silent connections, so a swing in
// the machine's load lands on both sides rather than on one.
int silent(int count, int samples, int rounds, const Path& path)
{
    std::vector<double> alone, crowded, ratios;
    int aloneFailures = 0, crowdedFailures = 0;
    std::size_t opened = 0;
    socketsAs(path.uid);
    auto sample = [&](std::vector<double>& all, int& failures) {
        std::vector<double> taken;
        for (int i = 0; i < samples; ++i)
            taken.push_back(setupMs(path));
        std::vector<double> setups = successes(taken, failures);
        all.insert(all.end(), setups.begin(), setups.end());
        return percentile(setups, 0.5);
    };
    for (int round = 0; round < rounds; ++round) {
        double a = sample(alone, aloneFailures);
        std::vector<int> quiet;
        for (int i = 0; i < count; ++i) {
            int fd = dial(path.endpoint);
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
    std::printf("good client (%s) set-up p50 over %d rounds: %.3f ms alone, %.3f ms with %zu silent connections open "
                "(%.2fx; per round %.2fx [%.2f – %.2f]); p99 %.3f ms / %.3f ms; failures %d / %d\n",
                path.name.c_str(), rounds, a, c, opened, c / a, percentile(ratios, 0.5),
                ratios.empty() ? 0.0 : *std::min_element(ratios.begin(), ratios.end()),
                ratios.empty() ? 0.0 : *std::max_element(ratios.begin(), ratios.end()), percentile(alone, 0.99),
                percentile(crowded, 0.99), aloneFailures, crowdedFailures);
    return 0;
}

// "name=UID,ADDR,PORT,SNI"
bool parsePath(const std::string& spec, Path& out)
{
    auto eq = spec.find('=');
    if (eq == std::string::npos)
        return false;
    std::vector<std::string> parts;
    std::size_t at = eq + 1;
    for (;;) {
        auto comma = spec.find(',', at);
        parts.push_back(spec.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos)
            break;
        at = comma + 1;
    }
    if (parts.size() != 4)
        return false;
    out.name = spec.substr(0, eq);
    out.uid = unsigned(std::stoul(parts[0]));
    out.endpoint = Endpoint{parts[1], std::uint16_t(std::stoi(parts[2]))};
    out.hello = fakes::buildClientHello(parts[3]);
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    std::vector<std::string> args(argv + 1, argv + argc);
    auto usage = [] {
        std::fprintf(stderr, "usage: slne-bench serve PORTFILE MONITOR_UID CERTDIR ADDR... tls=ADDR |"
                             " client BYTES CONNECTIONS ROUNDS RUNS name=UID,ADDR,PORT,SNI... |"
                             " https COUNT RUNS CA name=UID... | silent COUNT SAMPLES ROUNDS name=UID,ADDR,PORT,SNI\n");
        return 2;
    };
    if (args.size() >= 5 && args[0] == "serve")
        return serve(args[1], unsigned(std::stoul(args[2])), args[3], {args.begin() + 4, args.end()});
    if (args.size() >= 6 && args[0] == "client") {
        std::vector<Path> paths;
        for (std::size_t i = 5; i < args.size(); ++i) {
            Path p;
            if (!parsePath(args[i], p))
                return usage();
            paths.push_back(p);
        }
        return client(std::stoull(args[1]), std::stoi(args[2]), std::stoi(args[3]), std::stoi(args[4]), paths);
    }
    if (args.size() >= 5 && args[0] == "https") {
        std::vector<std::pair<std::string, unsigned>> paths;
        for (std::size_t i = 4; i < args.size(); ++i) {
            auto eq = args[i].find('=');
            if (eq == std::string::npos)
                return usage();
            paths.emplace_back(args[i].substr(0, eq), unsigned(std::stoul(args[i].substr(eq + 1))));
        }
        return https(std::stoi(args[1]), std::stoi(args[2]), args[3], paths);
    }
    if (args.size() == 5 && args[0] == "silent") {
        Path p;
        if (!parsePath(args[4], p))
            return usage();
        return silent(std::stoi(args[1]), std::stoi(args[2]), std::stoi(args[3]), p);
    }
    return usage();
}
