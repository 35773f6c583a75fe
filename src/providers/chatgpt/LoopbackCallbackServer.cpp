#include "LoopbackCallbackServer.h"

#include "HTTPTransport.h"
#include "OneShot.h"

#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <netinet/in.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int kBacklog = 4;
constexpr int kPollMilliseconds = 200;
constexpr qsizetype kChunk = 4096;
constexpr qsizetype kMaxRequestBytes = 16384;
constexpr size_t kMaxConnections = 32;

// One port on one family: a listening socket, or -1 with the errno of the failed step.
int listenOn(int family, quint16 port, int* failure)
{
    const int fd = ::socket(family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) {
        *failure = errno;
        return -1;
    }
    const int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    int rc;
    if (family == AF_INET6) {
        ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof one);
        sockaddr_in6 a{};
        a.sin6_family = AF_INET6;
        a.sin6_addr = in6addr_loopback;
        a.sin6_port = htons(port);
        rc = ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a);
    } else {
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = htons(port);
        rc = ::bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a);
    }
    if (rc != 0) {
        *failure = errno;
        ::close(fd);
        return -1;
    }
    if (::listen(fd, kBacklog) != 0) {
        *failure = 0; // a failed listen makes the port unusable, like address-in-use
        ::close(fd);
        return -1;
    }
    return fd;
}

// The listening sockets of one port, IPv6 first; empty when the port is unusable.
std::vector<int> bindPort(quint16 port)
{
    std::vector<int> fds;
    int failure = 0;
    const int v6 = listenOn(AF_INET6, port, &failure);
    if (v6 >= 0)
        fds.push_back(v6);
    else if (failure == EADDRINUSE || failure == 0)
        return {};
    // Any other IPv6 failure (no IPv6 loopback here) leaves IPv4 alone.
    const int v4 = listenOn(AF_INET, port, &failure);
    if (v4 < 0) {
        for (int fd : fds)
            ::close(fd);
        return {};
    }
    fds.push_back(v4);
    return fds;
}

