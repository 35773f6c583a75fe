#include "ProfileStore.h"

#include "JsonSupport.h"
#include "PreferenceReads.h"
#include "PreferenceStore.h"
#include "SecretService.h"
#include "SecretStore.h"
#include "SettingsLog.h"

namespace {

struct SecretField {
    std::optional<QString> Profile::*field;
    QString (*name)(const QUuid&);
    const char* jsonKey; // the field's key in a profile record
};

const SecretField kSecretFields[] = {
    {&Profile::claudeSessionKey, &SecretIdentifier::claudeSessionKey, "claudeSessionKey"},
    {&Profile::apiSessionKey, &SecretIdentifier::apiSessionKey, "apiSessionKey"},
    {&Profile::cliCredentialsJSON, &SecretIdentifier::cliCredentialsJSON, "cliCredentialsJSON"},
    {&Profile::openAITokenSetJSON, &SecretIdentifier::openAITokenSet, "openAITokenSetJSON"},
};

const QString kActiveProfileId = QStringLiteral("activeProfileId");
const QString kDisplayMode = QStringLiteral("profileDisplayMode");
const QString kMultiProfileConfig = QStringLiteral("multiProfileDisplayConfig");

// A parse error quotes the text it last read, which in an older list can be part of a secret:
// keep only the message before that quote.
QString describeDecodeFailure(const std::exception& e)
{
    QString text = SettingsLog::describe(e);
    if (dynamic_cast<const nlohmann::json::parse_error*>(&e)) {
        const qsizetype quoted = text.indexOf(QLatin1String("; last read:"));
        if (quoted >= 0)
            text.truncate(quoted);
    }
    return text;
}

} // namespace

ProfileStore& ProfileStore::shared()
{
    static ProfileStore store(PreferenceStore::shared(), SecretService::store());
    return store;
}

ProfileStore::ProfileStore(PreferenceStore& defaults, SecretStore& secretStore)
    : m_defaults(defaults)
    , m_secretStore(secretStore)
{
    SettingsLog::log(QStringLiteral("ProfileStore: Using standard app container storage"));
}

void ProfileStore::saveProfiles(const QList<Profile>& profiles)
{
    QList<Profile> copy = profiles;
    for (Profile& profile : copy) {
        for (const auto& secret : kSecretFields) {
            const QString name = secret.name(profile.id);
            std::optional<QString>& value = profile.*secret.field;
            try {
                bool unreadable;
                {
                    std::lock_guard lock(m_mutex);
                    const auto known = m_knownSecrets.constFind(name);
                    if (known != m_knownSecrets.constEnd() && *known == value) {
                        value.reset();
                        continue;
                    }
                    unreadable = m_unreadableSecrets.contains(name);
                }
                if (value) {
                    m_secretStore.write(name, *value);
                    std::lock_guard lock(m_mutex);
                    m_unreadableSecrets.remove(name);
                    m_knownSecrets.insert(name, value);
                } else if (!unreadable) {
                    // A secret that could not be read is absent here without having been cleared.
                    m_secretStore.remove(name);
                    std::lock_guard lock(m_mutex);
                    m_knownSecrets.insert(name, std::nullopt);
                }
            } catch (const SecretStoreError&) {
                // the store keeps what it held; the next load returns that
                std::lock_guard lock(m_mutex);
                m_knownSecrets.remove(name);
            }
            value.reset();
        }
    }

    QByteArray bytes;
    try {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const Profile& p : copy)
            list.push_back(p);
        bytes = Json::dumpBytes(list, Json::WriteOptions{false, 2});
    } catch (const std::exception& e) {
        SettingsLog::logStorageError(QStringLiteral("saveProfiles"), SettingsLog::describe(e));
        return;
    }
    // A list that did not change is not written again (each write rewrites the preference file).
    if (m_defaults.data(QString::fromLatin1(profilesKey)) == bytes)
        return;
    m_defaults.set(QString::fromLatin1(profilesKey), bytes);

    const auto readBack = m_defaults.data(QString::fromLatin1(profilesKey));
    if (!readBack) {
        SettingsLog::logError(QStringLiteral("ProfileStore: Failed to verify save!"));
        return;
    }
    SettingsLog::log(QStringLiteral("ProfileStore: Saved ") + QString::number(copy.size()) + QStringLiteral(" profiles (")
                     + QString::number(readBack->size()) + QStringLiteral(" bytes)"));
}

bool ProfileStore::storedSecretMatches(const QString& name, const std::optional<QString>& value)
{
    std::optional<QString> stored;
    try {
        stored = m_secretStore.read(name);
    } catch (const SecretStoreError&) {
    }
    return stored == value;
}

