#include "GatewayRewriteCredentialsModel.h"
#include "GatewayRewriteCredentialsView.h"
#include "GatewayRewriteLog.h"
#include "GatewayRewriteRulesModel.h"
#include "IniPreferenceStore.h"
#include "KeychainSecretStore.h"
#include "ManagedPolicy.h"
#include "SecretService.h"
#include "SettingsLog.h"

#include "logging/LogTapCapture.h"
#include "settings/FakeSecretStores.h"
#include "settings/PrivateKeyring.h"

#include "GatewayTestSupport.h"
#include "settings/TestPolicyFile.h"

#include <QDirIterator>

#include <gtest/gtest.h>

namespace {

const QString kName = QStringLiteral("API_KEY");
const QString kAccount = QStringLiteral("gateway-rewrite-secret.API_KEY");

// A rule set whose headers reference API_KEY and a name the monitor cannot take.
QByteArray referencingRules()
{
    GatewayRewriteRule rule = makeRule(QStringLiteral("api.anthropic.com"), QStringLiteral("gw.corp"));
    rule.headers.set = {{QStringLiteral("Authorization"), QStringLiteral("Bearer ${secret:API_KEY}")},
                        {QStringLiteral("X-Other"), QStringLiteral("${secret:bad-name}")}};
    return GatewayRewriteRuleSet {true, {rule}}.encoded();
}

struct SecretsTab {
    std::unique_ptr<GatewayRewriteCredentialsView> view;
    explicit SecretsTab(GatewayWorld& world)
    {
        view = std::make_unique<GatewayRewriteCredentialsView>(world.services());
        view->resize(520, 600);
        view->show();
    }
    GatewayRewriteCredentialsModel* model() const { return view->model(); }
    QWidget* row() const { return view->row(kName); }
    QLineEdit* field() const { return child<QLineEdit>(row(), QStringLiteral("secretField")); }
    QAbstractButton* button() const { return child<QAbstractButton>(row(), QStringLiteral("secretButton")); }
    TokenLabel* status() const { return child<TokenLabel>(row(), QStringLiteral("secretStatus")); }
    void saveDraft(const QString& value)
    {
        typeInto(field(), value);
        ASSERT_EQ(button()->text(), QStringLiteral("Save"));
        click(button());
    }
};

QStringList filesContaining(const QString& root, const QByteArray& needle)
{
    QStringList hits;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        if (!path.contains(QStringLiteral("/keyrings/")) && readFileBytes(path).contains(needle))
            hits << path;
    }
    return hits;
}

} // namespace

