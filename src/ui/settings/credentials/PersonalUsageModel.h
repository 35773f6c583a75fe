#pragma once

#include "CredentialWizardModel.h"

// The Claude web wizard: a claude.ai session key and the organisation whose limits it shows.
CredentialWizardKind claudeWebWizard();

// The Claude web credentials page's model: the shared wizard over the Claude web kind.
class PersonalUsageModel : public CredentialWizardModel
{
    Q_OBJECT
public:
    explicit PersonalUsageModel(CredentialServices services, QObject* parent = nullptr);

    // Connected means a key and an organisation.
    bool isConfigured() const { return isConnected(); }
    static QString stepTitle(int step);
};
