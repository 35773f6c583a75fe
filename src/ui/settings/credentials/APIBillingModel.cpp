#include "APIBillingModel.h"

#include "ClaudeAPIService.h"
#include "Clock.h"
#include "ConsoleAuthSheet.h"
#include "ErrorLogger.h"
#include "ErrorPresenter.h"

#include <QCoroTask>
#include <QTimer>

using WizardSupport::hasProfile;
using WizardSupport::log;
using WizardSupport::logError;

namespace {

struct FetchOutcome {
    QList<APIOrganization> organizations;
    std::exception_ptr error;
};

QCoro::Task<FetchOutcome> fetchCaught(std::shared_ptr<ClaudeAPIService> api, QString key)
{
    FetchOutcome out;
    try {
        out.organizations = co_await api->fetchConsoleOrganizations(key);
    } catch (...) {
        out.error = std::current_exception();
    }
    co_return out;
}

} // namespace

APIBillingModel::APIBillingModel(CredentialServices services, QObject* parent)
    : QObject(parent)
    , m_s(std::move(services))
    , m_apiService(m_s.makeAPIService())
{
    connect(m_s.profiles, &ProfileManager::activeProfileChanged, this, &APIBillingModel::activeProfileChanged);
}

APIBillingModel::~APIBillingModel() { closeSignIn(); }

bool APIBillingModel::isConnected() const { return m_currentCredentials && m_currentCredentials->apiSessionKey; }

QString APIBillingModel::maskedKey() const
{
    return isConnected() ? CredentialText::maskSecret(*m_currentCredentials->apiSessionKey) : QString();
}

std::optional<QDateTime> APIBillingModel::storedExpiry() const
{
    return isConnected() ? m_currentCredentials->apiSessionKeyExpiry : std::nullopt;
}

QDateTime APIBillingModel::now() const { return m_s.clock->now(); }

std::optional<CredentialText::ExpiryRow> APIBillingModel::expiryRow() const
{
    const auto expiry = storedExpiry();
    if (!expiry)
        return std::nullopt;
    return CredentialText::expiryRow(*expiry, m_s.clock->now());
}

QString APIBillingModel::stepTitle(int step)
{
    switch (step) {
    //% "Enter key"
    case 1: return qtTrId("wizard.enter_key");
    //% "Select organization"
    case 2: return qtTrId("wizard.select_org");
    //% "Confirm"
    case 3: return qtTrId("wizard.confirm");
    default: return {};
    }
}

// --- page ------------------------------------------------------------------------------------

void APIBillingModel::appear()
{
    loadExistingConfiguration();
    loadCurrentCredentials();
    const auto& active = m_s.profiles->activeProfile();
    m_shownProfileId = active ? std::optional<QUuid>(active->id) : std::nullopt;
    m_appeared = true;
    Q_EMIT changed();
}

void APIBillingModel::loadCurrentCredentials()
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

void APIBillingModel::loadExistingConfiguration()
{
    const auto& active = m_s.profiles->activeProfile();
    if (!active)
        return;
    try {
        const ProfileCredentials c = m_s.profiles->loadCredentials(active->id);
        m_state.originalOrgId = c.apiOrganizationId;
        m_state.originalApiSessionKey = c.apiSessionKey;
    } catch (const std::exception&) {
    }
}

void APIBillingModel::activeProfileChanged()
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
    loadExistingConfiguration();
    Q_EMIT changed();
}

void APIBillingModel::resetWizard()
{
    closeSignIn();
    m_state = APIWizardState{};
    m_isSaving = false;
    ++m_generation;
}

