// The setup wizard over in-memory fakes, brought into each of its states.

#include "WizardShots.h"

#include "BrowserOpener.h"
#include "CertHealthMonitor.h"
#include "ChatGPTSignInCoordinator.h"
#include "ClaudeAPIService.h"
#include "ClaudeSteps.h"
#include "HTTPTransport.h"
#include "KeychainService.h"
#include "LegacySettings.h"
#include "OpenAITokenManager.h"
#include "ProviderSteps.h"
#include "SetupWizardView.h"
#include "SharedDataStore.h"
#include "WizardChrome.h"

#include "InMemoryPreferenceStore.h"

#include "settings/LegacyKeychain.h"
#include "settings/ProfileManagerFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QVBoxLayout>

#include <QCoroTask>

namespace {

// Opens nothing.
class NoBrowser final : public BrowserOpener
{
public:
    void openURL(const QUrl&) override {}
};

// Raises nothing: a shot's window is never on a screen.
class NoActivator final : public WindowActivator
{
public:
    void bringToFront(QObject*) override {}
};

// One set of fakes per shot, left to the process (the gallery is short-lived).
struct WizardFakes {
    ProfileManagerFixture profiles;
    SharedDataStore shared {profiles.defaults, profiles.clock};
    QTemporaryDir dir;
    DatabaseManager database {dir.filePath(QStringLiteral("spendlark.db")), QString()};
    HTTPTransport transport {HTTPTransport::ProxyUse::none};
    ProfileOpenAITokenStore tokenStore {*profiles.manager, profiles.store};
    OpenAITokenManager tokens {OpenAIOAuthClient(transport, OpenAIEndpoints {}), tokenStore};
    NoBrowser browser;
    NoActivator activator;
    CertHealth health = CertHealth::healthy;
    std::unique_ptr<CertHealthMonitor> cert;
    std::chrono::milliseconds signInTimeout {300000};
    Profile profile {QStringLiteral("Work")};
    LegacyKeychain legacy;
    std::unique_ptr<MigrationService> migration; // none: no earlier installation is offered
    std::optional<IdentitySchemaConfig> schema;

    explicit WizardFakes(const std::function<void(Profile&)>& adjust = {})
    {
        if (adjust)
            adjust(profile);
        profiles.seed({profile}, profile.id);
        profiles.manager->loadProfiles();
        CertRecoveryActions a;
        a.provision = [] { return CertificateService::CAProvisionResult::regenerated; };
        a.buildBundle = [] {};
        a.installTrust = [] {};
        a.unlockKeychain = [] {};
        cert = std::make_unique<CertHealthMonitor>([this] { return health; }, a, [] { return std::int32_t(0); }, [] { return true; },
                                                   [](CertHealthNotification) {});
    }

