// The identity page in a process of its own: it types a user name without leaving the field,
// says "READY", and on SIGTERM flushes the identity editor and quits, as the application's quit
// sequence does.

#include "ProfileManager.h"
#include "TerminationSignals.h"
#include "profile/IdentitySettingsView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    ProfileManager::shared().loadProfiles();
    IdentitySettingsView view;
    view.show();
    auto* field = view.findChild<QLineEdit*>(QStringLiteral("userNameField"));
    if (!field)
        return 2;
    QTest::keyClicks(field, QStringLiteral("Typed Before Quit"));
    QObject::connect(&TerminationSignals::shared(), &TerminationSignals::received, &app, [] {
        IdentityFieldEditor::shared().flush();
        QApplication::quit();
    });
    std::printf("READY\n");
    std::fflush(stdout);
    return app.exec();
}
