#pragma once

#include "AppEvents.h"
#include "ApplicationRepositories.h"
#include "CertHealthMonitor.h"
#include "CertificateError.h"
#include "ChatGPTSignInCoordinator.h"
#include "ClaudeAPIService.h"
#include "DatabaseManager.h"
#include "ErrorLogger.h"
#include "ErrorRecovery.h"
#include "HTTPTransport.h"
#include "JsonSupport.h"
#include "KeychainSecretStore.h"
#include "NetworkLoggerService.h"
#include "OpenAITokenManager.h"
#include "SetupWizardView.h"
#include "SharedDataStore.h"
#include "WizardChrome.h"

#include "ChatGPTTestSupport.h"
#include "chatgpt/FakeOpenAIServer.h"
#include "http/FakeHTTPServer.h"
#include "settings/ProfileManagerFixture.h"
#include "ui/WidgetTestSupport.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

inline const QString kSessionKey = QStringLiteral("sk-ant-sid01-") + QString(40, QLatin1Char('k'));

// The real keyring of the test session, under a service of the test's own, through which a
// test can make chosen writes fail (a locked collection) or vanish (a store that refuses).
class TestKeyring final : public SecretStore
{
public:
    KeychainSecretStore real {QStringLiteral("com.spendlark.test.wizard.") + QUuid::createUuid().toString(QUuid::WithoutBraces)};
    QStringList lockedPrefixes;    // writes throw access denied
    QStringList forgettingPrefixes; // writes are accepted and dropped

    QString read(const QString& name) override { return real.read(name); }
    void write(const QString& name, const QString& value) override
    {
        if (matches(name, lockedPrefixes))
            throw SecretStoreError::accessDenied(-25308);
        if (matches(name, forgettingPrefixes))
            return;
        real.write(name, value);
    }
    void remove(const QString& name) override { real.remove(name); }
    bool exists(const QString& name) override { return real.exists(name); }
    void deleteAll() override { real.deleteAll(); }
    std::optional<QString> lookup(const QString& name)
    {
        try {
            return real.read(name);
        } catch (const SecretStoreError&) {
            return std::nullopt;
        }
    }

private:
    static bool matches(const QString& name, const QStringList& prefixes)
    {
        return std::any_of(prefixes.begin(), prefixes.end(), [&](const QString& p) { return name.startsWith(p); });
    }
};

// The whole wizard as the program wires it, against loopback fakes: the real profile manager
// and store over the real Secret Service, a Claude web fake, the ChatGPT sign-in fakes with
// the test's browser, a real database, and a certificate-health monitor whose probe, trust
// step and capture start the test scripts.
struct WizardFixture {
    TestKeyring keyring;
    ProfileManagerFixture profiles {[](const Profile& p) { return p; }, &keyring};
    FakeHTTPServer claude;
    std::unique_ptr<FakeOpenAIServer> openai = std::make_unique<FakeOpenAIServer>();
    HTTPTransport transport;
    ProfileOpenAITokenStore tokenStore {*profiles.manager, profiles.store};
    OpenAITokenManager tokenManager {OpenAIOAuthClient(transport, openai->endpoints()), tokenStore};
    TestBrowser browser;
    RecordingWindowActivator activator;
    quint16 preferredPort = ChatGPTTest::freeCallbackPort();
    quint16 fallbackPort = ChatGPTTest::freeCallbackPort();
    std::chrono::milliseconds signInTimeout = 20s;
    QTemporaryDir dataDir;
    DatabaseManager database {dataDir.filePath(QStringLiteral("spendlark.db")), QStringLiteral(SL_BUILD_DIR "/share/spendlark/migrations")};
    SharedDataStore sharedData {profiles.defaults, profiles.clock};
    ErrorLogger errorLogger {[](const QString&, LogLevel) {}};
    ErrorRecovery recovery {ErrorRecovery::Collaborators {&errorLogger, [](const QString&) {}, [](const QString&) {},
                                                          [](std::chrono::nanoseconds) -> QCoro::Task<void> { co_return; }}};
    NetworkLoggerService networkLogger {NetworkLoggerService::Collaborators {dataDir.filePath(QStringLiteral("network_logs.json")), nullptr,
                                                                             [](const QString&) {}, [](const QString&) {},
                                                                             [](const QString&, const QString&) {}}};
    int credentialsChangedPosts = 0;
    QList<QUrl> openedPages;

