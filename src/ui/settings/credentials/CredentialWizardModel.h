#pragma once

#include "CredentialServices.h"
#include "CredentialText.h"
#include "Profile.h"
#include "ValidationState.h"
#include "WizardSupport.h"

#include <QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ClaudeAPIService;
struct ConsoleCookieResult;

// One organisation a key can see, as the wizard lists it.
struct OrganizationChoice {
    QString id;
    QString name;
    std::optional<QString> badge;
};

// What a credential wizard is about: its texts, the credential's fields in the profile, how a
// key is checked and its organisations fetched, and the settings calls that store and remove
// it. The Claude web and the Console wizards differ only here.
struct CredentialWizardKind {
    // Texts, read when the page is built.
    QString pageTitle;
    QString pageSubtitle;
    QString signInDescription;
    QString signInButton;
    QString signInSheetTitle;
    QString keyLabel;
    QString keyPlaceholder;
    QString keyHelp;
    QString manualKeyDisclosure;
    QString testButton;
    QString testingButton;
    QString confirmKeyLabel;
    QString keyWillUpdate;
    QString (*stepTitle)(int step) = nullptr; // steps 1 to 3

    // The page's widgets: object-name prefix of the steps, the key field and test button.
    QString stepNamePrefix;
    QString keyFieldName;
    QString testButtonName;
    QString testButtonSymbol;
    bool monospacedKey = false;
    // The page's object name, which its log lines start with; the credential's name in them.
    QString logName;
    QString credentialName;

    // The credential in the profile; the stored expiry, if the page shows one.
    std::optional<QString> ProfileCredentials::*key = nullptr;
    std::optional<QString> ProfileCredentials::*organization = nullptr;
    std::optional<QDateTime> ProfileCredentials::*expiry = nullptr;
    // Connected means a stored key, and an organisation too when this is set.
    bool connectedNeedsOrganization = false;
    WebSignInSite CredentialServices::*site = nullptr;

    // The key as it is sent and stored: trimmed or as typed.
    bool trimsKey = false;
    // The text shown instead of sending a key that may not be sent; none when it may.
    std::function<std::optional<QString>(const QString& key)> refuseKey;
    // Whether a key from the web sign-in goes through refuseKey too.
    bool checksSignedInKey = false;
    std::function<QCoro::Task<std::vector<OrganizationChoice>>(std::shared_ptr<ClaudeAPIService>, QString key)> fetchOrganizations;
    std::function<QString(qsizetype found)> foundText;
    // The banner of a failed fetch or save; `function` names the wizard's operation.
    std::function<QString(std::exception_ptr, const QString& function, const CredentialServices&)> fetchFailure;
    std::function<QString(std::exception_ptr, const QString& function, const CredentialServices&)> saveFailure;

    // The settings calls (see CredentialServices).
    CredentialWriteResult (CredentialServices::*save)(const QUuid& profile, const SavedCredential& credential) const = nullptr;
    CredentialWriteResult (CredentialServices::*remove)(const QUuid& profile) const = nullptr;
};

// The wizards' steps, numbered 1 to 3 by the indicator.
enum class WizardStep { enterKey = 0, selectOrg = 1, confirm = 2 };

// A wizard's state, shared by the page and its three steps.
struct WizardState {
    WizardStep currentStep = WizardStep::enterKey;
    QString sessionKey;
    ValidationState validationState;
    std::vector<OrganizationChoice> testedOrganizations;
    std::optional<QString> selectedOrgId;
    std::optional<QString> originalSessionKey;
    std::optional<QString> originalOrgId;
    bool showingAuthSheet = false;
    std::optional<QDateTime> sessionKeyExpiryDate;
};

// A credential page and its wizard, without widgets: the status card's facts, the key test, the
// organisation choice and the save into the active profile, and the removal.
// A test, a sign-in or a save that ends after the wizard was reset (a removal, another active
// profile, a finished save) or after the model is gone changes nothing.
class CredentialWizardModel : public QObject
{
    Q_OBJECT
public:
    CredentialWizardModel(CredentialWizardKind kind, CredentialServices services, QObject* parent = nullptr);
    ~CredentialWizardModel() override;

    const CredentialWizardKind& kind() const { return m_kind; }
    const WizardState& wizardState() const { return m_state; }
    const std::optional<ProfileCredentials>& currentCredentials() const { return m_currentCredentials; }
    bool isConnected() const;
    QString maskedKey() const;
    // The expiry row, decided when asked (the page asks when it is built); none for a kind
    // without an expiry.
    std::optional<CredentialText::ExpiryRow> expiryRow() const;
    std::optional<QDateTime> storedExpiry() const;
    QDateTime now() const;

    // The page came on screen: the originals, then the status card.
    void appear();
    void removeCredentials();

    // Key entry.
    void setWindow(QWidget* window) { m_window = window; }
    void setSessionKey(const QString& key);
    // The key as it is sent and stored.
    QString keyToUse() const;
    bool canSignIn() const { return !m_state.validationState.isValidating(); }
    bool canTest() const { return !m_state.sessionKey.isEmpty() && !m_state.validationState.isValidating(); }
    void beginSignIn();
    void signInSucceeded(const ConsoleCookieResult& result);
    void signInCancelled();
    void signInFailed(const QString& message);
    void testConnection();

    // Organisation choice.
    void showSelectOrg();
    void selectOrganization(const QString& id);
    bool canGoNext() const { return m_state.selectedOrgId.has_value(); }
    void back();
    void next();

    // Confirmation and save.
    bool isSaving() const { return m_isSaving; }
    // Counts the wizard's resets; work started before one is dropped.
    quint64 generation() const { return m_generation; }
    const OrganizationChoice* selectedOrganization() const;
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
    void checkAndTest(const QString& function);
    void startTest(const QString& function);
    void closeSignIn();
    void finishSave(const QUuid& id, quint64 generation);

    CredentialWizardKind m_kind;
    CredentialServices m_s;
    std::shared_ptr<ClaudeAPIService> m_apiService;
    WizardState m_state;
    std::optional<ProfileCredentials> m_currentCredentials;
    bool m_isSaving = false;
    quint64 m_generation = 0;
    std::optional<QUuid> m_shownProfileId;
    bool m_appeared = false;
    QPointer<QWidget> m_window;
    WizardSupport::OpenSignIn m_signIn;
};
