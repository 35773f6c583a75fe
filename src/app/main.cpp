#include "LoggingService.h"
#include "HubServices.h"

#include <QApplication>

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
    startHubServices();
    return app.exec();
}
