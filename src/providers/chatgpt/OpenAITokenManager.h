#pragma once

#include "OpenAIAuthError.h"
#include "OpenAIOAuthClient.h"
#include "OpenAITokenSet.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <QCoroTask>

#include <map>
#include <memory>
#include <optional>

class ProfileManager;
class ProfileStore;

// Where the token manager finds the owner it serves and that owner's stored set. Main thread,
// synchronous: a check of the stored set and the write that depends on it happen in one step.
class OpenAITokenStore
{
public:
    virtual ~OpenAITokenStore() = default;
    // The owner to serve now: the active profile's UUID (upper case), or none.
    virtual std::optional<QString> currentOwner() = 0;
    // The owner's stored set; none when absent, unreadable, or without an owner.
    virtual std::optional<OpenAITokenSet> loadTokenSet(const std::optional<QString>& owner) = 0;
    // Stores the set (none clears it) for the owner; true only when the write is verified (a
    // clear: when the set is gone from the store).
    virtual bool saveTokenSet(const std::optional<OpenAITokenSet>& set, const std::optional<QString>& owner) = 0;
};

// The token store over the profiles: a set lives in the profile's `openAITokenSetJSON` and, from
// there, in the secret store as "openai-token-set.<UUID>".
class ProfileOpenAITokenStore final : public OpenAITokenStore
{
public:
    ProfileOpenAITokenStore(ProfileManager& profiles, ProfileStore& store);
    std::optional<QString> currentOwner() override;
    std::optional<OpenAITokenSet> loadTokenSet(const std::optional<QString>& owner) override;
    bool saveTokenSet(const std::optional<OpenAITokenSet>& set, const std::optional<QString>& owner) override;

private:
    ProfileManager& m_profiles;
    ProfileStore& m_store;
};

// The single owner of the active profile's ChatGPT tokens: loads them on first use, hands out
// an access token and renews it when 300 s or less remain, installs the set of a new sign-in,
// signs out, and drops its cache on demand. Main thread; its operations interleave only where
// they wait (for a renewal, for a revocation).
//
// One renewal runs per owner at a time, and every caller that needs one waits for it. A
// renewal keeps its result (or, when the server refused the refresh token, clears the owner's
// set) only if nothing replaced the set meanwhile: install() and signOut() (and a refused
// renewal's clear) start a new generation of the owner's set, and the stored set must still be
// the one the renewal began with. Otherwise the late result is dropped, and its waiters get the
// current set's access token or `signedOut`; an older sign-in never comes back.
class OpenAITokenManager : public QObject
{
    Q_OBJECT
public:
    static OpenAITokenManager& shared();
    OpenAITokenManager(OpenAIOAuthClient client, OpenAITokenStore& store, QObject* parent = nullptr);
    ~OpenAITokenManager() override;

    // The cached access token while more than 300 s of it remain after `now`, else a renewed
    // one. Throws OpenAITokenManagerError (signedOut, persistenceFailed) or the renewal's
    // OpenAIAuthError.
    QCoro::Task<QString> validAccessToken(QDateTime now);
    // The current owner's set as loaded, without renewal.
    QCoro::Task<std::optional<OpenAITokenSet>> currentTokenSet();
    // Renews whatever the expiry; same errors as validAccessToken().
    QCoro::Task<QString> forceRefresh(QDateTime now);
    // Makes the set the current owner's, in memory and in the store. Never fails.
    QCoro::Task<> install(OpenAITokenSet set);
    // Clears the current owner's set in the store and, once that held, forgets it and revokes
    // its refresh token. False (and nothing changed) when the store refused the clear, as a
    // locked keyring does. Never throws.
    QCoro::Task<bool> signOut();
    // Drops the cache: the next call loads from the store.
    void invalidate();

private:
    struct Renewal;
    using Owner = std::optional<QString>;

    std::optional<OpenAITokenSet> loadedTokenSet();
    QCoro::Task<OpenAITokenSet> refresh(OpenAITokenSet from, QDateTime now);
    static QCoro::Task<> runRenewal(QPointer<OpenAITokenManager> self, std::shared_ptr<Renewal> renewal, OpenAIOAuthClient client,
                                    OpenAITokenSet from, QDateTime now);
    void completeRenewal(Renewal& renewal, const std::optional<OpenAITokenSet>& renewed, std::exception_ptr failure);
    void beginGeneration(const Owner& owner);
    // After a dropped renewal: the owner's set as it is now.
    std::optional<OpenAITokenSet> currentSetOf(const Owner& owner);

    OpenAIOAuthClient m_client;
    OpenAITokenStore& m_store;
    std::optional<OpenAITokenSet> m_current;
    Owner m_loadedOwner;
    bool m_hasLoaded = false;
    std::map<Owner, std::shared_ptr<Renewal>> m_refreshInFlight;
    std::map<Owner, quint64> m_generation;
};