QList<Profile> ProfileStore::loadProfiles(StoredProfileList* found)
{
    const auto bytes = m_defaults.data(QString::fromLatin1(profilesKey));
    if (!bytes) {
        // A value that is there but not data (a hand-edited line reads back as text) is still
        // a stored list: treat it like one that does not decode, so nothing replaces it.
        const QVariant other = m_defaults.value(QString::fromLatin1(profilesKey));
        if (other.isValid()) {
            SettingsLog::logStorageError(QStringLiteral("loadProfiles"), QStringLiteral("the stored list is not data"));
            SettingsLog::logError(QStringLiteral("ProfileStore: Failed to decode profiles, returning empty array"));
            setAsideUnreadableList(other);
            if (found)
                *found = StoredProfileList::undecodable;
            return {};
        }
        SettingsLog::log(QStringLiteral("ProfileStore: No profiles found in storage"));
        if (found)
            *found = StoredProfileList::absent;
        return {};
    }

    QList<Profile> profiles;
    try {
        const auto list = nlohmann::json::parse(bytes->constData(), bytes->constData() + bytes->size());
        if (!list.is_array())
            throw nlohmann::json::type_error::create(302, "type must be array, but is " + std::string(list.type_name()), nullptr);
        for (const auto& element : list)
            profiles.append(element.get<Profile>());
    } catch (const std::exception& e) {
        SettingsLog::logStorageError(QStringLiteral("loadProfiles"), describeDecodeFailure(e));
        SettingsLog::logError(QStringLiteral("ProfileStore: Failed to decode profiles, returning empty array"));
        setAsideUnreadableList(QVariant(*bytes));
        if (found)
            *found = StoredProfileList::undecodable;
        return {};
    }

    for (Profile& profile : profiles) {
        for (const auto& secret : kSecretFields) {
            const QString name = secret.name(profile.id);
            std::optional<QString>& value = profile.*secret.field;
            value.reset();
            bool unreadable = false;
            try {
                value = m_secretStore.read(name);
            } catch (const SecretStoreError& e) {
                unreadable = e.kind() != SecretStoreError::Case::notFound;
            }
            std::lock_guard lock(m_mutex);
            if (unreadable) {
                m_unreadableSecrets.insert(name);
                m_knownSecrets.remove(name);
            } else {
                m_unreadableSecrets.remove(name);
                m_knownSecrets.insert(name, value);
            }
        }
    }
    SettingsLog::log(QStringLiteral("ProfileStore: Loaded ") + QString::number(profiles.size()) + QStringLiteral(" profiles from storage"));
    if (found)
        *found = StoredProfileList::decoded;
    return profiles;
}

void ProfileStore::setAsideUnreadableList(const QVariant& value)
{
    // Each distinct list is kept once, under the plain key or a dated one; an older copy that
    // differs stays too.
    bool alreadyKept = false;
    const QString key = m_defaults.keepAside(QString::fromLatin1(unreadableProfilesKey), value, &alreadyKept);
    if (!alreadyKept)
        SettingsLog::logError(QStringLiteral("ProfileStore: Kept the undecodable profile list under '") + key + QStringLiteral("'"));
}

void ProfileStore::saveActiveProfileId(const QUuid& id)
{
    m_defaults.set(kActiveProfileId, Json::uuidText(id));
}

std::optional<QUuid> ProfileStore::loadActiveProfileId() const
{
    const auto text = PreferenceReads::text(m_defaults, kActiveProfileId);
    if (!text)
        return std::nullopt;
    const QUuid id = QUuid::fromString(*text);
    if (id.isNull())
        return std::nullopt;
    return id;
}

void ProfileStore::saveDisplayMode(ProfileDisplayMode mode) { m_defaults.set(kDisplayMode, rawValue(mode)); }

ProfileDisplayMode ProfileStore::loadDisplayMode() const
{
    return fromStoredValue<ProfileDisplayMode>(PreferenceReads::text(m_defaults, kDisplayMode));
}

void ProfileStore::saveMultiProfileConfig(const MultiProfileDisplayConfig& config)
{
    try {
        nlohmann::json j = config;
        m_defaults.set(kMultiProfileConfig, Json::dumpBytes(j));
    } catch (const std::exception& e) {
        SettingsLog::logStorageError(QStringLiteral("saveMultiProfileConfig"), SettingsLog::describe(e));
    }
}

MultiProfileDisplayConfig ProfileStore::loadMultiProfileConfig() const
{
    const auto bytes = m_defaults.data(kMultiProfileConfig);
    if (!bytes)
        return MultiProfileDisplayConfig::defaultValue();
    try {
        return nlohmann::json::parse(bytes->constData(), bytes->constData() + bytes->size()).get<MultiProfileDisplayConfig>();
    } catch (const std::exception& e) {
        SettingsLog::logStorageError(QStringLiteral("loadMultiProfileConfig"), SettingsLog::describe(e));
        return MultiProfileDisplayConfig::defaultValue();
    }
}

