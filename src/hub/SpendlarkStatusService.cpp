#include "SpendlarkStatusService.h"

#include <QNetworkAccessManager>

QString SpendlarkStatusService::defaultBaseURL() { return QStringLiteral(SL_STATUS_PAGE_URL); }

QUrl SpendlarkStatusService::statusURLFor(const QString& baseURL)
{
    QString base = baseURL;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QStringLiteral("/index.json"));
}

SpendlarkStatusService::SpendlarkStatusService(QNetworkAccessManager* network, QUrl statusURL,
                                               std::chrono::milliseconds timeout)
    : m_ownNetwork(network ? nullptr : std::make_unique<QNetworkAccessManager>()),
      m_network(network ? network : m_ownNetwork.get()),
      m_statusURL(std::move(statusURL)),
      m_timeout(timeout)
{
}

SpendlarkStatusService::~SpendlarkStatusService() = default;

QCoro::Task<SpendlarkStatus> SpendlarkStatusService::fetchStatus()
{
    const QByteArray body = co_await StatusPageFetch::get(*m_network, m_statusURL, m_timeout);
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
