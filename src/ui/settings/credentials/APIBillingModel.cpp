#include "APIBillingModel.h"

#include "APIUsage.h"
#include "AppError.h"
#include "ClaudeAPIService.h"

namespace {

QCoro::Task<std::vector<OrganizationChoice>> fetchOrganizations(std::shared_ptr<ClaudeAPIService> api, QString key)
{
    const QList<APIOrganization> found = co_await api->fetchConsoleOrganizations(key);
    std::vector<OrganizationChoice> choices;
    for (const APIOrganization& o : found)
        choices.push_back({o.id, o.name, std::nullopt});
    co_return choices;
}

} // namespace

CredentialWizardKind consoleWizard()
{
    CredentialWizardKind k;
    //% "API Console"
    k.pageTitle = qtTrId("api.title");
    //% "Track Anthropic Console billing for this profile with a Console session key."
    k.pageSubtitle = qtTrId("api.subtitle");
    //% "Sign in to extract your session key automatically."
    k.signInDescription = qtTrId("Sign in to extract your session key automatically.");
    //% "Sign in to Anthropic Console"
    k.signInButton = qtTrId("Sign in to Anthropic Console");
    //% "Sign in to Anthropic Console"
    k.signInSheetTitle = qtTrId("api.signin_sheet_title");
    //% "Console session key"
    k.keyLabel = qtTrId("api.label_api_session_key");
    //% "Paste your Console session key"
    k.keyPlaceholder = qtTrId("api.placeholder_api_session_key");
    //% "Copy the sessionKey cookie from your browser while signed in to the Anthropic Console."
    k.keyHelp = qtTrId("api.help_api_session_key");
    //% "Advanced: Manual Session Key"
    k.manualKeyDisclosure = qtTrId("Advanced: Manual Session Key");
    //% "Fetch organizations"
    k.testButton = qtTrId("wizard.fetch_organizations");
    //% "Fetching…"
    k.testingButton = qtTrId("wizard.fetching");
    //% "Console session key"
    k.confirmKeyLabel = qtTrId("wizard.api_session_key");
    //% "Saving replaces the Console key stored for this profile."
    k.keyWillUpdate = qtTrId("wizard.api_key_will_update");
    k.stepTitle = &APIBillingModel::stepTitle;

    k.stepNamePrefix = QStringLiteral("API");
    k.keyFieldName = QStringLiteral("apiSessionKeyField");
    k.testButtonName = QStringLiteral("fetchButton");
    k.testButtonSymbol = QStringLiteral("building.2");
    k.logName = QStringLiteral("APIBillingView");
    k.credentialName = QStringLiteral("API Console");

    k.key = &ProfileCredentials::apiSessionKey;
    k.organization = &ProfileCredentials::apiOrganizationId;
    k.expiry = &ProfileCredentials::apiSessionKeyExpiry;
    k.site = &CredentialServices::consoleSite;

    // The key goes into a Cookie header: its ends are trimmed, and a key that would change the
    // header (white space, control characters, ';', ',') is not sent at all.
    k.trimsKey = true;
    k.refuseKey = [](const QString& typed) -> std::optional<QString> {
        const QString key = typed.trimmed();
        if (key.isEmpty() || !CredentialText::isCookieValueSafe(key))
            //% "Failed to fetch: %1"
            return qtTrId("common.failed_to_fetch").arg(ClaudeAPIError::invalidSessionKey().errorDescription());
        return std::nullopt;
    };
    k.checksSignedInKey = true;
    k.fetchOrganizations = fetchOrganizations;
    //% "Found %n organization(s)"
    k.foundText = [](qsizetype found) { return qtTrId("wizard.found_organizations", int(found)); };
    k.fetchFailure = [](std::exception_ptr failure, const QString&, const CredentialServices&) {
        //% "Failed to fetch: %1"
        return qtTrId("common.failed_to_fetch").arg(localizedDescription(failure));
    };
    k.saveFailure = [](std::exception_ptr failure, const QString&, const CredentialServices&) {
        //% "Failed to save: %1"
        return qtTrId("common.failed_to_save").arg(localizedDescription(failure));
    };
    k.save = &CredentialServices::saveConsole;
    k.remove = &CredentialServices::removeConsole;
    return k;
}

APIBillingModel::APIBillingModel(CredentialServices services, QObject* parent)
    : CredentialWizardModel(consoleWizard(), std::move(services), parent)
{
}

QString APIBillingModel::stepTitle(int step)
{
    switch (step) {
    //% "Enter key"
    case 1: return qtTrId("wizard.enter_key");
    //% "Select organization"
    case 2: return qtTrId("wizard.select_org");
    //% "Confirm"
    case 3: return qtTrId("wizard.confirm");
    default: return {};
    }
}
