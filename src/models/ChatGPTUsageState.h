#pragma once

#include "OpenAIUsage.h"
#include "OpenAIUsageError.h"

#include <QString>

#include <optional>

// Display names of ChatGPT plan identifiers.
namespace ChatGPTPlanLabel {

// "team" → "Business", "business" → "Enterprise", anything else trimmed and capitalised
// ("PRO" → "Pro"); none for a missing or blank identifier.
std::optional<QString> display(const std::optional<QString>& planType);

} // namespace ChatGPTPlanLabel

// What the ChatGPT account card can say about the account's usage.
struct ChatGPTUsageState
{
    enum class Kind { noData, noSpendingLimit, usageWindows, noCodexAccess, sessionExpired, unreachable, creditBalance };

    Kind kind = Kind::noData;
    double balance = 0; // creditBalance only

    static ChatGPTUsageState of(Kind kind) { return {kind, 0}; }
    static ChatGPTUsageState creditBalanceOf(double balance) { return {Kind::creditBalance, balance}; }

    // A refusal or a lost sign-in wins over a stored record; the record wins over other failures.
    static ChatGPTUsageState resolve(const std::optional<OpenAIUsage>& usage,
                                     const std::optional<OpenAIUsageError>& lastError);

    QString message() const;
    bool needsUserAction() const { return kind == Kind::sessionExpired; }

    bool operator==(const ChatGPTUsageState& other) const
    {
        return kind == other.kind && (kind != Kind::creditBalance || balance == other.balance);
    }
};
