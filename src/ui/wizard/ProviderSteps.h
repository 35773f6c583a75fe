#pragma once

#include "OnTopRelease.h"
#include "SetupWizardModel.h"

#include <QPointer>
#include <QWidget>

class ChatGPTSignInCoordinator;
class QLabel;
class TokenLabel;
class WizardButton;
class WizardClickPanel;
class WizardPanel;

// The first step: which accounts to track.
class SelectProvidersStepSetup : public QWidget
{
    Q_OBJECT
public:
    SelectProvidersStepSetup(SetupWizardModel& model, QWidget* parent = nullptr);

private:
    void refresh();
    void toggle(SignInProvider provider);

    SetupWizardModel& m_model;
    QList<WizardClickPanel*> m_rows;
    WizardButton* m_next;
};

// Signs the active profile in to ChatGPT in the browser, through a coordinator of its own that
// lives as long as the page does.
class ChatGPTSignInStepSetup : public QWidget
{
    Q_OBJECT
public:
    ChatGPTSignInStepSetup(SetupWizardModel& model, QWidget* parent = nullptr);
    ~ChatGPTSignInStepSetup() override;

    ChatGPTSignInCoordinator* coordinator() const { return m_signIn; }

private:
    bool isSignedIn() const;
    void refresh();
    void advance();
    void signIn();

    SetupWizardModel& m_model;
    ChatGPTSignInCoordinator* m_signIn;
    WizardPanel* m_signedInBox;
    TokenLabel* m_email;
    WizardPanel* m_errorBox;
    TokenLabel* m_errorText;
    WizardButton* m_signInButton;
    WizardButton* m_skip;
    WizardButton* m_next;
    OnTopRelease m_onTop;
};