    // Certificate health.
    std::atomic<CertHealth> health {CertHealth::healthy};
    std::atomic<int> trustRunnerStatus {0}; // the privileged helper's exit status; -1: it holds
    std::atomic<bool> captureStarts {true};
    QStringList trustCalls;
    std::unique_ptr<CertHealthMonitor> cert;

    Profile profile {QStringLiteral("Work")};
    std::unique_ptr<SetupWizardView> view;
    int dismissed = 0;

    explicit WizardFixture(bool withProfile = true)
    {
        if (withProfile) {
            profiles.seed({profile}, profile.id);
            profiles.manager->loadProfiles();
        }
        CertRecoveryActions a;
        a.provision = [this] {
            trustCalls << QStringLiteral("provision");
            return CertificateService::CAProvisionResult::regenerated;
        };
        a.buildBundle = [this] { trustCalls << QStringLiteral("bundle"); };
        a.installTrust = [this] {
            trustCalls << QStringLiteral("trust");
            while (trustRunnerStatus == -1)
                QThread::msleep(5);
            // The messages the trust service makes of the helper's exit status under pkexec.
            if (trustRunnerStatus == 126)
                throw CertificateError::systemKeychainOperationFailed(
                    QStringLiteral("admin authorization was cancelled by the user (-128 errSecUserCanceled)"));
            if (trustRunnerStatus == 127)
                throw CertificateError::systemKeychainOperationFailed(QStringLiteral("admin authorization was denied or is unavailable"));
            health = CertHealth::healthy;
        };
        a.unlockKeychain = [this] {
            trustCalls << QStringLiteral("unlock");
            health = CertHealth::healthy;
        };
        cert = std::make_unique<CertHealthMonitor>([this] { return health.load(); }, a, [] { return std::int32_t(0); },
                                                   [this] { return captureStarts.load(); }, [](CertHealthNotification) {});
        networkLogger.startLogging(3600);
    }

    ~WizardFixture()
    {
        view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        keyring.real.deleteAll();
    }

    ClaudeAPIService::Collaborators claudeCollaborators()
    {
        ClaudeAPIService::Collaborators c;
        const QString base = claude.baseURL();
        c.endpoints = ClaudeEndpoints {base + QStringLiteral("/api"), base + QStringLiteral("/console/api"), base};
        c.transport = &transport;
        c.profileManager = profiles.manager.get();
        c.cliSync = &profiles.cli;
        c.networkLogger = &networkLogger;
        c.errorRecovery = &recovery;
        c.errorLogger = &errorLogger;
        c.clock = &profiles.clock;
        c.timeZone = [] { return QTimeZone::utc(); };
        c.debugAPILogging = [] { return false; };
        c.storeOrganizations = [this](const std::vector<AccountInfo>& list, const QByteArray& raw) {
            database.open();
            AnthropicOrganizationRepository(database).upsert(list, raw);
        };
        return c;
    }

    SetupWizardServices services()
    {
        SetupWizardServices s;
        s.profiles = profiles.manager.get();
        s.profileStore = &profiles.store;
        s.cliSync = &profiles.cli;
        s.defaults = &profiles.defaults;
        s.sharedData = &sharedData;
        s.migration = nullptr;
        s.secrets = &keyring;
        s.monitor = &profiles.monitor;
        s.statusline = &profiles.statusline;
        s.database = &database;
        s.certMonitor = cert.get();
        s.browser = &browser;
        s.loadSchema = [] { return std::nullopt; };
        s.makeAPIService = [this] { return std::make_shared<ClaudeAPIService>(claudeCollaborators()); };
        s.makeSignInCoordinator = [this](QObject* parent) {
            ChatGPTSignInCoordinator::Services c;
            c.client.emplace(transport, openai->endpoints());
            c.tokenManager = &tokenManager;
            c.profiles = profiles.manager.get();
            c.browser = &browser;
            c.activator = &activator;
            c.clock = &Clock::system();
            c.postCredentialsChanged = [this] { ++credentialsChangedPosts; };
            c.preferredPort = preferredPort;
            c.fallbackPort = fallbackPort;
            c.timeout = signInTimeout;
            return new ChatGPTSignInCoordinator(std::move(c), parent);
        };
        s.postCredentialsChanged = [this] { ++credentialsChangedPosts; };
        s.claudeWebHost = QUrl(claude.baseURL());
        // The web sign-in sheet: one that can only be cancelled.
        s.openAuthSheet = [](QWidget* parent, const QString&, const QUrl&, const QString&, std::function<void(const QString&)>,
                             std::function<void()> onCancel, std::function<void(const QString&)>) -> QWidget* {
            auto* sheet = new QWidget(parent, Qt::Sheet | Qt::Dialog);
            auto* cancel = new QPushButton(QStringLiteral("Cancel"), sheet);
            cancel->setObjectName(QStringLiteral("authSheetCancel"));
            QObject::connect(cancel, &QPushButton::clicked, sheet, [onCancel] { onCancel(); });
            sheet->show();
            return sheet;
        };
        s.migrationPause = 50ms;
        return s;
    }