void APIBillingModel::removeCredentials()
{
    const auto& active = m_s.profiles->activeProfile();
    if (!active) {
        logError(QStringLiteral("APIBillingView: No active profile for removal"));
        return;
    }
    const QUuid id = active->id;
    log(QStringLiteral("APIBillingView: Starting credential removal for profile ") + id.toString(QUuid::WithoutBraces).toUpper());
    const std::exception_ptr failure = WizardSupport::runWrite([&] { return m_s.profiles->removeAPICredentials(id); });
    if (failure) {
        const AppError error = WizardSupport::wrapAt(failure, __FILE__, __LINE__, QStringLiteral("removeCredentials()"));
        m_s.errorLogger->log(error, ErrorSeverity::error);
        m_s.errorPresenter->showAlert(error, nullptr);
        logError(QStringLiteral("APIBillingView: Failed to remove credentials - ") + error.message);
        return;
    }
    // A reminder for a key that is gone would only mislead.
    if (m_s.cancelExpiryReminder)
        m_s.cancelExpiryReminder();
    loadCurrentCredentials();
    resetWizard();
    log(QStringLiteral("APIBillingView: Successfully removed API Console credentials"));
    Q_EMIT changed();
}

// --- key entry -------------------------------------------------------------------------------

void APIBillingModel::setAPISessionKey(const QString& key)
{
    if (m_state.apiSessionKey == key)
        return;
    m_state.apiSessionKey = key;
    Q_EMIT changed();
}

void APIBillingModel::beginSignIn()
{
    if (!canSignIn() || m_state.showingAuthSheet)
        return;
    m_state.showingAuthSheet = true;
    const quint64 generation = m_generation;
    WebSignInRequest request;
    request.window = m_window;
    //% "Sign in to Anthropic Console"
    request.title = qtTrId("api.signin_sheet_title");
    request.site = m_s.consoleSite;
    QPointer<APIBillingModel> self(this);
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
    m_signIn.open(m_s.presentWebSignIn, request, this, [this] {
        if (m_state.showingAuthSheet) {
            m_state.showingAuthSheet = false;
            Q_EMIT changed();
        }
    });
    Q_EMIT changed();
}

void APIBillingModel::closeSignIn()
{
    m_state.showingAuthSheet = false;
    m_signIn.close();
}

void APIBillingModel::signInSucceeded(const ConsoleCookieResult& result)
{
    closeSignIn();
    m_state.apiSessionKey = result.sessionKey;
    m_state.sessionKeyExpiryDate = result.expiryDate;
    fetchOrganizations();
}

void APIBillingModel::signInCancelled()
{
    closeSignIn();
    Q_EMIT changed();
}

void APIBillingModel::signInFailed(const QString& message)
{
    closeSignIn();
    m_state.validationState = ValidationState::error(message);
    Q_EMIT changed();
}

void APIBillingModel::fetchOrganizations()
{
    if (m_state.validationState.isValidating())
        return;
    // The key goes into a Cookie header: its ends are trimmed, and a key that would change the
    // header (white space, control characters, ';', ',') is not sent at all.
    const QString key = m_state.apiSessionKey.trimmed();
    if (key.isEmpty() || !CredentialText::isCookieValueSafe(key)) {
        //% "Failed to fetch: %1"
        m_state.validationState = ValidationState::error(qtTrId("common.failed_to_fetch").arg(ClaudeAPIError::invalidSessionKey().errorDescription()));
        Q_EMIT changed();
        return;
    }
    m_state.validationState = ValidationState::validating();
    Q_EMIT changed();
    const quint64 generation = m_generation;
    QCoro::connect(fetchCaught(m_apiService, key), this, [this, generation](const FetchOutcome& out) {
        if (generation != m_generation)
            return;
        if (out.error) {
            //% "Failed to fetch: %1"
            m_state.validationState = ValidationState::error(qtTrId("common.failed_to_fetch").arg(localizedDescription(out.error)));
        } else {
            m_state.testedOrganizations = out.organizations;
            //% "Found %n organization(s)"
            m_state.validationState = ValidationState::success(qtTrId("wizard.found_organizations", int(out.organizations.size())));
            m_state.currentStep = APIWizardStep::selectOrg;
            showSelectOrg();
        }
        Q_EMIT changed();
    });
}

