#pragma once

#include <QObject>

// Whether the application presents itself as a regular application (while a window such as
// the setup wizard needs the person's attention) or as a tray accessory with no window of its
// own. The desktop has no per-application switch for this, so the policy is recorded here and
// the windows act on it: a regular application raises and focuses its window. Main thread.
class ActivationPolicy : public QObject
{
    Q_OBJECT
public:
    enum class Policy { regular, accessory };

    using QObject::QObject;
    static ActivationPolicy& shared();

    Policy policy() const { return m_policy; }
    void setPolicy(Policy policy);
    // Asks that the application come to the front, taking focus from other applications.
    void activate();

Q_SIGNALS:
    void policyChanged(ActivationPolicy::Policy policy);
    void activationRequested();

private:
    Policy m_policy = Policy::accessory;
};
