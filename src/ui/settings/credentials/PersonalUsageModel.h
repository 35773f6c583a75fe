#pragma once

#include "ClaudeResponses.h"
#include "CredentialServices.h"
#include "Profile.h"
#include "ValidationState.h"
#include "WizardSupport.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <optional>
#include <vector>

struct ConsoleCookieResult;

// The Claude web wizard's steps; the indicator numbers them 1 to 3.
enum class WizardStep { enterKey = 0, selectOrg = 1, confirm = 2 };

// The Claude web wizard's state, shared by the page and its three steps.
struct WizardState {
    WizardStep currentStep = WizardStep::enterKey;
    QString sessionKey;
    ValidationState validationState;
    std::vector<AccountInfo> testedOrganizations;
    std::optional<QString> selectedOrgId;
    std::optional<QString> originalSessionKey;
    std::optional<QString> originalOrgId;
    bool showingAuthSheet = false;
    std::optional<QDateTime> sessionKeyExpiryDate;
};

// The Claude web credentials page and its wizard, without widgets: the status card's facts, the
// key test, the organisation choice and the save into the active profile, and the removal.
// A test, a sign-in or a save that ends after the wizard was reset (a removal, another active
// profile, a finished save) or after the model is gone changes nothing.
class PersonalUsageModel : public QObject
{
    Q_OBJECT
public:
    explicit PersonalUsageModel(CredentialServices services, QObject* parent = nullptr);
    ~PersonalUsageModel() override;

    const WizardState& wizardState() const { return m_state; }
    const std::optional<ProfileCredentials>& currentCredentials() const { return m_currentCredentials; }
    bool isConfigured() const;
    QString maskedKey() const;
    static QString stepTitle(int step);

    // The page came on screen: the originals, then the status card.
    void appear();
    void removeCredentials();

    // Key entry.
    void setWindow(QWidget* window) { m_window = window; }
    void setSessionKey(const QString& key);
    bool canSignIn() const { return !m_state.validationState.isValidating(); }
    bool canTest() const { return !m_state.sessionKey.isEmpty() && !m_state.validationState.isValidating(); }
    void beginSignIn();
    void signInSucceeded(const ConsoleCookieResult& result);
    void signInCancelled();
    void signInFailed(const QString& message);
    void testConnection();
    void testConnectionAfterAuth();

    // Organisation choice.
    void showSelectOrg();
    void selectOrganization(const QString& uuid);
    bool canGoNext() const { return m_state.selectedOrgId.has_value(); }
    void back();
    void next();

    // Confirmation and save.
    bool isSaving() const { return m_isSaving; }
    // Counts the wizard's resets; work started before one is dropped.
    quint64 generation() const { return m_generation; }
    const AccountInfo* selectedOrganization() const;
    bool keyHasChanged() const;
    bool organizationHasChanged() const;
    void saveConfiguration();

    // For the page's presenter: the open sign-in, if any.
    QObject* openSignIn() const { return m_signIn.object(); }

Q_SIGNALS:
    void changed();

private:
    void loadCurrentCredentials();
    void loadExistingConfiguration();
    void resetWizard();
    void activeProfileChanged();
    void startTest(const QString& function);
    void closeSignIn();
    void finishSave(const QUuid& id, quint64 generation);

    CredentialServices m_s;
    std::shared_ptr<class ClaudeAPIService> m_apiService;
    WizardState m_state;
    std::optional<ProfileCredentials> m_currentCredentials;
    bool m_isSaving = false;
    quint64 m_generation = 0;
    std::optional<QUuid> m_shownProfileId;
    bool m_appeared = false;
    QPointer<QWidget> m_window;
    WizardSupport::OpenSignIn m_signIn;
};
