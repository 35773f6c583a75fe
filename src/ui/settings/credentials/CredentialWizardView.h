#pragma once

#include <QWidget>

#include <utility>

class CredentialButton;
class CredentialWizardModel;
class DisclosureGroup;
class QLineEdit;
class QVBoxLayout;
class ResultBox;
class StatusCard;
class StepIndicator;
class SymbolView;
class TokenLabel;

// Step 1 of a credential wizard: the web sign-in, or a key pasted by hand, and its test.
class EnterKeyStep : public QWidget
{
    Q_OBJECT
public:
    EnterKeyStep(CredentialWizardModel* model, QWidget* parent = nullptr);
    void refresh();

private:
    CredentialWizardModel* m_model;
    CredentialButton* m_signIn = nullptr;
    DisclosureGroup* m_disclosure = nullptr;
    QLineEdit* m_key = nullptr;
    CredentialButton* m_test = nullptr;
    ResultBox* m_result = nullptr;
};

// Step 2: one of the organisations the key can see.
class SelectOrgStep : public QWidget
{
    Q_OBJECT
public:
    SelectOrgStep(CredentialWizardModel* model, QWidget* parent = nullptr);
    void refresh();

private:
    CredentialWizardModel* m_model;
    QVBoxLayout* m_list = nullptr;
    CredentialButton* m_next = nullptr;
};

// Step 3: the masked key, the organisation, and Save.
class ConfirmStep : public QWidget
{
    Q_OBJECT
public:
    ConfirmStep(CredentialWizardModel* model, QWidget* parent = nullptr);
    void refresh();

private:
    CredentialWizardModel* m_model;
    CredentialButton* m_back = nullptr;
    CredentialButton* m_save = nullptr;
    ResultBox* m_result = nullptr;
};

// A credential page: whether the active profile is connected (the masked key, and the stored
// expiry for a kind that has one), and the wizard that connects it. Takes the model as child.
class CredentialWizardView : public QWidget
{
    Q_OBJECT
public:
    explicit CredentialWizardView(CredentialWizardModel* model, QWidget* parent = nullptr);

    CredentialWizardModel* model() const { return m_model; }
    QWidget* currentStepView() const { return m_step; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();
    void showExpiry();

    CredentialWizardModel* m_model = nullptr;
    StatusCard* m_status = nullptr;
    TokenLabel* m_statusTitle = nullptr;
    TokenLabel* m_maskedKey = nullptr;
    QWidget* m_expiryRow = nullptr;
    SymbolView* m_expirySymbol = nullptr;
    TokenLabel* m_expiryText = nullptr;
    CredentialButton* m_remove = nullptr;
    StepIndicator* m_indicator = nullptr;
    QVBoxLayout* m_stepHost = nullptr;
    QWidget* m_step = nullptr;
    std::pair<int, quint64> m_shownStep{-1, 0};
};
