#pragma once

#include "CredentialServices.h"
#include "CredentialWizardView.h"
#include "PersonalUsageModel.h"

// The Claude web credentials page: whether the active profile is connected, and the wizard
// that connects it.
class PersonalUsageView : public CredentialWizardView
{
    Q_OBJECT
public:
    explicit PersonalUsageView(QWidget* parent = nullptr);
    explicit PersonalUsageView(CredentialServices services, QWidget* parent = nullptr);

    PersonalUsageModel* model() const { return static_cast<PersonalUsageModel*>(CredentialWizardView::model()); }
};
