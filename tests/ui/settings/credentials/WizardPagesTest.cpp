// The two credential wizards (Claude web and Console), their shared rules and their pages,
// offscreen, against the Claude client's loopback fakes.
#include "APIBillingModel.h"
#include "APIBillingView.h"
#include "CredentialTestSupport.h"
#include "CredentialText.h"
#include "CredentialWidgets.h"
#include "PersonalUsageModel.h"
#include "PersonalUsageView.h"
#include "StepIndicator.h"

#include <gtest/gtest.h>

#include <QLineEdit>

namespace {

const QString kBullets9(9, QChar(0x2022));

void settle(const std::function<bool()>& done) { ASSERT_TRUE(waitUntil(done, 15000)); }

QString errorText(const ValidationState& s) { return s.isError() ? s.message : QString(); }

// An in-memory keyring that counts its writes by secret name.
class CountingKeyring : public SecretStore
{
public:
    QString read(const QString& name) override { return inner.read(name); }
    void write(const QString& name, const QString& value) override
    {
        ++writes[name];
        inner.write(name, value);
    }
    void remove(const QString& name) override { inner.remove(name); }
    bool exists(const QString& name) override { return inner.exists(name); }
    void deleteAll() override { inner.deleteAll(); }

    InMemorySecretStore inner;
    QHash<QString, int> writes;
};

} // namespace

TEST(CredentialText, MasksCountUserPerceivedCharacters)
{
    const QString emoji = QStringLiteral("\U0001F44D\U0001F3FD"); // thumbs up with a skin tone: one character
    struct Case {
        QString secret;
        QString masked;
    } cases[] = {
        {QString(), kBullets9},
        {QString(20, QLatin1Char('x')), kBullets9},
        {QStringLiteral("abcdefghijklmnopqrstu"), QStringLiteral("abcdefghijkl") + QString(5, QChar(0x2022)) + QStringLiteral("rstu")},
        {QString(19, QLatin1Char('x')) + emoji, kBullets9},
        {QString(20, QLatin1Char('x')) + emoji, QString(12, QLatin1Char('x')) + QString(5, QChar(0x2022)) + QStringLiteral("xxx") + emoji},
        {emoji + QString(20, QLatin1Char('y')), emoji + QString(11, QLatin1Char('y')) + QString(5, QChar(0x2022)) + QString(4, QLatin1Char('y'))},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CredentialText::maskSecret(c.secret), c.masked) << c.secret.toStdString();
    EXPECT_EQ(CredentialText::characterCount(QString(20, QLatin1Char('x')) + emoji), 21);
    EXPECT_EQ(CLIAccountModel::maskCredential(QString(21, QLatin1Char('t'))).size(), 21);
}

TEST(CredentialText, CookieValueCharacters)
{
    for (const char* ok : {"sk-ant-api03-AbC_9", "a!#$%&'()*+-./:<=>?@[]^_`{|}~"})
        EXPECT_TRUE(CredentialText::isCookieValueSafe(QString::fromLatin1(ok))) << ok;
    for (const char* bad : {"a;b", "a,b", "a b", "a\tb", "a\nb", "a\"b", "a\\b", "a\x01"})
        EXPECT_FALSE(CredentialText::isCookieValueSafe(QString::fromLatin1(bad))) << bad;
    EXPECT_FALSE(CredentialText::isCookieValueSafe(QStringLiteral("caf\u00e9")));
}

TEST(APIBilling, TheExpiryRowIsDecidedWhenThePageIsBuilt)
{
    struct Case {
        qint64 offset;
        CredentialText::ExpiryRow row;
        const char* text;
    } cases[] = {
        {-1, CredentialText::ExpiryRow::expired, "Session expired"},
        {0, CredentialText::ExpiryRow::expiresSoon, "Expires soon"},
        {86399, CredentialText::ExpiryRow::expiresSoon, "Expires soon"},
        {86400, CredentialText::ExpiryRow::later, "Expires in 1 day"},
    };
    for (const Case& c : cases) {
        CredentialFixture f;
        const QDateTime now = f.claude.clock.now();
        f.activate([&](Profile& p) {
            p.apiSessionKey = QStringLiteral("sk-console");
            p.apiSessionKeyExpiry = now.addSecs(c.offset);
        });
        APIBillingView page(f.services());
        page.show();
        EXPECT_EQ(page.model()->expiryRow(), c.row) << c.offset;
        auto* text = page.findChild<QLabel*>(QStringLiteral("expiryText"));
        EXPECT_TRUE(text->isVisibleTo(&page));
        EXPECT_TRUE(text->text().startsWith(QString::fromUtf8(c.text).left(8))) << text->text().toStdString();
    }
    // Not connected: no row, whatever the stored expiry.
    CredentialFixture f;
    f.activate([&](Profile& p) { p.apiSessionKeyExpiry = f.claude.clock.now(); });
    APIBillingView page(f.services());
    page.show();
    EXPECT_FALSE(page.model()->expiryRow());
    EXPECT_FALSE(page.findChild<QWidget*>(QStringLiteral("expiryRow"))->isVisibleTo(&page));
}

