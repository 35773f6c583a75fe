#pragma once

#include "LoopbackCallbackServer.h"
#include "OpenAIAuthError.h"
#include "OpenAIUsageError.h"

#include "settings/QtPrinters.h"
#include "support/FreePort.h"

#include <QByteArray>
#include <QString>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <ostream>
#include <utility>

inline void PrintTo(const OpenAIAuthError& e, std::ostream* os) { *os << e.debugDescription().toStdString(); }
inline void PrintTo(const OpenAIUsageError& e, std::ostream* os) { *os << e.description().toStdString(); }
inline void PrintTo(const LoopbackCallbackServerError& e, std::ostream* os)
{
    *os << e.what() << '(' << e.code().toStdString() << ", " << e.description().value_or(QStringLiteral("nil")).toStdString() << ')';
}

namespace ChatGPTTest {

// Whether a listener could take the port now, on both loopback families.
inline bool portIsFree(quint16 port)
{
    bool free = true;
    for (const int family : {AF_INET6, AF_INET}) {
        const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int one = 1;
        ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        int rc;
        if (family == AF_INET6) {
            ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
            sockaddr_in6 a{};
            a.sin6_family = AF_INET6;
            a.sin6_addr = in6addr_loopback;
            a.sin6_port = htons(port);
            rc = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        } else {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(port);
            rc = ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
        }
        free = free && rc == 0 && ::listen(fd, 1) == 0;
        ::close(fd);
    }
    return free;
}

// A port free on both loopback families (for tests that need not use the product's fixed ports).
inline quint16 freeCallbackPort()
{
    for (int attempt = 0; attempt < 50; ++attempt)
        if (const quint16 port = freePort(); portIsFree(port))
            return port;
    return 0;
}

// A listener that holds a port on one family (as another program would).
class PortHolder
{
public:
    PortHolder(quint16 port, int family)
    {
        m_fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
        const int one = 1;
        ::setsockopt(m_fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
        if (family == AF_INET6) {
            ::setsockopt(m_fd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
            sockaddr_in6 a{};
            a.sin6_family = AF_INET6;
            a.sin6_addr = in6addr_loopback;
            a.sin6_port = htons(port);
            m_held = ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        } else {
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            a.sin_port = htons(port);
            m_held = ::bind(m_fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
        }
        m_held = m_held && ::listen(m_fd, 1) == 0;
    }
    ~PortHolder() { ::close(m_fd); }
    bool held() const { return m_held; }

private:
    int m_fd = -1;
    bool m_held = false;
};

// A client socket connected to the loopback port, or -1.
inline int connectLoopback(quint16 port, int family = AF_INET)
{
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    int rc;
    if (family == AF_INET6) {
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_loopback;
        a.sin6_port = htons(port);
        rc = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    } else {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        rc = ::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a);
    }
    if (rc != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends raw bytes to the loopback port and returns everything the server answers until it
// closes (or after five seconds of silence).
inline QByteArray exchangeRaw(quint16 port, const QByteArray& request, int family = AF_INET)
{
    const int fd = connectLoopback(port, family);
    QByteArray answer;
    if (fd >= 0) {
        ::send(fd, request.constData(), size_t(request.size()), MSG_NOSIGNAL);
        for (;;) {
            pollfd p{fd, POLLIN, 0};
            if (::poll(&p, 1, 5000) <= 0)
                break;
            char buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0)
                break;
            answer.append(buffer, n);
        }
        ::close(fd);
    }
    return answer;
}

inline QByteArray get(const QByteArray& target) { return "GET " + target + " HTTP/1.1\r\nHost: localhost\r\n\r\n"; }

} // namespace ChatGPTTest

#include "OpenAITokenManager.h"

#include "coro/AwaitTask.h"

#include <map>

// Starts a task that returns nothing and keeps how it ended, to be awaited later.
inline QCoro::Task<Awaited<Done>> capturingVoid(QCoro::Task<void> task) { return capturing<Done>(asDone(std::move(task))); }

namespace ChatGPTTest {

// A token store in memory: owners switch by assignment, writes are counted and can be refused.
class MemoryTokenStore final : public OpenAITokenStore
{
public:
    std::optional<QString> owner = QStringLiteral("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    std::map<std::optional<QString>, OpenAITokenSet> sets;
    int writes = 0;
    bool verifyWrites = true;

    std::optional<QString> currentOwner() override { return owner; }
    std::optional<OpenAITokenSet> loadTokenSet(const std::optional<QString>& o) override
    {
        auto it = sets.find(o);
        return o && it != sets.end() ? std::optional(it->second) : std::nullopt;
    }
    bool saveTokenSet(const std::optional<OpenAITokenSet>& set, const std::optional<QString>& o) override
    {
        ++writes;
        if (!o)
            return false;
        if (set)
            sets[o] = *set;
        else
            sets.erase(o);
        return verifyWrites;
    }
};

inline OpenAITokenSet tokenSet(const QString& access, const QDateTime& expiresAt, const QString& refresh = QStringLiteral("refresh-0"))
{
    OpenAITokenSet set;
    set.accessToken = access;
    set.refreshToken = refresh;
    set.expiresAt = expiresAt;
    set.accountId = QStringLiteral("acct");
    set.lastRefresh = expiresAt.addSecs(-3600);
    return set;
}

} // namespace ChatGPTTest
