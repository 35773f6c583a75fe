// The credential pages over fakes: a loopback server answers for Claude web and the Console,
// profiles and secrets live in memory.

#include "CredentialPageShots.h"

#include "APIBillingModel.h"
#include "APIBillingView.h"
#include "CLIAccountView.h"
#include "ChatGPTAccountView.h"
#include "ChatGPTSignInCoordinator.h"
#include "ClaudeAPIService.h"
#include "ClaudeCodeSyncService.h"
#include "ConsoleAuthSheet.h"
#include "ConsoleAuthWebView.h"
#include "ErrorLogger.h"
#include "ErrorPresenter.h"
#include "HTTPTransport.h"
#include "PersonalUsageModel.h"
#include "PersonalUsageView.h"
#include "SpendlarkKeyView.h"
#include "WebSignInHelper.h"

#include "http/FakeHTTPServer.h"
#include "settings/ProfileManagerFixture.h"
#include "support/WaitUntil.h"

#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

namespace {

struct CredentialFakes {
    FakeHTTPServer server;
    HTTPTransport transport{HTTPTransport::ProxyUse::none};
    ErrorLogger errorLogger{[](const QString&, LogLevel) {}};
    ErrorPresenter presenter;
    InMemorySecretStore ingest;
    InMemoryPreferenceStore defaults;
    InMemoryPreferenceStore managedDefaults;
    FakeMonitor monitor;
    QTemporaryDir claudeDir;

    CredentialFakes()
    {
        server.route("GET", "/api/organizations",
                     FakeReply::json(200, R"([{"uuid":"5f1c2a9e-0d4b-4c1e-9a7f-2b3c4d5e6f70","name":"ada@example.com's Organization","capabilities":["chat"]},)"
                                          R"({"uuid":"8a7b6c5d-4e3f-4a2b-9c1d-0e1f2a3b4c5d","name":"Acme Research","capabilities":["api"]}])"));
        server.route("GET", "/console/api/organizations",
                     FakeReply::json(200, R"([{"id":1,"uuid":"c0ffee00-1111-2222-3333-444455556666","name":"Acme Corp"},)"
                                          R"({"id":2,"uuid":"beef0000-aaaa-bbbb-cccc-ddddeeeeffff","name":"Lab"}])"));
        managedDefaults.setForced(QStringLiteral("SpendlarkIngestApiKey"), QStringLiteral("sl-ingest-managed-0123456789WXYZ"));
    }
};

CredentialFakes& fakes()
{
    static auto* f = new CredentialFakes;
    return *f;
}

// Each shot gets its own profiles; they live as long as the gallery.
ProfileManagerFixture* profiles(const std::function<void(Profile&)>& setup)
{
    auto* p = new ProfileManagerFixture;
    Profile profile(QStringLiteral("Work"), p->clock.now());
    setup(profile);
    p->seed({profile}, profile.id);
    p->manager->loadProfiles();
    return p;
}

CredentialServices services(ProfileManagerFixture* p, bool managed = false)
{
    CredentialFakes& f = fakes();
    CredentialServices s;
    s.profiles = p->manager.get();
    s.makeAPIService = [p] {
        ClaudeAPIService::Collaborators c;
        const QString base = fakes().server.baseURL();
        c.endpoints = ClaudeEndpoints{base + QStringLiteral("/api"), base + QStringLiteral("/console/api"), base};
        c.transport = &fakes().transport;
        c.profileManager = p->manager.get();
        c.cliSync = &p->cli;
        c.errorLogger = &fakes().errorLogger;
        c.storeOrganizations = [](const std::vector<AccountInfo>&, const QByteArray&) {};
        return std::make_shared<ClaudeAPIService>(c);
    };
    s.clock = &p->clock;
    s.errorLogger = &f.errorLogger;
    s.errorPresenter = &f.presenter;
    s.postCredentialsChanged = [] {};
    s.scheduleExpiryReminder = [](const QDateTime&) {};
    s.cancelExpiryReminder = [] {};
    s.updateStatusline = [] {};
    s.setActiveOrganization = [](const QString&, const QString&) {};
    s.presentWebSignIn = [](const WebSignInRequest&) -> QObject* { return nullptr; };
    s.secrets = &f.ingest;
    s.defaults = managed ? &f.managedDefaults : &f.defaults;
    s.monitor = &f.monitor;
    s.deliveryHealth = [] { return DeliveryHealth{4, 1280, 2}; };
    static auto* cli = new ClaudeCodeSyncService(
        ClaudeCodeSyncService::Collaborators{nullptr, nullptr, [] { return fakes().claudeDir.path(); }});
    s.cliSync = cli;
    s.makeSignInCoordinator = [] { return std::make_unique<ChatGPTSignInCoordinator>(ChatGPTSignInCoordinator::Services{}); };
    s.usageRefresher = nullptr;
    return s;
}

QWidget* framed(QWidget* page)
{
    page->setMinimumSize(600, 780);
    page->resize(600, 780);
    return page;
}

const QString kWebKey = QStringLiteral("sk-ant-sid01-Xq3vT9mB2nL7wR4kP8sD1fG6hJ0cZ5yA");
const QString kConsoleKey = QStringLiteral("sk-ant-admin01-Hm4Kp9Rt2Vx7Bz3Nc8Qw");

void wait(const std::function<bool()>& done) { waitUntil(done, std::chrono::seconds(10)); }

} // namespace

