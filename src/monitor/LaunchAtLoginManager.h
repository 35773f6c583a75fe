#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// Launch at login for a user the administrator's launch agent does not start: an XDG autostart
// entry "$XDG_CONFIG_HOME/autostart/com.spendlark.Proxy.desktop" that starts the running
// program. Where this user's systemd manager has the agent's unit enabled (the package enables
// it for every user), launch at login reads as on, since the agent starts the program at each
// graphical login; the settings page then shows no toggle. A unit that is installed but not
// enabled for this user (switched off or masked by them, or enabled for someone else only)
// starts nothing, so it does not count. Main thread.
class LaunchAtLoginManager
{
public:
    static LaunchAtLoginManager& shared();

    // autostartFile: the entry's path; executable: what the entry starts; agentEnabled: whether
    // the launch agent starts the program at this user's login. Empty ones take the live values
    // at each call.
    LaunchAtLoginManager(QString autostartFile = {}, QString executable = {}, std::function<bool()> agentEnabled = {});

    bool isEnabled() const;
    bool isManagedByInstaller() const;
    // Brings the autostart entry to the requested state; false when that failed (logged).
    // Never touches the launch agent.
    bool setEnabled(bool enabled);

    // The entry counts as registered when it exists and neither hides itself (Hidden=true) nor
    // is switched off (X-GNOME-Autostart-enabled=false).
    bool isRegistered() const;
    QString autostartFile() const;
    static QByteArray desktopEntry(const QString& executable);
    // One Exec= argument, quoted as the Desktop Entry rules require.
    static QString quotedExecArgument(const QString& argument);

private:
    QString m_autostartFile;
    QString m_executable;
    std::function<bool()> m_agentEnabled;
};