// --- organisation ----------------------------------------------------------------------------

void APIBillingModel::showSelectOrg()
{
    if (!m_state.selectedOrgId && !m_state.testedOrganizations.isEmpty())
        m_state.selectedOrgId = m_state.testedOrganizations.first().id;
}

void APIBillingModel::selectOrganization(const QString& id)
{
    m_state.selectedOrgId = id;
    Q_EMIT changed();
}

void APIBillingModel::back()
{
    if (m_isSaving)
        return;
    if (m_state.currentStep == APIWizardStep::confirm)
        m_state.currentStep = APIWizardStep::selectOrg;
    else if (m_state.currentStep == APIWizardStep::selectOrg)
        m_state.currentStep = APIWizardStep::enterKey;
    Q_EMIT changed();
}

void APIBillingModel::next()
{
    if (m_state.currentStep != APIWizardStep::selectOrg || !canGoNext())
        return;
    m_state.currentStep = APIWizardStep::confirm;
    Q_EMIT changed();
}

// --- confirmation ----------------------------------------------------------------------------

const APIOrganization* APIBillingModel::selectedOrganization() const
{
    if (!m_state.selectedOrgId)
        return nullptr;
    for (const APIOrganization& o : m_state.testedOrganizations)
        if (o.id == *m_state.selectedOrgId)
            return &o;
    return nullptr;
}

bool APIBillingModel::apiKeyHasChanged() const
{
    return !m_state.originalApiSessionKey || *m_state.originalApiSessionKey != m_state.apiSessionKey.trimmed();
}

bool APIBillingModel::organizationHasChanged() const { return m_state.selectedOrgId != m_state.originalOrgId; }

void APIBillingModel::saveConfiguration()
{
    if (m_isSaving)
        return;
    const auto& active = m_s.profiles->activeProfile();
    if (!active)
        return;
    const QUuid id = active->id;
    m_isSaving = true;
    Q_EMIT changed();
    const quint64 generation = m_generation;
    QTimer::singleShot(0, this, [this, id, generation] { finishSave(id, generation); });
}

void APIBillingModel::finishSave(const QUuid& id, quint64 generation)
{
    if (generation != m_generation)
        return;
    const QString key = m_state.apiSessionKey.trimmed();
    const std::optional<QString> org = m_state.selectedOrgId;
    const std::optional<QDateTime> expiry = m_state.sessionKeyExpiryDate;
    const std::exception_ptr failure = WizardSupport::runWrite([&] {
        ProfileCredentials credentials = m_s.profiles->loadCredentials(id);
        credentials.apiSessionKey = key;
        credentials.apiOrganizationId = org;
        credentials.apiSessionKeyExpiry = expiry;
        return m_s.profiles->saveCredentials(id, credentials);
    });
    if (failure) {
        //% "Failed to save: %1"
        m_state.validationState = ValidationState::error(qtTrId("common.failed_to_save").arg(localizedDescription(failure)));
        m_isSaving = false;
        Q_EMIT changed();
        return;
    }
    // The profile the save began with, also when another one became active meanwhile; the
    // expiry is kept with the profile record.
    if (hasProfile(*m_s.profiles, id)) {
        m_s.profiles->updateProfile(id, [&](Profile& p) {
            p.apiSessionKey = key;
            p.apiOrganizationId = org;
            p.apiSessionKeyExpiry = expiry;
        });
        log(QStringLiteral("APIBillingView: Updated profile model with new credentials"));
    }
    if (expiry) {
        if (m_s.scheduleExpiryReminder)
            m_s.scheduleExpiryReminder(*expiry);
    } else if (m_s.cancelExpiryReminder) {
        m_s.cancelExpiryReminder(); // the reminder of an earlier key no longer applies
    }
    if ((apiKeyHasChanged() || organizationHasChanged()) && m_s.postCredentialsChanged)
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
