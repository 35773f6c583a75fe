#pragma once

#include "SetupWizardModel.h"

#include <QWidget>

class QLineEdit;
class WizardButton;
class WizardStatusBox;

// The summary of what will be saved, the auto-start choice, and the save itself.
class ConfirmStepSetup : public QWidget
{
    Q_OBJECT
public:
    ConfirmStepSetup(SetupWizardModel& model, QWidget* parent = nullptr);

private:
    void refresh();

    SetupWizardModel& m_model;
    WizardButton* m_back;
    WizardButton* m_next;
    WizardStatusBox* m_error;
};

// The telemetry ingest key: confirmed when one is stored, else typed, skipped or saved.
class ApiKeyStepSetup : public QWidget
{
    Q_OBJECT
public:
    ApiKeyStepSetup(SetupWizardModel& model, std::function<void()> onFinish, QWidget* parent = nullptr);

    // The key as stored: the typed text without white space at either end.
    static QString keyToStore(const QString& typed);

private:
    void build();
    void saveAndContinue();

    SetupWizardModel& m_model;
    std::function<void()> m_onFinish;
    std::optional<QString> m_errorMessage;
    bool m_keyStored = false;
};
