#pragma once

#include "AppEvents.h"
#include "ChatGPTSignInCoordinator.h"
#include "HTTPTransport.h"
#include "JsonSupport.h"
#include "KeychainSecretStore.h"
#include "OpenAITokenManager.h"
#include "OpenAIUsageRefresher.h"
#include "OpenAIUsageService.h"

#include "ChatGPTTestSupport.h"
#include "chatgpt/FakeOpenAIServer.h"
#include "settings/ProfileManagerFixture.h"

#include <memory>

// The keyring as it is, or (locked) as a locked one answers: every call refused with -25308.
class LockableSecretStore final : public SecretStore
{
public:
    explicit LockableSecretStore(SecretStore& inner) : m_inner(inner) {}
    bool locked = false;

    QString read(const QString& name) override
    {
        refuseIfLocked(false);
        return m_inner.read(name);
    }
    void write(const QString& name, const QString& value) override
    {
        refuseIfLocked(true);
        m_inner.write(name, value);
    }
    void remove(const QString& name) override
    {
        refuseIfLocked(true);
        m_inner.remove(name);
    }
    bool exists(const QString& name) override { return m_inner.exists(name); }
    void deleteAll() override
    {
        refuseIfLocked(true);
        m_inner.deleteAll();
    }

private:
    void refuseIfLocked(bool writing) const
    {
        if (locked)
            throw writing ? SecretStoreError::forWriteStatus(KeychainStatus::interactionNotAllowed)
                          : SecretStoreError::forReadStatus(KeychainStatus::interactionNotAllowed);
    }
    SecretStore& m_inner;
};

// The whole ChatGPT side as the program wires it, against the loopback fakes: the real profile
// manager and profile store over the real Secret Service (a keyring service of the test's own),
// the token store over the profiles, a coordinator with the test browser, and a refresher.
struct SignInFixture {
    std::unique_ptr<FakeOpenAIServer> fake = std::make_unique<FakeOpenAIServer>();
    const OpenAIEndpoints endpoints = fake->endpoints();
    HTTPTransport transport;
    KeychainSecretStore keyring{QStringLiteral("com.spendlark.test.chatgpt.") + QUuid::createUuid().toString(QUuid::WithoutBraces)};
    LockableSecretStore lockable{keyring};
    ProfileManagerFixture profiles{[](const Profile& p) { return p; }, &lockable};
    ProfileOpenAITokenStore tokenStore{*profiles.manager, profiles.store};
    OpenAITokenManager manager{OpenAIOAuthClient(transport, endpoints), tokenStore};
    TestBrowser browser;
    RecordingWindowActivator activator;
    QObject window;
    int credentialsChangedPosts = 0;
    quint16 preferredPort = ChatGPTTest::freeCallbackPort();
    quint16 fallbackPort = ChatGPTTest::freeCallbackPort();
    std::unique_ptr<ChatGPTSignInCoordinator> coordinator;
    OpenAIUsageRefresher refresher{OpenAIUsageService(transport, manager, endpoints), manager,
                                   [this] { return profiles.manager->activeProfile(); },
                                   [this](const OpenAIUsage& u, const QUuid& id) { profiles.manager->saveOpenAIUsage(u, id); }};
    Profile profile{QStringLiteral("Work")};

    explicit SignInFixture(std::chrono::milliseconds timeout = std::chrono::seconds(20))
    {
        profiles.seed({profile}, profile.id);
        profiles.manager->loadProfiles();
        coordinator = std::make_unique<ChatGPTSignInCoordinator>(services(timeout));
        coordinator->setWindow(&window);
    }
    ~SignInFixture()
    {
        coordinator.reset();
        keyring.deleteAll();
    }

    ChatGPTSignInCoordinator::Services services(std::chrono::milliseconds timeout)
    {
        ChatGPTSignInCoordinator::Services s;
        s.client.emplace(transport, endpoints);
        s.tokenManager = &manager;
        s.profiles = profiles.manager.get();
        s.browser = &browser;
        s.activator = &activator;
        s.clock = &Clock::system();
        s.postCredentialsChanged = [this] {
            ++credentialsChangedPosts;
            AppEvents::shared().post(AppEvents::credentialsChanged);
        };
        s.preferredPort = preferredPort;
        s.fallbackPort = fallbackPort;
        s.timeout = timeout;
        return s;
    }

    QString secretName() const { return QStringLiteral("openai-token-set.") + Json::uuidText(profile.id); }
    std::optional<QString> storedSecret()
    {
        try {
            return keyring.read(secretName());
        } catch (const SecretStoreError&) {
            return std::nullopt;
        }
    }
    std::optional<OpenAITokenSet> storedSet()
    {
        const auto text = storedSecret();
        return text ? OpenAITokenSet::fromStoredJSON(*text) : std::nullopt;
    }
    const Profile& active() const { return *profiles.manager->activeProfile(); }
    bool portsFree() const { return ChatGPTTest::portIsFree(preferredPort) && ChatGPTTest::portIsFree(fallbackPort); }
    int profileSaves() const { return int(profiles.journal.events.count(QStringLiteral("saveProfiles"))); }
};
