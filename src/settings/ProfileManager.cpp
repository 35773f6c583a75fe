#include "ProfileManager.h"

#include "AppEvents.h"
#include "Clock.h"
#include "FunnyNameGenerator.h"
#include "IdentityTaxonomy.h"
#include "JsonSupport.h"
#include "MainThread.h"
#include "MonitorControl.h"
#include "PreferenceStore.h"
#include "ProfileContextBridge.h"
#include "ProfileServices.h"
#include "ProfileStore.h"
#include "SettingsLog.h"

#include <QPointer>

namespace {

QString idText(const QUuid& id) { return Json::uuidText(id); }
QString boolText(bool b) { return b ? QStringLiteral("true") : QStringLiteral("false"); }

// Provider numbers reach the stored list here. A NaN or an infinity (a 0/0 upstream) is
// clamped, or the list could not be written again until the next fetch replaced it.
template <typename Record>
Record withFiniteNumbers(const Record& record)
{
    nlohmann::ordered_json j = record;
    if (!Json::clampNonFinite(j))
        return record;
    SettingsLog::logWarning(QStringLiteral("ProfileManager: A usage figure was not a finite number; it was clamped"));
    return j.get<Record>();
}

QString describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return SettingsLog::describe(e);
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

ProfileManagerServices ProfileManagerServices::standard()
{
    ProfileManagerServices s;
    s.store = &ProfileStore::shared();
    s.cliSync = &ClaudeCodeCredentialSync::shared();
    s.monitor = &MonitorControl::shared();
    s.statusline = &StatuslineControl::shared();
    s.usageHistory = &UsageHistoryEraser::shared();
    s.contextBridge = &ProfileContextBridge::shared();
    s.clock = &Clock::system();
    s.randomName = [](const QStringList& taken) { return FunnyNameGenerator::getRandomName(taken); };
    s.postCredentialsChanged = [] { AppEvents::shared().post(AppEvents::credentialsChanged); };
    return s;
}

ProfileManager& ProfileManager::shared()
{
    static ProfileManager* manager = [] {
        auto services = ProfileManagerServices::standard();
        return new ProfileManager(
            services, [](const std::optional<Profile>& p) { writeIdentityMirror(p, MonitorControl::shared()); },
            [](const Profile& p) { return ManagedIdentityIngest(PreferenceStore::shared()).apply(p).value_or(p); });
    }();
    return *manager;
}

ProfileManager::ProfileManager(ProfileManagerServices services, MirrorActiveIdentity mirrorActiveIdentity, ResolveIdentity resolveIdentity,
                               QObject* parent)
    : QObject(parent)
    , m_services(std::move(services))
    , m_mirrorActiveIdentity(std::move(mirrorActiveIdentity))
    , m_resolveIdentity(std::move(resolveIdentity))
{
    // Credentials saved straight through the store reach the list held here, so the next
    // save of this list does not write the older ones back.
    m_services.store->addCredentialsObserver(this, [this](const QUuid& id, const ProfileCredentials& c) {
        const int index = indexOf(id);
        if (index < 0)
            return;
        QList<Profile> list = m_profiles;
        Profile& p = list[index];
        p.claudeSessionKey = c.claudeSessionKey;
        p.organizationId = c.organizationId;
        p.apiSessionKey = c.apiSessionKey;
        p.apiOrganizationId = c.apiOrganizationId;
        p.cliCredentialsJSON = c.cliCredentialsJSON;
        p.openAITokenSetJSON = c.openAITokenSetJSON;
        assignProfiles(std::move(list));
        refreshActiveFrom(index);
    });
}

ProfileManager::~ProfileManager() { m_services.store->removeCredentialsObserver(this); }

// --- published state -------------------------------------------------------------------

void ProfileManager::assignProfiles(QList<Profile> profiles)
{
    m_profiles = std::move(profiles);
    Q_EMIT profilesChanged();
}

void ProfileManager::assignActive(std::optional<Profile> profile)
{
    m_activeProfile = std::move(profile);
    Q_EMIT activeProfileChanged();
}

void ProfileManager::setSwitching(bool switching)
{
    m_switchingSemaphore = switching;
    m_isSwitchingProfile = switching;
    Q_EMIT isSwitchingProfileChanged();
}

void ProfileManager::setProfiles(const QList<Profile>& profiles) { assignProfiles(profiles); }

void ProfileManager::setDisplayMode(ProfileDisplayMode mode)
{
    m_displayMode = mode;
    Q_EMIT displayModeChanged();
}

void ProfileManager::setMultiProfileConfig(const MultiProfileDisplayConfig& config)
{
    m_multiProfileConfig = config;
    Q_EMIT multiProfileConfigChanged();
}

int ProfileManager::indexOf(const QUuid& id) const
{
    for (int i = 0; i < m_profiles.size(); ++i)
        if (m_profiles[i].id == id)
            return i;
    return -1;
}

bool ProfileManager::isActive(const QUuid& id) const { return m_activeProfile && m_activeProfile->id == id; }

void ProfileManager::refreshActiveFrom(int index)
{
    if (isActive(m_profiles[index].id))
        assignActive(m_profiles[index]);
}

void ProfileManager::save()
{
    m_usageUnsaved = false;
    m_services.store->saveProfiles(m_profiles);
}

bool ProfileManager::changeEntry(const QUuid& id, const std::function<void(Profile&)>& change, bool usageOnly)
{
    const int index = indexOf(id);
    if (index < 0)
        return false;
    QList<Profile> list = m_profiles;
    change(list[index]);
    assignProfiles(std::move(list));
    refreshActiveFrom(index);
    if (usageOnly && m_usageSaveDeferrals > 0)
        m_usageUnsaved = true;
    else
        save();
    return true;
}

ProfileManager::DeferredUsageSaves::DeferredUsageSaves(ProfileManager* manager)
    : m_manager(manager)
{
    if (manager) {
        ++manager->m_usageSaveDeferrals;
        m_batch.emplace(manager->m_services.store->defaults().batchWrites());
    }
}

ProfileManager::DeferredUsageSaves::~DeferredUsageSaves()
{
    ProfileManager* manager = m_manager.data();
    if (!manager || --manager->m_usageSaveDeferrals > 0)
        return;
    if (manager->m_usageUnsaved)
        manager->save();
}

bool ProfileManager::pushStaticContext(const Profile& profile, const QString& restartReason)
{
    m_services.contextBridge->write(profile);
    if (!m_services.monitor->isRunning())
        return false;
    m_services.monitor->restart(restartReason);
    return true;
}

// --- loading ----------------------------------------------------------------------------

void ProfileManager::loadProfiles()
{
    StoredProfileList found = StoredProfileList::decoded;
    assignProfiles(m_services.store->loadProfiles(&found));
    m_storedListUnreadable = found == StoredProfileList::undecodable;
    if (m_storedListUnreadable) {
        // The unreadable list was kept aside by the store; making a default list here would
        // replace it under its own key, so the manager starts without profiles instead.
        SettingsLog::logError(QStringLiteral("ProfileManager: The stored profile list could not be read; it was kept aside and no default profile was created"));
    } else if (m_profiles.isEmpty() && found == StoredProfileList::absent) {
        const Profile profile = createDefaultProfile();
        assignProfiles({profile});
        save();
        syncCLICredentialsToDefaultProfile(profile.id);
    }

    const auto storedActive = m_services.store->loadActiveProfileId();
    const int index = storedActive ? indexOf(*storedActive) : -1;
    if (index >= 0) {
        assignActive(m_profiles[index]);
    } else {
        assignActive(m_profiles.isEmpty() ? std::nullopt : std::optional<Profile>(m_profiles.first()));
        if (!m_profiles.isEmpty())
            m_services.store->saveActiveProfileId(m_profiles.first().id);
    }
    setDisplayMode(m_services.store->loadDisplayMode());
    setMultiProfileConfig(m_services.store->loadMultiProfileConfig());

    try {
        m_services.contextBridge->write(m_activeProfile);
    } catch (const std::exception& e) {
        SettingsLog::logError(QStringLiteral("Failed to seed profile-context bridge (non-fatal)"), e);
    }
    try {
        m_services.statusline->updateScriptsIfInstalled();
    } catch (const std::exception& e) {
        SettingsLog::logError(QStringLiteral("Failed to rewrite the statusline fetcher (non-fatal)"), e);
    }
    SettingsLog::log(QStringLiteral("ProfileManager: Loaded ") + QString::number(m_profiles.size()) + QStringLiteral(" profile(s), active: ")
                     + (m_activeProfile ? m_activeProfile->name : QStringLiteral("none")));
}

Profile ProfileManager::createDefaultProfile()
{
    return Profile(m_services.randomName({}), m_services.clock->now());
}

void ProfileManager::syncCLICredentialsToDefaultProfile(const QUuid& id)
{
    try {
        const auto document = m_services.cliSync->readSystemCredentials();
        if (!document) {
            SettingsLog::log(QStringLiteral("ProfileManager: No CLI credentials found in system Keychain"));
            return;
        }
        if (m_services.cliSync->isTokenExpired(*document)) {
            SettingsLog::log(QStringLiteral("ProfileManager: CLI credentials found but expired"));
            return;
        }
        if (!m_services.cliSync->extractAccessToken(*document)) {
            SettingsLog::log(QStringLiteral("ProfileManager: CLI credentials found but missing access token"));
            return;
        }
        m_services.cliSync->syncToProfile(id);
        assignProfiles(m_services.store->loadProfiles());
        SettingsLog::log(QStringLiteral("ProfileManager: \u2705 Successfully synced CLI credentials to default profile on first launch"));
    } catch (const std::exception& e) {
        SettingsLog::logError(QStringLiteral("ProfileManager: Failed to sync CLI credentials on first launch (non-fatal)"), e);
    }
}

// --- lifecycle --------------------------------------------------------------------------

Profile ProfileManager::createProfile(const std::optional<QString>& name, const std::optional<Profile>& copySettingsFrom)
{
    QStringList names;
    for (const auto& p : m_profiles)
        names << p.name;
    Profile profile(name ? *name : m_services.randomName(names), m_services.clock->now());
    if (copySettingsFrom) {
        profile.iconConfig = copySettingsFrom->iconConfig;
        profile.refreshInterval = copySettingsFrom->refreshInterval;
        profile.autoStartSessionEnabled = copySettingsFrom->autoStartSessionEnabled;
        profile.checkOverageLimitEnabled = copySettingsFrom->checkOverageLimitEnabled;
        profile.notificationSettings = copySettingsFrom->notificationSettings;
    }
    const bool first = m_profiles.isEmpty();
    QList<Profile> list = m_profiles;
    list.append(profile);
    assignProfiles(std::move(list));
    save();
    SettingsLog::log(QStringLiteral("Created new profile: ") + profile.name);
    // After a stored list that could not be read the manager starts empty: the first profile
    // made then is the active one, as it would have been at a first run.
    if (first)
        performActivation(profile.id);
    return profile;
}

void ProfileManager::updateProfile(const Profile& profile)
{
    const int index = indexOf(profile.id);
    if (index < 0)
        return;
    const Profile result = m_resolveIdentity(profile);
    QList<Profile> list = m_profiles;
    list[index] = result;
    assignProfiles(std::move(list));
    const bool active = isActive(profile.id);
    if (active) {
        assignActive(result);
        SettingsLog::log(QStringLiteral("ProfileManager.updateProfile: Updated ACTIVE profile '") + result.name + QStringLiteral("'"));
        SettingsLog::log(QStringLiteral("  - claudeSessionKey: ")
                         + (result.claudeSessionKey ? QStringLiteral("EXISTS (len: ") + QString::number(result.claudeSessionKey->size()) + QStringLiteral(")")
                                                    : QStringLiteral("NIL")));
        SettingsLog::log(QStringLiteral("  - organizationId: ") + (result.organizationId ? QStringLiteral("EXISTS") : QStringLiteral("NIL")));
        SettingsLog::log(QStringLiteral("  - hasClaudeAI: ") + boolText(result.hasClaudeAI()));
        SettingsLog::log(QStringLiteral("  - hasAnyCredentials: ") + boolText(result.hasAnyCredentials()));
        SettingsLog::log(QStringLiteral("  - claudeUsage: ") + (result.claudeUsage ? QStringLiteral("EXISTS") : QStringLiteral("NIL")));
    } else {
        SettingsLog::log(QStringLiteral("Updated profile: ") + result.name + QStringLiteral(" (not active)"));
    }
    save();
    if (active)
        m_mirrorActiveIdentity(result);
}

void ProfileManager::updateProfile(const QUuid& id, const std::function<void(Profile&)>& change)
{
    const int index = indexOf(id);
    if (index < 0)
        return;
    Profile current = m_profiles[index];
    change(current);
    current.id = id;
    updateProfile(current);
}

void ProfileManager::deleteProfile(const QUuid& id)
{
    if (m_profiles.size() < 2)
        throw ProfileError();
    const int index = indexOf(id);
    const QString name = index >= 0 ? m_profiles[index].name : QStringLiteral("unknown");
    m_services.usageHistory->deleteHistory(id);
    SettingsLog::log(QStringLiteral("Successfully deleted usage history for profile: ") + name);

    QList<Profile> list = m_profiles;
    list.erase(std::remove_if(list.begin(), list.end(), [&](const Profile& p) { return p.id == id; }), list.end());
    assignProfiles(std::move(list));
    if (isActive(id) && !m_profiles.isEmpty())
        MainThread::post(this, [this] { activateFirstInPlaceOfDeleted(); });
    save();
    // The list no longer names the profile; its credentials go with it.
    m_services.store->deleteSecrets(id);
    SettingsLog::log(QStringLiteral("Deleted profile: ") + name);
}

void ProfileManager::toggleProfileSelection(const QUuid& id)
{
    MainThread::post(this, [this, id] {
        const int index = indexOf(id);
        if (index < 0)
            return;
        QList<Profile> list = m_profiles;
        list[index].isSelectedForDisplay = !list[index].isSelectedForDisplay;
        assignProfiles(std::move(list));
        save();
    });
}

QList<Profile> ProfileManager::getSelectedProfiles() const
{
    if (m_displayMode == ProfileDisplayMode::single)
        return m_activeProfile ? QList<Profile>{*m_activeProfile} : QList<Profile>{};
    QList<Profile> selected;
    for (const auto& p : m_profiles)
        if (p.isSelectedForDisplay)
            selected << p;
    return selected;
}

void ProfileManager::updateDisplayMode(ProfileDisplayMode mode)
{
    MainThread::post(this, [this, mode] {
        setDisplayMode(mode);
        m_services.store->saveDisplayMode(mode);
        SettingsLog::log(QStringLiteral("Updated display mode to: ") + rawValue(mode));
    });
}

void ProfileManager::updateMultiProfileConfig(const MultiProfileDisplayConfig& config)
{
    MainThread::post(this, [this, config] {
        setMultiProfileConfig(config);
        m_services.store->saveMultiProfileConfig(config);
        SettingsLog::log(QStringLiteral("Updated multi-profile config: style=") + rawValue(config.iconStyle) + QStringLiteral(", showWeek=")
                         + boolText(config.showWeek));
    });
}

// --- switching --------------------------------------------------------------------------

void ProfileManager::activateFirstInPlaceOfDeleted()
{
    // A switch already running would refuse the activation: wait for it to end, then check
    // again, so a deleted profile never stays published as the active one.
    if (m_switchingSemaphore) {
        auto once = std::make_shared<QMetaObject::Connection>();
        *once = connect(this, &ProfileManager::isSwitchingProfileChanged, this, [this, once] {
            if (m_isSwitchingProfile)
                return;
            disconnect(*once);
            MainThread::post(this, [this] { activateFirstInPlaceOfDeleted(); });
        });
        return;
    }
    if (!m_activeProfile || indexOf(m_activeProfile->id) >= 0 || m_profiles.isEmpty())
        return;
    const QUuid next = m_profiles.first().id; // a copy: the activation reloads the list
    performActivation(next);
}

void ProfileManager::activateProfile(const QUuid& id)
{
    if (MainThread::isCurrent() || !QCoreApplication::instance()) {
        performActivation(id);
        return;
    }
    MainThread::post(this, [this, id] { performActivation(id); });
}

void ProfileManager::performActivation(const QUuid& id)
{
    if (m_switchingSemaphore) {
        SettingsLog::log(QStringLiteral("Profile switch already in progress, ignoring"));
        return;
    }
    const int found = indexOf(id);
    if (found < 0) {
        SettingsLog::log(QStringLiteral("Profile not found: ") + idText(id));
        return;
    }
    if (isActive(id)) {
        SettingsLog::log(QStringLiteral("Profile already active: ") + m_profiles[found].name);
        return;
    }
    setSwitching(true);
    SettingsLog::log(QStringLiteral("Switching to profile: ") + m_profiles[found].name);

    if (m_activeProfile && m_activeProfile->cliCredentialsJSON) {
        try {
            m_services.cliSync->resyncBeforeSwitching(m_activeProfile->id);
            assignProfiles(m_services.store->loadProfiles());
            SettingsLog::log(QStringLiteral("\u2713 Re-synced current profile before switching"));
        } catch (const std::exception& e) {
            SettingsLog::logError(QStringLiteral("Failed to re-sync current profile (non-fatal)"), e);
        }
    }
    assignProfiles(m_services.store->loadProfiles());

    const int index = indexOf(id);
    if (index < 0) {
        SettingsLog::log(QStringLiteral("Profile not found after reload: ") + idText(id));
        setSwitching(false);
        return;
    }
    const Profile incoming = m_profiles[index];
    SettingsLog::log(QStringLiteral("Checking CLI credentials for profile '") + incoming.name + QStringLiteral("': hasJSON=")
                     + boolText(incoming.cliCredentialsJSON.has_value()));
    if (!incoming.cliCredentialsJSON) {
        SettingsLog::log(QStringLiteral("\u26a0\ufe0f Profile '") + incoming.name + QStringLiteral("' has no CLI credentials JSON"));
    } else {
        try {
            m_services.cliSync->applyProfileCredentials(incoming.id);
            SettingsLog::log(QStringLiteral("\u2713 Applied CLI credentials for: ") + incoming.name);
        } catch (const std::exception& e) {
            SettingsLog::logError(QStringLiteral("Failed to apply CLI credentials (non-fatal)"), e);
        }
    }

    Profile result = m_resolveIdentity(incoming);
    result.lastUsedAt = m_services.clock->now();
    if (const int again = indexOf(id); again >= 0) {
        QList<Profile> list = m_profiles;
        list[again] = result;
        assignProfiles(std::move(list));
    }
    assignActive(result);
    m_services.store->saveActiveProfileId(id);
    save();
    m_mirrorActiveIdentity(result);

    try {
        if (pushStaticContext(result, QStringLiteral("profile-switch"))) {
            SettingsLog::log(QStringLiteral("\u2713 Proxy restarted with staticContext for: ") + result.name);
        } else {
            SettingsLog::log(QStringLiteral("ProxyManager not running; staticContext will apply on next start"));
        }
    } catch (const std::exception& e) {
        SettingsLog::logError(QStringLiteral("Failed to apply profile staticContext (non-fatal)"), e);
    }

    // Also for a profile without a key: the status line must stop showing the previous one's.
    m_services.statusline->discardUsageCache();
    try {
        m_services.statusline->updateScriptsIfInstalled();
        SettingsLog::log(QStringLiteral("\u2713 Updated statusline for profile: ") + result.name);
    } catch (const std::exception& e) {
        SettingsLog::logError(QStringLiteral("Failed to update statusline (non-fatal)"), e);
    }
    try {
        m_services.statusline->updateProfileNameInConfig(result.name);
    } catch (const std::exception& e) {
        SettingsLog::logError(QStringLiteral("Failed to update statusline profile name (non-fatal)"), e);
    }
    setSwitching(false);
    SettingsLog::log(QStringLiteral("Successfully activated profile: ") + result.name);
}

// --- credentials ------------------------------------------------------------------------

ProfileCredentials ProfileManager::loadCredentials(const QUuid& id) const
{
    const int index = indexOf(id);
    if (index < 0)
        throw ProfileStoreError();
    const Profile& p = m_profiles[index];
    return ProfileCredentials{p.claudeSessionKey, p.organizationId, p.apiSessionKey, p.apiOrganizationId,
                              p.apiSessionKeyExpiry, p.cliCredentialsJSON, p.openAITokenSetJSON};
}

CredentialWriteResult ProfileManager::saveCredentials(const QUuid& id, const ProfileCredentials& c)
{
    const int index = indexOf(id);
    if (index < 0)
        throw ProfileStoreError();
    if (auto error = m_services.store->applySecretChanges(ProfileStore::secretChanges(m_profiles[index], c))) {
        SettingsLog::logError(QStringLiteral("ProfileManager: Credentials of profile ") + idText(id)
                                  + QStringLiteral(" were not saved: the keyring refused them"),
                              *error);
        return {error};
    }
    changeEntry(id, [&](Profile& p) {
        p.claudeSessionKey = c.claudeSessionKey;
        p.organizationId = c.organizationId;
        p.apiSessionKey = c.apiSessionKey;
        p.apiOrganizationId = c.apiOrganizationId;
        p.cliCredentialsJSON = c.cliCredentialsJSON;
        p.openAITokenSetJSON = c.openAITokenSetJSON;
    });
    return {};
}

CredentialWriteResult ProfileManager::saveSessionKey(const QUuid& id, CredentialKind kind, const QString& key,
                                                     const std::function<void(Profile&)>& change)
{
    if (indexOf(id) < 0)
        throw ProfileStoreError();
    const QString secret = kind == CredentialKind::claudeAI ? SecretIdentifier::claudeSessionKey(id) : SecretIdentifier::apiSessionKey(id);
    if (auto error = m_services.store->applySecretChanges({{secret, key}})) {
        SettingsLog::logError(QStringLiteral("ProfileManager: Credentials of profile ") + idText(id)
                                  + QStringLiteral(" were not saved: the keyring refused them"),
                              *error);
        return {error};
    }
    updateProfile(id, change);
    return {};
}

CredentialWriteResult ProfileManager::saveClaudeAICredentials(const QUuid& id, const QString& sessionKey,
                                                              const std::optional<QString>& organizationId)
{
    return saveSessionKey(id, CredentialKind::claudeAI, sessionKey, [&](Profile& p) {
        p.claudeSessionKey = sessionKey;
        p.organizationId = organizationId;
    });
}

CredentialWriteResult ProfileManager::saveAPICredentials(const QUuid& id, const QString& sessionKey,
                                                         const std::optional<QString>& organizationId, const std::optional<QDateTime>& expiry)
{
    return saveSessionKey(id, CredentialKind::api, sessionKey, [&](Profile& p) {
        p.apiSessionKey = sessionKey;
        p.apiOrganizationId = organizationId;
        p.apiSessionKeyExpiry = expiry;
    });
}

CredentialWriteResult ProfileManager::removeCredentials(const QUuid& id, CredentialKind kind)
{
    ProfileCredentials credentials = m_services.store->loadProfileCredentials(id);
    // The secret goes first, and by name: a key that could not be read (a locked keyring) is
    // absent from `credentials` and must still not be reported removed while the keyring keeps it.
    const QString secret = kind == CredentialKind::claudeAI ? SecretIdentifier::claudeSessionKey(id)
                           : kind == CredentialKind::api    ? SecretIdentifier::apiSessionKey(id)
                                                            : SecretIdentifier::openAITokenSet(id);
    if (auto error = m_services.store->applySecretChanges({{secret, std::nullopt}})) {
        SettingsLog::logError(QStringLiteral("ProfileManager: Credentials of profile ") + idText(id)
                                  + QStringLiteral(" were not removed: the keyring refused it"),
                              *error);
        return {error};
    }
    switch (kind) {
    case CredentialKind::claudeAI:
        credentials.claudeSessionKey.reset();
        credentials.organizationId.reset();
        break;
    case CredentialKind::api:
        credentials.apiSessionKey.reset();
        credentials.apiOrganizationId.reset();
        break;
    case CredentialKind::chatGPT:
        credentials.openAITokenSetJSON.reset();
        break;
    }
    if (auto result = m_services.store->saveProfileCredentials(id, credentials); !result)
        return result;
    changeEntry(id, [&](Profile& p) {
        switch (kind) {
        case CredentialKind::claudeAI:
            p.claudeSessionKey.reset();
            p.organizationId.reset();
            p.claudeUsage.reset();
            break;
        case CredentialKind::api:
            p.apiSessionKey.reset();
            p.apiOrganizationId.reset();
            p.apiUsage.reset();
            break;
        case CredentialKind::chatGPT:
            p.openAITokenSetJSON.reset();
            p.chatGPTAccountId.reset();
            p.chatGPTPlanType.reset();
            p.chatGPTEmail.reset();
            p.openAIUsage.reset();
            break;
        }
    });
    const QString what = kind == CredentialKind::claudeAI ? QStringLiteral("ProfileManager: Removed Claude.ai credentials for profile ")
                         : kind == CredentialKind::api    ? QStringLiteral("ProfileManager: Removed API credentials for profile ")
                                                          : QStringLiteral("ProfileManager: Removed ChatGPT credentials for profile ");
    SettingsLog::log(what + idText(id));
    if (m_services.postCredentialsChanged)
        m_services.postCredentialsChanged();
    return {};
}

CredentialWriteResult ProfileManager::removeClaudeAICredentials(const QUuid& id) { return removeCredentials(id, CredentialKind::claudeAI); }
CredentialWriteResult ProfileManager::removeAPICredentials(const QUuid& id) { return removeCredentials(id, CredentialKind::api); }
CredentialWriteResult ProfileManager::removeChatGPTCredentials(const QUuid& id) { return removeCredentials(id, CredentialKind::chatGPT); }

void ProfileManager::updateChatGPTTokenSet(const std::optional<QString>& tokenSetJSON, const QUuid& id)
{
    changeEntry(id, [&](Profile& p) { p.openAITokenSetJSON = tokenSetJSON; });
}

// --- per-profile updates ----------------------------------------------------------------

void ProfileManager::updateChatGPTIdentity(const std::optional<OpenAIIdentity>& identity, const QUuid& id)
{
    const bool found = changeEntry(id, [&](Profile& p) {
        p.chatGPTAccountId = identity ? identity->accountId : std::nullopt;
        p.chatGPTPlanType = identity ? identity->planType : std::nullopt;
        p.chatGPTEmail = identity ? identity->email : std::nullopt;
    });
    if (found)
        SettingsLog::log(QStringLiteral("ProfileManager: Updated ChatGPT identity (")
                         + (identity ? identity->logDescription() : QStringLiteral("cleared")) + QStringLiteral(")"));
}

void ProfileManager::saveClaudeUsage(const ClaudeUsage& usage, const QUuid& id)
{
    if (!changeEntry(id, [&](Profile& p) { p.claudeUsage = withFiniteNumbers(usage); }, true)) {
        SettingsLog::logError(QStringLiteral("saveClaudeUsage: Profile not found with ID: ") + idText(id));
        return;
    }
    SettingsLog::log(QStringLiteral("Saved Claude usage for profile: ") + m_profiles[indexOf(id)].name);
}

void ProfileManager::saveAPIUsage(const APIUsage& usage, const QUuid& id)
{
    if (!changeEntry(id, [&](Profile& p) { p.apiUsage = withFiniteNumbers(usage); }, true)) {
        SettingsLog::logError(QStringLiteral("saveAPIUsage: Profile not found with ID: ") + idText(id));
        return;
    }
    SettingsLog::log(QStringLiteral("Saved API usage for profile: ") + m_profiles[indexOf(id)].name);
}

void ProfileManager::saveOpenAIUsage(const std::optional<OpenAIUsage>& usage, const QUuid& id)
{
    if (!changeEntry(id, [&](Profile& p) { p.openAIUsage = usage ? std::optional(withFiniteNumbers(*usage)) : std::nullopt; }, true))
        SettingsLog::logError(QStringLiteral("saveOpenAIUsage: Profile not found with ID: ") + idText(id));
}

std::optional<ClaudeUsage> ProfileManager::loadClaudeUsage(const QUuid& id) const
{
    const int i = indexOf(id);
    return i < 0 ? std::nullopt : m_profiles[i].claudeUsage;
}

std::optional<APIUsage> ProfileManager::loadAPIUsage(const QUuid& id) const
{
    const int i = indexOf(id);
    return i < 0 ? std::nullopt : m_profiles[i].apiUsage;
}

std::optional<OpenAIUsage> ProfileManager::loadOpenAIUsage(const QUuid& id) const
{
    const int i = indexOf(id);
    return i < 0 ? std::nullopt : m_profiles[i].openAIUsage;
}

void ProfileManager::updateIconConfig(const MenuBarIconConfiguration& config, const QUuid& id)
{
    changeEntry(id, [&](Profile& p) { p.iconConfig = config; });
}

void ProfileManager::updateRefreshInterval(double seconds, const QUuid& id)
{
    changeEntry(id, [&](Profile& p) { p.refreshInterval = seconds; });
}

void ProfileManager::updateAutoStartSessionEnabled(bool enabled, const QUuid& id)
{
    changeEntry(id, [&](Profile& p) { p.autoStartSessionEnabled = enabled; });
}

void ProfileManager::updateCheckOverageLimitEnabled(bool enabled, const QUuid& id)
{
    changeEntry(id, [&](Profile& p) { p.checkOverageLimitEnabled = enabled; });
}

void ProfileManager::updateNotificationSettings(const NotificationSettings& settings, const QUuid& id)
{
    changeEntry(id, [&](Profile& p) { p.notificationSettings = settings; });
}

void ProfileManager::updateOrganizationId(const std::optional<QString>& organizationId, const QUuid& id)
{
    changeEntry(id, [&](Profile& p) { p.organizationId = organizationId; });
}

void ProfileManager::updateAPIOrganizationId(const std::optional<QString>& organizationId, const QUuid& id)
{
    changeEntry(id, [&](Profile& p) { p.apiOrganizationId = organizationId; });
}

void ProfileManager::updateStaticContext(const std::optional<QMap<QString, QString>>& context, const QUuid& profileId)
{
    // A copy: the caller may pass the id of an entry of the list this replaces.
    const QUuid id = profileId;
    const int index = indexOf(id);
    if (index < 0)
        return;
    std::optional<QMap<QString, QString>> normalised = context;
    if (normalised && normalised->isEmpty())
        normalised.reset();
    const bool active = isActive(id);
    changeEntry(id, [&](Profile& p) { p.staticContext = normalised; });
    if (!active)
        return;
    const Profile& updated = m_profiles[indexOf(id)];
    try {
        if (pushStaticContext(updated, QStringLiteral("profile-context-edit"))) {
            SettingsLog::log(QStringLiteral("\u2713 Applied staticContext edit + restarted proxy for: ") + updated.name);
        } else {
            SettingsLog::log(QStringLiteral("staticContext updated; proxy not running \u2014 will apply on next start"));
        }
    } catch (const std::exception& e) {
        SettingsLog::logError(QStringLiteral("Failed to apply staticContext edit (non-fatal)"), e);
    }
}

// --- identity mirror --------------------------------------------------------------------

std::exception_ptr ProfileManager::mirrorWithRetry(int attempts, const std::function<void()>& action)
{
    const int tries = std::max(attempts, 1);
    std::exception_ptr last;
    for (int attempt = 1; attempt <= tries; ++attempt) {
        try {
            action();
            return nullptr;
        } catch (...) {
            last = std::current_exception();
            SettingsLog::logError(QStringLiteral("ProfileManager: identity mirror attempt ") + QString::number(attempt) + QLatin1Char('/')
                                      + QString::number(attempts) + QStringLiteral(" failed"),
                                  describe(last));
        }
    }
    return last;
}

void ProfileManager::writeIdentityMirror(const std::optional<Profile>& profile, MonitorControl& monitor)
{
    const auto error = mirrorWithRetry(3, [&] {
        auto writer = IdentityDatabase::makeActiveIdentityWriter();
        if (!writer)
            throw std::runtime_error("The database is not open");
        IdentityTaxonomyService::shared().syncIdentity(profile, *writer);
    });
    if (error) {
        SettingsLog::logError(QStringLiteral("ProfileManager: identity mirror write failed after retries; profiles_v3 holds the correct value "
                                             "and the mirror reconciles on the next identity change or launch"),
                              describe(error));
        return;
    }
    const qsizetype count = profile ? profile->flatIdentityAttributes().size() : 0;
    monitor.recordLifecycleEvent(QStringLiteral("identity-rewritten"), QStringLiteral("identity rewritten: ") + QString::number(count)
                                     + QStringLiteral(" attributes"));
    SettingsLog::log(QStringLiteral("ProfileManager: active_profile_identity rewritten (") + QString::number(count) + QStringLiteral(" attributes)"));
}
