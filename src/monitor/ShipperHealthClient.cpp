#include "ShipperHealthClient.h"

ShipperHealth ShipperHealth::decode(const QByteArray& body)
{
    const nlohmann::json j = MonitorAPI::parse(body);
    ShipperHealth h;
    h.delivered = MonitorAPI::requiredInteger(j, "delivered");
    h.pending = MonitorAPI::requiredInteger(j, "pending");
    h.failed = MonitorAPI::requiredInteger(j, "failed");
    h.lastDeliveryAt = MonitorAPI::requiredInteger(j, "last_delivery_at");
    return h;
}

QUrl ShipperHealthClient::defaultEndpoint() { return QUrl(QStringLiteral("http://127.0.0.1:9091/shipper")); }

ShipperHealthClient::ShipperHealthClient(QUrl endpoint, MonitorAPISession session)
    : m_endpoint(std::move(endpoint))
    , m_session(std::move(session))
{
    if (!m_session.transport)
        m_session.transport = MonitorAPISession::ephemeral().transport;
}

QCoro::Task<ShipperHealth> ShipperHealthClient::fetch(std::shared_ptr<HTTPCancellation> cancellation)
{
    HTTPRequest request;
    request.url = m_endpoint;
    request.timeout = m_session.timeout;
    request.cancellation = std::move(cancellation);
    const std::shared_ptr<HTTPTransport> transport = m_session.transport;
    const HTTPResponse response = co_await transport->send(std::move(request));
    MonitorAPI::checkOK(response);
    co_return ShipperHealth::decode(response.body);
}