TEST(StepIndicators, BothWizardsFeedTheKitIndicator)
{
    CredentialFixture f;
    f.activate();
    f.claude.server.route("GET", "/api/organizations", FakeReply::json(200, kTwoOrganizations));
    f.claude.server.route("GET", "/console/api/organizations", FakeReply::json(200, kConsoleOrganizations));

    PersonalUsageView web(f.services());
    web.show();
    web.model()->setSessionKey(webKey());
    web.model()->testConnection();
    settle([&] { return web.model()->wizardState().currentStep == WizardStep::selectOrg; });
    APIBillingView console(f.services());
    console.show();
    console.model()->setAPISessionKey(QStringLiteral("sk-console"));
    console.model()->fetchOrganizations();
    settle([&] { return console.model()->wizardState().currentStep == APIWizardStep::selectOrg; });

    for (QWidget* page : {static_cast<QWidget*>(&web), static_cast<QWidget*>(&console)}) {
        auto* indicator = page->findChild<StepIndicator*>();
        ASSERT_TRUE(indicator);
        EXPECT_EQ(indicator->count(), 3);
        EXPECT_EQ(indicator->currentIndex(), 1);
        EXPECT_TRUE(indicator->isCompleted(0));
        EXPECT_TRUE(indicator->isCurrent(1));
        EXPECT_FALSE(indicator->isCompleted(2) || indicator->isCurrent(2));
        EXPECT_EQ(indicator->markerColor(0), SystemColors::green());
        EXPECT_EQ(indicator->markerColor(1), SystemColors::accent());
        EXPECT_EQ(indicator->connectorColor(0), SystemColors::withAlpha(SystemColors::green(), 0.3));
        EXPECT_EQ(indicator->connectorColor(1), SystemColors::withAlpha(SystemColors::secondaryLabel(), 0.2));
    }
    EXPECT_EQ(web.findChild<StepIndicator*>()->currentTitle(), PersonalUsageModel::stepTitle(2));
    EXPECT_EQ(console.findChild<StepIndicator*>()->currentTitle(), APIBillingModel::stepTitle(2));
    EXPECT_TRUE(PersonalUsageModel::stepTitle(0).isEmpty());
    EXPECT_TRUE(PersonalUsageModel::stepTitle(4).isEmpty());
}

