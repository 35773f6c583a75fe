#pragma once

#include "OnTopRelease.h"
#include "SetupWizardModel.h"

#include <QPointer>
#include <QWidget>

class QLineEdit;
class WizardButton;
class WizardStatusBox;
class QVBoxLayout;

// The Claude session key: from the web sign-in sheet, or typed under the advanced disclosure,
// tested against the Claude web service; or Claude is skipped.
class EnterKeyStepSetup : public QWidget
{
    Q_OBJECT
public:
    EnterKeyStepSetup(SetupWizardModel& model, QWidget* parent = nullptr);
    ~EnterKeyStepSetup() override;

    QWidget* authSheet() const { return m_sheet; }

private:
    void refresh();
    void openSheet();
    void closeSheet();

    SetupWizardModel& m_model;
    WizardButton* m_signIn;
    WizardButton* m_disclosure;
    QWidget* m_manual;
    WizardButton* m_instructionsButton;
    QWidget* m_instructions;
    QLineEdit* m_keyField;
    WizardButton* m_test;
    WizardStatusBox* m_status;
    QPointer<QWidget> m_sheet;
    OnTopRelease m_onTop;
};

// The organisation the profile tracks, from the list the key test found.
class SelectOrgStepSetup : public QWidget
{
    Q_OBJECT
public:
    SelectOrgStepSetup(SetupWizardModel& model, QWidget* parent = nullptr);

private:
    void refresh();

    SetupWizardModel& m_model;
    QVBoxLayout* m_list;
    WizardButton* m_next;
};
