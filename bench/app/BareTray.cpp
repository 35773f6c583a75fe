// The reference for bench/app/run.sh: a bare Qt tray program with the same icon and a Quit
// item, and nothing else.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QMenu>
#include <QSystemTrayIcon>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    QMenu menu;
    QObject::connect(menu.addAction(QStringLiteral("Quit")), &QAction::triggered, &app, &QApplication::quit);
    QSystemTrayIcon tray(QIcon(QStringLiteral(SL_ICON)));
    tray.setContextMenu(&menu);
    tray.show();
    return app.exec();
}
