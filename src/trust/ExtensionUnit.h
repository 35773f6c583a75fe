#pragma once

#include <QString>

#include <stdexcept>

// The system manager's view of the user's extension instance.
struct ExtensionUnitState {
    bool installed = false; // the instance is known (its unit template is linked in)
    bool enabled = false;
    QString activeState;    // "active", "activating", "deactivating", "inactive", "failed", ...

    bool operator==(const ExtensionUnitState&) const = default;
};

// A tunnel start or stop the system manager refused; what() is its message.
class ExtensionUnitError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

// The user's instance of the extension's system service: its state, and the tunnel's start and
// stop, which a polkit rule lets the user do for their own instance without a prompt.
class ExtensionUnitControl
{
public:
    virtual ~ExtensionUnitControl() = default;
    // Never fails: a manager that cannot be asked answers as one without the unit.
    virtual ExtensionUnitState state() = 0;
    virtual void start() = 0; // throws ExtensionUnitError
    virtual void stop() = 0;  // throws ExtensionUnitError
};

// Through systemctl, each call bounded by `timeout` seconds.
class SystemdExtensionUnit final : public ExtensionUnitControl
{
public:
    static QString unitName(unsigned uid); // "com.spendlark.Proxy.network-extension@UID.service"

    SystemdExtensionUnit(QString systemctl, QString unit, double timeout = 10);

    ExtensionUnitState state() override;
    void start() override;
    void stop() override;

    // The answer of `systemctl show` with LoadState, ActiveState and UnitFileState.
    static ExtensionUnitState parseShow(const QByteArray& output);

private:
    void run(const QString& verb);

    QString m_systemctl;
    QString m_unit;
    double m_timeout;
};

// The status of a configuration's tunnel, with the system's raw values.
enum class TunnelStatus { invalid = 0, disconnected = 1, connecting = 2, connected = 3, reasserting = 4, disconnecting = 5 };

// An enabled configuration follows the instance: active with the extension reporting itself
// running is connected, active before that or activating is connecting, deactivating is
// disconnecting, an instance the manager does not know is invalid, anything else disconnected.
// A disabled configuration is disconnected.
TunnelStatus tunnelStatus(bool configurationEnabled, const ExtensionUnitState& unit, bool extensionRunning);
