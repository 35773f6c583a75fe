#include "CredentialWizardModel.h"

#include "AppError.h"
#include "ClaudeAPIService.h"
#include "Clock.h"
#include "ConsoleAuthSheet.h"
#include "ErrorLogger.h"
#include "ErrorPresenter.h"
#include "ProfileManager.h"

#include <QTimer>

namespace {

struct FetchOutcome {
    std::vector<OrganizationChoice> organizations;
    std::exception_ptr error;
};

QCoro::Task<FetchOutcome> fetchCaught(decltype(CredentialWizardKind::fetchOrganizations) fetch, std::shared_ptr<ClaudeAPIService> api,
                                      QString key)
{
    FetchOutcome out;
    try {
        out.organizations = co_await fetch(std::move(api), std::move(key));
    } catch (...) {
        out.error = std::current_exception();
    }
    co_return out;
}

using WizardSupport::log;
using WizardSupport::logError;

} // namespace

CredentialWizardModel::CredentialWizardModel(CredentialWizardKind kind, CredentialServices services, QObject* parent)
    : QObject(parent)
    , m_kind(std::move(kind))
    , m_s(std::move(services))
    , m_apiService(m_s.makeAPIService())
{
    connect(m_s.profiles, &ProfileManager::activeProfileChanged, this, &CredentialWizardModel::activeProfileChanged);
}

CredentialWizardModel::~CredentialWizardModel() { closeSignIn(); }

bool CredentialWizardModel::isConnected() const
{
    return m_currentCredentials && (*m_currentCredentials.*m_kind.key)
           && (!m_kind.connectedNeedsOrganization || (*m_currentCredentials.*m_kind.organization));
}

QString CredentialWizardModel::maskedKey() const
{
    return isConnected() ? CredentialText::maskSecret(*(*m_currentCredentials.*m_kind.key)) : QString();
}

std::optional<QDateTime> CredentialWizardModel::storedExpiry() const
{
    return isConnected() && m_kind.expiry ? *m_currentCredentials.*m_kind.expiry : std::nullopt;
}

QDateTime CredentialWizardModel::now() const { return m_s.clock->now(); }

std::optional<CredentialText::ExpiryRow> CredentialWizardModel::expiryRow() const
{
    const auto expiry = storedExpiry();
    if (!expiry)
        return std::nullopt;
    return CredentialText::expiryRow(*expiry, m_s.clock->now());
}

// --- page ------------------------------------------------------------------------------------

void CredentialWizardModel::appear()
{
    loadExistingConfiguration();
    loadCurrentCredentials();
    const auto& active = m_s.profiles->activeProfile();
    m_shownProfileId = active ? std::optional<QUuid>(active->id) : std::nullopt;
    m_appeared = true;
    Q_EMIT changed();
}

void CredentialWizardModel::loadCurrentCredentials()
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

void CredentialWizardModel::loadExistingConfiguration()
{
    const auto& active = m_s.profiles->activeProfile();
    if (!active)
        return;
    try {
        const ProfileCredentials c = m_s.profiles->loadCredentials(active->id);
        m_state.originalOrgId = c.*m_kind.organization;
        m_state.originalSessionKey = c.*m_kind.key;
    } catch (const std::exception&) {
    }
}

void CredentialWizardModel::activeProfileChanged()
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

void CredentialWizardModel::resetWizard()
{
    closeSignIn();
    m_state = WizardState{};
    m_isSaving = false;
    ++m_generation;
}

void CredentialWizardModel::removeCredentials()
{
    const auto& active = m_s.profiles->activeProfile();
    if (!active) {
        logError(m_kind.logName + QStringLiteral(": No active profile for removal"));
        return;
    }
    const QUuid id = active->id;
    log(m_kind.logName + QStringLiteral(": Starting credential removal for profile ") + id.toString(QUuid::WithoutBraces).toUpper());
    const std::exception_ptr failure = WizardSupport::runWrite([&] { return (m_s.*m_kind.remove)(id); });
    if (failure) {
        const AppError error = WizardSupport::wrapAt(failure, __FILE__, __LINE__, QStringLiteral("removeCredentials()"));
        m_s.errorLogger->log(error, ErrorSeverity::error);
        m_s.errorPresenter->showAlert(error, nullptr);
        logError(m_kind.logName + QStringLiteral(": Failed to remove credentials - ") + error.message);
        return;
    }
    loadCurrentCredentials();
    resetWizard();
    log(m_kind.logName + QStringLiteral(": Successfully removed ") + m_kind.credentialName + QStringLiteral(" credentials"));
    Q_EMIT changed();
}

// --- key entry -------------------------------------------------------------------------------

void CredentialWizardModel::setSessionKey(const QString& key)
{
    if (m_state.sessionKey == key)
        return;
    m_state.sessionKey = key;
    Q_EMIT changed();
}

QString CredentialWizardModel::keyToUse() const { return m_kind.trimsKey ? m_state.sessionKey.trimmed() : m_state.sessionKey; }

