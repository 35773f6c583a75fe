#pragma once

#include "DisplayPreferences.h"
#include "MenuBarIconConfiguration.h"
#include "Profile.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QUuid>
#include <QVariant>

#include <functional>
#include <mutex>
#include <optional>
#include <stdexcept>

class PreferenceStore;
class SecretStore;

// The error of the credential operations: domain "ProfileStore", code 404.
class ProfileStoreError : public std::runtime_error
{
public:
    ProfileStoreError()
        : std::runtime_error("Profile not found")
    {
    }
    static constexpr const char* domain = "ProfileStore";
    static constexpr int code = 404;
};

// What loadProfiles() found under "profiles_v3".
enum class StoredProfileList { absent, decoded, undecodable };

// Persists the profile list, the active profile id and the display settings in the user's
// preferences; the four secret fields of every profile go to the secret store instead.
class ProfileStore
{
public:
    static constexpr const char* profilesKey = "profiles_v3";
    // Where an undecodable list is kept before anything can overwrite it.
    static constexpr const char* unreadableProfilesKey = "profiles_v3.unreadable";

    static ProfileStore& shared();
    ProfileStore(PreferenceStore& defaults, SecretStore& secretStore);
    virtual ~ProfileStore() = default;

    virtual void saveProfiles(const QList<Profile>& profiles);
    bool storedSecretMatches(const QString& name, const std::optional<QString>& value);
    virtual QList<Profile> loadProfiles(StoredProfileList* found = nullptr);
    void saveActiveProfileId(const QUuid& id);
    std::optional<QUuid> loadActiveProfileId() const;
    void saveDisplayMode(ProfileDisplayMode mode);
    ProfileDisplayMode loadDisplayMode() const;
    void saveMultiProfileConfig(const MultiProfileDisplayConfig& config);
    MultiProfileDisplayConfig loadMultiProfileConfig() const;
    // Both throw ProfileStoreError for an id that is not stored. A save writes the changed
    // secrets first, all or none, and changes the stored list only when they all reached the
    // keyring (see CredentialWriteResult).
    CredentialWriteResult saveProfileCredentials(const QUuid& profileId, const ProfileCredentials& credentials);
    ProfileCredentials loadProfileCredentials(const QUuid& profileId);

    // One secret brought to a value; no value removes it.
    struct SecretChange {
        QString name;
        std::optional<QString> value;
    };
    // Applies the changes in order, all or none: at the first one the keyring refuses (or a
    // current value it cannot read, so it could not be put back), the ones already made are
    // restored and that failure is returned. A secret that already holds its value is left alone.
    std::optional<SecretStoreError> applySecretChanges(const QList<SecretChange>& changes);
    // What takes the secrets of `current` to those of `next`: a value to write, or a removal of
    // one that `current` holds. A secret absent from both is left alone (it may only have been
    // unreadable when `current` was loaded).
    static QList<SecretChange> secretChanges(const Profile& current, const ProfileCredentials& next);
    // The four secret fields of a profile: the key of each in a profile record, and the name
    // its value is kept under in the secret store.
    static QList<std::pair<QString, QString>> secretFieldNames(const QUuid& profileId);

    // Removes the four secrets of a profile that is gone from the list.
    void deleteSecrets(const QUuid& profileId);

    // Told after saveProfileCredentials() stored a profile's credentials, so that a holder of
    // the list in memory takes them over instead of writing its older copy back later.
    using CredentialsObserver = std::function<void(const QUuid& profileId, const ProfileCredentials& credentials)>;
    void addCredentialsObserver(const void* owner, CredentialsObserver observer);
    void removeCredentialsObserver(const void* owner);

    PreferenceStore& defaults() const { return m_defaults; }
    SecretStore& secretStore() const { return m_secretStore; }

private:
    void setAsideUnreadableList(const QVariant& value);

    PreferenceStore& m_defaults;
    SecretStore& m_secretStore;
    // Secret names whose read failed for a reason other than their absence (a locked keyring):
    // the profile then holds no value, and a save must not take that for a deletion.
    mutable std::mutex m_mutex;
    QSet<QString> m_unreadableSecrets;
    // What the secret store holds under a name as far as this store last read or wrote it; a
    // save writes only secrets whose value differs, so an unchanged list costs no keyring call.
    QHash<QString, std::optional<QString>> m_knownSecrets;
    QList<std::pair<const void*, CredentialsObserver>> m_credentialsObservers;
};
