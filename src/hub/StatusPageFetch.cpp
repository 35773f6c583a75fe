#include "StatusPageFetch.h"

#include "HTTPTransport.h"

StatusPageError::StatusPageError(Kind kind, const QString& description)
    : std::runtime_error(description.toStdString()), m_kind(kind)
{
}

namespace StatusPageFetch {

Client::Client(HTTPTransport* transport, QUrl url, std::chrono::milliseconds timeout)
    : m_transport(transport ? *transport : HTTPTransport::shared()), m_url(std::move(url)), m_timeout(timeout)
{
}

QCoro::Task<QByteArray> Client::fetch()
{
    HTTPRequest request;
    request.url = m_url;
    request.timeout = m_timeout;
    try {
        const HTTPResponse response = co_await m_transport.send(request);
        co_return response.body;
    } catch (const HTTPTransportError& e) {
        throw StatusPageError(e.kind() == HTTPTransportError::Kind::timedOut ? StatusPageError::Kind::timeout
                                                                             : StatusPageError::Kind::transport,
                              e.errorDescription());
    }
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
