#include "APIBillingView.h"

APIBillingView::APIBillingView(QWidget* parent)
    : APIBillingView(CredentialServices::current(), parent)
{
}

APIBillingView::APIBillingView(CredentialServices services, QWidget* parent)
    : CredentialWizardView(new APIBillingModel(std::move(services)), parent)
{
}
