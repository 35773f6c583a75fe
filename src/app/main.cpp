#include "AlertSheetDisplay.h"
#include "AppPaths.h"
#include "ErrorPresenter.h"
#include "LoggingService.h"
#include "SettingsPages.h"
#include "SettingsWindowOpener.h"
#include "Theme.h"

#include <QApplication>
#include <QTranslator>

#include <csignal>

int main(int argc, char** argv)
{
    // A tool or peer that closes its end of a pipe must not kill the whole program.
    std::signal(SIGPIPE, SIG_IGN);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Spendlark"));
    QApplication::setOrganizationDomain(QStringLiteral("spendlark.com"));
    QApplication::setQuitOnLastWindowClosed(false);

    // The first use of the logging service sets up the file log for the whole process.
    LoggingService::shared().log(LogLevel::Info, QStringLiteral("app"), QStringLiteral("Spendlark starting"));

    // English texts for every key, so no raw key shows.
    QTranslator english;
    if (english.load(QStringLiteral("spendlark_en"), AppPaths::shareDir() + QStringLiteral("/i18n")))
        QApplication::installTranslator(&english);
    Theme::shared().start();
    ErrorPresenter::shared().setDisplay(std::make_shared<AlertSheetDisplay>());
    SettingsWindowBuilder::setPageFactory(&SettingsPages::makePage);
    SettingsWindowOpener settingsOpener;
    return app.exec();
}
