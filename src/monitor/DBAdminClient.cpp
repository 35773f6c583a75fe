#include "DBAdminClient.h"

#include "JsonSupport.h"

#include <QUrlQuery>

QList<OutboxRow> OutboxRow::decodeList(const QByteArray& body)
{
    const nlohmann::json j = MonitorAPI::parse(body);
    if (!j.is_array())
        throw MonitorAPIDecodingError("The data couldn't be read because it isn't in the correct format.");
    QList<OutboxRow> rows;
    for (const nlohmann::json& item : j) {
        OutboxRow row;
        row.epoch = MonitorAPI::requiredInteger(item, "epoch");
        row.eventId = MonitorAPI::requiredString(item, "event_id");
        row.traceId = MonitorAPI::requiredString(item, "trace_id");
        row.payloadBytes = MonitorAPI::requiredInteger(item, "payload_bytes");
        row.deliveryStatus = MonitorAPI::requiredString(item, "delivery_status");
        rows << row;
    }
    return rows;
}

QUrl DBAdminClient::defaultBase() { return QUrl(QStringLiteral("http://127.0.0.1:9091")); }

DBAdminClient::DBAdminClient(QUrl base, MonitorAPISession session, std::chrono::milliseconds postTimeout)
    : m_base(std::move(base))
    , m_session(std::move(session))
    , m_postTimeout(postTimeout)
{
    if (!m_session.transport)
        m_session.transport = MonitorAPISession::ephemeral().transport;
}

QCoro::Task<QList<OutboxRow>> DBAdminClient::recent(int limit)
{
    HTTPRequest request;
    request.url = MonitorAPI::appendingPath(m_base, QStringLiteral("debug/db/recent"));
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("limit"), QString::number(limit));
    request.url.setQuery(query);
    request.timeout = m_session.timeout;
    const std::shared_ptr<HTTPTransport> transport = m_session.transport;
    const HTTPResponse response = co_await transport->send(std::move(request));
    MonitorAPI::checkOK(response);
    co_return OutboxRow::decodeList(response.body);
}

QCoro::Task<QByteArray> DBAdminClient::post(QString path)
{
    HTTPRequest request;
    request.method = "POST";
    request.url = MonitorAPI::appendingPath(m_base, path);
    request.setHeader("X-SL-Debug", "1");
    request.body = QByteArray(); // no body, announced as such
    request.timeout = m_postTimeout;
    const std::shared_ptr<HTTPTransport> transport = m_session.transport;
    const HTTPResponse response = co_await transport->send(std::move(request));
    MonitorAPI::checkOK(response);
    co_return response.body;
}

QCoro::Task<std::int64_t> DBAdminClient::postForCount(QString path, const char* key)
{
    const QByteArray body = co_await post(std::move(path));
    try {
        co_return MonitorAPI::requiredInteger(MonitorAPI::parse(body), key);
    } catch (const MonitorAPIDecodingError&) {
        co_return 0;
    }
}

QCoro::Task<std::int64_t> DBAdminClient::deleteDelivered() { return postForCount(QStringLiteral("debug/db/delete-delivered"), "deleted"); }

QCoro::Task<std::int64_t> DBAdminClient::retryFailed() { return postForCount(QStringLiteral("debug/db/retry-failed"), "retried"); }

QCoro::Task<void> DBAdminClient::vacuum()
{
    co_await post(QStringLiteral("debug/db/vacuum"));
}
