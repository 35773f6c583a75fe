#pragma once

#include "APIBillingModel.h"
#include "CredentialServices.h"
#include "CredentialWizardView.h"

// The Console credentials page: the stored key (masked, with its expiry) and the wizard.
class APIBillingView : public CredentialWizardView
{
    Q_OBJECT
public:
    explicit APIBillingView(QWidget* parent = nullptr);
    explicit APIBillingView(CredentialServices services, QWidget* parent = nullptr);

    APIBillingModel* model() const { return static_cast<APIBillingModel*>(CredentialWizardView::model()); }
};
