#include "APIBillingView.h"

APIBillingView::APIBillingView(QWidget* parent)
    : APIBillingView(CredentialServices::standard(), parent)
{
}

APIBillingView::APIBillingView(CredentialServices services, QWidget* parent)
    : CredentialWizardView(new APIBillingModel(std::move(services)), parent)
{
}
