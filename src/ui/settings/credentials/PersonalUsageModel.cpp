#include "PersonalUsageModel.h"

#include "AppError.h"
#include "ClaudeAPIService.h"
#include "ConsoleAuthSheet.h"
#include "CredentialText.h"
#include "ErrorLogger.h"
#include "ErrorPresenter.h"
#include "LoggingService.h"
#include "ProfileManager.h"
#include "ProfileStore.h"
#include "SessionKeyValidator.h"
#include "WizardSupport.h"

#include <QCoroTask>
#include <QTimer>

namespace {

struct TestOutcome {
    std::vector<AccountInfo> organizations;
    std::exception_ptr error;
};

QCoro::Task<TestOutcome> testCaught(std::shared_ptr<ClaudeAPIService> api, QString key)
{
    TestOutcome out;
    try {
        out.organizations = co_await api->testSessionKey(key);
    } catch (...) {
        out.error = std::current_exception();
    }
    co_return out;
}

QString withCode(const AppError& error)
{
    //% "Error Code: %1"
    return error.message + QStringLiteral("\n\n") + qtTrId("error.alert.code").arg(error.code.rawValue());
}

using WizardSupport::hasProfile;
using WizardSupport::log;
using WizardSupport::logError;

} // namespace

PersonalUsageModel::PersonalUsageModel(CredentialServices services, QObject* parent)
    : QObject(parent)
    , m_s(std::move(services))
    , m_apiService(m_s.makeAPIService())
{
    connect(m_s.profiles, &ProfileManager::activeProfileChanged, this, &PersonalUsageModel::activeProfileChanged);
}

PersonalUsageModel::~PersonalUsageModel() { closeSignIn(); }

bool PersonalUsageModel::isConfigured() const
{
    return m_currentCredentials && m_currentCredentials->claudeSessionKey && m_currentCredentials->organizationId;
}

QString PersonalUsageModel::maskedKey() const
{
    return isConfigured() ? CredentialText::maskSecret(*m_currentCredentials->claudeSessionKey) : QString();
}

QString PersonalUsageModel::stepTitle(int step)
{
    switch (step) {
    //% "Enter session key"
    case 1: return qtTrId("setup.step.enter_session_key");
    //% "Select organization"
    case 2: return qtTrId("wizard.select_organization");
    //% "Review configuration"
    case 3: return qtTrId("wizard.review_config");
    default: return {};
    }
}

// --- page ------------------------------------------------------------------------------------

void PersonalUsageModel::appear()
{
    loadExistingConfiguration();
    loadCurrentCredentials();
    const auto& active = m_s.profiles->activeProfile();
    m_shownProfileId = active ? std::optional<QUuid>(active->id) : std::nullopt;
    m_appeared = true;
    Q_EMIT changed();
}

void PersonalUsageModel::loadCurrentCredentials()
{
    const auto& active = m_s.profiles->activeProfile();
    if (!active)
        return;
    try {
        m_currentCredentials = m_s.profiles->loadCredentials(active->id);
    } catch (const std::exception&) {
        m_currentCredentials.reset();
    }
}

void PersonalUsageModel::loadExistingConfiguration()
{
    const auto& active = m_s.profiles->activeProfile();
    if (!active)
        return;
    try {
        const ProfileCredentials c = m_s.profiles->loadCredentials(active->id);
        m_state.originalOrgId = c.organizationId;
        m_state.originalSessionKey = c.claudeSessionKey;
    } catch (const std::exception&) {
    }
}

void PersonalUsageModel::activeProfileChanged()
{
    if (!m_appeared)
        return;
    const auto& active = m_s.profiles->activeProfile();
    const std::optional<QUuid> id = active ? std::optional<QUuid>(active->id) : std::nullopt;
    if (id == m_shownProfileId)
        return;
    m_shownProfileId = id;
    loadCurrentCredentials();
    if (!active)
        m_currentCredentials.reset();
    resetWizard();
    // The new profile's stored key and organisation are what a save is compared with.
    loadExistingConfiguration();
    Q_EMIT changed();
}

void PersonalUsageModel::resetWizard()
{
    closeSignIn();
    m_state = WizardState{};
    m_isSaving = false;
    ++m_generation;
}