void CredentialWizardModel::beginSignIn()
{
    if (!canSignIn() || m_state.showingAuthSheet)
        return;
    m_state.showingAuthSheet = true;
    const quint64 generation = m_generation;
    WebSignInRequest request;
    request.window = m_window;
    request.title = m_kind.signInSheetTitle;
    request.site = m_s.*m_kind.site;
    QPointer<CredentialWizardModel> self(this);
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

void CredentialWizardModel::closeSignIn()
{
    m_state.showingAuthSheet = false;
    m_signIn.close();
}

void CredentialWizardModel::signInSucceeded(const ConsoleCookieResult& result)
{
    closeSignIn();
    m_state.sessionKey = result.sessionKey;
    m_state.sessionKeyExpiryDate = result.expiryDate;
    if (m_kind.checksSignedInKey)
        checkAndTest(QStringLiteral("testConnection()"));
    else
        startTest(QStringLiteral("testConnectionAfterAuth()"));
}

void CredentialWizardModel::signInCancelled()
{
    closeSignIn();
    Q_EMIT changed();
}

void CredentialWizardModel::signInFailed(const QString& message)
{
    closeSignIn();
    m_state.validationState = ValidationState::error(message);
    Q_EMIT changed();
}

void CredentialWizardModel::testConnection()
{
    if (!canTest())
        return;
    checkAndTest(QStringLiteral("testConnection()"));
}

void CredentialWizardModel::checkAndTest(const QString& function)
{
    if (m_state.validationState.isValidating())
        return;
    if (const std::optional<QString> refusal = m_kind.refuseKey(m_state.sessionKey)) {
        m_state.validationState = ValidationState::error(*refusal);
        Q_EMIT changed();
        return;
    }
    startTest(function);
}

void CredentialWizardModel::startTest(const QString& function)
{
    m_state.validationState = ValidationState::validating();
    Q_EMIT changed();
    const quint64 generation = m_generation;
    QCoro::connect(fetchCaught(m_kind.fetchOrganizations, m_apiService, keyToUse()), this, [this, generation, function](const FetchOutcome& out) {
        if (generation != m_generation)
            return;
        if (out.error) {
            m_state.validationState = ValidationState::error(m_kind.fetchFailure(out.error, function, m_s));
        } else {
            m_state.testedOrganizations = out.organizations;
            m_state.validationState = ValidationState::success(m_kind.foundText(qsizetype(out.organizations.size())));
            m_state.currentStep = WizardStep::selectOrg;
            showSelectOrg();
        }
        Q_EMIT changed();
    });
}

// --- organisation ----------------------------------------------------------------------------

void CredentialWizardModel::showSelectOrg()
{
    if (!m_state.selectedOrgId && !m_state.testedOrganizations.empty())
        m_state.selectedOrgId = m_state.testedOrganizations.front().id;
}

void CredentialWizardModel::selectOrganization(const QString& id)
{
    m_state.selectedOrgId = id;
    Q_EMIT changed();
}

void CredentialWizardModel::back()
{
    if (m_isSaving)
        return;
    if (m_state.currentStep == WizardStep::confirm)
        m_state.currentStep = WizardStep::selectOrg;
    else if (m_state.currentStep == WizardStep::selectOrg)
        m_state.currentStep = WizardStep::enterKey;
    Q_EMIT changed();
}

void CredentialWizardModel::next()
{
    if (m_state.currentStep != WizardStep::selectOrg || !canGoNext())
        return;
    m_state.currentStep = WizardStep::confirm;
    Q_EMIT changed();
}

// --- confirmation ----------------------------------------------------------------------------

const OrganizationChoice* CredentialWizardModel::selectedOrganization() const
{
    if (!m_state.selectedOrgId)
        return nullptr;
    for (const OrganizationChoice& o : m_state.testedOrganizations)
        if (o.id == *m_state.selectedOrgId)
            return &o;
    return nullptr;
}

bool CredentialWizardModel::keyHasChanged() const
{
    return !m_state.originalSessionKey || *m_state.originalSessionKey != keyToUse();
}

bool CredentialWizardModel::organizationHasChanged() const { return m_state.selectedOrgId != m_state.originalOrgId; }

void CredentialWizardModel::saveConfiguration()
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

void CredentialWizardModel::finishSave(const QUuid& id, quint64 generation)
{
    if (generation != m_generation)
        return;
    SavedCredential saved;
    saved.key = keyToUse();
    saved.organization = m_state.selectedOrgId;
    saved.expiry = m_state.sessionKeyExpiryDate;
    saved.changed = keyHasChanged() || organizationHasChanged();
    const std::exception_ptr failure = WizardSupport::runWrite([&] { return (m_s.*m_kind.save)(id, saved); });
    if (failure) {
        m_state.validationState = ValidationState::error(m_kind.saveFailure(failure, QStringLiteral("saveConfiguration()"), m_s));
        m_isSaving = false;
        Q_EMIT changed();
        return;
    }
    log(m_kind.logName + QStringLiteral(": Updated profile model with new credentials"));
    loadCurrentCredentials();
    Q_EMIT changed();
    QTimer::singleShot(0, this, [this, generation] {
        if (generation != m_generation)
            return;
        resetWizard();
        Q_EMIT changed();
    });
}
