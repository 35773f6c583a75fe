// The wizard against the real things around it: the monitor owner with the fake monitor, a
// keyring that is really locked, the certificate service over a sandboxed machine, and an
// identity schema answered through the widgets.

#include "CertHealthMonitor.h"
#include "CertTrustStep.h"
#include "CertificateService.h"
#include "ClaudeCodeSyncService.h"
#include "GenericPasswordKeychain.h"
#include "IdentitySteps.h"
#include "MonitorControl.h"
#include "ProxyManager.h"
#include "ToggleSwitch.h"
#include "WizardChrome.h"
#include "WizardFixture.h"

#include "monitor/MonitorSandbox.h"
#include "settings/PrivateKeyring.h"
#include "trust/TrustSandbox.h"

#include <QComboBox>
#include <QLabel>

namespace {

QString monitorEnv(const QJsonObject& run, const QString& name) { return run.value(QStringLiteral("env")).toObject().value(name).toString(); }

// What the settings layer asks of the monitor, answered by one real monitor owner.
class OwnedMonitor final : public MonitorControl
{
public:
    explicit OwnedMonitor(ProxyManager& proxy) : m_proxy(proxy) {}
    bool isRunning() override { return m_proxy.isRunning(); }
    bool restart(const QString& reason) override { return m_proxy.restart(reason); }
    void applyIngestKeyChange() override { m_proxy.applyIngestKeyChange(); }
    QStringList effectiveGatewayRewriteSecretNames() override { return m_proxy.effectiveGatewayRewriteSecretNames(); }
    void recordLifecycleEvent(const QString&, const QString&) override {}

private:
    ProxyManager& m_proxy;
};

// Unlocks the login collection of the running keyring with its password, as its own unlock
// prompt would, so the program's open connection to it stays in use.
bool unlockKeyring()
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), QStringLiteral(
        "import dbus\n"
        "bus = dbus.SessionBus()\n"
        "svc = bus.get_object('org.freedesktop.secrets', '/org/freedesktop/secrets')\n"
        "_, session = svc.OpenSession('plain', dbus.String('', variant_level=1), dbus_interface='org.freedesktop.Secret.Service')\n"
        "dbus.Interface(svc, 'org.gnome.keyring.InternalUnsupportedGuiltRiddenInterface').UnlockWithMasterPassword(\n"
        "    dbus.ObjectPath('/org/freedesktop/secrets/collection/login'),\n"
        "    dbus.Struct((session, dbus.ByteArray(b''), dbus.ByteArray(b'pw'), 'text/plain'), signature='oayays'))\n")});
    return p.waitForFinished(30000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

TEST(SetupWizardNeighbours, TheSavedIngestKeyRestartsTheRunningMonitorWithIt)
{
    WizardFixture f;
    MonitorSandbox sandbox;
    sandbox.installMonitor();
    ProxyManager::Environment environment = sandbox.environment();
    environment.secrets = &f.keyring; // the store the wizard writes
    ProxyManager proxy(environment);
    OwnedMonitor monitor(proxy);
    ASSERT_TRUE(proxy.start());
    ASSERT_EQ(sandbox.records().size(), 1);
    EXPECT_FALSE(sandbox.records()[0].value(QStringLiteral("env")).toObject().contains(QStringLiteral("SPENDLARK_INGEST_API_KEY")));

    f.open([&](SetupWizardServices& s) { s.monitor = &monitor; });
    f.model().edit([](SetupWizardState& s) { s.currentStep = SetupWizardStep::apiKey; });
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::apiKey));
    f.pasteInto(QStringLiteral("ingestKeyField"), QStringLiteral("  k3y\n"));
    f.click(QStringLiteral("doneButton"));
    EXPECT_EQ(f.model().mode().kind, SetupMode::Kind::certTrust);

    ASSERT_TRUE(waitUntil([&] { return sandbox.records().size() == 2 && proxy.isRunning(); }, 20000)) << sandbox.journal().join(u'\n').toStdString();
    EXPECT_EQ(monitorEnv(sandbox.records()[1], QStringLiteral("SPENDLARK_INGEST_API_KEY")), QStringLiteral("k3y"));
    const QStringList journal = sandbox.journal();
    EXPECT_TRUE(std::any_of(journal.begin(), journal.end(), [](const QString& line) {
        return line.startsWith(QStringLiteral("restart ")) && line.endsWith(QStringLiteral(" ingest-key-changed"));
    })) << journal.join(u'\n').toStdString();
    proxy.stop();
}

