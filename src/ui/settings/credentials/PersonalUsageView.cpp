#include "PersonalUsageView.h"

PersonalUsageView::PersonalUsageView(QWidget* parent)
    : PersonalUsageView(CredentialServices::standard(), parent)
{
}

PersonalUsageView::PersonalUsageView(CredentialServices services, QWidget* parent)
    : CredentialWizardView(new PersonalUsageModel(std::move(services)), parent)
{
}
