#include "SetupWizardModel.h"

#include "AppError.h"
#include "AppEvents.h"
#include "ApplicationRepositories.h"
#include "BrowserOpener.h"
#include "CertHealthMonitor.h"
#include "ChatGPTSignInCoordinator.h"
#include "ClaudeAPIService.h"
#include "DatabaseManager.h"
#include "ErrorLogger.h"
#include "LegacySettings.h"
#include "LoggingService.h"
#include "MonitorControl.h"
#include "PreferenceStore.h"
#include "ProfileManager.h"
#include "ProfileServices.h"
#include "ProfileStore.h"
#include "SecretService.h"
#include "SecretStore.h"
#include "SessionKeyValidator.h"
#include "SharedDataStore.h"

#include <QCoreApplication>
#include <QPointer>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <QCoroTask>

#include <stdexcept>
#include <variant>

namespace {

using KeyTestResult = std::variant<std::vector<AccountInfo>, AppError>;

// The client rides along, so a test still running when the window has gone can finish.
QCoro::Task<KeyTestResult> testKey(std::shared_ptr<ClaudeAPIService> api, QCoro::Task<std::vector<AccountInfo>> task)
{
    // The failure travels as an AppError: a task result holding an exception_ptr is dropped
    // by QCoro::connect.
    std::optional<std::vector<AccountInfo>> found;
    std::optional<AppError> failure;
    try {
        found.emplace(co_await std::move(task));
    } catch (...) {
        failure = AppError::wrap(std::current_exception());
    }
    if (found)
        co_return KeyTestResult {std::move(*found)};
    co_return KeyTestResult {std::move(*failure)};
}

QString errorText(const AppError& error)
{
    //% "Error Code: %1"
    return error.message + QStringLiteral("\n\n") + qtTrId("error.alert.code").arg(error.code.rawValue());
}

// What a confirm-step save ended with.
struct SaveOutcome {
    std::optional<AppError> error;
};

// The save, on the services alone, so that it finishes even when the window has gone.
SaveOutcome runSave(const SetupWizardServices& m, const SetupWizardState& state)
{
    try {
        const std::optional<Profile> active = m.profiles->activeProfile();
        if (!active)
            throw std::runtime_error("No active profile found");
        const QString key = state.sessionKey.trimmed();
        if (!state.skippedClaudeAILogin) {
            ProfileCredentials credentials = m.profileStore->loadProfileCredentials(active->id);
            credentials.claudeSessionKey = key;
            credentials.organizationId = state.selectedOrgId;
            const CredentialWriteResult written = m.profileStore->saveProfileCredentials(active->id, credentials);
            if (!written)
                throw std::runtime_error(written.error->description().toStdString());
            // A keyring that answers but keeps nothing must not pass for a saved key.
            if (!m.profileStore->storedSecretMatches(SecretIdentifier::claudeSessionKey(active->id), key))
                throw std::runtime_error("The session key could not be stored in the keyring");
            if (state.selectedOrgId) {
                try {
                    m.database->open();
                    AnthropicOrganizationRepository(*m.database).setActive(*state.selectedOrgId, key);
                } catch (const std::exception& e) {
                    LoggingService::shared().logInfo(QStringLiteral("AnthropicOrganizationRepository setActive failed (non-fatal): ")
                                                     + localizedDescription(std::current_exception()));
                }
            }
        }
        Profile updated = m.profiles->activeProfile().value_or(*active);
        if (!state.skippedClaudeAILogin) {
            updated.claudeSessionKey = key;
            updated.organizationId = state.selectedOrgId;
        }
        updated.autoStartSessionEnabled = state.autoStartSessionEnabled;
        if (!state.fallbackUserName.isEmpty())
            updated.userName = state.fallbackUserName;
        if (state.identityValues.department) {
            updated.identityValues = state.identityValues;
        } else {
            updated.identityValues = std::nullopt;
            if (!state.fallbackDepartment.isEmpty())
                updated.department = state.fallbackDepartment;
        }
        m.profiles->updateProfile(updated);
        LoggingService::shared().log(QStringLiteral("SetupWizard: Updated profile model with new credentials"));
        try {
            m.statusline->updateScriptsIfInstalled();
        } catch (...) {
        }
        m.sharedData->saveHasCompletedSetup(true);
        return {};
    } catch (...) {
        AppError error = AppError::wrap(std::current_exception());
        if (error.context)
            error.context->function = QStringLiteral("saveConfiguration()");
        ErrorLogger::shared().log(error, ErrorSeverity::error);
        return {error};
    }
}

} // namespace