TEST(SetupWizardNeighbours, ALockedKeyringFailsBothSavesAndAnUnlockLetsTheIngestKeyThrough)
{
    if (!PrivateKeyring::inside()) {
        QByteArray output;
        EXPECT_EQ(PrivateKeyring::run(QStringLiteral("SetupWizardNeighbours.ALockedKeyring*"), &output), 0) << output.toStdString();
        return;
    }
    WizardFixture f;
    f.open();
    f.model().edit([](SetupWizardState& s) {
        s.sessionKey = kSessionKey;
        s.selectedOrgId = QStringLiteral("org-a");
        s.currentStep = SetupWizardStep::confirm;
    });
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::confirm));
    ASSERT_EQ(GenericPasswordKeychain::lockDefaultCollection(), KeychainStatus::success);

    // The confirm step: the credentials cannot be stored, so nothing counts as set up.
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(waitUntil([&] { return !f.model().isSaving(); }, 15000));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::enterKey));
    const QString failure = statusMessage(f.page());
    EXPECT_TRUE(failure.endsWith(QStringLiteral("\n\nError Code: E9999"))) << failure.toStdString();
    EXPECT_FALSE(f.sharedData.hasCompletedSetup());
    EXPECT_EQ(f.credentialsChangedPosts, 0);
    EXPECT_FALSE(f.active().claudeSessionKey) << "the profile keeps no key the keyring did not take";

    // The ingest step says why, keeps the page, and leaves the monitor alone.
    f.model().edit([](SetupWizardState& s) { s.currentStep = SetupWizardStep::apiKey; });
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::apiKey));
    f.pasteInto(QStringLiteral("ingestKeyField"), QStringLiteral("k3y"));
    f.click(QStringLiteral("doneButton"));
    ASSERT_TRUE(waitUntil([&] { return !statusMessage(f.page()).isEmpty(); })) << "no message";
    const QString refused = statusMessage(f.page());
    EXPECT_TRUE(refused.startsWith(QStringLiteral("Failed to save: "))) << refused.toStdString();
    EXPECT_EQ(f.profiles.monitor.ingestKeyChanges, 0);
    EXPECT_EQ(f.model().mode().kind, SetupMode::Kind::manualSetup);

    // The person unlocks the keyring; Done again stores the key and goes on.
    ASSERT_TRUE(unlockKeyring());
    EXPECT_FALSE(f.keyring.lookup(QStringLiteral("claude-session-key.") + Json::uuidText(f.profile.id)));
    f.click(QStringLiteral("doneButton"));
    EXPECT_EQ(f.keyring.lookup(QStringLiteral("ingest-api-key")), QStringLiteral("k3y"));
    EXPECT_EQ(f.profiles.monitor.ingestKeyChanges, 1);
    EXPECT_EQ(f.model().mode().kind, SetupMode::Kind::certTrust);
}

TEST(SetupWizardNeighbours, TheCertificateStepSetsUpAMissingAuthorityThroughTheCertificateService)
{
    TrustSandbox machine;
    machine.installMonitor();
    CertificateService service(machine.environment());
    CertRecoveryActions actions;
    actions.provision = [&] { return CertificateService::withLifecycleLock([&] { return service.generateCertificateLocked(); }); };
    actions.buildBundle = [&] { CertificateService::withLifecycleLock([&] { service.buildCombinedBundleLocked(); }); };
    actions.installTrust = [&] { service.installCertificate(); };
    actions.unlockKeychain = [] { CertificateService::unlockLoginKeychainWithPrompt(); };
    std::atomic<int> captureStarts {0};
    CertHealthMonitor cert(
        [&] { return CertHealthRules::evaluate(service.hasCertificate(), service.privateKeyStatus(), service.isCertificateTrusted(), false); },
        actions, [&] { return service.privateKeyStatus(); },
        [&] {
            ++captureStarts;
            return true;
        },
        [](CertHealthNotification) {});

    WizardFixture f;
    f.open([&](SetupWizardServices& s) { s.certMonitor = &cert; });
    f.model().setMode(SetupMode::certTrust());
    auto title = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return labelText(f.page(), QStringLiteral("certTitle"));
    };
    ASSERT_TRUE(waitUntil([&] { return title() == QStringLiteral("One last step"); }, 15000)) << title().toStdString();
    EXPECT_EQ(cert.health(), CertHealth::missing);
    EXPECT_EQ(f.find(QStringLiteral("recoverButton"))->text(), QStringLiteral("Set Up Certificate\u2026"));

    f.click(QStringLiteral("recoverButton"));
    // Between the authority turning healthy and capture coming back up the step reads "already
    // trusted"; the outcome's subtitle follows.
    const QString restartAdvice =
        QStringLiteral("Restart your AI sessions (Claude Code, Cursor, and similar tools). If telemetry still isn't captured, restart your computer.");
    auto subtitle = [&] { return labelText(f.page(), QStringLiteral("certSubtitle")); };
    ASSERT_TRUE(waitUntil([&] { return title() == QStringLiteral("You're all set") && subtitle() == restartAdvice; }, 60000))
        << title().toStdString() << " / " << subtitle().toStdString();
    EXPECT_TRUE(service.isCertificateTrusted());
    EXPECT_EQ(TrustSandbox::nssEntries(machine.nss), QStringList {QStringLiteral("Spendlark Proxy CA C,,")});
    EXPECT_FALSE(machine.storedKey().isEmpty()) << "the authority's key is in the keyring";
    EXPECT_EQ(captureStarts.load(), 1) << "capture is brought back up once";
    EXPECT_TRUE(machine.admin->calls.isEmpty()) << "trust for this user needs no administrator";

    f.click(QStringLiteral("finishButton"));
    EXPECT_EQ(f.dismissed, 1);
    EXPECT_FALSE(cert.lastOutcome());
}