// The reply is small and goes out at once; a peer that takes none of it gets none.
void sendAll(int fd, const QByteArray& bytes)
{
    qsizetype sent = 0;
    while (sent < bytes.size()) {
        const ssize_t n = ::send(fd, bytes.constData() + sent, size_t(bytes.size() - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return; // the browser went away, or reads nothing; nothing to tell it
        sent += n;
    }
}

// Reads what the connection has now. False once the request is complete or can grow no more
// (the blank line after the headers, the size limit, the peer's end, an error).
bool readAvailable(int fd, QByteArray& buffer)
{
    for (;;) {
        if (buffer.size() >= kMaxRequestBytes || buffer.contains("\r\n\r\n"))
            return false;
        char chunk[kChunk];
        const ssize_t n = ::recv(fd, chunk, size_t(std::min<qsizetype>(kChunk, kMaxRequestBytes - buffer.size())), MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return true;
        if (n <= 0)
            return false;
        buffer.append(chunk, n);
    }
}

} // namespace

// --- errors and the request parser ---------------------------------------------------------

LoopbackCallbackServerError::LoopbackCallbackServerError(Kind kind, QString code, std::optional<QString> description)
    : m_kind(kind)
    , m_code(std::move(code))
    , m_description(std::move(description))
{
}

const char* LoopbackCallbackServerError::what() const noexcept
{
    switch (m_kind) {
    case Kind::providerError:
        return "providerError";
    case Kind::portsUnavailable:
        return "portsUnavailable";
    case Kind::timedOut:
        return "timedOut";
    case Kind::stateMismatch:
        return "stateMismatch";
    case Kind::cancelled:
        return "cancelled";
    }
    return "";
}

LoopbackCallbackOutcome LoopbackCallbackRequest::parse(const QString& requestLine, const QString& expectedPath)
{
    const QStringList pieces = requestLine.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (pieces.size() < 2 || pieces[0] != QLatin1String("GET"))
        return LoopbackCallbackOutcome::malformed();
    const QUrl target(pieces[1], QUrl::StrictMode);
    if (!target.isValid())
        return LoopbackCallbackOutcome::malformed();
    if (target.path(QUrl::FullyDecoded) != expectedPath)
        return LoopbackCallbackOutcome::otherPath();

    // By hand rather than QUrlQuery, so a "+" stays a "+" and the first of repeated names wins.
    QList<std::pair<QString, QString>> items;
    const QString query = target.query(QUrl::FullyEncoded);
    for (const QString& item : query.split(QLatin1Char('&'), Qt::SkipEmptyParts)) {
        const qsizetype eq = item.indexOf(QLatin1Char('='));
        const QString name = QUrl::fromPercentEncoding(item.left(eq < 0 ? item.size() : eq).toUtf8());
        const QString value = eq < 0 ? QString() : QUrl::fromPercentEncoding(item.mid(eq + 1).toUtf8());
        items.append({name, value});
    }
    auto first = [&](const char* name) -> QString {
        for (const auto& [n, v] : std::as_const(items))
            if (n == QLatin1String(name))
                return v;
        return {};
    };
    const QString error = first("error");
    if (!error.isEmpty()) {
        const QString description = first("error_description");
        const QString state = first("state");
        return LoopbackCallbackOutcome::error(error, description.isEmpty() ? std::nullopt : std::optional(description),
                                              state.isEmpty() ? std::nullopt : std::optional(state));
    }
    const QString code = first("code");
    const QString state = first("state");
    if (!code.isEmpty() && !state.isEmpty())
        return LoopbackCallbackOutcome::callback(code, state);
    return LoopbackCallbackOutcome::malformed();
}

// --- the listener -------------------------------------------------------------------------

// The one waiter: a main-thread object the accept loop settles through a queued call.
struct LoopbackCallbackServer::Waiter {
    QPointer<OneShot> event;
    std::shared_ptr<std::optional<Result>> slot;
};

QByteArray LoopbackCallbackServer::page(const QString& heading, const QString& message)
{
    return QByteArrayLiteral("<!doctype html><meta charset=\"utf-8\"><title>Spendlark</title>"
                             "<body style=\"font:15px -apple-system,system-ui,sans-serif;margin:4rem auto;max-width:26rem;text-align:center\">"
                             "<h1 style=\"font-size:1.15rem\">")
        + heading.toUtf8() + QByteArrayLiteral("</h1><p style=\"color:#666\">") + message.toUtf8() + QByteArrayLiteral("</p></body>");
}

QByteArray LoopbackCallbackServer::response(const QByteArray& status, const QByteArray& body)
{
    return QByteArrayLiteral("HTTP/1.1 ") + status + QByteArrayLiteral("\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: ")
        + QByteArray::number(body.size()) + QByteArrayLiteral("\r\nConnection: close\r\n\r\n") + body;
}

std::shared_ptr<LoopbackCallbackServer> LoopbackCallbackServer::start(const QString& expectedState, quint16 preferredPort,
                                                                      quint16 fallbackPort)
{
    for (const quint16 port : {preferredPort, fallbackPort}) {
        std::vector<int> fds = bindPort(port);
        if (fds.empty())
            continue;
        std::shared_ptr<LoopbackCallbackServer> server(new LoopbackCallbackServer(port, std::move(fds), expectedState));
        std::thread(&LoopbackCallbackServer::acceptLoop, std::weak_ptr<LoopbackCallbackServer>(server)).detach();
        return server;
    }
    throw LoopbackCallbackServerError(LoopbackCallbackServerError::Kind::portsUnavailable);
}

LoopbackCallbackServer::LoopbackCallbackServer(quint16 port, std::vector<int> fds, QString expectedState)
    : m_port(port)
    , m_expectedState(std::move(expectedState))
    , m_wakeFd(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK))
    , m_fds(std::move(fds))
{
    sockaddr_storage address{};
    socklen_t length = sizeof address;
    m_hasIPv6 = !m_fds.empty() && ::getsockname(m_fds.front(), reinterpret_cast<sockaddr*>(&address), &length) == 0
        && address.ss_family == AF_INET6;
}

LoopbackCallbackServer::~LoopbackCallbackServer()
{
    stop();
    closeConnections();
    if (m_wakeFd >= 0)
        ::close(m_wakeFd);
}

bool LoopbackCallbackServer::hasIPv6() const { return m_hasIPv6; }

bool LoopbackCallbackServer::isStopped() const
{
    std::lock_guard lock(m_lock);
    return m_stopped;
}

void LoopbackCallbackServer::stop()
{
    std::unique_lock lock(m_lock);
    if (m_stopped)
        return;
    m_stopped = true;
    for (int fd : m_fds)
        ::close(fd);
    m_fds.clear();
    if (m_wakeFd >= 0) {
        const uint64_t one = 1;
        [[maybe_unused]] const auto written = ::write(m_wakeFd, &one, sizeof one);
    }
    // A poll still running holds the closed sockets open; once it has returned they are gone,
    // so the ports are free when stop() returns. (The loop's own thread is never polling here.)
    m_pollEnded.wait(lock, [this] { return !m_polling; });
}

void LoopbackCallbackServer::acceptLoop(std::weak_ptr<LoopbackCallbackServer> weak)
{
    for (;;) {
        const std::shared_ptr<LoopbackCallbackServer> self = weak.lock();
        if (!self || !self->runRound())
            return;
    }
}

bool LoopbackCallbackServer::runRound()
{
    using Clock = std::chrono::steady_clock;
    std::vector<pollfd> polled;
    size_t listening = 0;
    {
        std::lock_guard lock(m_lock);
        if (m_stopped) {
            closeConnections();
            return false;
        }
        for (int fd : m_fds)
            polled.push_back({fd, POLLIN, 0});
        listening = polled.size();
        m_polling = true;
    }
    polled.push_back({m_wakeFd, POLLIN, 0});
    for (const Connection& c : m_connections)
        polled.push_back({c.fd, POLLIN, 0});
    // Wake for the nearest deadline, and at least every round so a forgotten server stops.
    auto wait = std::chrono::milliseconds(kPollMilliseconds);
    const auto now = Clock::now();
    for (const Connection& c : m_connections)
        wait = std::min(wait, std::max(std::chrono::milliseconds(0), std::chrono::ceil<std::chrono::milliseconds>(c.deadline - now)));
    const int ready = ::poll(polled.data(), nfds_t(polled.size()), int(wait.count()));

    {
        std::lock_guard lock(m_lock);
        m_polling = false;
        m_pollEnded.notify_all();
        if (m_stopped) {
            closeConnections();
            return false;
        }
        // Accepting under the lock: stop() cannot close a descriptor between the check and its use.
        for (size_t i = 0; ready > 0 && i < listening; ++i) {
            if (!(polled[i].revents & POLLIN))
                continue;
            const int connection = ::accept4(polled[i].fd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connection < 0)
                continue;
            // A page that opens connections without end cannot starve the others: the oldest
            // one makes room.
            if (m_connections.size() >= kMaxConnections) {
                ::close(m_connections.front().fd);
                m_connections.erase(m_connections.begin());
            }
            m_connections.push_back({connection, {}, Clock::now() + kRequestDeadline, false});
        }
    }

    // Each request has its deadline from its first byte (an idle connection from its accept);
    // what came by then is served as the whole request, so a client that trickles bytes holds
    // only its own connection, and only that long.
    const auto after = Clock::now();
    for (size_t i = 0; i < m_connections.size();) {
        Connection& c = m_connections[i];
        const auto it = std::find_if(polled.begin() + qsizetype(listening) + 1, polled.end(),
                                     [&c](const pollfd& p) { return p.fd == c.fd; });
        bool complete = false;
        if (it != polled.end() && it->revents) {
            const qsizetype before = c.buffer.size();
            complete = !readAvailable(c.fd, c.buffer);
            if (!c.sawByte && c.buffer.size() > before) {
                c.sawByte = true;
                c.deadline = after + kRequestDeadline;
            }
        }
        if (complete || after >= c.deadline) {
            const int fd = c.fd;
            const QString requestLine = QString::fromUtf8(c.buffer).section(QStringLiteral("\r\n"), 0, 0);
            m_connections.erase(m_connections.begin() + qsizetype(i));
            serve(fd, requestLine);
            ::close(fd);
            if (isStopped()) {
                closeConnections();
                return false;
            }
            continue;
        }
        ++i;
    }
    return true;
}

void LoopbackCallbackServer::closeConnections()
{
    for (const Connection& c : m_connections)
        ::close(c.fd);
    m_connections.clear();
}

void LoopbackCallbackServer::serve(int connection, const QString& requestLine)
{
    const LoopbackCallbackOutcome outcome = LoopbackCallbackRequest::parse(requestLine, QString::fromLatin1(callbackPath));

    using K = LoopbackCallbackOutcome::Kind;
    const bool expectedState = outcome.state && *outcome.state == m_expectedState;
    if (outcome.kind == K::callback && expectedState) {
        sendAll(connection, response("200 OK", page(QStringLiteral("You're signed in"),
                                                    QStringLiteral("You can close this tab and return to Spendlark."))));
        finish(outcome.code);
    } else if (outcome.kind == K::error && expectedState) {
        sendAll(connection, response("400 Bad Request", page(QStringLiteral("Sign-in didn't complete"),
                                                             QStringLiteral("Return to Spendlark for details."))));
        finish(LoopbackCallbackServerError::providerError(outcome.code, outcome.description));
    } else if (outcome.kind == K::callback) {
        // Another attempt's state: any page can send one, so it ends nothing, and the sign-in
        // goes on waiting for the right callback until its time limit.
        sendAll(connection, response("400 Bad Request", page(QStringLiteral("Sign-in couldn't be verified"),
                                                             QStringLiteral("Return to Spendlark and start the sign-in again."))));
    } else if (outcome.kind == K::otherPath) {
        sendAll(connection, response("404 Not Found", {}));
    } else {
        // Malformed, or an error redirect that does not carry this attempt's state.
        sendAll(connection, response("400 Bad Request", page(QStringLiteral("Unexpected request"),
                                                             QStringLiteral("Return to Spendlark and start the sign-in again."))));
    }
}

void LoopbackCallbackServer::finish(Result result)
{
    {
        std::lock_guard lock(m_lock);
        if (m_waiter) {
            const std::shared_ptr<Waiter> waiter = std::move(m_waiter);
            m_waiter.reset();
            // Settled on the main thread; the event may be gone by then (the wait ended otherwise).
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [waiter, result] {
                    if (!waiter->event || waiter->event->hasFired())
                        return;
                    *waiter->slot = result;
                    waiter->event->fire();
                },
                Qt::QueuedConnection);
        } else if (!m_pending) {
            m_pending = std::move(result);
        }
    }
    stop();
}

