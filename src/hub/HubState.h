#pragma once

#include "APIUsage.h"
#include "ClaudeStatus.h"
#include "ClaudeUsage.h"
#include "LocalSpendUsage.h"
#include "SpendlarkStatus.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

// What the hub publishes for the status items and the popover: usage, spend, status, the
// refresh error state and the profile a multi-profile click chose. Each value has its change
// signal; a write of an equal value emits nothing (the vendor list always emits).
// Main thread only.
class HubState : public QObject
{
    Q_OBJECT
public:
    explicit HubState(const QDateTime& now, QObject* parent = nullptr);

    const ClaudeUsage& usage() const { return m_usage; }
    const ClaudeStatus& status() const { return m_status; }
    const SpendlarkStatus& spendLarkStatus() const { return m_spendLarkStatus; }
    const std::optional<QDateTime>& lastStatusCheckTime() const { return m_lastStatusCheckTime; }
    const std::optional<APIUsage>& apiUsage() const { return m_apiUsage; }
    const std::optional<LocalSpendUsage>& localSpend() const { return m_localSpend; }
    const std::optional<ApiKeyMonthlySpend>& apiKeyMonthlySpend() const { return m_apiKeyMonthlySpend; }
    const std::optional<SubscriptionMonthlySpend>& subscriptionSpend() const { return m_subscriptionSpend; }
    const std::vector<VendorSpend>& vendorSpends() const { return m_vendorSpends; }
    // The spend figures above are the last ones while newer ones are being made (the spend
    // summaries are being built).
    bool isSpendUpdating() const { return m_spendUpdating; }
    bool isRefreshing() const { return m_isRefreshing; }
    bool hasCredentialError() const { return m_hasCredentialError; }
    bool hasProxyStartupError() const { return m_hasProxyStartupError; }
    bool hasCertHealthIssue() const { return m_hasCertHealthIssue; }
    int consecutiveRefreshFailures() const { return m_consecutiveRefreshFailures; }
    const std::optional<QString>& lastRefreshError() const { return m_lastRefreshError; }
    const std::optional<QDateTime>& lastSuccessfulRefreshTime() const { return m_lastSuccessfulRefreshTime; }
    const std::optional<QUuid>& clickedProfileId() const { return m_clickedProfileId; }
    const std::optional<ClaudeUsage>& clickedProfileUsage() const { return m_clickedProfileUsage; }
    const std::optional<APIUsage>& clickedProfileAPIUsage() const { return m_clickedProfileAPIUsage; }

    void setUsage(const ClaudeUsage& value) { assign(m_usage, value, &HubState::usageChanged); }
    void setStatus(const ClaudeStatus& value) { assign(m_status, value, &HubState::statusChanged); }
    void setSpendLarkStatus(const SpendlarkStatus& value) { assign(m_spendLarkStatus, value, &HubState::spendLarkStatusChanged); }
    void setLastStatusCheckTime(const std::optional<QDateTime>& value)
    {
        assign(m_lastStatusCheckTime, value, &HubState::lastStatusCheckTimeChanged);
    }
    void setApiUsage(const std::optional<APIUsage>& value) { assign(m_apiUsage, value, &HubState::apiUsageChanged); }
    void setLocalSpend(const std::optional<LocalSpendUsage>& value) { assign(m_localSpend, value, &HubState::localSpendChanged); }
    void setApiKeyMonthlySpend(const std::optional<ApiKeyMonthlySpend>& value)
    {
        assign(m_apiKeyMonthlySpend, value, &HubState::apiKeyMonthlySpendChanged);
    }
    void setSubscriptionSpend(const std::optional<SubscriptionMonthlySpend>& value)
    {
        assign(m_subscriptionSpend, value, &HubState::subscriptionSpendChanged);
    }
    void setVendorSpends(std::vector<VendorSpend> value);
    void setSpendUpdating(bool value) { assign(m_spendUpdating, value, &HubState::spendUpdatingChanged); }
    void setRefreshing(bool value) { assign(m_isRefreshing, value, &HubState::isRefreshingChanged); }
    void setHasCredentialError(bool value) { assign(m_hasCredentialError, value, &HubState::hasCredentialErrorChanged); }
    void setHasProxyStartupError(bool value) { assign(m_hasProxyStartupError, value, &HubState::hasProxyStartupErrorChanged); }
    void setHasCertHealthIssue(bool value) { assign(m_hasCertHealthIssue, value, &HubState::hasCertHealthIssueChanged); }
    void setConsecutiveRefreshFailures(int value)
    {
        assign(m_consecutiveRefreshFailures, value, &HubState::consecutiveRefreshFailuresChanged);
    }
    void setLastRefreshError(const std::optional<QString>& value) { assign(m_lastRefreshError, value, &HubState::lastRefreshErrorChanged); }
    void setLastSuccessfulRefreshTime(const std::optional<QDateTime>& value)
    {
        assign(m_lastSuccessfulRefreshTime, value, &HubState::lastSuccessfulRefreshTimeChanged);
    }
    void setClickedProfileId(const std::optional<QUuid>& value) { assign(m_clickedProfileId, value, &HubState::clickedProfileIdChanged); }
    void setClickedProfileUsage(const std::optional<ClaudeUsage>& value)
    {
        assign(m_clickedProfileUsage, value, &HubState::clickedProfileUsageChanged);
    }
    void setClickedProfileAPIUsage(const std::optional<APIUsage>& value)
    {
        assign(m_clickedProfileAPIUsage, value, &HubState::clickedProfileAPIUsageChanged);
    }

Q_SIGNALS:
    void usageChanged();
    void statusChanged();
    void spendLarkStatusChanged();
    void lastStatusCheckTimeChanged();
    void apiUsageChanged();
    void localSpendChanged();
    void apiKeyMonthlySpendChanged();
    void subscriptionSpendChanged();
    void vendorSpendsChanged();
    void spendUpdatingChanged();
    void isRefreshingChanged();
    void hasCredentialErrorChanged();
    void hasProxyStartupErrorChanged();
    void hasCertHealthIssueChanged();
    void consecutiveRefreshFailuresChanged();
    void lastRefreshErrorChanged();
    void lastSuccessfulRefreshTimeChanged();
    void clickedProfileIdChanged();
    void clickedProfileUsageChanged();
    void clickedProfileAPIUsageChanged();

private:
    template <typename T>
    void assign(T& field, const T& value, void (HubState::*changed)())
    {
        if (field == value)
            return;
        field = value;
        Q_EMIT(this->*changed)();
    }

    ClaudeUsage m_usage;
    ClaudeStatus m_status;
    SpendlarkStatus m_spendLarkStatus;
    std::optional<QDateTime> m_lastStatusCheckTime;
    std::optional<APIUsage> m_apiUsage;
    std::optional<LocalSpendUsage> m_localSpend;
    std::optional<ApiKeyMonthlySpend> m_apiKeyMonthlySpend;
    std::optional<SubscriptionMonthlySpend> m_subscriptionSpend;
    std::vector<VendorSpend> m_vendorSpends;
    bool m_spendUpdating = false;
    bool m_isRefreshing = false;
    bool m_hasCredentialError = false;
    bool m_hasProxyStartupError = false;
    bool m_hasCertHealthIssue = false;
    int m_consecutiveRefreshFailures = 0;
    std::optional<QString> m_lastRefreshError;
    std::optional<QDateTime> m_lastSuccessfulRefreshTime;
    std::optional<QUuid> m_clickedProfileId;
    std::optional<ClaudeUsage> m_clickedProfileUsage;
    std::optional<APIUsage> m_clickedProfileAPIUsage;
};
