#pragma once

#include "Binding.h"
#include "SetupWizardRouter.h"

#include <QObject>
#include <QUrl>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class BrowserOpener;
class CertHealthMonitor;
class ChatGPTSignInCoordinator;
class ClaudeAPIService;
class ClaudeCodeCredentialSync;
class DatabaseManager;
class MigrationService;
class MonitorControl;
class PreferenceStore;
class ProfileManager;
class ProfileStore;
class SecretStore;
class SharedDataStore;
class StatuslineControl;
class QWidget;

// Preference keys the wizard writes or reads.
namespace WizardKeys {
inline constexpr const char* hasDismissedApiKeyPrompt = "HasDismissedApiKeyPrompt";
inline constexpr const char* managedUserName = "SpendlarkUserName";
inline constexpr const char* managedDepartment = "SpendlarkDepartment";
} // namespace WizardKeys

// Everything the wizard works with; standard() gives the application's shared ones.
struct SetupWizardServices {
    ProfileManager* profiles = nullptr;
    ProfileStore* profileStore = nullptr;
    ClaudeCodeCredentialSync* cliSync = nullptr;
    PreferenceStore* defaults = nullptr;
    SharedDataStore* sharedData = nullptr;
    MigrationService* migration = nullptr;
    SecretStore* secrets = nullptr;
    MonitorControl* monitor = nullptr;
    StatuslineControl* statusline = nullptr;
    DatabaseManager* database = nullptr;
    CertHealthMonitor* certMonitor = nullptr;
    BrowserOpener* browser = nullptr;
    // The identity schema, or none (schema support is off in this system).
    std::function<std::optional<IdentitySchemaConfig>()> loadSchema;
    std::function<std::shared_ptr<ClaudeAPIService>()> makeAPIService;
    std::function<ChatGPTSignInCoordinator*(QObject* parent)> makeSignInCoordinator;
    std::function<void()> postCredentialsChanged;
    // Opens the web sign-in sheet over `parent` (the presenter closes it by deleting it): it
    // calls onSuccess once with the value of the site's "sessionKey" cookie, or onCancel, or
    // onFailure with a text for the user when the sheet cannot show the site.
    using AuthSheetOpener = std::function<QWidget*(QWidget* parent, const QString& title, const QUrl& loginURL,
                                                    const QString& cookieDomain, std::function<void(const QString&)> onSuccess,
                                                    std::function<void()> onCancel, std::function<void(const QString&)> onFailure)>;
    AuthSheetOpener openAuthSheet;
    // The Claude web host: its home page, "/login" for the sign-in sheet, its host as cookie domain.
    QUrl claudeWebHost {QStringLiteral("https://claude.ai")};
    std::chrono::milliseconds migrationPause {1500};

    static SetupWizardServices standard();
};

// The wizard's state and root operations: the one record the steps edit, the top-level mode,
// the Claude Code check, the migration offer, and the tasks that outlive a page (the key test
// and the save). Tasks run under this object: when it goes with its window, their services
// finish and their updates are dropped. Main thread.
class SetupWizardModel : public QObject
{
    Q_OBJECT
public:
    SetupWizardModel(SetupWizardServices services, std::function<void()> dismiss, QObject* parent = nullptr);
    ~SetupWizardModel() override;

    const SetupWizardServices& services() const { return m; }
    const std::shared_ptr<ClaudeAPIService>& apiService() const { return m_apiService; }

    const SetupWizardState& state() const { return m_state; }
    void setState(const SetupWizardState& state);
    void edit(const std::function<void(SetupWizardState&)>& change);
    Binding<SetupWizardState> binding();

    const SetupMode& mode() const { return m_mode; }
    void setMode(const SetupMode& mode);
    bool hasClaudeCodeCredentials() const { return m_hasClaudeCodeCredentials; }
    bool isMigrating() const { return m_isMigrating; }
    const std::optional<QString>& migrationMessage() const { return m_migrationMessage; }
    bool migrationFailed() const { return m_migrationFailed; }
    const std::optional<IdentitySchemaConfig>& identitySchema() const { return m_identitySchema; }
    bool shouldShowMigrationOption() const;

    // Root operations.
    void detectCLICredentials();
    void startTrackingWithCLI(const QString& credentials);
    void migrateOldData();
    void skipMigration();
    void enterManualSetup(); // copies the active profile's auto-start choice
    void dismiss();

    // The session-key step's test (validated locally first unless it came from the sign-in sheet).
    void testConnection();
    void testConnectionAfterAuth();
    // The confirm step's save.
    bool isSaving() const { return m_isSaving; }
    const std::optional<QString>& confirmError() const { return m_confirmError; }
    void saveConfiguration();

Q_SIGNALS:
    void stateChanged();
    void stepChanged();
    void modeChanged();
    void rootChanged(); // banners, migration, saving
    void credentialsSaved();

private:
    void runKeyTest(bool afterAuth);

    SetupWizardServices m;
    std::function<void()> m_dismiss;
    std::shared_ptr<ClaudeAPIService> m_apiService;
    SetupWizardState m_state;
    SetupMode m_mode = SetupMode::loading();
    bool m_hasClaudeCodeCredentials = false;
    bool m_isMigrating = false;
    std::optional<QString> m_migrationMessage;
    bool m_migrationFailed = false;
    std::optional<IdentitySchemaConfig> m_identitySchema;
    bool m_isSaving = false;
    std::optional<QString> m_confirmError;
};

// The masked form of a session key: nine bullets under 21 characters, else the first 12, five
// bullets and the last 4.
QString maskedSessionKey(const QString& key);
