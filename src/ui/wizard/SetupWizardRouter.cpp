#include "SetupWizardRouter.h"

int rawValue(SetupWizardStep step) { return static_cast<int>(step); }

std::optional<SetupWizardStep> setupWizardStepFromRawValue(int raw)
{
    if (raw < 1 || raw > 7)
        return std::nullopt;
    return static_cast<SetupWizardStep>(raw);
}

const QList<SetupWizardStep>& allSetupWizardSteps()
{
    static const QList<SetupWizardStep> all {SetupWizardStep::selectProviders, SetupWizardStep::enterKey, SetupWizardStep::selectOrg,
                                             SetupWizardStep::chatGPTSignIn,   SetupWizardStep::identity, SetupWizardStep::confirm,
                                             SetupWizardStep::apiKey};
    return all;
}

QString rawValue(SignInProvider provider)
{
    switch (provider) {
    case SignInProvider::anthropic: return QStringLiteral("anthropic");
    case SignInProvider::chatGPT: return QStringLiteral("chatGPT");
    }
    return {};
}

std::optional<SignInProvider> signInProviderFromRawValue(const QString& raw)
{
    for (SignInProvider p : allSignInProviders())
        if (rawValue(p) == raw)
            return p;
    return std::nullopt;
}

const QList<SignInProvider>& allSignInProviders()
{
    static const QList<SignInProvider> all {SignInProvider::anthropic, SignInProvider::chatGPT};
    return all;
}

QString displayName(SignInProvider provider)
{
    switch (provider) {
    case SignInProvider::anthropic: return QStringLiteral("Claude");
    case SignInProvider::chatGPT: return QStringLiteral("ChatGPT");
    }
    return {};
}

QString subtitle(SignInProvider provider)
{
    switch (provider) {
    //% "Claude.ai and Claude Code usage and spend"
    case SignInProvider::anthropic: return qtTrId("wizard.provider.claude_subtitle");
    //% "ChatGPT Enterprise or Business credit balance"
    case SignInProvider::chatGPT: return qtTrId("wizard.provider.chatgpt_subtitle");
    }
    return {};
}

QString icon(SignInProvider provider)
{
    switch (provider) {
    case SignInProvider::anthropic: return QStringLiteral("sparkle");
    case SignInProvider::chatGPT: return QStringLiteral("bubble.left.and.text.bubble.right.fill");
    }
    return {};
}

namespace SetupWizardRouter {

QList<SetupWizardStep> steps(const SignInProviders& providers, bool skippedAnthropicLogin)
{
    QList<SetupWizardStep> list {SetupWizardStep::selectProviders};
    if (providers.contains(SignInProvider::anthropic) && !skippedAnthropicLogin)
        list << SetupWizardStep::enterKey << SetupWizardStep::selectOrg;
    if (providers.contains(SignInProvider::chatGPT))
        list << SetupWizardStep::chatGPTSignIn;
    list << SetupWizardStep::identity << SetupWizardStep::confirm << SetupWizardStep::apiKey;
    return list;
}

SetupWizardStep next(SetupWizardStep after, const SignInProviders& providers, bool skippedAnthropicLogin)
{
    const QList<SetupWizardStep> list = steps(providers, skippedAnthropicLogin);
    if (list.isEmpty())
        return after;
    if (const qsizetype i = list.indexOf(after); i >= 0)
        return i + 1 < list.size() ? list[i + 1] : list.last();
    for (SetupWizardStep s : list)
        if (rawValue(s) > rawValue(after))
            return s;
    return list.last();
}

SetupWizardStep previous(SetupWizardStep before, const SignInProviders& providers, bool skippedAnthropicLogin)
{
    const QList<SetupWizardStep> list = steps(providers, skippedAnthropicLogin);
    if (list.isEmpty())
        return before;
    if (const qsizetype i = list.indexOf(before); i >= 0)
        return i > 0 ? list[i - 1] : list.first();
    for (auto it = list.crbegin(); it != list.crend(); ++it)
        if (rawValue(*it) < rawValue(before))
            return *it;
    return list.first();
}

SetupWizardStep stepAfterSkippingAnthropic(const SignInProviders& providers)
{
    return next(SetupWizardStep::selectProviders, providers, true);
}

} // namespace SetupWizardRouter

QList<SetupWizardStep> SetupWizardState::steps() const { return SetupWizardRouter::steps(selectedProviders, skippedClaudeAILogin); }

int SetupWizardState::stepNumber(SetupWizardStep step) const { return int(steps().indexOf(step)) + 1; }

SetupWizardStep SetupWizardState::nextStep(SetupWizardStep after) const
{
    return SetupWizardRouter::next(after, selectedProviders, skippedClaudeAILogin);
}

SetupWizardStep SetupWizardState::previousStep(SetupWizardStep before) const
{
    return SetupWizardRouter::previous(before, selectedProviders, skippedClaudeAILogin);
}