SetupWizardServices SetupWizardServices::standard()
{
    SetupWizardServices s;
    s.profiles = &ProfileManager::shared();
    s.profileStore = &ProfileStore::shared();
    s.cliSync = &ClaudeCodeCredentialSync::shared();
    s.defaults = &PreferenceStore::shared();
    s.sharedData = &SharedDataStore::shared();
    s.migration = &MigrationService::shared();
    s.secrets = &SecretService::store();
    s.monitor = &MonitorControl::shared();
    s.statusline = &StatuslineControl::shared();
    s.database = &DatabaseManager::shared();
    s.certMonitor = &CertHealthMonitor::shared();
    s.browser = &BrowserOpener::shared();
    s.loadSchema = []() -> std::optional<IdentitySchemaConfig> {
        const auto result = IdentitySchemaService::shared().load();
        if (const auto* schema = std::get_if<IdentitySchemaConfig>(&result))
            return *schema;
        return std::nullopt;
    };
    s.makeAPIService = [] { return std::make_shared<ClaudeAPIService>(); };
    s.makeSignInCoordinator = [](QObject* parent) { return new ChatGPTSignInCoordinator(parent); };
    s.postCredentialsChanged = [] { AppEvents::shared().post(AppEvents::credentialsChanged); };
    return s;
}

SetupWizardModel::SetupWizardModel(SetupWizardServices services, std::function<void()> dismiss, QObject* parent)
    : QObject(parent)
    , m(std::move(services))
    , m_dismiss(std::move(dismiss))
    , m_apiService(m.makeAPIService ? m.makeAPIService() : std::make_shared<ClaudeAPIService>())
{
}

SetupWizardModel::~SetupWizardModel() = default;

void SetupWizardModel::setState(const SetupWizardState& state)
{
    const bool stepMoved = state.currentStep != m_state.currentStep;
    m_state = state;
    Q_EMIT stateChanged();
    if (stepMoved)
        Q_EMIT stepChanged();
}

void SetupWizardModel::edit(const std::function<void(SetupWizardState&)>& change)
{
    SetupWizardState copy = m_state;
    change(copy);
    setState(copy);
}

Binding<SetupWizardState> SetupWizardModel::binding()
{
    QPointer<SetupWizardModel> self(this);
    return {[self] { return self ? self->m_state : SetupWizardState {}; },
            [self](const SetupWizardState& s) {
                if (self)
                    self->setState(s);
            }};
}

void SetupWizardModel::setMode(const SetupMode& mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    Q_EMIT modeChanged();
}

bool SetupWizardModel::shouldShowMigrationOption() const { return m.migration && m.migration->shouldShowMigrationOption(); }

void SetupWizardModel::detectCLICredentials()
{
    // After the loading screen has been drawn.
    QTimer::singleShot(0, this, [this] {
        const std::optional<IdentitySchemaConfig> schema = m.loadSchema ? m.loadSchema() : std::nullopt;
        std::optional<QString> credentials;
        try {
            credentials = m.cliSync->readSystemCredentials();
        } catch (...) {
        }
        if (credentials && m.cliSync->extractAccessToken(*credentials) && !m.cliSync->isTokenExpired(*credentials)) {
            m_hasClaudeCodeCredentials = true;
            m_identitySchema = schema;
            Q_EMIT rootChanged();
            setMode(SetupMode::cliDetected(*credentials));
            return;
        }
        m_identitySchema = schema;
        setMode(SetupMode::manualSetup());
    });
}

void SetupWizardModel::startTrackingWithCLI(const QString&)
{
    const std::optional<Profile> active = m.profiles->activeProfile();
    if (!active) {
        setMode(SetupMode::manualSetup());
        return;
    }
    try {
        m.cliSync->syncToProfile(active->id);
    } catch (...) {
        LoggingService::shared().logError(QStringLiteral("Failed to sync CLI credentials: ") + localizedDescription(std::current_exception()));
        setMode(SetupMode::manualSetup());
        return;
    }
    if (m.postCredentialsChanged)
        m.postCredentialsChanged();
    setMode(SetupMode::certTrust());
}

void SetupWizardModel::migrateOldData()
{
    if (m_isMigrating)
        return;
    m_isMigrating = true;
    m_migrationMessage.reset();
    m_migrationFailed = false;
    Q_EMIT rootChanged();
    QTimer::singleShot(0, this, [this] {
        int count = 0;
        try {
            count = m.migration->migrateFromAppGroup();
        } catch (...) {
            m_isMigrating = false;
            m_migrationFailed = true;
            //% "Migration failed: %1"
            m_migrationMessage = qtTrId("wizard.migration_failed").arg(localizedDescription(std::current_exception()));
            Q_EMIT rootChanged();
            return;
        }
        m_isMigrating = false;
        //% "Migrated %n setting(s) from the earlier installation"
        m_migrationMessage = qtTrId("wizard.migration_success", int(count));
        m.profiles->loadProfiles();
        Q_EMIT rootChanged();
        QTimer::singleShot(m.migrationPause, this, [this] { setMode(SetupMode::certTrust()); });
    });
}

