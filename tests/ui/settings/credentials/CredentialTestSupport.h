#pragma once

#include "ClaudeTestSupport.h"

#include "CLIAccountView.h"
#include "ChatGPTSignInCoordinator.h"
#include "ClaudeCodeSyncService.h"
#include "ConsoleAuthSheet.h"
#include "CredentialServices.h"
#include "CredentialText.h"
#include "CredentialWidgets.h"
#include "DesignTokens.h"
#include "KitWidgets.h"
#include "ErrorPresenter.h"
#include "InMemoryPreferenceStore.h"
#include "SecretStore.h"

#include "settings/FakeMonitor.h"
#include "support/FreePort.h"
#include "ui/WidgetTestSupport.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>

#include <memory>

// Alerts are recorded, never shown.
class RecordingAlertDisplay : public ErrorAlertDisplay
{
public:
    void present(const ErrorAlert& alert, QObject*, std::function<void(const QString&)>) override { shown << alert; }
    QList<ErrorAlert> shown;
};

// The web sign-in as the pages see it, without a browser: each request is kept, and the test
// answers it with a cookie or a cancel.
struct ScriptedSignIn {
    QList<WebSignInRequest> requests;
    QList<QPointer<QObject>> handles;

    QObject* present(const WebSignInRequest& request)
    {
        requests << request;
        auto* handle = new QObject;
        handles << handle;
        return handle;
    }
    bool isOpen() const { return !handles.isEmpty() && handles.last(); }
};

// Every collaborator of the credential pages, over a fixture profile manager, a loopback server
// standing in for Claude web and the Console, in-memory secrets and preferences, and records of
// the reminders, status-line writes, organisation activations and notifications they cause.
struct CredentialFixture {
    ClaudeClientFixture claude;
    ProfileManagerFixture profiles;
    QList<QDateTime> reminders;
    int reminderCancels = 0;
    int credentialsChanged = 0;
    bool statuslineInstalled = false;
    // Each rewrite of the installed scripts: whether they name the active profile's key.
    QList<bool> statuslineWrites;
    QList<QPair<QString, QString>> activatedOrganizations;
    std::shared_ptr<RecordingAlertDisplay> alerts = std::make_shared<RecordingAlertDisplay>();
    ErrorPresenter presenter;
    InMemorySecretStore ingestSecrets;
    SecretStore* secrets = &ingestSecrets;
    InMemoryPreferenceStore defaults;
    FakeMonitor monitor;
    DeliveryHealth delivery;
    int deliveryReads = 0;
    ScriptedSignIn signIn;
    QTemporaryDir claudeDir;
    std::unique_ptr<ClaudeCodeSyncService> cliSync;

    // `keyring`: where the profiles' secrets go (in memory unless given).
    explicit CredentialFixture(SecretStore* keyring = nullptr)
        : profiles([](const Profile& p) { return p; }, keyring)
        , presenter(ErrorPresenter::Collaborators{})
    {
        presenter.setDisplay(alerts);
        cliSync = std::make_unique<ClaudeCodeSyncService>(
            ClaudeCodeSyncService::Collaborators{&profiles.store, &claude.clock, [this] { return claudeDir.path(); }});
    }

    CredentialServices services()
    {
        CredentialServices s;
        s.profiles = profiles.manager.get();
        s.makeAPIService = [this] {
            auto c = claude.collaborators();
            c.profileManager = profiles.manager.get();
            c.cliSync = &profiles.cli;
            return std::make_shared<ClaudeAPIService>(c);
        };
        s.clock = &claude.clock;
        s.errorLogger = &claude.errorLogger;
        s.errorPresenter = &presenter;
        s.postCredentialsChanged = [this] { ++credentialsChanged; };
        s.scheduleExpiryReminder = [this](const QDateTime& d) { reminders << d; };
        s.cancelExpiryReminder = [this] { ++reminderCancels; };
        s.updateStatusline = [this] {
            if (!statuslineInstalled)
                return;
            const std::optional<Profile> active = profiles.manager->activeProfile();
            statuslineWrites << (active && active->claudeSessionKey && active->organizationId);
        };
        s.setActiveOrganization = [this](const QString& uuid, const QString& key) { activatedOrganizations << qMakePair(uuid, key); };
        s.claudeWebSite = {QUrl(claude.server.baseURL() + QStringLiteral("/login")), QStringLiteral("127.0.0.1")};
        s.consoleSite = s.claudeWebSite;
        s.presentWebSignIn = [this](const WebSignInRequest& r) { return signIn.present(r); };
        s.secrets = secrets;
        s.defaults = &defaults;
        s.monitor = &monitor;
        s.deliveryHealth = [this] {
            ++deliveryReads;
            return delivery;
        };
        s.cliSync = cliSync.get();
        s.makeSignInCoordinator = [] {
            ChatGPTSignInCoordinator::Services c;
            return std::make_unique<ChatGPTSignInCoordinator>(std::move(c));
        };
        s.usageRefresher = nullptr;
        return s;
    }

    // One active profile, set up by the test.
    Profile activate(const std::function<void(Profile&)>& setup = [](Profile&) {})
    {
        Profile p(QStringLiteral("Work"), claude.clock.now());
        setup(p);
        profiles.seed({p}, p.id);
        profiles.manager->loadProfiles();
        return p;
    }
};

// Sessions keys as the validator wants them.
inline QString webKey(QChar fill = QLatin1Char('a')) { return QStringLiteral("sk-ant-sid01-") + QString(40, fill); }
inline const QByteArray kTwoOrganizations =
    R"([{"uuid":"org-a","name":"Alpha","capabilities":["chat"]},{"uuid":"org-b","name":"Beta","capabilities":["api"]}])";
inline const QByteArray kConsoleOrganizations = R"([{"id":1,"uuid":"c-1","name":"Acme"},{"id":2,"uuid":"c-2","name":"Lab"}])";
