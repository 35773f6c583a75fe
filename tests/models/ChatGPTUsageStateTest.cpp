// Designated initialisers leave the remaining optionals empty on purpose.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

#include "ChatGPTUsageState.h"

#include <gtest/gtest.h>

TEST(ChatGPTPlanLabel, DisplayNames)
{
    struct Case { std::optional<QString> in; std::optional<QString> out; };
    const Case cases[] = {
        {QStringLiteral("team"), QStringLiteral("Business")},
        {QStringLiteral("  Business \n"), QStringLiteral("Enterprise")},
        {QStringLiteral("TEAM"), QStringLiteral("Business")},
        {QStringLiteral("plus"), QStringLiteral("Plus")},
        {QStringLiteral("PRO"), QStringLiteral("Pro")},
        {QStringLiteral("free workspace"), QStringLiteral("Free Workspace")},
        {QStringLiteral("eDU\tplan"), QStringLiteral("Edu\tPlan")},
        {QStringLiteral(" \t\n "), std::nullopt},
        {QString(), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.in.value_or(QStringLiteral("<none>")).toStdString());
        EXPECT_EQ(ChatGPTPlanLabel::display(c.in), c.out);
    }
}

TEST(ChatGPTUsageState, ResolvesFirstMatchingRule)
{
    using Kind = ChatGPTUsageState::Kind;
    using Credits = OpenAIUsage::Credits;
    using Window = OpenAIUsage::Window;
    using RateLimit = OpenAIUsage::RateLimit;
    const OpenAIUsage withBalanceAndWindows{
        .rateLimit = RateLimit{.primaryWindow = Window{.usedPercent = 40.0}},
        .credits = Credits{.balance = 12.5, .unlimited = true},
    };
    const OpenAIUsage hasCreditsOnly{.credits = Credits{.hasCredits = true}};
    const OpenAIUsage hasCreditsAndWindow{.rateLimit = RateLimit{.primaryWindow = Window{.usedPercent = 1.0}},
                                          .credits = Credits{.hasCredits = true}};
    const OpenAIUsage unlimited{.credits = Credits{.unlimited = true}};
    const OpenAIUsage secondaryOnly{.rateLimit = RateLimit{.secondaryWindow = Window{.usedPercent = 1.0}}};
    const OpenAIUsage nothingToShow{.planType = QStringLiteral("plus")};

    struct Case {
        const char* name;
        std::optional<OpenAIUsage> usage;
        std::optional<OpenAIUsageError> error;
        ChatGPTUsageState expected;
    };
    const Case cases[] = {
        {"balance beats windows", withBalanceAndWindows, std::nullopt, ChatGPTUsageState::creditBalanceOf(12.5)},
        {"has credits", hasCreditsOnly, std::nullopt, ChatGPTUsageState::of(Kind::noSpendingLimit)},
        {"window beats has credits", hasCreditsAndWindow, std::nullopt, ChatGPTUsageState::of(Kind::usageWindows)},
        {"unlimited", unlimited, std::nullopt, ChatGPTUsageState::of(Kind::noSpendingLimit)},
        {"secondary window", secondaryOnly, std::nullopt, ChatGPTUsageState::of(Kind::usageWindows)},
        {"rate limited, no usage", std::nullopt, OpenAIUsageError::rateLimited(), ChatGPTUsageState::of(Kind::unreachable)},
        {"no usage, no error", std::nullopt, std::nullopt, ChatGPTUsageState::of(Kind::noData)},
        {"nothing to show", nothingToShow, std::nullopt, ChatGPTUsageState::of(Kind::noData)},
        {"nothing to show, failing", nothingToShow, OpenAIUsageError::undecodable("x"), ChatGPTUsageState::of(Kind::unreachable)},
        {"record survives transient", withBalanceAndWindows, OpenAIUsageError::transient("502"), ChatGPTUsageState::creditBalanceOf(12.5)},
        {"record survives unavailable", secondaryOnly, OpenAIUsageError::unavailable("404"), ChatGPTUsageState::of(Kind::usageWindows)},
        {"signed out wins", withBalanceAndWindows, OpenAIUsageError::signedOut(), ChatGPTUsageState::of(Kind::sessionExpired)},
        {"forbidden wins", withBalanceAndWindows, OpenAIUsageError::forbidden("403"), ChatGPTUsageState::of(Kind::noCodexAccess)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto state = ChatGPTUsageState::resolve(c.usage, c.error);
        EXPECT_EQ(state.kind, c.expected.kind);
        EXPECT_EQ(state, c.expected);
        EXPECT_EQ(state.needsUserAction(), c.expected.kind == Kind::sessionExpired);
    }
    EXPECT_NE(ChatGPTUsageState::creditBalanceOf(1), ChatGPTUsageState::creditBalanceOf(2));
}

TEST(ChatGPTUsageState, Messages)
{
    using Kind = ChatGPTUsageState::Kind;
    const std::pair<ChatGPTUsageState, const char*> cases[] = {
        {ChatGPTUsageState::of(Kind::noData), "No usage data yet. Spendlark checks again shortly."},
        {ChatGPTUsageState::of(Kind::noSpendingLimit), "No spending limit is set on this account, so there's no balance to show."},
        {ChatGPTUsageState::of(Kind::usageWindows), "Usage windows are shown in the Spendlark menu."},
        {ChatGPTUsageState::of(Kind::noCodexAccess), "You're signed in, but this seat doesn't have Codex access, so there's no usage to show."},
        {ChatGPTUsageState::of(Kind::sessionExpired), "Your ChatGPT session expired. Sign in again."},
        {ChatGPTUsageState::of(Kind::unreachable), "ChatGPT is temporarily unreachable. Spendlark will try again shortly."},
        {ChatGPTUsageState::creditBalanceOf(42), "Credit balance is shown in the Spendlark menu."},
    };
    for (const auto& [state, text] : cases)
        EXPECT_EQ(state.message(), QString::fromUtf8(text));
}