void SetupWizardModel::skipMigration()
{
    m.defaults->set(QString::fromLatin1(MigrationService::migrationKey), true);
    //% "Migration skipped"
    m_migrationMessage = qtTrId("wizard.migration_skipped");
    m_migrationFailed = false;
    Q_EMIT rootChanged();
}

void SetupWizardModel::enterManualSetup()
{
    if (const auto& active = m.profiles->activeProfile(); active && active->autoStartSessionEnabled != m_state.autoStartSessionEnabled)
        edit([&](SetupWizardState& s) { s.autoStartSessionEnabled = active->autoStartSessionEnabled; });
}

void SetupWizardModel::dismiss()
{
    if (m_dismiss)
        m_dismiss();
}

void SetupWizardModel::testConnection()
{
    if (m_state.validationState.isValidating())
        return;
    try {
        SessionKeyValidator().validate(m_state.sessionKey);
    } catch (...) {
        const QString text = localizedDescription(std::current_exception());
        edit([&](SetupWizardState& s) { s.validationState = ValidationState::error(text); });
        return;
    }
    runKeyTest(false);
}

void SetupWizardModel::testConnectionAfterAuth() { runKeyTest(true); }

void SetupWizardModel::runKeyTest(bool afterAuth)
{
    edit([](SetupWizardState& s) { s.validationState = ValidationState::validating(); });
    QCoro::connect(testKey(m_apiService, m_apiService->testSessionKey(m_state.sessionKey)), this, [this, afterAuth](const KeyTestResult& result) {
        if (const auto* orgs = std::get_if<std::vector<AccountInfo>>(&result)) {
            edit([&](SetupWizardState& s) {
                // A choice the new list does not hold would be saved with the wrong key.
                if (s.selectedOrgId
                    && std::none_of(orgs->begin(), orgs->end(), [&](const AccountInfo& o) { return o.uuid == *s.selectedOrgId; }))
                    s.selectedOrgId.reset();
                s.testedOrganizations = *orgs;
                //% "Connection successful! Found %n organization(s)"
                s.validationState = ValidationState::success(qtTrId("wizard.connection_success", int(orgs->size())));
                if (!s.skippedClaudeAILogin)
                    s.currentStep = SetupWizardStep::selectOrg;
            });
            return;
        }
        AppError error = std::get<AppError>(result);
        if (error.context)
            error.context->function = afterAuth ? QStringLiteral("testConnectionAfterAuth()") : QStringLiteral("testConnection()");
        ErrorLogger::shared().log(error, ErrorSeverity::error);
        edit([&](SetupWizardState& s) { s.validationState = ValidationState::error(errorText(error)); });
    });
}

void SetupWizardModel::saveConfiguration()
{
    if (m_isSaving)
        return;
    m_isSaving = true;
    m_confirmError.reset();
    Q_EMIT rootChanged();
    QPointer<SetupWizardModel> self(this);
    // Runs on the next turn even when the window closes meanwhile; only its view updates are
    // dropped then.
    QTimer::singleShot(0, QCoreApplication::instance(), [self, services = m, state = m_state] {
        const SaveOutcome outcome = runSave(services, state);
        if (!outcome.error && services.postCredentialsChanged)
            services.postCredentialsChanged();
        if (!self)
            return;
        self->m_isSaving = false;
        if (outcome.error) {
            const QString text = errorText(*outcome.error);
            if (state.selectedProviders.contains(SignInProvider::anthropic)) {
                Q_EMIT self->rootChanged();
                self->edit([&](SetupWizardState& s) {
                    s.validationState = ValidationState::error(text);
                    s.currentStep = SetupWizardStep::enterKey;
                });
            } else {
                // Without Claude there is no key page to show the message: it stays here.
                self->m_confirmError = text;
                self->edit([&](SetupWizardState& s) { s.validationState = ValidationState::error(text); });
                Q_EMIT self->rootChanged();
            }
            return;
        }
        Q_EMIT self->credentialsSaved();
        Q_EMIT self->rootChanged();
        self->edit([](SetupWizardState& s) { s.currentStep = SetupWizardStep::apiKey; });
    });
}

QString maskedSessionKey(const QString& key)
{
    QList<qsizetype> bounds;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, key);
    for (qsizetype p = finder.toNextBoundary(); p != -1; p = finder.toNextBoundary())
        bounds << p;
    const qsizetype n = bounds.size();
    if (n < 21)
        return QString(9, QChar(0x2022));
    const QString head = key.left(bounds[11]);
    const QString tail = key.mid(bounds[n - 5]);
    return head + QString(5, QChar(0x2022)) + tail;
}