    SetupWizardView& open(const std::function<void(SetupWizardServices&)>& adjust = {})
    {
        SetupWizardServices s = services();
        if (adjust)
            adjust(s);
        view = std::make_unique<SetupWizardView>(std::move(s), [this] { ++dismissed; });
        view->show();
        EXPECT_TRUE(waitUntil([&] { return model().mode().kind != SetupMode::Kind::loading; }));
        return *view;
    }

    SetupWizardModel& model() { return view->model(); }
    SetupWizardStep step() { return model().state().currentStep; }
    QWidget* page() { return view->currentPage(); }

    // The named control on the page shown (a page or view being replaced is skipped).
    template <typename T = QAbstractButton>
    T* find(const QString& name)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QWidget* root = page() ? page() : view.get();
        const QList<T*> all = root->findChildren<T*>(name);
        for (T* w : all)
            if (w->isVisibleTo(root))
                return w;
        return all.isEmpty() ? nullptr : all.first();
    }
    void click(const QString& name)
    {
        auto* button = find(name);
        ASSERT_TRUE(button) << name.toStdString();
        ASSERT_TRUE(button->isVisible()) << name.toStdString() << " hidden";
        ASSERT_TRUE(button->isEnabled()) << name.toStdString() << " disabled";
        QTest::mouseClick(button, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void clickWidget(QWidget* w)
    {
        ASSERT_TRUE(w);
        QTest::mouseClick(w, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    void type(const QString& field, const QString& text)
    {
        auto* edit = find<QLineEdit>(field);
        ASSERT_TRUE(edit) << field.toStdString();
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }
    void pasteInto(const QString& field, const QString& text)
    {
        auto* edit = find<QLineEdit>(field);
        ASSERT_TRUE(edit) << field.toStdString();
        edit->setText(text);
        Q_EMIT edit->textEdited(text);
    }
    bool waitForStep(SetupWizardStep s, int ms = 10000)
    {
        return waitUntil([&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return step() == s && page() && page()->isVisible();
        }, ms);
    }

    void scriptOrganizations(const QByteArray& json) { claude.route("GET", "/api/organizations", FakeReply::json(200, json)); }
    QList<RecordedRequest> orgRequests() const { return claude.requests("GET", "/api/organizations"); }

    QList<Profile> stored() { return profiles.stored(); }
    Profile active() const { return *profiles.manager->activeProfile(); }
    std::optional<QString> storedSessionKey() { return keyring.lookup(QStringLiteral("claude-session-key.") + Json::uuidText(profile.id)); }
    bool portsFree() const { return ChatGPTTest::portIsFree(preferredPort) && ChatGPTTest::portIsFree(fallbackPort); }
    QStringList activeOrgRows()
    {
        database.open();
        QStringList out;
        for (const auto& row : database.query(QStringLiteral("SELECT uuid FROM anthropic_organizations WHERE is_active = 1")))
            out << row.value(QStringLiteral("uuid")).toString();
        return out;
    }
};

// The text of the label of that name below root, or a note that there is none.
inline QString labelText(QWidget* root, const QString& name)
{
    auto* l = root ? root->findChild<QLabel*>(name) : nullptr;
    return l ? l->text() : QStringLiteral("(no %1)").arg(name);
}

// The message of the page's status box while it is shown, otherwise empty.
inline QString statusMessage(QWidget* page)
{
    auto* box = page ? page->findChild<WizardStatusBox*>() : nullptr;
    return box && box->isVisible() ? box->message() : QString();
}

inline const QByteArray kTwoOrgs = R"([{"uuid":"org-a","name":"jane@example.com's Organization","capabilities":["chat"]},)"
                                   R"({"uuid":"org-b","name":"Acme","capabilities":["api"],"raven_type":"enterprise"}])";