std::vector<GalleryShot> credentialPageShots()
{
    std::vector<GalleryShot> shots;
    auto add = [&](const char* name, const char* state, std::function<QWidget*()> make) {
        shots.push_back({QString::fromLatin1(name), QString::fromLatin1(state), std::move(make)});
    };

    // Claude web.
    add("page-claudeweb", "not-connected", [] { return framed(new PersonalUsageView(services(profiles([](Profile&) {})))); });
    add("page-claudeweb", "key-error", [] {
        auto* page = new PersonalUsageView(services(profiles([](Profile&) {})));
        page->model()->setSessionKey(QStringLiteral("   "));
        page->model()->testConnection();
        return framed(page);
    });
    for (const char* step : {"select-org", "confirm"}) {
        add("page-claudeweb", step, [step] {
            auto* page = new PersonalUsageView(services(profiles([](Profile& p) {
                p.claudeSessionKey = kWebKey;
                p.organizationId = QStringLiteral("5f1c2a9e-0d4b-4c1e-9a7f-2b3c4d5e6f70");
            })));
            page->model()->appear();
            page->model()->setSessionKey(QStringLiteral("sk-ant-sid01-NewKeyNewKeyNewKey0123456789abcd"));
            page->model()->testConnection();
            wait([page] { return page->model()->wizardState().currentStep == WizardStep::selectOrg; });
            if (QByteArray(step) == "confirm")
                page->model()->next();
            return framed(page);
        });
    }

    // Console.
    add("page-console", "expires-soon", [] {
        auto* p = profiles([](Profile& pr) {
            pr.apiSessionKey = kConsoleKey;
            pr.apiOrganizationId = QStringLiteral("c0ffee00-1111-2222-3333-444455556666");
        });
        p->manager->updateProfile(p->manager->activeProfile()->id, [p](Profile& pr) { pr.apiSessionKeyExpiry = p->clock.now().addSecs(5 * 3600); });
        auto* page = new APIBillingView(services(p));
        page->model()->appear();
        return framed(page);
    });
    add("page-console", "expired", [] {
        auto* p = profiles([](Profile& pr) { pr.apiSessionKey = kConsoleKey; });
        p->manager->updateProfile(p->manager->activeProfile()->id, [p](Profile& pr) { pr.apiSessionKeyExpiry = p->clock.now().addSecs(-60); });
        auto* page = new APIBillingView(services(p));
        page->model()->appear();
        page->model()->setAPISessionKey(QStringLiteral("sk;admin=1"));
        page->model()->fetchOrganizations();
        return framed(page);
    });
    add("page-console", "confirm", [] {
        auto* page = new APIBillingView(services(profiles([](Profile&) {})));
        page->model()->setAPISessionKey(kConsoleKey);
        page->model()->fetchOrganizations();
        wait([page] { return page->model()->wizardState().currentStep == APIWizardStep::selectOrg; });
        page->model()->next();
        return framed(page);
    });

    // Claude Code.
    add("page-cli", "not-synced", [] { return framed(new CLIAccountView(services(profiles([](Profile&) {})))); });
    add("page-cli", "synced", [] {
        auto* p = profiles([](Profile& pr) {
            pr.hasCliAccount = true;
            pr.cliAccountSyncedAt = QDateTime::currentDateTimeUtc().addSecs(-3 * 3600);
            pr.cliCredentialsJSON = QStringLiteral(R"({"claudeAiOauth":{"accessToken":"sk-ant-oat01-AbCdEfGhIjKlMnOpQrStUvWx","subscriptionType":"max","scopes":["user:inference","user:profile"]}})");
        });
        auto* page = new CLIAccountView(services(p));
        page->model()->appear();
        return framed(page);
    });

    // ChatGPT.
    add("page-chatgpt", "not-signed-in", [] { return framed(new ChatGPTAccountView(services(profiles([](Profile&) {})))); });
    add("page-chatgpt", "signed-in", [] {
        return framed(new ChatGPTAccountView(services(profiles([](Profile& pr) {
            pr.openAITokenSetJSON = QStringLiteral("{}");
            pr.chatGPTEmail = QStringLiteral("ada@example.com");
            pr.chatGPTAccountId = QStringLiteral("4f2a9c1e-77aa-4b0e-9d51-1c2b3a4d5e6f");
            pr.chatGPTPlanType = QStringLiteral("business");
        }))));
    });

    // Ingest key.
    add("page-ingest", "no-key", [] {
        fakes().ingest.remove(SecretIdentifier::ingestApiKey());
        auto s = services(profiles([](Profile&) {}));
        s.deliveryHealth = [] { return DeliveryHealth{}; };
        auto* page = new SpendlarkKeyView(s);
        page->model()->appear();
        return framed(page);
    });
    add("page-ingest", "configured", [] {
        fakes().ingest.write(SecretIdentifier::ingestApiKey(), QStringLiteral("sl-ingest-0123456789abcdefWXYZ"));
        auto* page = new SpendlarkKeyView(services(profiles([](Profile&) {})));
        page->model()->appear();
        return framed(page);
    });
    add("page-ingest", "managed", [] {
        fakes().ingest.write(SecretIdentifier::ingestApiKey(), QStringLiteral("sl-ingest-managed-0123456789WXYZ"));
        auto* page = new SpendlarkKeyView(services(profiles([](Profile&) {}), true));
        page->model()->appear();
        return framed(page);
    });

    // The sign-in helper's own window over a page of our own (what shows where the page cannot
    // live inside the sheet), and the sheet itself as it then stands.
    add("websignin-window", "bundled-page", [] {
        const QString html = QStringLiteral(
            "<html><body style='font-family:sans-serif;margin:40px'><h2>Sign in</h2><p>Continue with your e-mail address.</p>"
            "<input style='width:100%;padding:8px' value='ada@example.com'><p><button style='padding:8px 16px'>Continue</button></p></body></html>");
        auto* page = new ConsoleAuthWebView(QUrl(QStringLiteral("data:text/html;charset=utf-8,") + QString::fromLatin1(QUrl::toPercentEncoding(html))),
                                            QStringLiteral("anthropic.com"), [](const ConsoleCookieResult&) {});
        QWidget* window = makeOwnSignInWindow(QStringLiteral("Sign in to Anthropic Console"), QStringLiteral("Cancel"), page, [] {});
        window->setAttribute(Qt::WA_DontShowOnScreen);
        window->show();
        auto loaded = std::make_shared<bool>(false);
        QObject::connect(page->view(), &QWebEngineView::loadFinished, window, [loaded](bool) { *loaded = true; });
        wait([loaded] { return *loaded; });
        waitUntil([] { return false; }, 150); // lets the page paint
        return window;
    });
    add("websignin-sheet", "own-window", [] {
        auto* sheet = new ConsoleAuthSheet(QStringLiteral("Sign in to Anthropic Console"), QUrl(QStringLiteral("https://console.anthropic.com/login")),
                                           QStringLiteral("anthropic.com"), [](const ConsoleCookieResult&) {}, [] {});
        sheet->resize(ConsoleAuthSheet::width, sheet->sizeHint().height());
        return sheet;
    });
    return shots;
}
