#pragma once

#include <QString>

// Every location the program reads or writes. Everything under the user's home follows
// HOME and the XDG variables at the time of the call, so tests can point the whole
// program at temporary folders.
class AppPaths
{
public:
    static QString home();
    static QString dataHome();    // $XDG_DATA_HOME or ~/.local/share
    static QString configHome();  // $XDG_CONFIG_HOME or ~/.config
    static QString cacheHome();   // $XDG_CACHE_HOME or ~/.cache
    static QString cacheDir();    // <cache>/Spendlark, which the uninstaller removes
    // $XDG_RUNTIME_DIR when it is this user's own folder, else <cache>/Spendlark/runtime (made
    // 0700 here). Empty when neither can be had; `problem`, when given, then says why.
    static QString runtimeDir(QString* problem = nullptr);

    static QString appSupportDir();   // <data>/Spendlark
    static QString logsDir();         // <data>/Spendlark/logs
    static QString configDir();       // <config>/Spendlark
    static QString preferencesFile(); // <config>/Spendlark/com.spendlark.Proxy.conf
    static QString appGroupFile();    // <config>/Spendlark/group.com.spendlark.Proxy.conf
    static QString crashDir();        // <data>/Spendlark/crashes

    // Root-owned policy of managed (forced) preferences: /etc/spendlark/managed.json. In test
    // programs only, the test switch SPENDLARK_POLICY_FILE names a test's own file instead.
    static QString policyFile();

    // Transparent-proxy configurations: the application's own (<config>/Spendlark/proxy.d) and
    // the administrator's (/etc/spendlark/proxy.d; SPENDLARK_MANAGED_PROXY_DIR for tests).
    static QString proxyConfigDir();
    static QString managedProxyConfigDir();
    // The tool the extension's activation runs: /usr/bin/pkexec, or SPENDLARK_PKEXEC, so tests
    // never reach an administrator prompt.
    static QString pkexecPath();

    // Installed layout: <prefix>/bin/spendlark, <prefix>/libexec/spendlark, <prefix>/share/spendlark.
    // The build tree mirrors it, so these work from both.
    static QString installPrefix();   // parent of the running executable's folder
    static QString libexecDir();
    static QString shareDir();
    static QString executablePath();
    // Where the package puts the program: <CMAKE_INSTALL_PREFIX>/bin/spendlark, whichever copy runs.
    static QString packagedExecutable();

    // The system's folder of user units installed by the administrator (/etc/systemd/user) and
    // the systemctl tool (/usr/bin/systemctl). SPENDLARK_SYSTEMD_USER_DIR and SPENDLARK_SYSTEMCTL
    // override them for tests.
    static QString systemUserUnitDir();
    static QString systemctlPath();

    // The path a test switch names (test programs only), else the standard one.
    static QString switchedPath(const char* testSwitch, const QString& standard);

    // Creates the folder (and parents, each 0700) and sets its mode to 0700. Returns false on
    // failure, and then puts the reason in `error` when given.
    static bool ensurePrivateDir(const QString& path, QString* error = nullptr);
};