TEST(SetupWizardNeighbours, IdentityQuestionsAnsweredThroughTheWidgetsAreSaved)
{
    IdentitySchemaConfig schema;
    DepartmentConfig eng;
    eng.displayName = QStringLiteral("Engineering");
    eng.fields << FieldDefinition {QStringLiteral("team"), QStringLiteral("Team"), FieldKind::freetext(QStringLiteral("e.g. core"), QStringLiteral("[a-z]+")), true}
               << FieldDefinition {QStringLiteral("tools"), QStringLiteral("Tools"),
                                   FieldKind::multiselect({{QStringLiteral("a"), QStringLiteral("Alpha")}, {QStringLiteral("b"), QStringLiteral("Beta")},
                                                           {QStringLiteral("c"), QStringLiteral("Claude Code")}, {QStringLiteral("d"), QStringLiteral("Something else entirely")},
                                                           {QStringLiteral("e"), QStringLiteral("Another long option")}}), true}
               << FieldDefinition {QStringLiteral("remote"), QStringLiteral("Remote"), FieldKind::toggle(), true};
    schema.departments[QStringLiteral("eng")] = eng;
    schema.departments[QStringLiteral("ops")] = DepartmentConfig {};
    schema.commonFields << CommonField {FieldDefinition {QStringLiteral("mail"), QStringLiteral("Work e-mail"), FieldKind::email(QStringLiteral("example.com")), false},
                                        QSet<QString> {QStringLiteral("eng")}};

    WizardFixture f;
    f.profile.department = QStringLiteral("Kept");
    f.profiles.seed({f.profile}, f.profile.id);
    f.profiles.manager->loadProfiles();
    f.open([&](SetupWizardServices& s) { s.loadSchema = [schema] { return std::optional<IdentitySchemaConfig>(schema); }; });
    f.model().edit([](SetupWizardState& s) {
        s.selectedProviders = {SignInProvider::chatGPT};
        s.currentStep = SetupWizardStep::identity;
    });
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::identity));
    EXPECT_FALSE(f.find<QLineEdit>(QStringLiteral("departmentField"))) << "the form takes the department's place";
    auto next = [&] { return f.find(QStringLiteral("nextButton"))->isEnabled(); };
    EXPECT_FALSE(next()) << "no department chosen";

    auto* departments = f.find<QComboBox>(QStringLiteral("departmentPicker"));
    ASSERT_TRUE(departments);
    ASSERT_EQ(departments->count(), 3);
    EXPECT_EQ(departments->itemText(1), QStringLiteral("Engineering"));
    auto choose = [&](int index) {
        departments->setCurrentIndex(index);
        Q_EMIT departments->activated(index);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    choose(2); // ops: no questions
    EXPECT_TRUE(f.find<QWidget>(QStringLiteral("noFieldsText"))->isVisibleTo(f.page()));
    EXPECT_TRUE(next());

    choose(1);
    auto row = [&](const char* key) { return f.find<QWidget>(QStringLiteral("fieldRow_") + QLatin1String(key)); };
    for (const char* key : {"team", "tools", "remote", "mail"})
        ASSERT_TRUE(row(key)) << key;
    EXPECT_FALSE(row("team")->findChild<QLabel*>(QStringLiteral("optionalMark")));
    EXPECT_TRUE(row("mail")->findChild<QLabel*>(QStringLiteral("optionalMark")));
    EXPECT_FALSE(next());

    auto typeInto = [&](const char* key, const QString& text) {
        auto* edit = row(key)->findChild<QLineEdit*>(QStringLiteral("fieldText"));
        ASSERT_TRUE(edit);
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    };
    auto notice = [&](const char* key) { return row(key)->findChild<QLabel*>(QStringLiteral("invalidNotice"))->isVisibleTo(row(key)); };
    typeInto("team", QStringLiteral("Core 1"));
    EXPECT_TRUE(notice("team"));
    typeInto("team", QStringLiteral("core"));
    EXPECT_FALSE(notice("team"));
    EXPECT_FALSE(next()) << "the tools are required";
    for (const char* chip : {"chip_a", "chip_b", "chip_a"})
        f.clickWidget(row("tools")->findChild<QWidget*>(QLatin1String(chip)));
    EXPECT_TRUE(static_cast<ChipButton*>(row("tools")->findChild<QWidget*>(QStringLiteral("chip_b")))->isSelected());
    EXPECT_FALSE(static_cast<ChipButton*>(row("tools")->findChild<QWidget*>(QStringLiteral("chip_a")))->isSelected());
    EXPECT_TRUE(next());
    f.clickWidget(row("remote")->findChild<ToggleSwitch*>(QStringLiteral("fieldToggle")));
    typeInto("mail", QStringLiteral("jane@example.com"));
    EXPECT_TRUE(notice("mail"));
    typeInto("mail", QStringLiteral("jane"));
    EXPECT_FALSE(notice("mail"));

    // Back and forth keeps the answers; the save writes them whole and leaves the department.
    f.click(QStringLiteral("backButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::chatGPTSignIn));
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::identity));
    EXPECT_EQ(row("team")->findChild<QLineEdit*>(QStringLiteral("fieldText"))->text(), QStringLiteral("core"));
    // Built with the answers in place, the chips wrap at the flow's 460 points, each row inside
    // their container.
    auto* chips = row("tools")->findChild<QWidget*>(QStringLiteral("chips"));
    ASSERT_TRUE(waitUntil([&] { return chips->isVisible() && chips->width() > 0; }));
    int rows = 0, lastTop = -1;
    for (ChipButton* chip : chips->findChildren<ChipButton*>()) {
        EXPECT_TRUE(chips->rect().contains(chip->geometry())) << chip->text().toStdString() << " is cut off";
        EXPECT_LE(chip->geometry().right(), 460) << chip->text().toStdString();
        if (chip->y() != lastTop)
            ++rows, lastTop = chip->y();
    }
    EXPECT_GE(rows, 2);
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::confirm));
    f.click(QStringLiteral("nextButton"));
    ASSERT_TRUE(f.waitForStep(SetupWizardStep::apiKey));

    IdentitySchemaValues expected;
    expected.department = QStringLiteral("eng");
    expected.fields = {{QStringLiteral("team"), QStringLiteral("core")}, {QStringLiteral("mail"), QStringLiteral("jane")}};
    expected.multiFields = {{QStringLiteral("tools"), QStringList {QStringLiteral("b")}}};
    expected.toggles = {{QStringLiteral("remote"), true}};
    EXPECT_EQ(f.active().identityValues, expected);
    EXPECT_EQ(f.stored().first().identityValues, expected);
    EXPECT_EQ(f.active().department, QStringLiteral("Kept"));
    EXPECT_TRUE(f.sharedData.hasCompletedSetup());
}

