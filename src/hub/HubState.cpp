#include "HubState.h"

#include <QTimeZone>

HubState::HubState(const QDateTime& now, QObject* parent) : QObject(parent)
{
    m_usage = ClaudeUsage::empty(now, QTimeZone::systemTimeZone());
    m_status.indicator = ClaudeStatus::StatusIndicator::unknown;
    //% "Status Unknown"
    m_status.description = qtTrId("popover.status.unknown_description");
    m_spendLarkStatus.indicator = SpendlarkStatus::StatusIndicator::unknown;
}

void HubState::setVendorSpends(std::vector<VendorSpend> value)
{
    m_vendorSpends = std::move(value);
    Q_EMIT vendorSpendsChanged();
}
