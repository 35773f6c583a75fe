#pragma once

#include "CredentialWizardModel.h"

// The Console wizard: a Console session key, its organisation and the key's expiry.
CredentialWizardKind consoleWizard();

using APIWizardStep = WizardStep;

// The Console credentials page's model: the shared wizard over the Console kind. The key's ends
// are trimmed before it is used; a key that could not stand in a cookie is refused before any
// request.
class APIBillingModel : public CredentialWizardModel
{
    Q_OBJECT
public:
    explicit APIBillingModel(CredentialServices services, QObject* parent = nullptr);

    void setAPISessionKey(const QString& key) { setSessionKey(key); }
    bool canFetch() const { return canTest(); }
    void fetchOrganizations() { testConnection(); }
    bool apiKeyHasChanged() const { return keyHasChanged(); }
    static QString stepTitle(int step);
};