CredentialWriteResult ProfileStore::saveProfileCredentials(const QUuid& profileId, const ProfileCredentials& credentials)
{
    QList<Profile> profiles = loadProfiles();
    auto it = std::find_if(profiles.begin(), profiles.end(), [&](const Profile& p) { return p.id == profileId; });
    if (it == profiles.end())
        throw ProfileStoreError();
    if (auto error = applySecretChanges(secretChanges(*it, credentials))) {
        SettingsLog::logError(QStringLiteral("ProfileStore: Credentials of profile ") + Json::uuidText(profileId)
                                  + QStringLiteral(" were not saved: the keyring refused them"),
                              *error);
        return {error};
    }
    it->claudeSessionKey = credentials.claudeSessionKey;
    it->organizationId = credentials.organizationId;
    it->apiSessionKey = credentials.apiSessionKey;
    it->apiOrganizationId = credentials.apiOrganizationId;
    it->cliCredentialsJSON = credentials.cliCredentialsJSON;
    it->openAITokenSetJSON = credentials.openAITokenSetJSON;
    saveProfiles(profiles);
    decltype(m_credentialsObservers) observers;
    {
        std::lock_guard lock(m_mutex);
        observers = m_credentialsObservers;
    }
    for (const auto& [owner, observer] : observers)
        observer(profileId, credentials);
    return {};
}

QList<std::pair<QString, QString>> ProfileStore::secretFieldNames(const QUuid& profileId)
{
    QList<std::pair<QString, QString>> names;
    for (const auto& secret : kSecretFields)
        names.append({QString::fromLatin1(secret.jsonKey), secret.name(profileId)});
    return names;
}

QList<ProfileStore::SecretChange> ProfileStore::secretChanges(const Profile& current, const ProfileCredentials& next)
{
    const std::pair<const std::optional<QString>&, const std::optional<QString>&> fields[] = {
        {current.claudeSessionKey, next.claudeSessionKey},
        {current.apiSessionKey, next.apiSessionKey},
        {current.cliCredentialsJSON, next.cliCredentialsJSON},
        {current.openAITokenSetJSON, next.openAITokenSetJSON},
    };
    static_assert(std::size(fields) == std::size(kSecretFields));
    QList<SecretChange> changes;
    for (size_t i = 0; i < std::size(fields); ++i) {
        const auto& [was, will] = fields[i];
        if (will || was)
            changes.append({kSecretFields[i].name(current.id), will});
    }
    return changes;
}

std::optional<SecretStoreError> ProfileStore::applySecretChanges(const QList<SecretChange>& changes)
{
    struct Made {
        QString name;
        std::optional<QString> previous;
    };
    QList<Made> made;
    const auto putBack = [&] {
        {
            std::lock_guard lock(m_mutex);
            for (const SecretChange& change : changes)
                m_knownSecrets.remove(change.name);
        }
        for (auto it = made.crbegin(); it != made.crend(); ++it) {
            try {
                if (it->previous)
                    m_secretStore.write(it->name, *it->previous);
                else
                    m_secretStore.remove(it->name);
            } catch (const SecretStoreError& e) {
                SettingsLog::logError(QStringLiteral("ProfileStore: Could not restore secret '") + it->name + QStringLiteral("'"), e);
            }
        }
    };
    for (const SecretChange& change : changes) {
        std::optional<QString> previous;
        try {
            previous = m_secretStore.read(change.name);
        } catch (const SecretStoreError& e) {
            if (e.kind() != SecretStoreError::Case::notFound) {
                putBack();
                return e;
            }
        }
        if (previous == change.value)
            continue;
        try {
            if (change.value)
                m_secretStore.write(change.name, *change.value);
            else
                m_secretStore.remove(change.name);
        } catch (const SecretStoreError& e) {
            putBack();
            return e;
        }
        made.append({change.name, previous});
    }
    std::lock_guard lock(m_mutex);
    for (const SecretChange& change : changes) {
        m_unreadableSecrets.remove(change.name);
        m_knownSecrets.insert(change.name, change.value);
    }
    return std::nullopt;
}

void ProfileStore::addCredentialsObserver(const void* owner, CredentialsObserver observer)
{
    std::lock_guard lock(m_mutex);
    m_credentialsObservers.append({owner, std::move(observer)});
}

void ProfileStore::removeCredentialsObserver(const void* owner)
{
    std::lock_guard lock(m_mutex);
    m_credentialsObservers.removeIf([owner](const auto& entry) { return entry.first == owner; });
}

ProfileCredentials ProfileStore::loadProfileCredentials(const QUuid& profileId)
{
    const QList<Profile> profiles = loadProfiles();
    auto it = std::find_if(profiles.cbegin(), profiles.cend(), [&](const Profile& p) { return p.id == profileId; });
    if (it == profiles.cend())
        throw ProfileStoreError();
    return ProfileCredentials{it->claudeSessionKey, it->organizationId, it->apiSessionKey, it->apiOrganizationId,
                              it->apiSessionKeyExpiry, it->cliCredentialsJSON, it->openAITokenSetJSON};
}

void ProfileStore::deleteSecrets(const QUuid& profileId)
{
    for (const auto& secret : kSecretFields) {
        const QString name = secret.name(profileId);
        try {
            m_secretStore.remove(name);
            std::lock_guard lock(m_mutex);
            m_unreadableSecrets.remove(name);
            m_knownSecrets.insert(name, std::nullopt);
        } catch (const SecretStoreError& e) {
            {
                std::lock_guard lock(m_mutex);
                m_knownSecrets.remove(name);
            }
            SettingsLog::logError(QStringLiteral("ProfileStore: Failed to delete a secret of removed profile ") + Json::uuidText(profileId), e);
        }
    }
}
