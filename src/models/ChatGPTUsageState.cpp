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
        return QStringLiteral("No usage data yet. Spendlark checks again shortly.");
    case Kind::noSpendingLimit:
        return QStringLiteral("No spending limit is set on this account, so there's no balance to show.");
    case Kind::usageWindows:
        return QStringLiteral("Usage windows are shown in the Spendlark menu.");
    case Kind::noCodexAccess:
        return QStringLiteral("You're signed in, but this seat doesn't have Codex access, so there's no usage to show.");
    case Kind::sessionExpired:
        return QStringLiteral("Your ChatGPT session expired. Sign in again.");
    case Kind::unreachable:
        return QStringLiteral("ChatGPT is temporarily unreachable. Spendlark will try again shortly.");
    case Kind::creditBalance:
        break;
    }
    return QStringLiteral("Credit balance is shown in the Spendlark menu.");
}
