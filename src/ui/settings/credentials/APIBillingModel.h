#pragma once

#include "APIUsage.h"
#include "CredentialServices.h"
#include "CredentialText.h"
#include "Profile.h"
#include "ValidationState.h"
#include "WizardSupport.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <optional>

struct ConsoleCookieResult;

// The Console wizard's steps, valued as the indicator numbers them.
enum class APIWizardStep { enterKey = 1, selectOrg = 2, confirm = 3 };

struct APIWizardState {
    APIWizardStep currentStep = APIWizardStep::enterKey;
    QString apiSessionKey;
    std::optional<QDateTime> sessionKeyExpiryDate;
    ValidationState validationState;
    QList<APIOrganization> testedOrganizations;
    std::optional<QString> selectedOrgId;
    std::optional<QString> originalApiSessionKey;
    std::optional<QString> originalOrgId;
    bool showingAuthSheet = false;
};

// The Console credentials page and its wizard, without widgets. The key's ends are trimmed
// before it is used; a key that could not stand in a cookie is refused before any request.
// Work that ends after the wizard was reset, or after the model is gone, changes nothing.
class APIBillingModel : public QObject
{
    Q_OBJECT
public:
    explicit APIBillingModel(CredentialServices services, QObject* parent = nullptr);
    ~APIBillingModel() override;

    const APIWizardState& wizardState() const { return m_state; }
    const std::optional<ProfileCredentials>& currentCredentials() const { return m_currentCredentials; }
    bool isConnected() const;
    QString maskedKey() const;
    // The expiry row, decided when asked (the page asks when it is built).
    std::optional<CredentialText::ExpiryRow> expiryRow() const;
    std::optional<QDateTime> storedExpiry() const;
    QDateTime now() const;
    static QString stepTitle(int step);

    void appear();
    void removeCredentials();

    void setWindow(QWidget* window) { m_window = window; }
    void setAPISessionKey(const QString& key);
    bool canSignIn() const { return !m_state.validationState.isValidating(); }
    bool canFetch() const { return !m_state.apiSessionKey.isEmpty() && !m_state.validationState.isValidating(); }
    void beginSignIn();
    void signInSucceeded(const ConsoleCookieResult& result);
    void signInCancelled();
    void signInFailed(const QString& message);
    void fetchOrganizations();

    void showSelectOrg();
    void selectOrganization(const QString& id);
    bool canGoNext() const { return m_state.selectedOrgId.has_value(); }
    void back();
    void next();

    bool isSaving() const { return m_isSaving; }
    // Counts the wizard's resets; work started before one is dropped.
    quint64 generation() const { return m_generation; }
    const APIOrganization* selectedOrganization() const;
    bool apiKeyHasChanged() const;
    bool organizationHasChanged() const;
    void saveConfiguration();

    QObject* openSignIn() const { return m_signIn.object(); }

Q_SIGNALS:
    void changed();

private:
    void loadCurrentCredentials();
    void loadExistingConfiguration();
    void resetWizard();
    void closeSignIn();
    void activeProfileChanged();
    void finishSave(const QUuid& id, quint64 generation);

    CredentialServices m_s;
    std::shared_ptr<class ClaudeAPIService> m_apiService;
    APIWizardState m_state;
    std::optional<ProfileCredentials> m_currentCredentials;
    bool m_isSaving = false;
    quint64 m_generation = 0;
    std::optional<QUuid> m_shownProfileId;
    bool m_appeared = false;
    QPointer<QWidget> m_window;
    WizardSupport::OpenSignIn m_signIn;
};