TEST(GatewayRewriteNamedSecrets, ValuesGoToTheKeyringAndReachTheMonitorOnly)
{
    if (!PrivateKeyring::inside()) {
        QByteArray output;
        EXPECT_EQ(PrivateKeyring::run(QStringLiteral("GatewayRewriteNamedSecrets.ValuesGoToTheKeyringAndReachTheMonitorOnly"), &output), 0)
            << output.toStdString();
        return;
    }
    QTemporaryDir tmp;
    const QString policy = tmp.path() + QStringLiteral("/managed.json");
    const TestPolicyFile named(policy);
    IniPreferenceStore prefs(tmp.path() + QStringLiteral("/prefs.conf"), policy);
    KeychainSecretStore keyring(QLatin1String(SecretService::storeServiceName));
    GatewayWorld world(&prefs, &keyring);
    world.sandbox.installMonitor();
    ASSERT_TRUE(writeFileBytes(world.bridge->userRulesPath(), referencingRules()));
    ASSERT_TRUE(writeFileBytes(world.bridge->overridePath(), referencingRules()));
    LogTapCapture<GatewayRewriteLog> pageLog;
    LogTapCapture<MonitorLog> monitorLog;
    LogTapCapture<SettingsLog> settingsLog;

    SecretsTab tab(world);
    ASSERT_EQ(tab.model()->secretNames(), QStringList {kName}); // bad-name is not a name
    ASSERT_TRUE(tab.row());
    EXPECT_EQ(tab.status()->text(), QStringLiteral("Not set"));
    EXPECT_EQ(tab.status()->resolvedColor(), SystemColors::red());
    EXPECT_EQ(tab.button()->text(), QStringLiteral("Delete"));
    EXPECT_FALSE(tab.button()->isEnabled());
    EXPECT_EQ(tab.field()->echoMode(), QLineEdit::Password);

    const QString secret = QStringLiteral("sk-test-1234567890abcdef");
    tab.model()->setDraft(kName, QStringLiteral("  ") + secret + QStringLiteral(" \n"));
    click(tab.button());
    EXPECT_EQ(PrivateKeyring::lookup(QLatin1String(SecretService::storeServiceName), kAccount), secret);
    EXPECT_EQ(tab.status()->text(), QStringLiteral("Configured (ends in cdef)"));
    EXPECT_EQ(tab.status()->resolvedColor(), SystemColors::secondaryLabel());
    EXPECT_EQ(tab.field()->text(), QString());
    EXPECT_EQ(tab.button()->text(), QStringLiteral("Delete"));
    EXPECT_TRUE(tab.button()->isEnabled());
    EXPECT_TRUE(pageLog.contains(QStringLiteral("GatewayRewriteCredentialsView: secret 'API_KEY' saved by user")));

    tab.saveDraft(QStringLiteral("abcdef"));
    EXPECT_EQ(tab.status()->text(), QStringLiteral("Configured")); // too short to show any of it
    click(tab.button());
    EXPECT_FALSE(PrivateKeyring::lookup(QLatin1String(SecretService::storeServiceName), kAccount));
    EXPECT_EQ(tab.status()->text(), QStringLiteral("Not set"));
    EXPECT_FALSE(tab.button()->isEnabled());
    EXPECT_TRUE(pageLog.contains(QStringLiteral("GatewayRewriteCredentialsView: secret 'API_KEY' deleted by user")));

    // Activation hands the stored value to the monitor in its environment, and nowhere else.
    tab.saveDraft(secret);
    GatewayRewriteRulesModel rules(world.services());
    rules.appear();
    rules.activate();
    ASSERT_TRUE(waitUntil([&] { return !rules.activating(); }, 20000));
    EXPECT_FALSE(rules.errorMessage()) << rules.errorMessage().value_or(QString()).toStdString();
    const auto runs = world.sandbox.records();
    ASSERT_FALSE(runs.isEmpty());
    const QJsonObject env = runs.last().value(QStringLiteral("env")).toObject();
    EXPECT_EQ(env.value(QStringLiteral("SPENDLARK_SECRET_API_KEY")).toString(), secret);
    EXPECT_FALSE(env.contains(QStringLiteral("SPENDLARK_SECRET_bad-name")));
    for (const QString& line : pageLog.messages() + monitorLog.messages() + settingsLog.messages())
        EXPECT_FALSE(line.contains(secret) || line.contains(QStringLiteral("cdef"))) << line.toStdString();
    EXPECT_EQ(filesContaining(world.sandbox.root.path(), secret.toUtf8()), QStringList {world.sandbox.monitorPath() + QStringLiteral(".record.jsonl")});
    EXPECT_EQ(filesContaining(qEnvironmentVariable("HOME"), secret.toUtf8()), QStringList {});

    // A forced value of whitespace only provides nothing; a real one locks the row, and a
    // change while the tab is shown reaches the keyring and the status.
    ASSERT_TRUE(writeFileBytes(policy, R"({"SpendlarkGatewayRewriteSecret_API_KEY": "  \n"})"));
    prefs.policy()->reload();
    QTest::qWait(50);
    EXPECT_FALSE(tab.model()->isManaged(kName));
    EXPECT_TRUE(tab.field()->isEnabled());
    ASSERT_TRUE(writeFileBytes(policy, R"({"SpendlarkGatewayRewriteSecret_API_KEY": " forced-value-from-policy-WXYZ "})"));
    prefs.policy()->reload();
    ASSERT_TRUE(waitUntil([&] { return tab.model()->isManaged(kName); }));
    EXPECT_EQ(PrivateKeyring::lookup(QLatin1String(SecretService::storeServiceName), kAccount), QStringLiteral("forced-value-from-policy-WXYZ"));
    EXPECT_EQ(tab.status()->text(), QStringLiteral("Configured (ends in WXYZ)"));
    EXPECT_FALSE(tab.field()->isEnabled());
    EXPECT_FALSE(tab.button()->isEnabled());
    EXPECT_TRUE(child(tab.row(), QStringLiteral("secretManagedNote"))->isVisible());
    // A delete that still arrives touches nothing.
    tab.model()->deleteSecret(kName);
    EXPECT_TRUE(PrivateKeyring::lookup(QLatin1String(SecretService::storeServiceName), kAccount));
}

