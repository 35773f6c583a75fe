// The identity page in a process of its own: it types a user name without leaving the field,
// says "READY", and quits on SIGTERM through the shell's identity-editor seam, as the
// application's quit sequence does.

#include "IdentityEditorSeam.h"
#include "ProfileManager.h"
#include "ProfilePageServices.h"
#include "TerminationSignals.h"
#include "profile/IdentitySettingsView.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <cstdio>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installProfilePageServices();
    ProfileManager::shared().loadProfiles();
    IdentitySettingsView view;
    view.show();
    auto* field = view.findChild<QLineEdit*>(QStringLiteral("userNameField"));
    if (!field)
        return 2;
    QTest::keyClicks(field, QStringLiteral("Typed Before Quit"));
    QObject::connect(&TerminationSignals::shared(), &TerminationSignals::received, &app, [] {
        IdentityEditorSeam::shared().flush();
        QApplication::quit();
    });
    std::printf("READY\n");
    std::fflush(stdout);
    return app.exec();
}
