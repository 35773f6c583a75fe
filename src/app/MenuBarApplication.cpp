#include "MenuBarApplication.h"

#include "AlertSheetDisplay.h"
#include "AppDelegate.h"
#include "ErrorPresenter.h"
#include "LoggingService.h"
#include "PreferenceStore.h"
#include "PrivateFiles.h"
#include "SingleInstance.h"
#include "TerminationSignals.h"
#include "Theme.h"
#include "Translations.h"

#include <QApplication>
#include <QSessionManager>
#include <QTimer>

int runMenuBarApplication(int& argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Spendlark"));
    QApplication::setOrganizationDomain(QStringLiteral("spendlark.com"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Later starts of this user reach this instance from here on; their requests wait in the
    // socket until the event loop runs.
    InstanceServer instanceServer(InstanceLock::shared());

    // Folders and files an earlier version left readable by other users are made owner-only.
    PrivateFiles::tightenOurFolders();

    // The first use of the logging service sets up the file log for the whole process.
    LoggingService::shared().log(LogLevel::Info, QStringLiteral("app"), QStringLiteral("Spendlark starting"));

    Translations translations(Translations::defaultDirectory(), PreferenceStore::shared());
    translations.start();
    Theme::shared().start();

    auto services = AppDelegate::Services::standard(QApplication::arguments());
    services.installErrorDisplay = [] { ErrorPresenter::shared().setDisplay(std::make_shared<AlertSheetDisplay>()); };
    AppDelegate delegate(std::move(services));

    QObject::connect(&TerminationSignals::shared(), &TerminationSignals::received, &delegate, &AppDelegate::handleTerminationSignal);
    QObject::connect(&instanceServer, &InstanceServer::showRequested, &delegate, &AppDelegate::showForAnotherStart);
    // From the quit on, a later start waits for this process to end instead.
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &instanceServer, &InstanceServer::close);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &delegate, [&delegate](QSessionManager&) { delegate.handleSessionEnding(); });
    // The session never restarts the application with restored windows.
    QObject::connect(&app, &QGuiApplication::saveStateRequest, &delegate,
                     [](QSessionManager& manager) { manager.setRestartHint(QSessionManager::RestartNever); });

    QTimer::singleShot(0, &delegate, &AppDelegate::applicationDidFinishLaunching);
    app.exec();
    // A quit that did not come through the event loop (none should) still shuts down in order.
    delegate.applicationWillTerminate();
    return 0;
}
