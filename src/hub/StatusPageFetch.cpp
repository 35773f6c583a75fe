#include "StatusPageFetch.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <QCoroNetworkReply>

#include <memory>

StatusPageError::StatusPageError(Kind kind, const QString& description, QNetworkReply::NetworkError networkError)
    : std::runtime_error(description.toStdString()), m_kind(kind), m_networkError(networkError)
{
}

namespace {

// An HTTP error status still brings a body, which the status pages are read from regardless;
// only failures below HTTP (connection, TLS, proxy, protocol) count as transport errors.
bool isHttpStatusError(const QNetworkReply& reply)
{
    if (!reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    const int code = reply.error();
    return (code >= 201 && code <= 299) || (code >= 401 && code <= 499);
}

} // namespace

namespace StatusPageFetch {

Client::Client(QNetworkAccessManager* network, QUrl url, std::chrono::milliseconds timeout)
    : m_ownNetwork(network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      m_network(network ? network : m_ownNetwork.get()),
      m_url(std::move(url)),
      m_timeout(timeout)
{
}

Client::~Client() = default;

QCoro::Task<QByteArray> Client::fetch() { return get(*m_network, m_url, m_timeout); }

QCoro::Task<QByteArray> get(QNetworkAccessManager& network, QUrl url, std::chrono::milliseconds timeout)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(int(timeout.count()));
    // The shared network manager keeps cookies and credentials for other clients; none of
    // them belongs on a public status page.
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::AuthenticationReuseAttribute, QNetworkRequest::Manual);

    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(network.get(request),
                                                                  [](QNetworkReply* r) { r->deleteLater(); });
    co_await reply.get();

    const auto error = reply->error();
    if (error != QNetworkReply::NoError && !isHttpStatusError(*reply)) {
        // Nothing here aborts the request, so a cancel can only be the transfer time limit.
        const bool timedOut = error == QNetworkReply::TimeoutError || error == QNetworkReply::OperationCanceledError;
        throw StatusPageError(timedOut ? StatusPageError::Kind::timeout : StatusPageError::Kind::transport,
                              timedOut ? QStringLiteral("The request timed out.") : reply->errorString(), error);
    }
    co_return reply->readAll();
}

} // namespace StatusPageFetch

namespace StatusPageFetch {

namespace {
[[noreturn]] void decodingFailure(const QString& text)
{
    throw StatusPageError(StatusPageError::Kind::decoding, text);
}
} // namespace

nlohmann::json parseObject(const QByteArray& body)
{
    nlohmann::json document = nlohmann::json::parse(body.begin(), body.end(), nullptr, false);
    if (document.is_discarded())
        decodingFailure(QStringLiteral("The data isn't valid JSON."));
    if (!document.is_object())
        decodingFailure(QStringLiteral("Expected a JSON object at the top level."));
    return document;
}

const nlohmann::json& requiredObject(const nlohmann::json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        decodingFailure(QStringLiteral("No value for key \"%1\".").arg(QLatin1String(key)));
    if (!it->is_object())
        decodingFailure(QStringLiteral("Expected an object for key \"%1\".").arg(QLatin1String(key)));
    return *it;
}

QString requiredString(const nlohmann::json& object, const char* key)
{
    const auto it = object.find(key);
    if (it == object.end() || it->is_null())
        decodingFailure(QStringLiteral("No value for key \"%1\".").arg(QLatin1String(key)));
    if (!it->is_string())
        decodingFailure(QStringLiteral("Expected a string for key \"%1\".").arg(QLatin1String(key)));
    return QString::fromStdString(it->get<std::string>());
}

} // namespace StatusPageFetch