TEST(SetupWizardNeighbours, ClaudeCodeCredentialsAreCopiedIntoTheKeyringAndOutliveALaterSave)
{
    const QString document = QStringLiteral(R"({"claudeAiOauth":{"accessToken":"tok-live","expiresAt":99999999999999}})");
    QTemporaryDir claudeDir; // the tool's configuration folder
    {
        QFile file(claudeDir.filePath(QStringLiteral(".credentials.json")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(document.toUtf8());
    }
    WizardFixture f;
    ClaudeCodeSyncService sync({&f.profiles.store, nullptr, [&] { return claudeDir.path(); }});
    f.open([&](SetupWizardServices& s) { s.cliSync = &sync; });
    ASSERT_EQ(f.model().mode().kind, SetupMode::Kind::cliDetected);
    f.click(QStringLiteral("startTrackingButton"));
    EXPECT_EQ(f.model().mode().kind, SetupMode::Kind::certTrust);
    EXPECT_EQ(f.credentialsChangedPosts, 1);
    const QString secret = SecretIdentifier::cliCredentialsJSON(f.profile.id);
    EXPECT_EQ(f.keyring.lookup(secret), document);

    // A later save by the profile manager (a rename) keeps them.
    f.profiles.manager->loadProfiles();
    f.profiles.manager->updateProfile(f.profile.id, [](Profile& p) { p.name = QStringLiteral("Renamed"); });
    EXPECT_EQ(f.keyring.lookup(secret), document);
    EXPECT_EQ(f.stored().first().cliCredentialsJSON, document);
    EXPECT_FALSE(f.sharedData.hasCompletedSetup()) << "the Claude Code path does not mark setup completed";
}
