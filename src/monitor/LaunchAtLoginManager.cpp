#include "LaunchAtLoginManager.h"

#include "AppPaths.h"
#include "LaunchServiceInstallCommand.h"
#include "MonitorLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

LaunchAtLoginManager& LaunchAtLoginManager::shared()
{
    static LaunchAtLoginManager manager;
    return manager;
}

LaunchAtLoginManager::LaunchAtLoginManager(QString autostartFile, QString executable, std::function<bool()> agentEnabled)
    : m_autostartFile(std::move(autostartFile))
    , m_executable(std::move(executable))
    , m_agentEnabled(std::move(agentEnabled))
{
    if (!m_agentEnabled)
        m_agentEnabled = [] { return LaunchServiceInstallCommand().isEnabledForUser(); };
}

QString LaunchAtLoginManager::autostartFile() const
{
    if (!m_autostartFile.isEmpty())
        return m_autostartFile;
    return AppPaths::configHome() + QStringLiteral("/autostart/com.spendlark.Proxy.desktop");
}

bool LaunchAtLoginManager::isEnabled() const { return m_agentEnabled() || isRegistered(); }

bool LaunchAtLoginManager::isManagedByInstaller() const { return m_agentEnabled(); }

bool LaunchAtLoginManager::isRegistered() const
{
    QFile file(autostartFile());
    if (!file.open(QIODevice::ReadOnly))
        return false;
    bool inMainGroup = false;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith('[')) {
            inMainGroup = line == "[Desktop Entry]";
            continue;
        }
        if (!inMainGroup)
            continue;
        const qsizetype eq = line.indexOf('=');
        if (eq < 0)
            continue;
        const QByteArray key = line.left(eq).trimmed();
        const QByteArray value = line.mid(eq + 1).trimmed();
        if ((key == "Hidden" && value == "true") || (key == "X-GNOME-Autostart-enabled" && value == "false"))
            return false;
    }
    return true;
}

QString LaunchAtLoginManager::quotedExecArgument(const QString& argument)
{
    // Inside the quotes: backslash before ", `, $ and \. Then the rules of every string
    // value: \ doubled, control characters escaped. "%" is a field code, so it is doubled.
    QString quoted;
    for (const QChar c : argument) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    QString value = QStringLiteral("\"");
    for (const QChar c : quoted) {
        if (c == QLatin1Char('\\'))
            value += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\n'))
            value += QStringLiteral("\\n");
        else if (c == QLatin1Char('\t'))
            value += QStringLiteral("\\t");
        else if (c == QLatin1Char('\r'))
            value += QStringLiteral("\\r");
        else if (c == QLatin1Char('%'))
            value += QStringLiteral("%%");
        else
            value += c;
    }
    return value + QLatin1Char('"');
}

QByteArray LaunchAtLoginManager::desktopEntry(const QString& executable)
{
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Spendlark\n"
                          "Exec=%1\n")
        .arg(quotedExecArgument(executable))
        .toUtf8();
}

bool LaunchAtLoginManager::setEnabled(bool enabled)
{
    const bool registered = isRegistered();
    const QString path = autostartFile();
    if (enabled) {
        if (registered)
            return true;
        const QString executable = m_executable.isEmpty() ? AppPaths::executablePath() : m_executable;
        QString error;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QSaveFile file(path);
        const QByteArray text = desktopEntry(executable);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
            error = file.errorString();
        if (!error.isEmpty()) {
            MonitorLog::logError(QStringLiteral("Failed to set Launch at Login"), error);
            return false;
        }
        MonitorLog::logInfo(QStringLiteral("Launch at Login enabled"));
        return true;
    }
    if (!registered)
        return true;
    QFile file(path);
    if (!file.remove()) {
        MonitorLog::logError(QStringLiteral("Failed to set Launch at Login"), file.errorString());
        return false;
    }
    MonitorLog::logInfo(QStringLiteral("Launch at Login disabled"));
    return true;
}
