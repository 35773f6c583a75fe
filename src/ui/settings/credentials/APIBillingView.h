#pragma once

#include "CredentialServices.h"

#include <QWidget>

#include <utility>

class APIBillingModel;
class CredentialButton;
class DisclosureGroup;
class QLineEdit;
class QVBoxLayout;
class ResultBox;
class StatusCard;
class StepIndicator;
class SymbolView;
class TokenLabel;

// Step 1 of the Console wizard: the Console sign-in, or a key pasted by hand, and the fetch of
// its organisations.
class APIEnterKeyStep : public QWidget
{
    Q_OBJECT
public:
    APIEnterKeyStep(APIBillingModel* model, QWidget* parent = nullptr);
    void refresh();

private:
    APIBillingModel* m_model;
    CredentialButton* m_signIn = nullptr;
    DisclosureGroup* m_disclosure = nullptr;
    QLineEdit* m_key = nullptr;
    CredentialButton* m_fetch = nullptr;
    ResultBox* m_result = nullptr;
};

class APISelectOrgStep : public QWidget
{
    Q_OBJECT
public:
    APISelectOrgStep(APIBillingModel* model, QWidget* parent = nullptr);
    void refresh();

private:
    APIBillingModel* m_model;
    QVBoxLayout* m_list = nullptr;
    CredentialButton* m_next = nullptr;
};

class APIConfirmStep : public QWidget
{
    Q_OBJECT
public:
    APIConfirmStep(APIBillingModel* model, QWidget* parent = nullptr);
    void refresh();

private:
    APIBillingModel* m_model;
    CredentialButton* m_back = nullptr;
    CredentialButton* m_save = nullptr;
    ResultBox* m_result = nullptr;
};

// The Console credentials page: the stored key (masked, with its expiry) and the wizard.
class APIBillingView : public QWidget
{
    Q_OBJECT
public:
    explicit APIBillingView(QWidget* parent = nullptr);
    explicit APIBillingView(CredentialServices services, QWidget* parent = nullptr);

    APIBillingModel* model() const { return m_model; }
    QWidget* currentStepView() const { return m_step; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();

    APIBillingModel* m_model = nullptr;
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