TEST(PersonalUsage, TheKeyTestAgainstTheClaudeWebService)
{
    struct Case {
        const char* name;
        std::optional<FakeReply> reply; // none: nothing listens
        QString banner;                 // the start of the banner text
        const char* code;
    } cases[] = {
        {"ok", FakeReply::json(200, kTwoOrganizations), QStringLiteral("Connection successful! Found 2 organizations"), nullptr},
        {"401", FakeReply::json(401, "{}"), QString(), "E3000"},
        {"429", FakeReply::json(429, "{}"), QString(), "E3003"},
        {"503", FakeReply::json(503, "{}"), QString(), "E3002"},
        {"418", FakeReply::json(418, "{}"), QStringLiteral("Unexpected API response"), "E3099"},
        {"empty list", FakeReply::json(200, "[]"), QStringLiteral("Failed to parse organizations"), "E3007"},
        {"closed port", std::nullopt, QStringLiteral("Failed to connect to Claude API"), "E2099"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CredentialFixture f;
        f.activate();
        if (c.reply)
            f.claude.server.route("GET", "/api/organizations", *c.reply);
        auto services = f.services();
        if (!c.reply) {
            const quint16 closed = freePort();
            services.makeAPIService = [&f, closed] {
                auto collaborators = f.claude.collaborators();
                collaborators.endpoints.baseURL = QStringLiteral("http://127.0.0.1:%1/api").arg(closed);
                return std::make_shared<ClaudeAPIService>(collaborators);
            };
        }
        PersonalUsageModel model(services);
        model.appear();
        model.setSessionKey(webKey());
        model.testConnection();
        EXPECT_TRUE(model.wizardState().validationState.isValidating());
        EXPECT_FALSE(model.canTest());
        EXPECT_FALSE(model.canSignIn());
        settle([&] { return !model.wizardState().validationState.isValidating(); });
        const ValidationState& v = model.wizardState().validationState;
        if (!c.code) {
            EXPECT_EQ(v, ValidationState::success(c.banner));
            EXPECT_EQ(model.wizardState().currentStep, WizardStep::selectOrg);
            ASSERT_EQ(model.wizardState().testedOrganizations.size(), 2u);
            EXPECT_EQ(model.wizardState().selectedOrgId, QStringLiteral("org-a")) << "the first is chosen when the step shows";
            continue;
        }
        ASSERT_TRUE(v.isError());
        EXPECT_TRUE(v.message.endsWith(QStringLiteral("\n\nError Code: ") + QString::fromLatin1(c.code))) << v.message.toStdString();
        if (!c.banner.isEmpty())
            EXPECT_TRUE(v.message.startsWith(c.banner)) << v.message.toStdString() << " / " << c.banner.toStdString();
        EXPECT_EQ(model.wizardState().currentStep, WizardStep::enterKey);
        EXPECT_EQ(model.wizardState().sessionKey, webKey()) << "the key stays";
    }
}

TEST(PersonalUsage, ButtonsAndTheLocalCheckBeforeAnyRequest)
{
    CredentialFixture f;
    f.activate();
    PersonalUsageView page(f.services());
    page.show();
    auto* model = page.model();
    auto* test = page.findChild<QPushButton*>(QStringLiteral("testButton"));
    auto* field = page.findChild<QLineEdit*>(QStringLiteral("sessionKeyField"));
    EXPECT_EQ(field->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(test->isEnabled()) << "empty field";
    QTest::keyClicks(field, QStringLiteral("   "));
    EXPECT_EQ(model->wizardState().sessionKey, QStringLiteral("   "));
    EXPECT_TRUE(test->isEnabled()) << "spaces are not empty";
    test->click();
    EXPECT_EQ(model->wizardState().validationState, ValidationState::error(QStringLiteral("Session key cannot be empty")));
    EXPECT_TRUE(f.claude.server.requests().isEmpty());
    EXPECT_EQ(page.findChild<ResultBox*>()->text(), QStringLiteral("Session key cannot be empty"));
}

TEST(PersonalUsage, SavingCountsAChangeOnlyWhenKeyOrOrganisationChanged)
{
    CredentialFixture f;
    const Profile p = f.activate();
    f.statuslineInstalled = true;
    f.claude.server.route("GET", "/api/organizations", FakeReply::json(200, kTwoOrganizations));
    PersonalUsageModel model(f.services());

    auto runWizard = [&](const QString& key, const QString& org) {
        model.appear();
        model.setSessionKey(key);
        model.testConnection();
        settle([&] { return model.wizardState().currentStep == WizardStep::selectOrg; });
        model.selectOrganization(org);
        model.next();
        ASSERT_EQ(model.wizardState().currentStep, WizardStep::confirm);
        model.saveConfiguration();
        EXPECT_TRUE(model.isSaving());
        settle([&] { return !model.isSaving(); });
    };

    runWizard(webKey(), QStringLiteral("org-b"));
    EXPECT_EQ(f.credentialsChanged, 1) << "first save";
    EXPECT_EQ(f.profiles.manager->activeProfile()->claudeSessionKey, webKey());
    EXPECT_EQ(f.profiles.manager->activeProfile()->organizationId, QStringLiteral("org-b"));
    EXPECT_EQ(f.profiles.secrets.read(SecretIdentifier::claudeSessionKey(p.id)), webKey());
    EXPECT_EQ(f.activatedOrganizations.last(), qMakePair(QStringLiteral("org-b"), webKey()));
    EXPECT_EQ(f.statuslineWrites, QList<bool>{true});
    EXPECT_TRUE(model.isConfigured());
    EXPECT_EQ(model.wizardState().currentStep, WizardStep::enterKey) << "the wizard starts again";
    EXPECT_TRUE(model.wizardState().sessionKey.isEmpty());

    runWizard(webKey(), QStringLiteral("org-b"));
    EXPECT_EQ(f.credentialsChanged, 1) << "same key and organisation";
    EXPECT_EQ(f.statuslineWrites.size(), 1);
    EXPECT_EQ(f.activatedOrganizations.size(), 2) << "marked active again";

    runWizard(webKey(), QStringLiteral("org-a"));
    EXPECT_EQ(f.credentialsChanged, 2) << "another organisation";
    EXPECT_EQ(f.statuslineWrites.size(), 2);

    // A pasted key with white space around it is stored trimmed, and is the same key.
    runWizard(QStringLiteral("  ") + webKey() + QStringLiteral("\n"), QStringLiteral("org-a"));
    EXPECT_EQ(f.profiles.secrets.read(SecretIdentifier::claudeSessionKey(p.id)), webKey());
    EXPECT_EQ(f.profiles.manager->activeProfile()->claudeSessionKey, webKey());
    EXPECT_EQ(f.activatedOrganizations.last(), qMakePair(QStringLiteral("org-a"), webKey()));
    EXPECT_EQ(f.credentialsChanged, 2) << "the same key";
}

TEST(PersonalUsage, ASaveOvertakenByAProfileSwitchWritesNothing)
{
    CredentialFixture f;
    Profile a(QStringLiteral("A")), b(QStringLiteral("B"));
    f.profiles.seed({a, b}, a.id);
    f.profiles.manager->loadProfiles();
    f.claude.server.route("GET", "/api/organizations", FakeReply::json(200, kTwoOrganizations));
    PersonalUsageModel model(f.services());
    model.appear();
    model.setSessionKey(webKey());
    model.testConnection();
    settle([&] { return model.wizardState().currentStep == WizardStep::selectOrg; });
    model.next();
    model.saveConfiguration();
    f.profiles.manager->activateProfile(b.id); // before the save's task runs
    settle([&] { return !model.isSaving(); });
    const auto stored = f.profiles.manager->loadCredentials(a.id);
    // The profile switch reset the wizard before the save ran: nothing was written at all.
    EXPECT_FALSE(stored.claudeSessionKey);
    EXPECT_FALSE(f.profiles.manager->loadCredentials(b.id).claudeSessionKey);
    EXPECT_EQ(f.credentialsChanged, 0);
}

TEST(PersonalUsage, ATestEndingAfterTheWizardWasResetWritesNothing)
{
    CredentialFixture f;
    f.activate([](Profile& p) {
        p.claudeSessionKey = webKey(QLatin1Char('s'));
        p.organizationId = QStringLiteral("org-stored");
    });
    FakeReply slow = FakeReply::json(200, kTwoOrganizations);
    slow.delay = std::chrono::milliseconds(300);
    f.claude.server.route("GET", "/api/organizations", slow);
    auto page = std::make_unique<PersonalUsageView>(f.services());
    page->show();
    PersonalUsageModel* model = page->model();
    model->setSessionKey(webKey());
    model->testConnection();
    model->removeCredentials(); // resets the wizard while the test runs
    EXPECT_EQ(model->wizardState().currentStep, WizardStep::enterKey);
    ASSERT_TRUE(f.claude.server.waitUntil([](const auto& r) { return r.size() == 1 && r[0].answered; }));
    QTest::qWait(100);
    EXPECT_TRUE(model->wizardState().validationState.isIdle());
    EXPECT_TRUE(model->wizardState().testedOrganizations.empty());

    // And a page that is gone takes its pending test with it.
    model->setSessionKey(webKey());
    model->testConnection();
    page.reset();
    ASSERT_TRUE(f.claude.server.waitUntil([](const auto& r) { return r.size() == 2 && r[1].answered; }));
    QTest::qWait(100);
}

TEST(PersonalUsage, RemovalResetsTheWizardAndTakesTheKeyOutOfTheStatusLine)
{
    CredentialFixture f;
    f.statuslineInstalled = true;
    f.activate([](Profile& p) {
        p.claudeSessionKey = webKey();
        p.organizationId = QStringLiteral("org-a");
    });
    f.claude.server.route("GET", "/api/organizations", FakeReply::json(200, kTwoOrganizations));
    PersonalUsageView page(f.services());
    page.show();
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("maskedKey"))->text(), CredentialText::maskSecret(webKey()));
    page.model()->setSessionKey(webKey(QLatin1Char('b')));
    page.model()->testConnection();
    settle([&] { return page.model()->wizardState().currentStep == WizardStep::selectOrg; });

    page.findChild<QPushButton*>(QStringLiteral("removeButton"))->click();
    EXPECT_FALSE(page.model()->isConfigured());
    EXPECT_EQ(page.model()->wizardState().currentStep, WizardStep::enterKey);
    EXPECT_TRUE(page.model()->wizardState().sessionKey.isEmpty());
    EXPECT_FALSE(page.findChild<QPushButton*>(QStringLiteral("removeButton"))->isVisibleTo(&page));
    EXPECT_EQ(f.profiles.credentialsChangedPosts, 1) << "posted by the profile manager";
    EXPECT_EQ(f.statuslineWrites, QList<bool>{false}) << "the scripts go back to their keyless form";
}

