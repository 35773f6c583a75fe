#include "OpenAITokenManager.h"

#include "HTTPTransport.h"
#include "JsonSupport.h"
#include "OneShot.h"
#include "ProfileManager.h"
#include "ProfileStore.h"
#include "SecretStore.h"

#include <QPointer>
#include <QUuid>

// --- the store over the profiles ----------------------------------------------------------

namespace {

std::optional<QUuid> ownerUuid(const std::optional<QString>& owner)
{
    if (!owner)
        return std::nullopt;
    const QUuid id = QUuid::fromString(*owner);
    if (id.isNull())
        return std::nullopt;
    return id;
}

} // namespace

ProfileOpenAITokenStore::ProfileOpenAITokenStore(ProfileManager& profiles, ProfileStore& store)
    : m_profiles(profiles)
    , m_store(store)
{
}

std::optional<QString> ProfileOpenAITokenStore::currentOwner()
{
    const auto& active = m_profiles.activeProfile();
    if (!active)
        return std::nullopt;
    return Json::uuidText(active->id);
}

std::optional<OpenAITokenSet> ProfileOpenAITokenStore::loadTokenSet(const std::optional<QString>& owner)
{
    const auto id = ownerUuid(owner);
    if (!id)
        return std::nullopt;
    for (const Profile& profile : m_profiles.profiles())
        if (profile.id == *id)
            return profile.openAITokenSetJSON ? OpenAITokenSet::fromStoredJSON(*profile.openAITokenSetJSON) : std::nullopt;
    return std::nullopt;
}

bool ProfileOpenAITokenStore::saveTokenSet(const std::optional<OpenAITokenSet>& set, const std::optional<QString>& owner)
{
    const auto id = ownerUuid(owner);
    if (!id)
        return false;
    if (!set) {
        // A cleared set takes the account's identity and figures with it, as a sign-out does,
        // and is cleared only once the keyring no longer holds it: a keyring that refuses
        // leaves the profile exactly as it was.
        try {
            return m_profiles.removeChatGPTCredentials(*id).succeeded();
        } catch (const ProfileStoreError&) {
            return false;
        }
    }
    const std::optional<QString> text = set ? std::optional(QString::fromUtf8(set->storedJSON())) : std::nullopt;
    m_profiles.updateChatGPTTokenSet(text, *id);
    return m_store.storedSecretMatches(SecretIdentifier::openAITokenSet(*id), text);
}

// --- the manager ----------------------------------------------------------------------------

// One renewal that any number of callers wait for.
struct OpenAITokenManager::Renewal {
    Owner owner;
    quint64 generation = 0;
    std::optional<OpenAITokenSet> storedAtStart; // what the store held when it began
    OneShot done;
    // What the waiters get: a set, or an error.
    std::optional<OpenAITokenSet> result;
    std::exception_ptr error;
    bool persisted = true; // false: the renewed set's storage was not verified (its starter throws)
};

OpenAITokenManager& OpenAITokenManager::shared()
{
    static auto* store = new ProfileOpenAITokenStore(ProfileManager::shared(), ProfileStore::shared());
    static auto* manager = new OpenAITokenManager(OpenAIOAuthClient(HTTPTransport::shared()), *store);
    return *manager;
}

OpenAITokenManager::OpenAITokenManager(OpenAIOAuthClient client, OpenAITokenStore& store, QObject* parent)
    : QObject(parent)
    , m_client(std::move(client))
    , m_store(store)
{
}

OpenAITokenManager::~OpenAITokenManager() = default;

std::optional<OpenAITokenSet> OpenAITokenManager::loadedTokenSet()
{
    const Owner owner = m_store.currentOwner();
    if (m_hasLoaded && m_loadedOwner == owner)
        return m_current;
    m_current = m_store.loadTokenSet(owner);
    m_loadedOwner = owner;
    m_hasLoaded = true;
    return m_current;
}

QCoro::Task<std::optional<OpenAITokenSet>> OpenAITokenManager::currentTokenSet() { co_return loadedTokenSet(); }

QCoro::Task<QString> OpenAITokenManager::validAccessToken(QDateTime now)
{
    const auto set = loadedTokenSet();
    if (!set)
        throw OpenAITokenManagerError::signedOut();
    if (!set->needsRefresh(now))
        co_return set->accessToken;
    const OpenAITokenSet renewed = co_await refresh(*set, now);
    co_return renewed.accessToken;
}

QCoro::Task<QString> OpenAITokenManager::forceRefresh(QDateTime now)
{
    const auto set = loadedTokenSet();
    if (!set)
        throw OpenAITokenManagerError::signedOut();
    const OpenAITokenSet renewed = co_await refresh(*set, now);
    co_return renewed.accessToken;
}

