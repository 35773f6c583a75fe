#pragma once

#include <QObject>
#include <QString>

#include <QCoroTask>

// What the application page needs of the network extension: its state, whether the
// transparent proxy is on, and the four operations. The extension-control subsystem installs
// its implementation at start; until then shared() answers as a machine without the extension:
// not installed, proxy off, and every operation fails.
class ExtensionStatus : public QObject
{
    Q_OBJECT
public:
    // The raw values are the display names.
    enum class State { unknown, notInstalled, pendingApproval, installed, activating, active, deactivating, error };
    static QString displayName(State state);

    using QObject::QObject;
    ~ExtensionStatus() override = default;

    virtual State state() const = 0;
    virtual bool isEnabled() const = 0;
    virtual void activate() = 0;
    // The three below throw on failure.
    virtual QCoro::Task<void> loadProviderManager(bool retryIfEmpty) = 0;
    virtual QCoro::Task<void> enableProxy() = 0;
    virtual QCoro::Task<void> disableProxy() = 0;

    static ExtensionStatus& shared();
    static void install(ExtensionStatus* status); // nullptr puts the stand-in back

Q_SIGNALS:
    // state() or isEnabled() may have changed.
    void changed();
};