TEST(PersonalUsage, AProfileChangeResetsTheWizardAndRefillsTheOriginals)
{
    CredentialFixture f;
    Profile a(QStringLiteral("A")), b(QStringLiteral("B"));
    b.claudeSessionKey = webKey(QLatin1Char('b'));
    b.organizationId = QStringLiteral("org-b");
    f.profiles.seed({a, b}, a.id);
    f.profiles.manager->loadProfiles();
    f.claude.server.route("GET", "/api/organizations", FakeReply::json(200, kTwoOrganizations));
    PersonalUsageView page(f.services());
    page.show();
    page.model()->setSessionKey(webKey());
    page.model()->testConnection();
    settle([&] { return page.model()->wizardState().currentStep == WizardStep::selectOrg; });
    f.profiles.manager->activateProfile(b.id);
    const WizardState& s = page.model()->wizardState();
    EXPECT_EQ(s.currentStep, WizardStep::enterKey);
    EXPECT_TRUE(s.testedOrganizations.empty());
    EXPECT_EQ(s.originalSessionKey, webKey(QLatin1Char('b')));
    EXPECT_EQ(s.originalOrgId, QStringLiteral("org-b"));
    EXPECT_TRUE(page.model()->isConfigured()) << "the status card shows the new profile";
}

TEST(PersonalUsage, TheWebSignInFeedsItsCookieIntoTheTest)
{
    CredentialFixture f;
    f.activate();
    f.claude.server.route("GET", "/api/organizations", FakeReply::json(200, kTwoOrganizations));
    PersonalUsageView page(f.services());
    page.show();
    auto* model = page.model();
    page.findChild<QPushButton*>(QStringLiteral("signInButton"))->click();
    ASSERT_EQ(f.signIn.requests.size(), 1);
    EXPECT_TRUE(model->wizardState().showingAuthSheet);
    EXPECT_EQ(f.signIn.requests[0].window, &page);

    f.signIn.requests[0].onCancel();
    EXPECT_FALSE(model->wizardState().showingAuthSheet);
    QTest::qWait(10);
    EXPECT_FALSE(f.signIn.isOpen()) << "the page closes the sheet";

    model->beginSignIn();
    const QDateTime expiry = f.claude.clock.now().addDays(20);
    f.signIn.requests[1].onSuccess(ConsoleCookieResult{webKey(QLatin1Char('c')), expiry});
    EXPECT_FALSE(model->wizardState().showingAuthSheet);
    EXPECT_EQ(model->wizardState().sessionKey, webKey(QLatin1Char('c')));
    EXPECT_EQ(model->wizardState().sessionKeyExpiryDate, expiry);
    settle([&] { return model->wizardState().currentStep == WizardStep::selectOrg; });
    EXPECT_EQ(f.claude.server.requests()[0].header("Cookie"), QByteArray("sessionKey=") + webKey(QLatin1Char('c')).toUtf8());

    // A second sign-in without an expiry clears the first one's.
    model->back();
    model->beginSignIn();
    f.signIn.requests[2].onSuccess(ConsoleCookieResult{webKey(QLatin1Char('d')), std::nullopt});
    EXPECT_FALSE(model->wizardState().sessionKeyExpiryDate);
}

