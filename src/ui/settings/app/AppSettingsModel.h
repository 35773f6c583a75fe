#pragma once

#include "ExtensionControl.h"

#include <QColor>
#include <QDateTime>
#include <QObject>

#include <functional>

class LaunchAtLoginManager;
class MonitorWatchdog;

// The application page's decisions: launch at login (or "Enabled by installer"), what the
// extension card shows for each state, the proxy switch, and the monitor's health lines.
class AppSettingsModel : public QObject
{
    Q_OBJECT
public:
    struct Services {
        LaunchAtLoginManager* launchAtLogin = nullptr;
        ExtensionControl* extension = nullptr;
        MonitorWatchdog* watchdog = nullptr;
        std::function<quint16()> proxyPort;
        std::function<QDateTime()> now;
        static Services standard();
    };
    enum class ExtensionControls { install, proxySwitch, approvalHint, failure, none };

    explicit AppSettingsModel(Services services, QObject* parent = nullptr);

    bool isEnabledByInstaller() const;
    bool launchAtLogin() const { return m_launchAtLogin; }
    bool launchAtLoginFailed() const { return m_launchFailed; }
    // Registers or removes the autostart entry; a failure puts the switch back to the real state.
    void setLaunchAtLogin(bool enabled);

    ExtensionControl::State extensionState() const;
    // The state as the card (and the debug page) names it.
    static QString stateName(ExtensionControl::State state);
    static ExtensionControls controlsFor(ExtensionControl::State state);
    static QColor dotColor(ExtensionControl::State state);
    bool proxyEnabled() const;
    void setProxyEnabled(bool enabled);
    void activateExtension();

    QString monitorSubtitle() const;
    bool isHealthy() const;
    QString healthText() const;
    // Empty before the first successful probe.
    QString lastSeenText() const;
    bool isWatching() const;

    // Each time the page appears: the switch reads the real state and the extension reloads.
    void appear();

Q_SIGNALS:
    void changed();

private:
    Services m_s;
    bool m_launchAtLogin = false;
    bool m_launchFailed = false;
};