void PersonalUsageModel::removeCredentials()
{
    const auto& active = m_s.profiles->activeProfile();
    if (!active) {
        logError(QStringLiteral("PersonalUsageView: No active profile for removal"));
        return;
    }
    const QUuid id = active->id;
    log(QStringLiteral("PersonalUsageView: Starting credential removal for profile ") + id.toString(QUuid::WithoutBraces).toUpper());
    const std::exception_ptr failure = WizardSupport::runWrite([&] { return m_s.profiles->removeClaudeAICredentials(id); });
    if (failure) {
        const AppError error = WizardSupport::wrapAt(failure, __FILE__, __LINE__, QStringLiteral("removeCredentials()"));
        m_s.errorLogger->log(error, ErrorSeverity::error);
        m_s.errorPresenter->showAlert(error, nullptr);
        logError(QStringLiteral("PersonalUsageView: Failed to remove credentials - ") + error.message);
        return;
    }
    // Installed status-line scripts go back to the form that holds no key.
    if (m_s.statuslineInstalled && m_s.statuslineInstalled()) {
        try {
            m_s.installStatusline(false);
        } catch (const std::exception&) {
        }
    }
    loadCurrentCredentials();
    resetWizard();
    log(QStringLiteral("PersonalUsageView: Successfully removed Claude.ai credentials"));
    Q_EMIT changed();
}

// --- key entry -------------------------------------------------------------------------------

void PersonalUsageModel::setSessionKey(const QString& key)
{
    if (m_state.sessionKey == key)
        return;
    m_state.sessionKey = key;
    Q_EMIT changed();
}

void PersonalUsageModel::beginSignIn()
{
    if (!canSignIn() || m_state.showingAuthSheet)
        return;
    m_state.showingAuthSheet = true;
    const quint64 generation = m_generation;
    WebSignInRequest request;
    request.window = m_window;
    //% "Sign in to Claude"
    request.title = qtTrId("personal.signin_sheet_title");
    request.site = m_s.claudeWebSite;
    QPointer<PersonalUsageModel> self(this);
    request.onSuccess = [self, generation](const ConsoleCookieResult& result) {
        if (self && self->m_generation == generation)
            self->signInSucceeded(result);
    };
    request.onCancel = [self, generation] {
        if (self && self->m_generation == generation)
            self->signInCancelled();
    };
    request.onFailure = [self, generation](const QString& message) {
        if (self && self->m_generation == generation)
            self->signInFailed(message);
    };
    // Closing the sheet by any means ends the sign-in.
    m_signIn.open(m_s.presentWebSignIn, request, this, [this] {
        if (m_state.showingAuthSheet) {
            m_state.showingAuthSheet = false;
            Q_EMIT changed();
        }
    });
    Q_EMIT changed();
}

void PersonalUsageModel::closeSignIn()
{
    m_state.showingAuthSheet = false;
    m_signIn.close();
}

void PersonalUsageModel::signInSucceeded(const ConsoleCookieResult& result)
{
    closeSignIn();
    m_state.sessionKey = result.sessionKey;
    m_state.sessionKeyExpiryDate = result.expiryDate;
    testConnectionAfterAuth();
}

void PersonalUsageModel::signInCancelled()
{
    closeSignIn();
    Q_EMIT changed();
}

void PersonalUsageModel::signInFailed(const QString& message)
{
    closeSignIn();
    m_state.validationState = ValidationState::error(message);
    Q_EMIT changed();
}

void PersonalUsageModel::testConnection()
{
    if (!canTest())
        return;
    try {
        (void)SessionKeyValidator().validate(m_state.sessionKey);
    } catch (const SessionKeyValidationError& e) {
        m_state.validationState = ValidationState::error(e.errorDescription());
        Q_EMIT changed();
        return;
    }
    startTest(QStringLiteral("testConnection()"));
}

void PersonalUsageModel::testConnectionAfterAuth() { startTest(QStringLiteral("testConnectionAfterAuth()")); }

void PersonalUsageModel::startTest(const QString& function)
{
    m_state.validationState = ValidationState::validating();
    Q_EMIT changed();
    const quint64 generation = m_generation;
    QCoro::connect(testCaught(m_apiService, m_state.sessionKey), this, [this, generation, function](const TestOutcome& out) {
        if (generation != m_generation)
            return;
        if (out.error) {
            const AppError error = WizardSupport::wrapAt(out.error, __FILE__, __LINE__, function);
            m_s.errorLogger->log(error, ErrorSeverity::error);
            m_state.validationState = ValidationState::error(withCode(error));
        } else {
            m_state.testedOrganizations = out.organizations;
            //% "Connection successful! Found %n organization(s)"
            m_state.validationState = ValidationState::success(qtTrId("wizard.connection_success", int(out.organizations.size())));
            m_state.currentStep = WizardStep::selectOrg;
            showSelectOrg();
        }
        Q_EMIT changed();
    });
}