TEST(APIBilling, FetchingOrganisationsFromTheConsole)
{
    struct Case {
        const char* name;
        QString typed;
        std::optional<FakeReply> reply;
        QString outcome;
        QByteArray cookieSent; // empty: no request at all
    } cases[] = {
        {"ok", QStringLiteral("  sk-console-1\n"), FakeReply::json(200, kConsoleOrganizations), QStringLiteral("Found 2 organizations"),
         "sessionKey=sk-console-1"},
        {"none", QStringLiteral("sk-console-1"), FakeReply::json(200, "[]"), QStringLiteral("Found 0 organizations"), "sessionKey=sk-console-1"},
        {"401", QStringLiteral("sk-console-1"), FakeReply::json(401, "{}"),
         QStringLiteral("Failed to fetch: Unauthorized. Your session key may have expired."), "sessionKey=sk-console-1"},
        {"500", QStringLiteral("sk-console-1"), FakeReply::json(500, "{}"), QStringLiteral("Failed to fetch: Server error: HTTP 500"),
         "sessionKey=sk-console-1"},
        {"semicolon", QStringLiteral("sk;admin=1"), FakeReply::json(200, kConsoleOrganizations),
         QStringLiteral("Failed to fetch: Invalid session key format."), {}},
        {"inner space", QStringLiteral("sk console"), FakeReply::json(200, kConsoleOrganizations),
         QStringLiteral("Failed to fetch: Invalid session key format."), {}},
        {"spaces only", QStringLiteral("   "), FakeReply::json(200, kConsoleOrganizations),
         QStringLiteral("Failed to fetch: Invalid session key format."), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CredentialFixture f;
        f.activate();
        f.claude.server.route("GET", "/console/api/organizations", *c.reply);
        APIBillingView page(f.services());
        page.show();
        auto* field = page.findChild<QLineEdit*>(QStringLiteral("apiSessionKeyField"));
        EXPECT_EQ(field->echoMode(), QLineEdit::Password) << "the key never shows as typed";
        auto* fetch = page.findChild<QPushButton*>(QStringLiteral("fetchButton"));
        EXPECT_FALSE(fetch->isEnabled());
        page.model()->setAPISessionKey(c.typed); // typed or pasted, line break included
        EXPECT_TRUE(fetch->isEnabled());
        fetch->click();
        settle([&] { return !page.model()->wizardState().validationState.isValidating(); });
        const ValidationState& v = page.model()->wizardState().validationState;
        EXPECT_EQ(v.message, c.outcome);
        if (c.cookieSent.isEmpty()) {
            EXPECT_TRUE(f.claude.server.requests().isEmpty());
            continue;
        }
        ASSERT_EQ(f.claude.server.requests().size(), 1);
        EXPECT_EQ(f.claude.server.requests()[0].header("Cookie"), c.cookieSent);
        EXPECT_EQ(f.claude.server.requests()[0].header("Accept"), QByteArray("application/json"));
        EXPECT_EQ(page.model()->wizardState().currentStep, v.isSuccess() ? APIWizardStep::selectOrg : APIWizardStep::enterKey);
    }
}

TEST(APIBilling, SaveStoresKeyOrganisationAndExpiryAndKeepsTheReminderInStep)
{
    CredentialFixture f;
    const Profile p = f.activate();
    f.claude.server.route("GET", "/console/api/organizations", FakeReply::json(200, kConsoleOrganizations));
    APIBillingView page(f.services());
    page.show();
    APIBillingModel* model = page.model();
    auto run = [&](const ConsoleCookieResult& signIn, const QString& org) {
        model->beginSignIn();
        f.signIn.requests.last().onSuccess(signIn);
        settle([&] { return model->wizardState().currentStep == APIWizardStep::selectOrg; });
        model->selectOrganization(org);
        model->next();
        page.findChild<QPushButton*>(QStringLiteral("saveButton"))->click();
        settle([&] { return !model->isSaving() && model->wizardState().currentStep == APIWizardStep::enterKey; });
        model->appear();
    };
    const QDateTime expiry = f.claude.clock.now().addDays(30);
    run({QStringLiteral("sk-console-1"), expiry}, QStringLiteral("c-2"));
    const auto stored = f.profiles.manager->loadCredentials(p.id);
    EXPECT_EQ(stored.apiSessionKey, QStringLiteral("sk-console-1"));
    EXPECT_EQ(stored.apiOrganizationId, QStringLiteral("c-2"));
    EXPECT_EQ(stored.apiSessionKeyExpiry, expiry);
    EXPECT_EQ(f.profiles.stored()[0].apiSessionKeyExpiry, expiry) << "the expiry is kept with the profile record";
    EXPECT_EQ(f.reminders, QList<QDateTime>{expiry});
    EXPECT_EQ(f.credentialsChanged, 1);
    EXPECT_EQ(page.findChild<QLabel*>(QStringLiteral("maskedKey"))->text(), kBullets9);

    run({QStringLiteral("sk-console-1"), expiry}, QStringLiteral("c-2"));
    EXPECT_EQ(f.credentialsChanged, 1) << "same key and organisation";
    run({QStringLiteral("sk-console-2"), std::nullopt}, QStringLiteral("c-2"));
    EXPECT_EQ(f.credentialsChanged, 2);
    EXPECT_EQ(f.reminderCancels, 1) << "a key without expiry takes the old reminder back";

    page.findChild<QPushButton*>(QStringLiteral("removeButton"))->click();
    EXPECT_EQ(f.reminderCancels, 2);
    EXPECT_FALSE(model->isConnected());
    EXPECT_FALSE(f.profiles.manager->loadCredentials(p.id).apiSessionKey);
}

TEST(APIBilling, OrganisationStepAndConfirmation)
{
    CredentialFixture f;
    f.activate([](Profile& p) {
        p.apiSessionKey = QStringLiteral("sk-console-1");
        p.apiOrganizationId = QStringLiteral("c-1");
    });
    f.claude.server.route("GET", "/console/api/organizations", FakeReply::json(200, R"([{"id":1,"uuid":"c-1","name":"Acme"}])"));
    APIBillingView page(f.services());
    page.show();
    APIBillingModel* model = page.model();
    model->setAPISessionKey(QStringLiteral("sk-console-1"));
    model->fetchOrganizations();
    settle([&] { return model->wizardState().currentStep == APIWizardStep::selectOrg; });
    EXPECT_EQ(model->wizardState().selectedOrgId, QStringLiteral("c-1")) << "one organisation: chosen when shown";
    auto rows = page.findChildren<OrganizationRow*>();
    ASSERT_EQ(rows.size(), 1);
    EXPECT_TRUE(rows[0]->isSelectedRow());
    page.findChild<QPushButton*>(QStringLiteral("nextButton"))->click();
    ASSERT_EQ(model->wizardState().currentStep, APIWizardStep::confirm);
    QCoreApplication::processEvents();
    EXPECT_FALSE(page.findChild<QWidget*>(QStringLiteral("keyUpdateNotice"))) << "same key as stored";
    EXPECT_TRUE(page.findChild<QWidget*>(QStringLiteral("organizationRow")));

    // A selection the list does not hold: no organisation row, yet it is what gets saved.
    model->back();
    model->selectOrganization(QStringLiteral("c-9"));
    model->next();
    QCoreApplication::processEvents();
    EXPECT_FALSE(page.findChild<QWidget*>(QStringLiteral("organizationRow")));
}

TEST(CredentialWizards, ASaveWritesOnlyItsKeyAndOnlyOnce)
{
    for (const bool console : {false, true}) {
        SCOPED_TRACE(console ? "console" : "claude web");
        CountingKeyring keyring;
        CredentialFixture f(&keyring);
        const Profile p = f.activate([](Profile& pr) { pr.cliCredentialsJSON = QStringLiteral("{}"); });
        f.claude.server.route("GET", "/api/organizations", FakeReply::json(200, kTwoOrganizations));
        f.claude.server.route("GET", "/console/api/organizations", FakeReply::json(200, kConsoleOrganizations));
        std::unique_ptr<CredentialWizardModel> model;
        if (console)
            model = std::make_unique<APIBillingModel>(f.services());
        else
            model = std::make_unique<PersonalUsageModel>(f.services());
        const QString key = console ? QStringLiteral("sk-console-1") : webKey();
        model->appear();
        model->setSessionKey(key);
        model->testConnection();
        settle([&] { return model->wizardState().currentStep == WizardStep::selectOrg; });
        model->next();
        keyring.writes.clear();
        model->saveConfiguration();
        settle([&] { return !model->isSaving(); });

        const QString secret = console ? SecretIdentifier::apiSessionKey(p.id) : SecretIdentifier::claudeSessionKey(p.id);
        EXPECT_EQ(keyring.writes, (QHash<QString, int>{{secret, 1}})) << "the other secrets are left alone";
        EXPECT_EQ(keyring.inner.read(secret), key);
        EXPECT_TRUE(model->isConnected());
        EXPECT_EQ(f.credentialsChanged, 1);
    }
}
