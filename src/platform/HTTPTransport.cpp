#include "HTTPTransport.h"

#include "MainThread.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkCookie>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTimer>

#include <QCoroNetworkReply>

#include <coroutine>

namespace {

constexpr int kMaxRedirects = 10;

// Keeps nothing and offers nothing: the provider clients put their credentials into each
// request themselves, and a server's Set-Cookie must not ride along on later requests.
class NoCookieJar final : public QNetworkCookieJar
{
public:
    using QNetworkCookieJar::QNetworkCookieJar;
    QList<QNetworkCookie> cookiesForUrl(const QUrl&) const override { return {}; }
    bool setCookiesFromUrl(const QList<QNetworkCookie>&, const QUrl&) override { return false; }
};

bool sameOrigin(const QUrl& a, const QUrl& b)
{
    auto defaultPort = [](const QUrl& u) { return u.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0 ? 443 : 80; };
    return a.scheme().compare(b.scheme(), Qt::CaseInsensitive) == 0 && a.host().compare(b.host(), Qt::CaseInsensitive) == 0
        && a.port(defaultPort(a)) == b.port(defaultPort(b));
}

// Resumes the awaiting coroutine from a later turn of the event loop, through a queued call to
// an object that outlives it.
struct NextEventLoopTurn {
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const { QTimer::singleShot(0, [handle] { handle.resume(); }); }
    void await_resume() const noexcept {}
};

bool isRedirect(int status) { return status == 301 || status == 302 || status == 303 || status == 307 || status == 308; }

// Network-layer failures as a user reads them; HTTP error statuses are answers, not failures.
QString describe(QNetworkReply::NetworkError error, const QString& fallback)
{
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        //% "Could not connect to the server."
        return qtTrId("network.error.refused");
    case QNetworkReply::HostNotFoundError:
        //% "A server with the specified hostname could not be found."
        return qtTrId("network.error.host_not_found");
    case QNetworkReply::TimeoutError:
        //% "The request timed out."
        return qtTrId("network.error.timed_out");
    case QNetworkReply::RemoteHostClosedError:
        //% "The network connection was lost."
        return qtTrId("network.error.connection_lost");
    case QNetworkReply::SslHandshakeFailedError:
        //% "An SSL error has occurred and a secure connection to the server cannot be made."
        return qtTrId("network.error.ssl");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        //% "The Internet connection appears to be offline."
        return qtTrId("network.error.offline");
    default:
        return fallback.isEmpty() ? //% "The request failed."
                                    qtTrId("network.error.failed") : fallback;
    }
}

// True when the reply's error means the answer is incomplete or absent. Qt also turns HTTP
// error statuses into reply errors (in several ranges); those leave a whole answer.
bool isTransportFailure(QNetworkReply::NetworkError error)
{
    switch (error) {
    case QNetworkReply::NoError:
        return false;
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::UnknownProxyError:
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolFailure:
        return true;
    default:
        return int(error) < 100; // the connection-level errors
    }
}

// True when the answer came but its body could not be read: Qt refused to unpack it (a
// stream that expands past its safety limit, or a corrupt one) and hands on what it has
// left, raw or nothing. Qt gives statuses from 400 up errors of their own, the same code
// as this one for many of them, and keeps whichever came first; only its text tells them
// apart there.
bool isUnreadableBody(const QNetworkReply& reply, int status)
{
    if (reply.error() == QNetworkReply::NoError)
        return false;
    if (status < 400)
        return true;
    // Qt's own words, in whichever language its texts are loaded. Named apart so that our own
    // catalogue does not collect them as a text of ours.
    static constexpr const char* qtContext = "QHttp";
    static constexpr const char* qtText = "Decompression failed: %1";
    const QString pattern = QRegularExpression::escape(QCoreApplication::translate(qtContext, qtText));
    const QRegularExpression decompressionFailed(
        QRegularExpression::anchoredPattern(QString(pattern).replace(QLatin1String("\\%1"), QLatin1String(".*"))),
        QRegularExpression::DotMatchesEverythingOption);
    return decompressionFailed.match(reply.errorString()).hasMatch();
}

} // namespace

std::optional<QByteArray> findHeader(const HTTPHeaders& headers, const QByteArray& name)
{
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return std::nullopt;
}

bool isSecureOrLoopbackHTTP(const QUrl& url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

void HTTPCancellation::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    Q_EMIT cancelled();
}

void HTTPRequest::setHeader(const QByteArray& name, const QByteArray& value)
{
    headers.removeIf([&](const auto& h) { return h.first.compare(name, Qt::CaseInsensitive) == 0; });
    headers.append({name, value});
}

HTTPTransportError::HTTPTransportError(Kind kind, QString description)
    : m_kind(kind)
    , m_description(std::move(description))
    , m_what(m_description.toStdString())
{
}

HTTPTransportError HTTPTransportError::timedOut()
{
    //% "The request timed out."
    return {Kind::timedOut, qtTrId("network.error.timed_out")};
}
HTTPTransportError HTTPTransportError::cancelled() { return {Kind::cancelled, QStringLiteral("cancelled")}; }

