#pragma once

#include "APIUsage.h"
#include "ClaudeUsage.h"
#include "LocalSpendUsage.h"
#include "OpenAIUsage.h"

#include <optional>
#include <vector>

// What the usage dashboard shows for one viewed profile: its Claude usage, Console billing and
// ChatGPT usage, and the machine's locally recorded spend. Built afresh at every redraw.
struct UsageDashboardData
{
    ClaudeUsage usage;
    std::optional<APIUsage> apiUsage;
    std::optional<OpenAIUsage> openAIUsage;
    std::optional<LocalSpendUsage> localSpend;
    std::optional<ApiKeyMonthlySpend> apiKeySpend;
    std::optional<SubscriptionMonthlySpend> subscriptionSpend;
    std::vector<VendorSpend> vendorSpends;
    // The local spend figures are the last ones while newer ones are being made: their cards say so.
    bool spendUpdating = false;

    // Nothing worth a dashboard: only token counts, the presence of cost figures and request
    // counts decide; percentages, reset times and amounts are not looked at.
    bool isEmpty() const;
};
