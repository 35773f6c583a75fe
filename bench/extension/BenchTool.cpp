// slne-bench serve PORTFILE   — runs a plain sink and a fake monitor (CONNECT, then sink)
//                               on loopback and writes "plain=P monitor=M" to PORTFILE.
// slne-bench client BYTES CONNECTIONS ROUNDS name=host:port...
//                             — per target: bulk throughput of BYTES and the set-up time
//                               of CONNECTIONS connections (connect, first bytes, answer).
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

int client(unsigned long long bytes, int connections, int rounds, const std::vector<Target>& targets)
{
    std::printf("%-10s %12s %12s %12s %12s %9s\n", "path", "MiB/s(med)", "setup p50", "setup p90", "setup p99",
                "failures");
    for (const auto& t : targets) {
        std::vector<double> rates;
        for (int r = 0; r < rounds; ++r) {
            double s = bulkSeconds(t.endpoint, bytes);
            if (s > 0)
                rates.push_back(double(bytes) / (1024.0 * 1024.0) / s);
        }
        std::vector<double> setups;
        int failures = 0;
        for (int i = 0; i < connections; ++i) {
            double ms = setupMs(t.endpoint);
            if (ms < 0)
                ++failures;
            else
                setups.push_back(ms);
        }
        std::printf("%-10s %12.0f %10.3fms %10.3fms %10.3fms %9d\n", t.name.c_str(), percentile(rates, 0.5),
                    percentile(setups, 0.5), percentile(setups, 0.9), percentile(setups, 0.99), failures);
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    std::signal(SIGPIPE, SIG_IGN);
    if (argc >= 3 && std::strcmp(argv[1], "serve") == 0)
        return serve(argv[2]);
    if (argc >= 6 && std::strcmp(argv[1], "client") == 0) {
        std::vector<Target> targets;
        for (int i = 5; i < argc; ++i) {
            std::string spec = argv[i];
            auto eq = spec.find('='), colon = spec.rfind(':');
            if (eq == std::string::npos || colon == std::string::npos || colon < eq)
                return 2;
            targets.push_back({spec.substr(0, eq),
                               Endpoint{spec.substr(eq + 1, colon - eq - 1), (std::uint16_t)std::stoi(spec.substr(colon + 1))}});
        }
        return client(std::stoull(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]), targets);
    }
    std::fprintf(stderr, "usage: slne-bench serve PORTFILE | client BYTES CONNECTIONS ROUNDS name=addr:port...\n");
    return 2;
}
