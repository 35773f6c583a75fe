#include "UsageDashboardData.h"

#include <algorithm>

bool UsageDashboardData::isEmpty() const
{
    if (usage.sessionTokensUsed > 0)
        return false;
    if (usage.weeklyTokensUsed > 0)
        return false;
    if (usage.costUsed)
        return false;
    if (usage.orgCostUsed)
        return false;
    if (apiUsage)
        return false;
    if (openAIUsage && openAIUsage->hasDisplayableData())
        return false;
    if (subscriptionSpend && subscriptionSpend->totalRequests > 0)
        return false;
    if (apiKeySpend && apiKeySpend->totalRequests > 0)
        return false;
    if (localSpend && localSpend->totalRequests > 0)
        return false;
    return std::none_of(vendorSpends.begin(), vendorSpends.end(),
                        [](const VendorSpend& v) { return v.totalRequests >= 1; });
}
