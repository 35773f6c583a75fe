#include "HubState.h"

#include <QTimeZone>

HubState::HubState(const QDateTime& now, QObject* parent) : QObject(parent)
{
    m_usage = ClaudeUsage::empty(now, QTimeZone::systemTimeZone());
    m_status.indicator = ClaudeStatus::StatusIndicator::unknown;
    m_status.description = QStringLiteral("Status Unknown");
    m_spendLarkStatus.indicator = SpendlarkStatus::StatusIndicator::unknown;
}

void HubState::setVendorSpends(std::vector<VendorSpend> value)
{
    m_vendorSpends = std::move(value);
    Q_EMIT vendorSpendsChanged();
}
