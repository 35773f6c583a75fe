#pragma once

#include "CredentialServices.h"

#include <QWidget>

#include <utility>

class CredentialButton;
class DisclosureGroup;
class PersonalUsageModel;
class QLineEdit;
class QVBoxLayout;
class ResultBox;
class StatusCard;
class StepIndicator;
class TokenLabel;

// Step 1 of the Claude web wizard: the web sign-in, or a key pasted by hand, and its test.
class EnterKeyStep : public QWidget
{
    Q_OBJECT
public:
    EnterKeyStep(PersonalUsageModel* model, QWidget* parent = nullptr);
    void refresh();

private:
    PersonalUsageModel* m_model;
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
    SelectOrgStep(PersonalUsageModel* model, QWidget* parent = nullptr);
    void refresh();

private:
    PersonalUsageModel* m_model;
    QVBoxLayout* m_list = nullptr;
    CredentialButton* m_next = nullptr;
};

// Step 3: the masked key, the organisation, and Save.
class ConfirmStep : public QWidget
{
    Q_OBJECT
public:
    ConfirmStep(PersonalUsageModel* model, QWidget* parent = nullptr);
    void refresh();

private:
    PersonalUsageModel* m_model;
    CredentialButton* m_back = nullptr;
    CredentialButton* m_save = nullptr;
    ResultBox* m_result = nullptr;
};

// The Claude web credentials page: whether the active profile is connected, and the wizard
// that connects it.
class PersonalUsageView : public QWidget
{
    Q_OBJECT
public:
    explicit PersonalUsageView(QWidget* parent = nullptr);
    explicit PersonalUsageView(CredentialServices services, QWidget* parent = nullptr);

    PersonalUsageModel* model() const { return m_model; }
    QWidget* currentStepView() const { return m_step; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void redraw();

    PersonalUsageModel* m_model = nullptr;
    StatusCard* m_status = nullptr;
    TokenLabel* m_statusTitle = nullptr;
    TokenLabel* m_maskedKey = nullptr;
    CredentialButton* m_remove = nullptr;
    StepIndicator* m_indicator = nullptr;
    QVBoxLayout* m_stepHost = nullptr;
    QWidget* m_step = nullptr;
    std::pair<int, quint64> m_shownStep{-1, 0};
};