HTTPTransport::HTTPTransport(ProxyUse proxy)
    : m_manager(std::make_unique<QNetworkAccessManager>())
{
    if (proxy == ProxyUse::none)
        m_manager->setProxy(QNetworkProxy::NoProxy);
    m_manager->setCookieJar(new NoCookieJar(m_manager.get()));
    m_manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HTTPTransport::~HTTPTransport() = default;

HTTPTransport& HTTPTransport::shared()
{
    return MainThread::sharedUntilQuit<HTTPTransport>([] { return new HTTPTransport(); });
}

QCoro::Task<HTTPResponse> HTTPTransport::send(HTTPRequest request)
{
    QUrl url = request.url;
    QByteArray method = request.method;
    std::optional<QByteArray> body = request.body;
    HTTPHeaders headers = request.headers;
    const std::shared_ptr<HTTPCancellation> cancellation = request.cancellation;
    // One limit for the whole request: each redirect gets only what is left of it.
    const QDeadlineTimer requestDeadline(request.timeout);

    for (int hop = 0;; ++hop) {
        if (cancellation && cancellation->isCancelled())
            throw HTTPTransportError::cancelled();
        if (requestDeadline.hasExpired())
            throw HTTPTransportError::timedOut();

        QNetworkRequest nr(url);
        nr.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        nr.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
        nr.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
        nr.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
        nr.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        for (const auto& [name, value] : headers)
            nr.setRawHeader(name, value);

        QPointer<QNetworkReply> reply = body ? m_manager->sendCustomRequest(nr, method, *body)
                                             : m_manager->sendCustomRequest(nr, method);
        const auto owner = qScopeGuard([reply] {
            if (reply)
                reply->deleteLater();
        });
        // Every abort runs from the event loop, never inside the timer's or the cancellation's
        // own signal.
        const auto timedOut = std::make_shared<bool>(false);
        QTimer deadline;
        deadline.setSingleShot(true);
        QObject::connect(
            &deadline, &QTimer::timeout, reply,
            [timedOut, reply] {
                // A reply that finished meanwhile is no time-out.
                if (reply && !reply->isFinished()) {
                    *timedOut = true;
                    reply->abort();
                }
            },
            Qt::QueuedConnection);
        deadline.start(std::chrono::duration_cast<std::chrono::milliseconds>(requestDeadline.remainingTimeAsDuration()));
        // A body over the limit is refused as soon as it is announced or received, before it
        // is all in memory. The reply stops taking bytes from the network somewhat short of its
        // buffer's size: a buffer of twice the limit lets it pass the limit, and holds it there
        // until the refusal lands.
        reply->setReadBufferSize(2 * request.maxBodyBytes);
        const auto tooLarge = std::make_shared<bool>(false);
        auto check = [tooLarge, reply, limit = request.maxBodyBytes](qint64 received) {
            const qint64 announced = reply ? reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() : 0;
            if (*tooLarge || (received <= limit && announced <= limit))
                return;
            *tooLarge = true;
            QMetaObject::invokeMethod(
                reply.data(), [reply] { if (reply && !reply->isFinished()) reply->abort(); }, Qt::QueuedConnection);
        };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [check] { check(0); });
        // Each arrival, not the progress signal, which Qt holds back for a while after the last.
        QObject::connect(reply, &QNetworkReply::readyRead, reply, [check, reply] { check(reply ? reply->bytesAvailable() : 0); });
        if (cancellation)
            QObject::connect(cancellation.get(), &HTTPCancellation::cancelled, reply, &QNetworkReply::abort, Qt::QueuedConnection);

        if (!reply->isFinished()) {
            QNetworkReply* pending = reply.data();
            co_await pending;
            deadline.stop();
            // The reply resumed us from inside its own finished signal (an abort, or its own
            // event). What follows may end the last owner of this transport, and with it the
            // manager and the reply, so it runs once the reply's code has returned.
            co_await NextEventLoopTurn{};
            if (!reply) // the transport went meanwhile, and its requests with it
                throw HTTPTransportError::cancelled();
        }

        if (*tooLarge || reply->bytesAvailable() > request.maxBodyBytes)
            throw HTTPTransportError(HTTPTransportError::Kind::failed,
                                     QStringLiteral("The answer is larger than %1 bytes.").arg(request.maxBodyBytes));
        if (*timedOut)
            throw HTTPTransportError::timedOut();
        if (cancellation && cancellation->isCancelled())
            throw HTTPTransportError::cancelled();
        const QVariant statusAttribute = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!statusAttribute.isValid() || isTransportFailure(reply->error()))
            throw HTTPTransportError(HTTPTransportError::Kind::failed, describe(reply->error(), reply->errorString()));
        if (isUnreadableBody(*reply, statusAttribute.toInt()))
            throw HTTPTransportError(HTTPTransportError::Kind::failed, describe(reply->error(), {}));

        HTTPResponse response;
        response.statusCode = statusAttribute.toInt();
        response.url = url;
        for (const auto& pair : reply->rawHeaderPairs())
            response.headers.append(pair);
        response.body = reply->readAll();

        if (!isRedirect(response.statusCode) || hop >= kMaxRedirects)
            co_return response;
        const std::optional<QByteArray> location = response.header("Location");
        if (!location)
            co_return response;
        const QUrl next = url.resolved(QUrl::fromEncoded(*location));
        if (!next.isValid() || !sameOrigin(url, next))
            co_return response;
        const bool becomesGet = response.statusCode == 303
            || ((response.statusCode == 301 || response.statusCode == 302) && method == "POST");
        if (becomesGet) {
            method = "GET";
            body.reset();
            headers.removeIf([](const auto& h) {
                return h.first.compare("Content-Type", Qt::CaseInsensitive) == 0
                    || h.first.compare("Content-Length", Qt::CaseInsensitive) == 0;
            });
        }
        url = next;
    }
}