    SetupWizardServices services()
    {
        SetupWizardServices s;
        s.profiles = profiles.manager.get();
        s.profileStore = &profiles.store;
        s.cliSync = &profiles.cli;
        s.defaults = &profiles.defaults;
        s.sharedData = &shared;
        s.secrets = &profiles.secrets;
        s.monitor = &profiles.monitor;
        s.statusline = &profiles.statusline;
        s.database = &database;
        s.certMonitor = cert.get();
        s.browser = &browser;
        s.migration = migration.get();
        s.loadSchema = [this] { return schema; };
        // One client for every shot: no shot sends a request.
        s.makeAPIService = [] {
            static const auto api = std::make_shared<ClaudeAPIService>(ClaudeAPIService::Collaborators {});
            return api;
        };
        s.makeSignInCoordinator = [this](QObject* parent) {
            ChatGPTSignInCoordinator::Services c;
            c.client.emplace(transport, OpenAIEndpoints {});
            c.tokenManager = &tokens;
            c.profiles = profiles.manager.get();
            c.browser = &browser;
            c.activator = &activator;
            c.clock = &Clock::system();
            c.postCredentialsChanged = [] {};
            c.preferredPort = 0;
            c.fallbackPort = 0;
            c.timeout = signInTimeout;
            return new ChatGPTSignInCoordinator(std::move(c), parent);
        };
        s.postCredentialsChanged = [] {};
        return s;
    }
};

// The fakes of the shots that need nothing of their own.
WizardFakes* common()
{
    static WizardFakes* fakes = new WizardFakes;
    return fakes;
}

// The wizard past its Claude Code check, then brought into a state.
QWidget* wizard(WizardFakes* fakes, const std::function<void(SetupWizardModel&)>& state = {})
{
    auto* view = new SetupWizardView(fakes->services(), [] {});
    for (int i = 0; i < 50 && view->model().mode().kind == SetupMode::Kind::loading; ++i)
        QApplication::processEvents();
    if (state)
        state(view->model());
    QApplication::processEvents();
    return view;
}

// Fakes whose earlier installation can be imported (or refuses to be, when `fails`).
WizardFakes* withMigration(bool fails)
{
    auto* f = new WizardFakes;
    f->legacy.fail = fails;
    f->migration = std::make_unique<MigrationService>(f->profiles.defaults, [] {
        auto suite = std::make_unique<InMemoryPreferenceStore>();
        suite->set(QStringLiteral("claudeSessionKey"), QStringLiteral("sk-older"));
        return suite;
    }, f->profiles.secrets, f->legacy);
    return f;
}

void at(SetupWizardModel& m, SetupWizardStep step, const std::function<void(SetupWizardState&)>& more = {})
{
    m.edit([&](SetupWizardState& s) {
        if (more)
            more(s);
        s.currentStep = step;
    });
}

std::vector<AccountInfo> twoOrgs()
{
    AccountInfo personal;
    personal.uuid = QStringLiteral("4f1c2d9e-0000-4000-8000-000000000001");
    personal.name = QStringLiteral("ada@example.com's Organization");
    personal.capabilities = {QStringLiteral("chat")};
    AccountInfo team;
    team.uuid = QStringLiteral("4f1c2d9e-0000-4000-8000-000000000002");
    team.name = QStringLiteral("Acme Research");
    team.capabilities = {QStringLiteral("chat")};
    team.ravenType = QStringLiteral("enterprise");
    return {personal, team};
}

const QString kKey = QStringLiteral("sk-ant-sid01-") + QString(40, QLatin1Char('x'));

// The ChatGPT step with its coordinator brought into a state.
QWidget* chatGPT(bool signedIn, const QString& coordinatorState)
{
    auto* fakes = new WizardFakes([signedIn](Profile& p) {
        if (signedIn) {
            p.openAITokenSetJSON = QStringLiteral("{}");
            p.chatGPTEmail = QStringLiteral("ada@example.com");
        }
    });
    if (coordinatorState == QLatin1String("failed"))
        fakes->signInTimeout = std::chrono::milliseconds(1);
    QWidget* view = wizard(fakes, [](SetupWizardModel& m) {
        at(m, SetupWizardStep::chatGPTSignIn, [](SetupWizardState& s) { s.selectedProviders = {SignInProvider::chatGPT}; });
    });
    if (coordinatorState != QLatin1String("idle")) {
        QApplication::processEvents();
        if (auto* step = view->findChild<ChatGPTSignInStepSetup*>()) {
            ChatGPTSignInCoordinator* c = step->coordinator();
            QCoro::connect(c->signIn(), c, [](bool) {});
            for (int i = 0; i < 200 && coordinatorState == QLatin1String("failed") && !c->state().message.size(); ++i) {
                QApplication::processEvents();
                QThread::msleep(5);
            }
        }
    }
    return view;
}

} // namespace

