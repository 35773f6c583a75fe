#include "ChatGPTUsageState.h"

namespace ChatGPTPlanLabel {

std::optional<QString> display(const std::optional<QString>& planType)
{
    if (!planType)
        return std::nullopt;
    const QString trimmed = planType->trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    const QString lower = trimmed.toLower();
    if (lower == QLatin1String("team"))
        return QStringLiteral("Business");
    if (lower == QLatin1String("business"))
        return QStringLiteral("Enterprise");

    QString result;
    result.reserve(trimmed.size());
    bool wordStart = true;
    for (QChar c : trimmed) {
        const bool separator = c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n')
                               || c == QLatin1Char('\r');
        if (separator) {
            result += c;
            wordStart = true;
        } else {
            result += wordStart ? c.toUpper() : c.toLower();
            wordStart = false;
        }
    }
    return result;
}

} // namespace ChatGPTPlanLabel

ChatGPTUsageState ChatGPTUsageState::resolve(const std::optional<OpenAIUsage>& usage,
                                             const std::optional<OpenAIUsageError>& lastError)
{
    if (lastError && lastError->kind == OpenAIUsageError::Kind::forbidden)
        return of(Kind::noCodexAccess);
    if (lastError && lastError->kind == OpenAIUsageError::Kind::signedOut)
        return of(Kind::sessionExpired);
    if (usage) {
        const auto& credits = usage->credits;
        const auto& rateLimit = usage->rateLimit;
        if (credits && credits->balance)
            return creditBalanceOf(*credits->balance);
        if (credits && credits->unlimited.value_or(false))
            return of(Kind::noSpendingLimit);
        if (rateLimit && rateLimit->primaryWindow && rateLimit->primaryWindow->usedPercent)
            return of(Kind::usageWindows);
        if (rateLimit && rateLimit->secondaryWindow && rateLimit->secondaryWindow->usedPercent)
            return of(Kind::usageWindows);
        if (credits && credits->hasCredits.value_or(false))
            return of(Kind::noSpendingLimit);
    }
    return of(lastError ? Kind::unreachable : Kind::noData);
}

QString ChatGPTUsageState::message() const
{
    switch (kind) {
    case Kind::noData:
        //% "No usage data yet. Spendlark checks again shortly."
        return qtTrId("chatgpt.usage.no_data");
    case Kind::noSpendingLimit:
        //% "No spending limit is set on this account, so there's no balance to show."
        return qtTrId("chatgpt.usage.no_limit");
    case Kind::usageWindows:
        //% "Usage windows are shown in the Spendlark menu."
        return qtTrId("chatgpt.usage.windows");
    case Kind::noCodexAccess:
        //% "You're signed in, but this seat doesn't have Codex access, so there's no usage to show."
        return qtTrId("chatgpt.usage.no_codex");
    case Kind::sessionExpired:
        //% "Your ChatGPT session expired. Sign in again."
        return qtTrId("chatgpt.usage.expired");
    case Kind::unreachable:
        //% "ChatGPT is temporarily unreachable. Spendlark will try again shortly."
        return qtTrId("chatgpt.usage.unreachable");
    case Kind::creditBalance:
        break;
    }
    //% "Credit balance is shown in the Spendlark menu."
    return qtTrId("chatgpt.usage.credit_balance");
}
