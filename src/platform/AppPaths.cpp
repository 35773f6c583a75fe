#include "AppPaths.h"

#include "TestSwitches.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString envDir(const char* name)
{
    const QString value = qEnvironmentVariable(name);
    // XDG says relative paths are invalid and must be ignored.
    if (value.isEmpty() || !QDir::isAbsolutePath(value))
        return {};
    return QDir::cleanPath(value);
}

// A real folder (not a link) of this user's that no one else may write into.
bool isOwnClosedFolder(const QString& path)
{
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid()
        && (st.st_mode & (S_IWGRP | S_IWOTH)) == 0;
}

QString executableFile()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

} // namespace

QString AppPaths::home()
{
    const QString h = envDir("HOME");
    return h.isEmpty() ? QDir::homePath() : h;
}

QString AppPaths::dataHome()
{
    const QString d = envDir("XDG_DATA_HOME");
    return d.isEmpty() ? home() + QStringLiteral("/.local/share") : d;
}

QString AppPaths::configHome()
{
    const QString d = envDir("XDG_CONFIG_HOME");
    return d.isEmpty() ? home() + QStringLiteral("/.config") : d;
}

QString AppPaths::cacheHome()
{
    const QString d = envDir("XDG_CACHE_HOME");
    return d.isEmpty() ? home() + QStringLiteral("/.cache") : d;
}

QString AppPaths::cacheDir() { return cacheHome() + QStringLiteral("/Spendlark"); }

QString AppPaths::runtimeDir(QString* problem)
{
    const QString d = envDir("XDG_RUNTIME_DIR");
    if (!d.isEmpty() && isOwnClosedFolder(d))
        return d;
    // No runtime folder of this user's (su and sudo may pass on the caller's; ssh without a
    // login session and cron set none): a folder in the user's own cache, which no other user
    // can make first, as a name under the shared temp folder could be, and which goes with the
    // cache at uninstall.
    const QString own = cacheDir() + QStringLiteral("/runtime");
    QString error;
    if (ensurePrivateDir(own, &error) && isOwnClosedFolder(own))
        return own;
    if (problem) {
        const QString why = error.isEmpty() ? own + QStringLiteral(" is not a private folder of this user") : error;
        *problem = (d.isEmpty() ? QStringLiteral("XDG_RUNTIME_DIR is not set to an absolute path")
                                : QStringLiteral("XDG_RUNTIME_DIR (%1) is not a private folder of this user").arg(d))
            + QStringLiteral(", and ") + why;
    }
    return {};
}

QString AppPaths::appSupportDir() { return dataHome() + QStringLiteral("/Spendlark"); }
QString AppPaths::logsDir() { return appSupportDir() + QStringLiteral("/logs"); }
QString AppPaths::configDir() { return configHome() + QStringLiteral("/Spendlark"); }
QString AppPaths::preferencesFile() { return configDir() + QStringLiteral("/com.spendlark.Proxy.conf"); }
QString AppPaths::appGroupFile() { return configDir() + QStringLiteral("/group.com.spendlark.Proxy.conf"); }
QString AppPaths::crashDir() { return appSupportDir() + QStringLiteral("/crashes"); }

QString AppPaths::switchedPath(const char* testSwitch, const QString& standard)
{
    const char* switched = TestSwitches::value(testSwitch);
    return switched ? QFile::decodeName(switched) : standard;
}

QString AppPaths::policyFile() { return switchedPath("SPENDLARK_POLICY_FILE", QStringLiteral("/etc/spendlark/managed.json")); }
QString AppPaths::proxyConfigDir() { return configDir() + QStringLiteral("/proxy.d"); }
QString AppPaths::managedProxyConfigDir() { return switchedPath("SPENDLARK_MANAGED_PROXY_DIR", QStringLiteral("/etc/spendlark/proxy.d")); }
QString AppPaths::pkexecPath() { return switchedPath("SPENDLARK_PKEXEC", QStringLiteral("/usr/bin/pkexec")); }

QString AppPaths::executablePath() { return executableFile(); }

QString AppPaths::packagedExecutable() { return QStringLiteral(SL_INSTALL_PREFIX "/bin/spendlark"); }

QString AppPaths::systemUserUnitDir() { return switchedPath("SPENDLARK_SYSTEMD_USER_DIR", QStringLiteral("/etc/systemd/user")); }
QString AppPaths::systemctlPath() { return switchedPath("SPENDLARK_SYSTEMCTL", QStringLiteral("/usr/bin/systemctl")); }

QString AppPaths::installPrefix()
{
    return QDir::cleanPath(QFileInfo(executableFile()).absolutePath() + QStringLiteral("/.."));
}

QString AppPaths::libexecDir() { return installPrefix() + QStringLiteral("/libexec/spendlark"); }
QString AppPaths::shareDir() { return installPrefix() + QStringLiteral("/share/spendlark"); }

bool AppPaths::ensurePrivateDir(const QString& path, QString* error)
{
    const auto fail = [error](const QString& what, const QString& folder) {
        if (error)
            *error = what.arg(folder, QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    };
    // Every folder made here is owner-only from its start, whatever the umask; the last one is
    // made so also when it was there already.
    if (path.isEmpty()) {
        if (error)
            *error = QStringLiteral("no folder named");
        return false;
    }
    const QString target = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    for (QString at = target; !QFileInfo::exists(at); at = QFileInfo(at).absolutePath()) {
        missing.prepend(at);
        if (at == QStringLiteral("/"))
            break;
    }
    for (const QString& folder : std::as_const(missing))
        if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
            return fail(QStringLiteral("cannot make %1: %2"), folder);
    if (!QFileInfo(target).isDir()) {
        errno = ENOTDIR;
        return fail(QStringLiteral("cannot make %1: %2"), target);
    }
    if (::chmod(QFile::encodeName(target).constData(), 0700) != 0)
        return fail(QStringLiteral("cannot close %1 to other users: %2"), target);
    return true;
}