QCoro::Task<QString> LoopbackCallbackServer::awaitCode(std::chrono::milliseconds timeout, std::shared_ptr<HTTPCancellation> cancellation)
{
    const std::shared_ptr<LoopbackCallbackServer> self = shared_from_this();
    auto slot = std::make_shared<std::optional<Result>>();
    OneShot event;
    {
        std::lock_guard lock(m_lock);
        if (m_pending) {
            *slot = std::move(m_pending);
            m_pending.reset();
            event.fire();
        } else {
            m_waiter = std::make_shared<Waiter>(Waiter{QPointer<OneShot>(&event), slot});
        }
    }
    QTimer timer;
    if (!event.hasFired()) {
        timer.setSingleShot(true);
        // A sign-in is never cut short before its time: a coarse timer may fire 5% early.
        timer.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer, &QTimer::timeout, &event, [&event, slot] {
            if (event.hasFired())
                return;
            *slot = LoopbackCallbackServerError(LoopbackCallbackServerError::Kind::timedOut);
            event.fire();
        });
        timer.start(timeout);
        if (cancellation) {
            auto cancel = [weak = std::weak_ptr<LoopbackCallbackServer>(self)] {
                if (const auto server = weak.lock())
                    server->finish(LoopbackCallbackServerError(LoopbackCallbackServerError::Kind::cancelled));
            };
            QObject::connect(cancellation.get(), &HTTPCancellation::cancelled, &event, cancel);
            if (cancellation->isCancelled())
                cancel();
        }
        co_await OneShot::wait(&event);
    }
    timer.stop();
    {
        std::lock_guard lock(m_lock);
        if (m_waiter && m_waiter->slot == slot)
            m_waiter.reset();
    }
    const Result result = std::move(**slot);
    if (const auto* error = std::get_if<LoopbackCallbackServerError>(&result))
        throw *error;
    co_return std::get<QString>(result);
}