TEST(GatewayRewriteNamedSecrets, StoreFailuresShowInTheRowAndChangeNothingElse)
{
    ScriptedSecretStore store;
    GatewayWorld world(nullptr, &store);
    ASSERT_TRUE(writeFileBytes(world.bridge->overridePath(), referencingRules()));
    SecretsTab tab(world);
    store.writeFailures.insert(QString(), SecretStoreError::accessDenied(-25308));
    tab.saveDraft(QStringLiteral("sk-denied-value-000000"));
    EXPECT_EQ(tab.status()->text(), QStringLiteral("Failed to save: Access denied (status: -25308)"));
    EXPECT_EQ(tab.status()->resolvedColor(), SystemColors::red()); // nothing stored before
    EXPECT_EQ(tab.model()->draft(kName), QStringLiteral("sk-denied-value-000000"));

    store.writeFailures.clear();
    click(tab.button()); // the retry stores it
    EXPECT_TRUE(tab.model()->hasValue(kName));
    store.writeFailures.insert(QString(), SecretStoreError::accessDenied(-25308));
    tab.saveDraft(QStringLiteral("another-value-000000000"));
    EXPECT_EQ(tab.status()->resolvedColor(), SystemColors::secondaryLabel()); // a value was stored
    typeInto(tab.field(), QString());
    click(tab.button());
    EXPECT_EQ(tab.status()->text(), QStringLiteral("Failed to delete: Access denied (status: -25308)"));

    // A draft of spaces only: an enabled Save that does nothing.
    store.writeFailures.clear();
    const int writes = store.writes;
    typeInto(tab.field(), QStringLiteral("   "));
    EXPECT_TRUE(tab.button()->isEnabled());
    click(tab.button());
    EXPECT_EQ(store.writes, writes);
    EXPECT_EQ(tab.field()->text(), QStringLiteral("   "));
}

TEST(GatewayRewriteNamedSecrets, WithoutReferencesTheCardExplainsHowToAddOne)
{
    GatewayWorld world;
    SecretsTab tab(world);
    EXPECT_TRUE(tab.model()->secretNames().isEmpty());
    EXPECT_EQ(labelText(tab.view.get(), QStringLiteral("cardSubtitle")),
              QStringLiteral("No gateway-rewrite rule currently references a named secret."));
    EXPECT_EQ(labelText(tab.view.get(), QStringLiteral("emptySecretsHint")),
              QStringLiteral("Add a \"${secret:NAME}\" placeholder to a gateway-rewrite rule's headers to see it listed here."));
}

TEST(GatewayRewriteNamedSecrets, AChangeAnnouncedAfterTheTabIsGoneDoesNothing)
{
    InMemoryPreferenceStore prefs;
    GatewayWorld world(&prefs);
    ASSERT_TRUE(writeFileBytes(world.bridge->overridePath(), referencingRules()));
    auto tab = std::make_unique<SecretsTab>(world);
    ASSERT_EQ(tab->model()->managedObserver().observedKeys(), QStringList {QStringLiteral("SpendlarkGatewayRewriteSecret_API_KEY")});
    prefs.setForced(QStringLiteral("SpendlarkGatewayRewriteSecret_API_KEY"), QStringLiteral("value-that-is-long-enough"));
    tab.reset(); // the queued change is still to come
    QTest::qWait(50);
    EXPECT_FALSE(world.secrets->exists(kAccount)); // nothing copied by a gone tab
}
