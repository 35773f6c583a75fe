#pragma once

#include "Binding.h"
#include "IdentitySchema.h"
#include "SetupWizardModel.h"

#include <QPushButton>
#include <QWidget>

class QLineEdit;
class QVBoxLayout;
class WizardButton;

// One option of a multiple-choice question: a capsule, filled in the accent colour when chosen.
class ChipButton : public QPushButton
{
    Q_OBJECT
public:
    ChipButton(const QString& title, bool isSelected, std::function<void()> onTap, QWidget* parent = nullptr);
    bool isSelected() const { return m_selected; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_selected;
};

// The identity questions of a schema: the department, then one row per question that applies
// to it. Every change goes straight into the bound answers; the form keeps nothing.
class IdentitySchemaFormView : public QWidget
{
    Q_OBJECT
public:
    IdentitySchemaFormView(IdentitySchemaConfig config, Binding<IdentitySchemaValues> values, QWidget* parent = nullptr);

    // The multiple-choice tap: adds the value, or removes its first occurrence.
    static QStringList toggledMulti(QStringList list, const QString& value);
    // The invalid notice under a typed answer, or none.
    static std::optional<QString> errorMessage(const FieldDefinition& field, const IdentitySchemaValues& values);

    // Rebuilds the rows from the schema and the answers.
    void reload();

private:
    void write(const IdentitySchemaValues& values);
    QWidget* makeRow(const FieldDefinition& field);

    IdentitySchemaConfig m_config;
    Binding<IdentitySchemaValues> m_values;
    QVBoxLayout* m_rows;
    bool m_writing = false;
};

// Who the user is: a user name, and the schema's answers or a department.
class IdentityStepSetup : public QWidget
{
    Q_OBJECT
public:
    IdentityStepSetup(SetupWizardModel& model, QWidget* parent = nullptr);

private:
    void refresh();
    bool canContinue() const;
    bool isManaged(const char* key) const;
    QString managedValue(const char* key) const;
    QWidget* managedField(const QString& value);

    SetupWizardModel& m_model;
    QLineEdit* m_userName = nullptr;
    QLineEdit* m_department = nullptr;
    WizardButton* m_next;
};

// The screen shown when Claude Code is signed in: identity, then start tracking or set up more.
class CLIDetectedSetupView : public QWidget
{
    Q_OBJECT
public:
    CLIDetectedSetupView(SetupWizardModel& model, QString credentials, QWidget* parent = nullptr);

private:
    void saveLegacyIdentity();
    bool isManaged(const char* key) const;

    SetupWizardModel& m_model;
    QString m_credentials;
    QLineEdit* m_userName = nullptr;
    QLineEdit* m_department = nullptr;
};
