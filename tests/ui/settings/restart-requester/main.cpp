// Asks for a restart of the program named in its argument, as the language page does, and
// ends through the normal quit. Writes its pid to $REQUESTER_PID_FILE first.
#include "AppRestarter.h"

#include <QCoreApplication>
#include <QFile>
#include <QMetaObject>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QFile pid(qEnvironmentVariable("REQUESTER_PID_FILE"));
    if (argc < 2 || !pid.open(QIODevice::WriteOnly))
        return 2;
    pid.write(QByteArray::number(QCoreApplication::applicationPid()));
    pid.close();
    AppRestarter::Context c = AppRestarter::Context::live();
    c.executable = QString::fromLocal8Bit(argv[1]);
    c.syncPreferences = [] {};
    c.quit = [] { QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection); };
    if (!AppRestarter(c).restart())
        return 1;
    return app.exec();
}
