#include "ClaudeStatusService.h"

QUrl ClaudeStatusService::statusURLFor(const QString& baseURL)
{
    try {
        return URLBuilder::claudeStatus(QStringLiteral("/status.json"), baseURL).build();
    } catch (const URLBuilderError&) {
        return QUrl(QStringLiteral("https://status.anthropic.com/api/v2/status.json"));
    }
}

ClaudeStatusService::ClaudeStatusService(HTTPTransport* transport, QUrl statusURL, std::chrono::milliseconds timeout)
    : m_page(transport, std::move(statusURL), timeout)
{
}

QCoro::Task<ClaudeStatus> ClaudeStatusService::fetchStatus()
{
    const QByteArray body = co_await m_page.fetch();
    co_return decode(body);
}

ClaudeStatus ClaudeStatusService::decode(const QByteArray& body)
{
    const nlohmann::json document = StatusPageFetch::parseObject(body);
    const nlohmann::json& status = StatusPageFetch::requiredObject(document, "status");
    const QString indicator = StatusPageFetch::requiredString(status, "indicator");
    ClaudeStatus result;
    result.description = StatusPageFetch::requiredString(status, "description");
    result.indicator = fromRawValue<ClaudeStatus::StatusIndicator>(indicator).value_or(ClaudeStatus::StatusIndicator::unknown);
    return result;
}
