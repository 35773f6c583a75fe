#include "PersonalUsageModel.h"

#include "AppError.h"
#include "ClaudeAPIService.h"
#include "ErrorLogger.h"
#include "SessionKeyValidator.h"

namespace {

QCoro::Task<std::vector<OrganizationChoice>> fetchOrganizations(std::shared_ptr<ClaudeAPIService> api, QString key)
{
    const std::vector<AccountInfo> found = co_await api->testSessionKey(key);
    std::vector<OrganizationChoice> choices;
    for (const AccountInfo& o : found)
        choices.push_back({o.uuid, o.name, o.accountType()});
    co_return choices;
}

// The banner of a failure: the message and its code; the error is logged.
QString loggedWithCode(std::exception_ptr failure, const QString& function, const CredentialServices& s)
{
    const AppError error = WizardSupport::wrapAt(failure, __FILE__, __LINE__, function);
    s.errorLogger->log(error, ErrorSeverity::error);
    //% "Error Code: %1"
    return error.message + QStringLiteral("\n\n") + qtTrId("error.alert.code").arg(error.code.rawValue());
}

} // namespace

CredentialWizardKind claudeWebWizard()
{
    CredentialWizardKind k;
    //% "Claude.ai"
    k.pageTitle = qtTrId("personal.title");
    //% "Connect this profile to your Claude account to track its usage limits."
    k.pageSubtitle = qtTrId("personal.subtitle");
    //% "Sign in to Claude and your session key is picked up for you."
    k.signInDescription = qtTrId("personal.signin_description");
    //% "Sign in to Claude"
    k.signInButton = qtTrId("personal.signin_button");
    //% "Sign in to Claude"
    k.signInSheetTitle = qtTrId("personal.signin_sheet_title");
    //% "Session key"
    k.keyLabel = qtTrId("personal.label_session_key");
    k.keyPlaceholder = QStringLiteral("sk-ant-...");
    //% "Copy the sessionKey cookie from your browser while signed in to Claude."
    k.keyHelp = qtTrId("personal.help_session_key");
    //% "Advanced: enter a session key by hand"
    k.manualKeyDisclosure = qtTrId("personal.advanced_manual_key");
    //% "Test connection"
    k.testButton = qtTrId("wizard.test_connection");
    //% "Testing…"
    k.testingButton = qtTrId("wizard.testing");
    //% "Session key"
    k.confirmKeyLabel = qtTrId("wizard.session_key");
    //% "Saving replaces the session key stored for this profile."
    k.keyWillUpdate = qtTrId("wizard.key_will_update");
    k.stepTitle = &PersonalUsageModel::stepTitle;

    k.keyFieldName = QStringLiteral("sessionKeyField");
    k.testButtonName = QStringLiteral("testButton");
    k.testButtonSymbol = QStringLiteral("checkmark.circle");
    k.monospacedKey = true;
    k.logName = QStringLiteral("PersonalUsageView");
    k.credentialName = QStringLiteral("Claude.ai");

    k.key = &ProfileCredentials::claudeSessionKey;
    k.organization = &ProfileCredentials::organizationId;
    k.connectedNeedsOrganization = true;
    k.site = &CredentialServices::claudeWebSite;
    // Used and stored as the validator hands keys out: trimmed (what was pasted may carry spaces).
    k.trimsKey = true;

    k.refuseKey = [](const QString& key) -> std::optional<QString> {
        try {
            (void)SessionKeyValidator().validate(key);
        } catch (const SessionKeyValidationError& e) {
            return e.errorDescription();
        }
        return std::nullopt;
    };
    k.fetchOrganizations = fetchOrganizations;
    //% "Connection successful! Found %n organization(s)"
    k.foundText = [](qsizetype found) { return qtTrId("wizard.connection_success", int(found)); };
    k.fetchFailure = loggedWithCode;
    k.saveFailure = [](std::exception_ptr failure, const QString& function, const CredentialServices& s) {
        //% "Failed to save: %1"
        return qtTrId("common.failed_to_save").arg(loggedWithCode(failure, function, s));
    };
    k.save = &CredentialServices::saveClaudeWeb;
    k.remove = &CredentialServices::removeClaudeWeb;
    return k;
}

PersonalUsageModel::PersonalUsageModel(CredentialServices services, QObject* parent)
    : CredentialWizardModel(claudeWebWizard(), std::move(services), parent)
{
}

QString PersonalUsageModel::stepTitle(int step)
{
    switch (step) {
    //% "Enter session key"
    case 1: return qtTrId("setup.step.enter_session_key");
    //% "Select organization"
    case 2: return qtTrId("wizard.select_organization");
    //% "Review configuration"
    case 3: return qtTrId("wizard.review_config");
    default: return {};
    }
}
