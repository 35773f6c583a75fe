#include "ActivationPolicy.h"

ActivationPolicy& ActivationPolicy::shared()
{
    static ActivationPolicy* policy = new ActivationPolicy;
    return *policy;
}

void ActivationPolicy::setPolicy(Policy policy)
{
    m_policy = policy;
    Q_EMIT policyChanged(policy);
}

void ActivationPolicy::activate() { Q_EMIT activationRequested(); }
