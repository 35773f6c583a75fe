#pragma once

#include <QString>

#include <functional>

// Starts this program again after it ends. Outside the launch agent a detached shell waits
// half a second and then runs the program; its path travels as the shell's own argument and
// never inside the command text. Under the agent's unit a child would die with the unit, so
// the unit is restarted instead. Either way the application then quits normally.
class AppRestarter
{
public:
    struct Context {
        QString executable;        // AppPaths::executablePath()
        QString serviceName;       // XPC_SERVICE_NAME of this process ("" outside the agent)
        QString agentLabel;        // the agent's label
        std::function<void()> syncPreferences;
        std::function<bool()> restartAgent; // the unit's --no-block restart
        std::function<void()> quit;

        static Context live();
    };

    explicit AppRestarter(Context context = Context::live());
    // True when a relaunch was set going; the application quits in both cases.
    bool restart();

    static QString relaunchScript() { return QStringLiteral("sleep 0.5; exec \"$0\""); }

private:
    Context m_c;
};
