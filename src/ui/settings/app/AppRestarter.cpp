#include "AppRestarter.h"

#include "AppPaths.h"
#include "LaunchServiceInstallCommand.h"
#include "LoggingService.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QProcess>

AppRestarter::Context AppRestarter::Context::live()
{
    Context c;
    c.executable = AppPaths::executablePath();
    c.serviceName = qEnvironmentVariable("XPC_SERVICE_NAME");
    c.agentLabel = LaunchServiceInstallCommand::agentLabel;
    c.syncPreferences = [] {};
    c.restartAgent = [] { return LaunchServiceInstallCommand().restartViaLaunchd(); };
    c.quit = [] { QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection); };
    return c;
}

AppRestarter::AppRestarter(Context context)
    : m_c(std::move(context))
{
}

bool AppRestarter::restart()
{
    if (m_c.syncPreferences)
        m_c.syncPreferences();
    bool started = false;
    if (!m_c.serviceName.isEmpty() && m_c.serviceName == m_c.agentLabel) {
        started = m_c.restartAgent && m_c.restartAgent();
    } else {
        started = QProcess::startDetached(QStringLiteral("/bin/sh"), {QStringLiteral("-c"), relaunchScript(), m_c.executable});
    }
    if (!started)
        LoggingService::shared().logError(QStringLiteral("LanguageSettingsView: relaunch could not be started"));
    if (m_c.quit)
        m_c.quit();
    return started;
}