// --- organisation ----------------------------------------------------------------------------

void PersonalUsageModel::showSelectOrg()
{
    if (!m_state.selectedOrgId && !m_state.testedOrganizations.empty())
        m_state.selectedOrgId = m_state.testedOrganizations.front().uuid;
}

void PersonalUsageModel::selectOrganization(const QString& uuid)
{
    m_state.selectedOrgId = uuid;
    Q_EMIT changed();
}

void PersonalUsageModel::back()
{
    if (m_isSaving)
        return;
    if (m_state.currentStep == WizardStep::confirm)
        m_state.currentStep = WizardStep::selectOrg;
    else if (m_state.currentStep == WizardStep::selectOrg)
        m_state.currentStep = WizardStep::enterKey;
    Q_EMIT changed();
}

void PersonalUsageModel::next()
{
    if (m_state.currentStep != WizardStep::selectOrg || !canGoNext())
        return;
    m_state.currentStep = WizardStep::confirm;
    Q_EMIT changed();
}

// --- confirmation ----------------------------------------------------------------------------

const AccountInfo* PersonalUsageModel::selectedOrganization() const
{
    if (!m_state.selectedOrgId)
        return nullptr;
    for (const AccountInfo& o : m_state.testedOrganizations)
        if (o.uuid == *m_state.selectedOrgId)
            return &o;
    return nullptr;
}

bool PersonalUsageModel::keyHasChanged() const
{
    return !m_state.originalSessionKey || *m_state.originalSessionKey != m_state.sessionKey.trimmed();
}

bool PersonalUsageModel::organizationHasChanged() const { return m_state.selectedOrgId != m_state.originalOrgId; }

void PersonalUsageModel::saveConfiguration()
{
    if (m_isSaving)
        return;
    const auto& active = m_s.profiles->activeProfile();
    if (!active)
        return;
    // The save belongs to the profile active now, whichever is active when it runs.
    const QUuid id = active->id;
    m_isSaving = true;
    Q_EMIT changed();
    const quint64 generation = m_generation;
    QTimer::singleShot(0, this, [this, id, generation] { finishSave(id, generation); });
}

void PersonalUsageModel::finishSave(const QUuid& id, quint64 generation)
{
    if (generation != m_generation)
        return;
    // Stored as the validator hands keys out: trimmed (what was pasted may carry spaces).
    const QString key = m_state.sessionKey.trimmed();
    const std::optional<QString> org = m_state.selectedOrgId;
    const std::exception_ptr failure = WizardSupport::runWrite([&] {
        ProfileCredentials credentials = m_s.profiles->loadCredentials(id);
        credentials.claudeSessionKey = key;
        credentials.organizationId = org;
        return m_s.profiles->saveCredentials(id, credentials);
    });
    if (failure) {
        const AppError error = WizardSupport::wrapAt(failure, __FILE__, __LINE__, QStringLiteral("saveConfiguration()"));
        m_s.errorLogger->log(error, ErrorSeverity::error);
        //% "Failed to save: %1"
        m_state.validationState = ValidationState::error(qtTrId("common.failed_to_save").arg(withCode(error)));
        m_isSaving = false;
        Q_EMIT changed();
        return;
    }

    if (org) {
        try {
            m_s.setActiveOrganization(*org, key);
        } catch (...) {
            LoggingService::shared().logInfo(QStringLiteral("AnthropicOrganizationRepository setActive failed (non-fatal): ")
                                             + localizedDescription(std::current_exception()));
        }
    }
    // The profile the save began with, also when another one became active meanwhile.
    if (hasProfile(*m_s.profiles, id)) {
        m_s.profiles->updateProfile(id, [&](Profile& p) {
            p.claudeSessionKey = key;
            p.organizationId = org;
        });
        log(QStringLiteral("PersonalUsageView: Updated profile model with new credentials"));
    }
    const bool changedCredentials = keyHasChanged() || organizationHasChanged();
    if (changedCredentials && m_s.statuslineInstalled && m_s.statuslineInstalled()) {
        try {
            m_s.installStatusline(true);
        } catch (const std::exception&) {
        }
    }
    if (changedCredentials && m_s.postCredentialsChanged)
        m_s.postCredentialsChanged();
    loadCurrentCredentials();
    Q_EMIT changed();
    QTimer::singleShot(0, this, [this, generation] {
        if (generation != m_generation)
            return;
        resetWizard();
        Q_EMIT changed();
    });
}
