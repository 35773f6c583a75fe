#pragma once

#include "DisplayPreferences.h"
#include "MenuBarIconConfiguration.h"
#include "OpenAIIdentity.h"
#include "PreferenceStore.h"
#include "Profile.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <stdexcept>

class Clock;
class ClaudeCodeCredentialSync;
class MonitorControl;
class ProfileContextBridge;
class ProfileStore;
class StatuslineControl;
class UsageHistoryEraser;

class ProfileError : public std::runtime_error
{
public:
    enum class Case { cannotDeleteLastProfile };
    ProfileError()
        : std::runtime_error("Cannot delete the last profile. At least one profile is required.")
    {
    }
    Case kind() const { return Case::cannotDeleteLastProfile; }
    bool operator==(const ProfileError&) const { return true; }
};

// Everything the manager works with; the shared instance uses the shared ones.
struct ProfileManagerServices {
    ProfileStore* store = nullptr;
    ClaudeCodeCredentialSync* cliSync = nullptr;
    MonitorControl* monitor = nullptr;
    StatuslineControl* statusline = nullptr;
    UsageHistoryEraser* usageHistory = nullptr;
    ProfileContextBridge* contextBridge = nullptr;
    const Clock* clock = nullptr;
    // A free name for a new profile, given the names in use.
    std::function<QString(const QStringList&)> randomName;
    // Posts the in-process "credentialsChanged" notification.
    std::function<void()> postCredentialsChanged;

    static ProfileManagerServices standard();
};

// The one owner of the profile list while the application runs. Main thread only: every
// operation runs there, and the list is saved whole after every change.
class ProfileManager : public QObject
{
    Q_OBJECT
public:
    using MirrorActiveIdentity = std::function<void(const std::optional<Profile>&)>;
    using ResolveIdentity = std::function<Profile(const Profile&)>;

    static ProfileManager& shared();
    ProfileManager(ProfileManagerServices services, MirrorActiveIdentity mirrorActiveIdentity, ResolveIdentity resolveIdentity,
                   QObject* parent = nullptr);
    ~ProfileManager() override;

    // Published state. The setters are the two-way bindings of the views: memory only.
    const QList<Profile>& profiles() const { return m_profiles; }
    const std::optional<Profile>& activeProfile() const { return m_activeProfile; }
    ProfileDisplayMode displayMode() const { return m_displayMode; }
    const MultiProfileDisplayConfig& multiProfileConfig() const { return m_multiProfileConfig; }
    bool isSwitchingProfile() const { return m_isSwitchingProfile; }
    void setProfiles(const QList<Profile>& profiles);
    void setDisplayMode(ProfileDisplayMode mode);
    void setMultiProfileConfig(const MultiProfileDisplayConfig& config);

    // True when the stored list could not be read at the last load; it was kept aside and no
    // default profile was made in its place.
    bool storedListWasUnreadable() const { return m_storedListUnreadable; }

    void loadProfiles();
    Profile createProfile(const std::optional<QString>& name = std::nullopt, const std::optional<Profile>& copySettingsFrom = std::nullopt);
    // Replaces the entry with the same id by the given profile, every field.
    void updateProfile(const Profile& profile);
    // Applies a change to the current entry with the id, so a caller holding an older copy
    // cannot revert what happened since (a usage refresh, a credential save).
    void updateProfile(const QUuid& id, const std::function<void(Profile&)>& change);
    void deleteProfile(const QUuid& id); // throws ProfileError
    void toggleProfileSelection(const QUuid& id);          // deferred to the main loop
    QList<Profile> getSelectedProfiles() const;
    void updateDisplayMode(ProfileDisplayMode mode);       // deferred
    void updateMultiProfileConfig(const MultiProfileDisplayConfig& config); // deferred
    // Runs at once on the main thread; from another thread it is queued there.
    void activateProfile(const QUuid& id);

    ProfileCredentials loadCredentials(const QUuid& id) const; // throws ProfileStoreError
    // The credential writes throw ProfileStoreError for an unknown id. A secret the keyring
    // refuses (locked, unavailable) is reported in the result, and then nothing changed: not
    // the keyring, not the list, not the profile held here (see CredentialWriteResult).
    CredentialWriteResult saveCredentials(const QUuid& id, const ProfileCredentials& credentials);
    // One credential of the credential pages: its secret is written once, then the entry (key,
    // organisation and, for the Console key, its expiry) changes in one update.
    CredentialWriteResult saveClaudeAICredentials(const QUuid& id, const QString& sessionKey, const std::optional<QString>& organizationId);
    CredentialWriteResult saveAPICredentials(const QUuid& id, const QString& sessionKey, const std::optional<QString>& organizationId,
                                             const std::optional<QDateTime>& expiry);
    CredentialWriteResult removeClaudeAICredentials(const QUuid& id);
    CredentialWriteResult removeAPICredentials(const QUuid& id);
    void updateChatGPTTokenSet(const std::optional<QString>& tokenSetJSON, const QUuid& id);

