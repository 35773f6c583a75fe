#pragma once

#include <QByteArray>
#include <QString>

#include <QCoroTask>

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <variant>
#include <vector>

class HTTPCancellation;

// Why a wait for the browser's callback ended without a code.
class LoopbackCallbackServerError : public std::exception
{
public:
    enum class Kind { providerError, portsUnavailable, timedOut, stateMismatch, cancelled };

    explicit LoopbackCallbackServerError(Kind kind, QString code = {}, std::optional<QString> description = std::nullopt);
    static LoopbackCallbackServerError providerError(QString code, std::optional<QString> description)
    {
        return LoopbackCallbackServerError(Kind::providerError, std::move(code), std::move(description));
    }

    Kind kind() const { return m_kind; }
    const QString& code() const { return m_code; }                              // providerError
    const std::optional<QString>& description() const { return m_description; } // providerError
    const char* what() const noexcept override;

    bool operator==(const LoopbackCallbackServerError& other) const
    {
        return m_kind == other.m_kind && m_code == other.m_code && m_description == other.m_description;
    }

private:
    Kind m_kind;
    QString m_code;
    std::optional<QString> m_description;
};

// What one request to the listener meant.
struct LoopbackCallbackOutcome {
    enum class Kind {
        callback,  // code and state
        error,     // an OAuth error: code, description, and the state it came back with (if any)
        malformed, // not a usable GET of the callback path
        otherPath, // a GET of another path (a favicon request)
    };

    Kind kind = Kind::malformed;
    QString code;                       // callback: the authorization code; error: the error code
    std::optional<QString> state;       // callback: always; error: when the redirect carried one
    std::optional<QString> description; // error only

    static LoopbackCallbackOutcome callback(QString code, QString state) { return {Kind::callback, std::move(code), std::move(state), {}}; }
    static LoopbackCallbackOutcome error(QString code, std::optional<QString> description, std::optional<QString> state = std::nullopt)
    {
        return {Kind::error, std::move(code), std::move(state), std::move(description)};
    }
    static LoopbackCallbackOutcome malformed() { return {Kind::malformed, {}, {}, {}}; }
    static LoopbackCallbackOutcome otherPath() { return {Kind::otherPath, {}, {}, {}}; }

    bool operator==(const LoopbackCallbackOutcome&) const = default;
};

namespace LoopbackCallbackRequest {

// The request line ("GET /auth/callback?code=…&state=… HTTP/1.1") against the expected path.
// Headers and the HTTP version play no part; of repeated query items the first wins.
LoopbackCallbackOutcome parse(const QString& requestLine, const QString& expectedPath);

} // namespace LoopbackCallbackRequest

// The one-shot HTTP listener that receives the browser's redirect at the end of a ChatGPT
// sign-in, on ::1 and 127.0.0.1 (the preferred port, else the fallback one).
//
// Connections are served side by side on a thread of its own, which polls at least every
// 200 ms and holds the server only weakly between rounds, so a forgotten server stops itself.
// Each request must be complete within 2 s of its first byte (of its accept while it sends
// none); what has come by then is taken as the request, so a slow client holds up no other.
// The first decisive request (a code with the expected state, an OAuth error that carries the
// expected state) is answered, handed to the waiter on the main thread, and stops the
// listener; anything else is answered and ignored. A callback or error without the expected
// state is a stray request, answered 400, so no other page can end a sign-in.
class LoopbackCallbackServer : public std::enable_shared_from_this<LoopbackCallbackServer>
{
public:
    static constexpr const char* callbackPath = "/auth/callback";

    // Binds and starts listening; throws LoopbackCallbackServerError (portsUnavailable) when
    // neither port can be bound on the IPv4 loopback (IPv6 is used when the machine has it).
    static std::shared_ptr<LoopbackCallbackServer> start(const QString& expectedState, quint16 preferredPort, quint16 fallbackPort);
    ~LoopbackCallbackServer();
    LoopbackCallbackServer(const LoopbackCallbackServer&) = delete;
    LoopbackCallbackServer& operator=(const LoopbackCallbackServer&) = delete;

    quint16 port() const { return m_port; }
    bool hasIPv6() const;

    // Main thread; one waiter at a time. The code of the first good callback (also one that came
    // before the wait began), or throws providerError, timedOut or cancelled. A
    // cancellation delivers `cancelled` and stops the listener.
    QCoro::Task<QString> awaitCode(std::chrono::milliseconds timeout, std::shared_ptr<HTTPCancellation> cancellation = {});

    // Closes the listening sockets once; any thread. When it returns, both ports are free.
    void stop();
    bool isStopped() const;

    // The exact bytes of a reply: status line, the three headers and the body.
    static QByteArray response(const QByteArray& status, const QByteArray& body);
    static QByteArray page(const QString& heading, const QString& message);

private:
    using Result = std::variant<QString, LoopbackCallbackServerError>;
    struct Waiter;

    LoopbackCallbackServer(quint16 port, std::vector<int> fds, QString expectedState);
    // A connection of the accept loop's and what it has sent so far.
    struct Connection {
        int fd = -1;
        QByteArray buffer;
        std::chrono::steady_clock::time_point deadline;
        bool sawByte = false;
    };
    static constexpr std::chrono::seconds kRequestDeadline{2};

    static void acceptLoop(std::weak_ptr<LoopbackCallbackServer> weak);
    bool runRound(); // false once stopped
    void serve(int connection, const QString& requestLine);
    void closeConnections();
    void finish(Result result);

    const quint16 m_port;
    const QString m_expectedState;
    int m_wakeFd = -1;

    mutable std::mutex m_lock;
    std::condition_variable m_pollEnded;
    std::vector<int> m_fds; // IPv6 first when there is one, then IPv4
    bool m_hasIPv6 = false;
    bool m_stopped = false;
    bool m_polling = false;
    std::shared_ptr<Waiter> m_waiter;
    std::optional<Result> m_pending;
    std::vector<Connection> m_connections; // the accept loop's own
};
