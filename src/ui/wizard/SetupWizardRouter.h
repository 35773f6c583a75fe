#pragma once

#include "ClaudeResponses.h"
#include "IdentitySchema.h"
#include "ValidationState.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <vector>

// The manual setup's steps; the raw value is the position plus one.
enum class SetupWizardStep { selectProviders = 1, enterKey, selectOrg, chatGPTSignIn, identity, confirm, apiKey };

int rawValue(SetupWizardStep step);
std::optional<SetupWizardStep> setupWizardStepFromRawValue(int raw);
const QList<SetupWizardStep>& allSetupWizardSteps();

// The accounts the wizard can track.
enum class SignInProvider { anthropic, chatGPT };

QString rawValue(SignInProvider provider);
std::optional<SignInProvider> signInProviderFromRawValue(const QString& raw);
const QList<SignInProvider>& allSignInProviders();
QString displayName(SignInProvider provider);
QString subtitle(SignInProvider provider);
QString icon(SignInProvider provider);

inline size_t qHash(SignInProvider provider, size_t seed = 0) { return ::qHash(static_cast<int>(provider), seed); }

using SignInProviders = QSet<SignInProvider>;

// The wizard's top-level mode.
struct SetupMode {
    enum class Kind { cliDetected, loading, manualSetup, certTrust };
    Kind kind = Kind::loading;
    QString credentials; // cliDetected only

    static SetupMode cliDetected(QString credentials) { return {Kind::cliDetected, std::move(credentials)}; }
    static SetupMode loading() { return {Kind::loading, {}}; }
    static SetupMode manualSetup() { return {Kind::manualSetup, {}}; }
    static SetupMode certTrust() { return {Kind::certTrust, {}}; }
    bool operator==(const SetupMode&) const = default;
};

// The step lists and the moves between steps for a set of providers.
namespace SetupWizardRouter {
QList<SetupWizardStep> steps(const SignInProviders& providers, bool skippedAnthropicLogin);
SetupWizardStep next(SetupWizardStep after, const SignInProviders& providers, bool skippedAnthropicLogin);
SetupWizardStep previous(SetupWizardStep before, const SignInProviders& providers, bool skippedAnthropicLogin);
SetupWizardStep stepAfterSkippingAnthropic(const SignInProviders& providers);
} // namespace SetupWizardRouter

// The one record every step edits.
struct SetupWizardState {
    SetupWizardStep currentStep = SetupWizardStep::selectProviders;
    SignInProviders selectedProviders {SignInProvider::anthropic};
    bool completedChatGPTSignIn = false;
    QString sessionKey;
    ValidationState validationState = ValidationState::idle();
    std::vector<AccountInfo> testedOrganizations;
    std::optional<QString> selectedOrgId;
    QString ingestApiKey;
    bool autoStartSessionEnabled = false;
    bool showInstructions = false;
    bool showingAuthSheet = false;
    bool skippedClaudeAILogin = false;
    IdentitySchemaValues identityValues;
    QString fallbackUserName;
    QString fallbackDepartment;

    QList<SetupWizardStep> steps() const;
    // The step's place in steps(), from 1: the number of its circle in the step indicator and of
    // its page's badge, so that both agree whichever steps the choices leave out.
    int stepNumber(SetupWizardStep step) const;
    SetupWizardStep nextStep(SetupWizardStep after) const;
    SetupWizardStep previousStep(SetupWizardStep before) const;
};
