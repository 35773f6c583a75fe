// A keyring that is locked when the person saves: every page says so and keeps what is stored.
#include "APIBillingModel.h"
#include "CredentialTestSupport.h"
#include "GenericPasswordKeychain.h"
#include "KeychainSecretStore.h"
#include "PersonalUsageModel.h"
#include "SpendlarkKeyView.h"

#include "settings/PrivateKeyring.h"

#include <gtest/gtest.h>

TEST(LockedKeyring, BothWizardsAndTheIngestPageReportTheFailureAndKeepWhatIsStored)
{
    if (!PrivateKeyring::inside()) {
        QByteArray output;
        EXPECT_EQ(PrivateKeyring::run(QStringLiteral("LockedKeyring.BothWizardsAndTheIngestPageReportTheFailureAndKeepWhatIsStored"), &output), 0)
            << output.toStdString();
        return;
    }
    KeychainSecretStore keyring(QStringLiteral("com.spendlark.secrets"));
    CredentialFixture f(&keyring);
    f.secrets = &keyring;
    const Profile p = f.activate([](Profile& pr) {
        pr.claudeSessionKey = webKey(QLatin1Char('s'));
        pr.organizationId = QStringLiteral("org-stored");
        pr.apiSessionKey = QStringLiteral("sk-console-stored");
        pr.apiOrganizationId = QStringLiteral("c-stored");
    });
    keyring.write(SecretIdentifier::ingestApiKey(), QStringLiteral("ingest-key-stored-0123456789"));
    f.claude.server.route("GET", "/api/organizations", FakeReply::json(200, kTwoOrganizations));
    f.claude.server.route("GET", "/console/api/organizations", FakeReply::json(200, kConsoleOrganizations));

    PersonalUsageModel web(f.services());
    web.appear();
    web.setSessionKey(webKey());
    web.testConnection();
    ASSERT_TRUE(waitUntil([&] { return web.wizardState().currentStep == WizardStep::selectOrg; }, 15000));
    web.selectOrganization(QStringLiteral("org-b"));
    web.next();
    APIBillingModel console(f.services());
    console.appear();
    console.setAPISessionKey(QStringLiteral("sk-console-new"));
    console.fetchOrganizations();
    ASSERT_TRUE(waitUntil([&] { return console.wizardState().currentStep == APIWizardStep::selectOrg; }, 15000));
    console.next();
    SpendlarkKeyModel ingest(f.services());
    ingest.appear();

    ASSERT_EQ(GenericPasswordKeychain::lockDefaultCollection(), KeychainStatus::success);
    web.saveConfiguration();
    console.saveConfiguration();
    ASSERT_TRUE(waitUntil([&] { return !web.isSaving() && !console.isSaving(); }, 15000));

    for (const ValidationState& v : {web.wizardState().validationState, console.wizardState().validationState}) {
        ASSERT_TRUE(v.isError());
        EXPECT_TRUE(v.message.startsWith(QStringLiteral("Failed to save: Access denied"))) << v.message.toStdString();
    }
    EXPECT_EQ(web.wizardState().currentStep, WizardStep::confirm) << "the wizard keeps what was entered";
    EXPECT_EQ(console.wizardState().currentStep, APIWizardStep::confirm);
    EXPECT_EQ(f.credentialsChanged, 0);

    ingest.setAPIKey(QStringLiteral("ingest-key-new-0123456789"));
    ingest.saveApiKey();
    EXPECT_TRUE(ingest.apiKeyStatus().startsWith(QStringLiteral("Failed to save: Access denied"))) << ingest.apiKeyStatus().toStdString();
    EXPECT_EQ(f.monitor.ingestKeyChanges, 0);

    // Unlocked again, the keyring still holds the old values, and no organisation went without its key.
    ASSERT_TRUE(PrivateKeyring::nextLogin());
    const QString service = QStringLiteral("com.spendlark.secrets");
    EXPECT_EQ(PrivateKeyring::lookup(service, SecretIdentifier::claudeSessionKey(p.id)), webKey(QLatin1Char('s')));
    EXPECT_EQ(PrivateKeyring::lookup(service, SecretIdentifier::apiSessionKey(p.id)), QStringLiteral("sk-console-stored"));
    EXPECT_EQ(PrivateKeyring::lookup(service, SecretIdentifier::ingestApiKey()), QStringLiteral("ingest-key-stored-0123456789"));
    const Profile stored = f.profiles.stored()[0];
    EXPECT_EQ(stored.organizationId, QStringLiteral("org-stored"));
    EXPECT_EQ(stored.apiOrganizationId, QStringLiteral("c-stored"));
}
