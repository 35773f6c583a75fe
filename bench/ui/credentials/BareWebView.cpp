// The reference of the web sign-in benchmark: a bare QWebEngineView program. It loads the page
// given as its argument in a fresh off-the-record profile and prints "cookie" once the page has
// finished loading with a "sessionKey" cookie, then ends.

#include <QApplication>
#include <QNetworkCookie>
#include <QWebEngineCookieStore>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    if (::geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QApplication app(argc, argv);
    if (argc < 2)
        return 2;
    int status = 0;
    {
        auto* profile = new QWebEngineProfile;
        auto* page = new QWebEnginePage(profile, profile);
        QWebEngineView view;
        view.setAttribute(Qt::WA_DontShowOnScreen);
        view.resize(520, 640);
        view.setPage(page);
        bool finished = false, cookie = false;
        auto report = [&] {
            if (finished && cookie) {
                std::printf("cookie\n");
                std::fflush(stdout);
                QCoreApplication::quit();
            }
        };
        QObject::connect(profile->cookieStore(), &QWebEngineCookieStore::cookieAdded, &app, [&](const QNetworkCookie& c) {
            cookie = cookie || c.name() == "sessionKey";
            report();
        });
        QObject::connect(page, &QWebEnginePage::loadFinished, &app, [&](bool ok) {
            finished = ok;
            report();
        });
        view.show();
        page->load(QUrl(QString::fromLocal8Bit(argv[1])));
        status = QApplication::exec();
        view.setPage(nullptr);
        delete page;
        delete profile;
    }
    return status;
}
