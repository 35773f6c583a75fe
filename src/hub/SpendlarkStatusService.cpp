#include "SpendlarkStatusService.h"

QString SpendlarkStatusService::defaultBaseURL() { return QStringLiteral(SL_STATUS_PAGE_URL); }

QUrl SpendlarkStatusService::statusURLFor(const QString& baseURL)
{
    QString base = baseURL;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QStringLiteral("/index.json"));
}

SpendlarkStatusService::SpendlarkStatusService(HTTPTransport* transport, QUrl statusURL, std::chrono::milliseconds timeout)
    : m_page(transport, std::move(statusURL), timeout)
{
}

QCoro::Task<SpendlarkStatus> SpendlarkStatusService::fetchStatus()
{
    const QByteArray body = co_await m_page.fetch();
    co_return decode(body);
}

SpendlarkStatus SpendlarkStatusService::decode(const QByteArray& body)
{
    const nlohmann::json document = StatusPageFetch::parseObject(body);
    const nlohmann::json& data = StatusPageFetch::requiredObject(document, "data");
    const nlohmann::json& attributes = StatusPageFetch::requiredObject(data, "attributes");
    const QString state = StatusPageFetch::requiredString(attributes, "aggregate_state");
    return SpendlarkStatus{fromRawValue<SpendlarkStatus::StatusIndicator>(state).value_or(
        SpendlarkStatus::StatusIndicator::unknown)};
}