    void updateChatGPTIdentity(const std::optional<OpenAIIdentity>& identity, const QUuid& id);
    CredentialWriteResult removeChatGPTCredentials(const QUuid& id); // throws ProfileStoreError
    void saveClaudeUsage(const ClaudeUsage& usage, const QUuid& id);
    std::optional<ClaudeUsage> loadClaudeUsage(const QUuid& id) const;
    void saveAPIUsage(const APIUsage& usage, const QUuid& id);
    std::optional<APIUsage> loadAPIUsage(const QUuid& id) const;
    void saveOpenAIUsage(const std::optional<OpenAIUsage>& usage, const QUuid& id);
    std::optional<OpenAIUsage> loadOpenAIUsage(const QUuid& id) const;
    void updateIconConfig(const MenuBarIconConfiguration& config, const QUuid& id);
    void updateRefreshInterval(double seconds, const QUuid& id);
    void updateAutoStartSessionEnabled(bool enabled, const QUuid& id);
    void updateCheckOverageLimitEnabled(bool enabled, const QUuid& id);
    void updateStaticContext(const std::optional<QMap<QString, QString>>& context, const QUuid& id);
    void updateNotificationSettings(const NotificationSettings& settings, const QUuid& id);
    void updateOrganizationId(const std::optional<QString>& organizationId, const QUuid& id);
    void updateAPIOrganizationId(const std::optional<QString>& organizationId, const QUuid& id);

    // While one of these is held, the usage saves above (Claude, Console, ChatGPT usage) change
    // the profiles at once but write the stored list only once, when the last one is dropped: a
    // refresh pass stores each profile's usage as it arrives. Any other change writes at once,
    // the usage held back included. The store's preference file is written once for all of it
    // (a write batch on it is held as long as this).
    class DeferredUsageSaves
    {
    public:
        explicit DeferredUsageSaves(ProfileManager* manager);
        DeferredUsageSaves(DeferredUsageSaves&& other) noexcept
            : m_manager(std::exchange(other.m_manager, nullptr)), m_batch(std::move(other.m_batch)) {}
        DeferredUsageSaves(const DeferredUsageSaves&) = delete;
        DeferredUsageSaves& operator=(const DeferredUsageSaves&) = delete;
        DeferredUsageSaves& operator=(DeferredUsageSaves&&) = delete;
        ~DeferredUsageSaves();

    private:
        QPointer<ProfileManager> m_manager;
        // Ends after the destructor's save.
        std::optional<PreferenceStore::WriteBatch> m_batch;
    };
    [[nodiscard]] DeferredUsageSaves deferUsageSaves() { return DeferredUsageSaves(this); }

    // Runs the action up to `attempts` times (at least once); the last failure, or null.
    static std::exception_ptr mirrorWithRetry(int attempts, const std::function<void()>& action);
    // Rewrites the database's active-identity table from the profile (the shared mirror).
    static void writeIdentityMirror(const std::optional<Profile>& profile, MonitorControl& monitor);

Q_SIGNALS:
    void profilesChanged();
    void activeProfileChanged();
    void displayModeChanged();
    void multiProfileConfigChanged();
    void isSwitchingProfileChanged();

private:
    void assignProfiles(QList<Profile> profiles);
    void assignActive(std::optional<Profile> profile);
    void setSwitching(bool switching);
    int indexOf(const QUuid& id) const;
    bool isActive(const QUuid& id) const;
    void refreshActiveFrom(int index);
    void save();
    // Finds the entry, changes it, refreshes the active copy and saves; false when not found.
    // A usage cache change waits for the last deferral to end when there is one.
    bool changeEntry(const QUuid& id, const std::function<void(Profile&)>& change, bool usageOnly = false);
    // Hands the profile's context to the proxy; a running proxy restarts to pick it up. True
    // when it restarted.
    bool pushStaticContext(const Profile& profile, const QString& restartReason);
    enum class CredentialKind { claudeAI, api, chatGPT };
    CredentialWriteResult removeCredentials(const QUuid& id, CredentialKind kind);
    CredentialWriteResult saveSessionKey(const QUuid& id, CredentialKind kind, const QString& key, const std::function<void(Profile&)>& change);
    Profile createDefaultProfile();
    void syncCLICredentialsToDefaultProfile(const QUuid& id);
    void performActivation(const QUuid& id);
    // After the active profile was deleted: the first remaining one, once no switch runs.
    void activateFirstInPlaceOfDeleted();

    ProfileManagerServices m_services;
    MirrorActiveIdentity m_mirrorActiveIdentity;
    ResolveIdentity m_resolveIdentity;

    QList<Profile> m_profiles;
    std::optional<Profile> m_activeProfile;
    ProfileDisplayMode m_displayMode = ProfileDisplayMode::single;
    MultiProfileDisplayConfig m_multiProfileConfig;
    bool m_isSwitchingProfile = false;
    bool m_switchingSemaphore = false;
    bool m_storedListUnreadable = false;
    int m_usageSaveDeferrals = 0;
    bool m_usageUnsaved = false;
};