QCoro::Task<OpenAITokenSet> OpenAITokenManager::refresh(OpenAITokenSet from, QDateTime now)
{
    const Owner key = m_loadedOwner;
    std::shared_ptr<Renewal> renewal;
    bool starter = false;
    if (auto it = m_refreshInFlight.find(key); it != m_refreshInFlight.end()) {
        renewal = it->second;
    } else {
        starter = true;
        renewal = std::make_shared<Renewal>();
        renewal->owner = key;
        renewal->generation = m_generation[key];
        renewal->storedAtStart = m_store.loadTokenSet(key);
        m_refreshInFlight[key] = renewal;
        // Not bound to this caller: it ends (and stores its result) whatever becomes of it.
        runRenewal(QPointer<OpenAITokenManager>(this), renewal, m_client, from, now);
    }
    co_await OneShot::wait(&renewal->done);
    if (renewal->error)
        std::rethrow_exception(renewal->error);
    if (starter && !renewal->persisted)
        throw OpenAITokenManagerError::persistenceFailed();
    // A copy: QCoro moves from a non-const lvalue handed to co_return, and other waiters share it.
    const OpenAITokenSet result = *renewal->result;
    co_return result;
}

QCoro::Task<> OpenAITokenManager::runRenewal(QPointer<OpenAITokenManager> self, std::shared_ptr<Renewal> renewal,
                                             OpenAIOAuthClient client, OpenAITokenSet from, QDateTime now)
{
    std::optional<OpenAITokenSet> renewed;
    std::exception_ptr failure;
    try {
        renewed = co_await client.refresh(from, now);
    } catch (...) {
        failure = std::current_exception();
    }
    if (self) {
        self->completeRenewal(*renewal, renewed, failure);
    } else {
        renewal->result = renewed;
        renewal->error = failure;
    }
    renewal->done.fire();
}

void OpenAITokenManager::completeRenewal(Renewal& renewal, const std::optional<OpenAITokenSet>& renewed, std::exception_ptr failure)
{
    const Owner& key = renewal.owner;
    if (auto it = m_refreshInFlight.find(key); it != m_refreshInFlight.end() && it->second.get() == &renewal)
        m_refreshInFlight.erase(it);

    bool rejected = false;
    if (failure) {
        try {
            std::rethrow_exception(failure);
        } catch (const OpenAIAuthError& e) {
            rejected = e.kind() == OpenAIAuthError::Kind::refreshRejected;
        } catch (...) {
        }
        if (!rejected) {
            // Transient: the set stays as it is, and the next call tries again.
            renewal.error = failure;
            return;
        }
    }

    // Both checks and the write below happen in this one main-thread step.
    const bool unchanged = m_generation[key] == renewal.generation && m_store.loadTokenSet(key) == renewal.storedAtStart;
    if (!unchanged) {
        // A sign-in, a sign-out or another clear came first: drop the late result.
        if (auto current = currentSetOf(key))
            renewal.result = current;
        else
            renewal.error = std::make_exception_ptr(OpenAITokenManagerError::signedOut());
        return;
    }
    if (renewed) {
        renewal.persisted = m_store.saveTokenSet(renewed, key);
        if (m_hasLoaded && m_loadedOwner == key)
            m_current = renewed;
        renewal.result = renewed;
        return;
    }
    // The server refused the refresh token: the owner is signed out from now on.
    if (m_hasLoaded && m_loadedOwner == key)
        m_current.reset();
    beginGeneration(key);
    m_store.saveTokenSet(std::nullopt, key);
    renewal.error = failure;
}

std::optional<OpenAITokenSet> OpenAITokenManager::currentSetOf(const Owner& owner)
{
    if (m_hasLoaded && m_loadedOwner == owner)
        return m_current;
    return m_store.loadTokenSet(owner);
}

void OpenAITokenManager::beginGeneration(const Owner& owner)
{
    ++m_generation[owner];
    // A renewal still running for the old set no longer serves new callers.
    m_refreshInFlight.erase(owner);
}

QCoro::Task<> OpenAITokenManager::install(OpenAITokenSet set)
{
    const Owner owner = m_store.currentOwner();
    beginGeneration(owner);
    m_store.saveTokenSet(set, owner);
    m_current = std::move(set);
    m_loadedOwner = owner;
    m_hasLoaded = true;
    co_return;
}

QCoro::Task<bool> OpenAITokenManager::signOut()
{
    const auto set = loadedTokenSet();
    const Owner owner = m_store.currentOwner();
    // Forgotten only once the store no longer holds the set: otherwise it would be back at the
    // next launch, after a sign-out reported as done.
    if (owner && !m_store.saveTokenSet(std::nullopt, owner))
        co_return false;
    m_current.reset();
    m_loadedOwner = owner;
    m_hasLoaded = true;
    beginGeneration(owner);
    if (set) {
        // The local set is gone before the revocation goes out.
        const OpenAIOAuthClient client = m_client;
        co_await client.revoke(set->refreshToken);
    }
    co_return true;
}

void OpenAITokenManager::invalidate()
{
    m_current.reset();
    m_loadedOwner.reset();
    m_hasLoaded = false;
    m_refreshInFlight.clear();
}