std::vector<GalleryShot> wizardShots()
{
    std::vector<GalleryShot> shots;
    // The setup window paints its background under the wizard; so does each shot.
    auto add = [&](const char* name, const char* state, std::function<QWidget*()> make) {
        shots.push_back({QString::fromLatin1(name), QString::fromLatin1(state), [make = std::move(make)] {
                             QWidget* w = make();
                             w->setAutoFillBackground(true);
                             return w;
                         }});
    };
    add("wizard", "loading", [] { return new SetupWizardView(common()->services(), [] {}); });
    add("wizard", "providers", [] { return wizard(common()); });
    add("wizard", "key-manual-error", [] {
        QWidget* v = wizard(common(), [](SetupWizardModel& m) {
            at(m, SetupWizardStep::enterKey, [](SetupWizardState& s) {
                s.sessionKey = QStringLiteral("sk-ant-sid01-abc def");
                s.showInstructions = true;
                s.validationState = ValidationState::error(QStringLiteral("Session key cannot contain whitespace"));
            });
        });
        if (auto* d = v->findChild<QPushButton*>(QStringLiteral("manualKeyDisclosure")))
            d->setChecked(true);
        return v;
    });
    add("wizard", "organizations", [] {
        return wizard(common(), [](SetupWizardModel& m) {
            at(m, SetupWizardStep::selectOrg, [](SetupWizardState& s) { s.testedOrganizations = twoOrgs(); });
        });
    });
    add("chatgpt", "idle", [] { return chatGPT(false, QStringLiteral("idle")); });
    add("chatgpt", "idle-signed-in", [] { return chatGPT(true, QStringLiteral("idle")); });
    add("chatgpt", "waiting", [] { return chatGPT(false, QStringLiteral("waiting")); });
    add("chatgpt", "failed", [] { return chatGPT(false, QStringLiteral("failed")); });
    add("chatgpt", "failed-signed-in", [] { return chatGPT(true, QStringLiteral("failed")); });
    add("wizard", "identity", [] { return wizard(common(), [](SetupWizardModel& m) { at(m, SetupWizardStep::identity); }); });
    add("wizard", "confirm", [] {
        return wizard(common(), [](SetupWizardModel& m) {
            at(m, SetupWizardStep::confirm, [](SetupWizardState& s) {
                s.sessionKey = kKey;
                s.testedOrganizations = twoOrgs();
                s.selectedOrgId = s.testedOrganizations[1].uuid;
            });
        });
    });
    add("wizard", "api-key", [] { return wizard(common(), [](SetupWizardModel& m) { at(m, SetupWizardStep::apiKey); }); });
    add("wizard", "claude-code", [] {
        auto* f = new WizardFakes;
        f->profiles.cli.toolDocument = QStringLiteral(R"({"claudeAiOauth":{"accessToken":"t","expiresAt":99999999999999}})");
        return wizard(f);
    });
    add("wizard", "identity-schema", [] {
        auto* f = new WizardFakes;
        IdentitySchemaConfig schema;
        DepartmentConfig eng;
        eng.displayName = QStringLiteral("Engineering");
        eng.fields << FieldDefinition {QStringLiteral("team"), QStringLiteral("Team"), FieldKind::freetext(QStringLiteral("e.g. core"), QStringLiteral("[a-z]+")), true}
                   << FieldDefinition {QStringLiteral("tools"), QStringLiteral("Tools you use"),
                                       FieldKind::multiselect({{QStringLiteral("claude"), QStringLiteral("Claude")},
                                                               {QStringLiteral("code"), QStringLiteral("Claude Code")},
                                                               {QStringLiteral("chatgpt"), QStringLiteral("ChatGPT")},
                                                               {QStringLiteral("cursor"), QStringLiteral("Cursor")},
                                                               {QStringLiteral("other"), QStringLiteral("Something else entirely")}}),
                                       true}
                   << FieldDefinition {QStringLiteral("remote"), QStringLiteral("Working remotely"), FieldKind::toggle(), false};
        schema.departments[QStringLiteral("eng")] = eng;
        schema.commonFields << CommonField {FieldDefinition {QStringLiteral("mail"), QStringLiteral("Work e-mail"),
                                                             FieldKind::email(QStringLiteral("example.com")), false},
                                            std::nullopt};
        f->schema = schema;
        return wizard(f, [](SetupWizardModel& m) {
            at(m, SetupWizardStep::identity, [](SetupWizardState& s) {
                s.identityValues.department = QStringLiteral("eng");
                s.identityValues.fields[QStringLiteral("team")] = QStringLiteral("Core 1");
                s.identityValues.multiFields[QStringLiteral("tools")] = {QStringLiteral("code"), QStringLiteral("cursor")};
            });
        });
    });
    add("wizard", "migration-offer", [] { return wizard(withMigration(false)); });
    add("wizard", "migration-failed", [] {
        return wizard(withMigration(true), [](SetupWizardModel& m) {
            m.migrateOldData();
            for (int i = 0; i < 50 && m.isMigrating(); ++i)
                QApplication::processEvents();
        });
    });
    add("wizard", "banners", [] {
        auto* f = withMigration(false);
        f->profiles.cli.toolDocument = QStringLiteral(R"({"claudeAiOauth":{"accessToken":"t","expiresAt":99999999999999}})");
        return wizard(f, [](SetupWizardModel& m) { m.setMode(SetupMode::manualSetup()); });
    });
    struct Cert {
        const char* state;
        CertHealth health;
        std::optional<CertRecoveryOutcome> outcome;
    };
    const Cert certs[] = {
        {"needs-action", CertHealth::untrusted, CertRecoveryOutcome::of(CertRecoveryOutcome::Kind::declined)},
        {"just-recovered", CertHealth::healthy, CertRecoveryOutcome::of(CertRecoveryOutcome::Kind::recovered)},
        {"already-trusted", CertHealth::healthy, std::nullopt},
        {"healthy-with-issue", CertHealth::healthy,
         CertRecoveryOutcome::failed(QStringLiteral("Capture didn't start after setup. Restart Spendlark from the menu."))},
    };
    for (const Cert& c : certs) {
        const CertHealth health = c.health;
        const auto outcome = c.outcome;
        add("certificate", c.state, [health, outcome] {
            auto* f = new WizardFakes;
            f->health = health;
            f->cert->refresh();
            f->cert->setLastOutcome(outcome);
            return wizard(f, [](SetupWizardModel& m) { m.setMode(SetupMode::certTrust()); });
        });
    }
    add("chrome", "status-boxes", [] {
        auto* w = new QWidget;
        w->setFixedWidth(420);
        auto* box = new QVBoxLayout(w);
        box->addWidget(new WizardStatusBox(QStringLiteral("Connection successful! Found 2 organization(s)"), WizardStatusBox::StatusType::success));
        box->addWidget(new WizardStatusBox(QStringLiteral("A long failure message that wraps inside the box over more than one line.\n\nError Code: E3000"),
                                           WizardStatusBox::StatusType::error));
        box->addWidget(new InstructionRow(QStringLiteral("An instruction long enough to wrap onto a second line beside its one bullet.")));
        auto* row = new QHBoxLayout;
        row->addWidget(new SetupStepCircle(1, false, true));
        row->addWidget(new SetupStepLine(true));
        row->addWidget(new SetupStepCircle(2, true, false));
        row->addWidget(new SetupStepLine(false));
        row->addWidget(new SetupStepCircle(3, false, false));
        row->addStretch(1);
        box->addLayout(row);
        box->addWidget(new SetupStepHeader(1, QStringLiteral("Step header")));
        return w;
    });
    return shots;
}
