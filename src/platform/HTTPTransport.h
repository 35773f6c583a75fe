#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPair>
#include <QString>
#include <QUrl>

#include <QCoroTask>

#include <chrono>
#include <exception>
#include <memory>
#include <optional>
#include <string>

class QNetworkAccessManager;

using HTTPHeaders = QList<QPair<QByteArray, QByteArray>>;

// The first value of a header, the name compared without regard to case.
std::optional<QByteArray> findHeader(const HTTPHeaders& headers, const QByteArray& name);

// A web address a secret may be sent to: https, or plain http to a loopback host, with a host
// and no user info.
bool isSecureOrLoopbackHTTP(const QUrl& url);

// Ends requests that are still pending: cancel() aborts every request sent with this
// object, and requests sent after it fail at once. One object may serve several requests,
// so an operation that stops early can end all of its outstanding ones together.
class HTTPCancellation final : public QObject
{
    Q_OBJECT
public:
    void cancel();
    bool isCancelled() const { return m_cancelled; }

Q_SIGNALS:
    void cancelled();

private:
    bool m_cancelled = false;
};

struct HTTPRequest {
    QByteArray method = "GET";
    QUrl url;
    HTTPHeaders headers;
    std::optional<QByteArray> body;
    // Whole-request limit: from sending until the last byte of the answer, redirects included.
    std::chrono::milliseconds timeout{60000};
    // The most body bytes taken; a larger answer (announced or received) fails as it arrives,
    // before it is held. The default fits every JSON answer the program reads.
    static constexpr qint64 defaultMaxBodyBytes = qint64(4) << 20;
    qint64 maxBodyBytes = defaultMaxBodyBytes;
    std::shared_ptr<HTTPCancellation> cancellation;

    // Replaces any earlier value of the header.
    void setHeader(const QByteArray& name, const QByteArray& value);
};

struct HTTPResponse {
    int statusCode = 0;
    HTTPHeaders headers;
    QByteArray body;
    QUrl url; // where the answer came from, after same-origin redirects

    std::optional<QByteArray> header(const QByteArray& name) const { return findHeader(headers, name); }
};

// A request that got no complete HTTP answer. errorDescription() is readable by a user.
class HTTPTransportError : public std::exception
{
public:
    enum class Kind { timedOut, cancelled, failed };

    HTTPTransportError(Kind kind, QString description);
    static HTTPTransportError timedOut();
    static HTTPTransportError cancelled();

    Kind kind() const { return m_kind; }
    const QString& errorDescription() const { return m_description; }
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    Kind m_kind;
    QString m_description;
    std::string m_what;
};

// Sends HTTP requests for the provider clients. Use on the thread that made it (the main
// thread for shared()); waits suspend, never block.
//
// - No cookie store: a Set-Cookie answer is never kept, so nothing is sent that the caller
//   did not put in the request's own headers.
// - Redirects are followed only within the same origin (scheme, host and port), at most
//   ten times; a redirect elsewhere is handed back as the answer, so a credential header is
//   never carried to another host.
// - Every request has its own time limit, which its redirects share; a pending request is
//   aborted when its cancellation fires or its limit passes.
class HTTPTransport
{
public:
    // none: never through a proxy, whatever the system or environment configures (for
    // loopback peers).
    enum class ProxyUse { system, none };

    explicit HTTPTransport(ProxyUse proxy = ProxyUse::system);
    virtual ~HTTPTransport();
    HTTPTransport(const HTTPTransport&) = delete;
    HTTPTransport& operator=(const HTTPTransport&) = delete;

    static HTTPTransport& shared();

    // The answer of any HTTP status; throws HTTPTransportError when none came complete.
    virtual QCoro::Task<HTTPResponse> send(HTTPRequest request);

private:
    std::unique_ptr<QNetworkAccessManager> m_manager;
};
