#include "BrowserOpener.h"

#include "MainThread.h"

#include <QDesktopServices>
#include <QMetaObject>
#include <QPointer>

namespace {

class DesktopBrowserOpener final : public BrowserOpener
{
public:
    void openURL(const QUrl& url) override
    {
        MainThread::post([url] { QDesktopServices::openUrl(url); });
    }
};

class DesktopWindowActivator final : public WindowActivator
{
public:
    void bringToFront(QObject* window) override
    {
        if (!window)
            return;
        // A widget asks for focus with activateWindow(), a QWindow with requestActivate().
        const QMetaObject* type = window->metaObject();
        for (const char* slot : {"raise()", "activateWindow()", "requestActivate()"})
            if (type->indexOfMethod(slot) >= 0)
                QMetaObject::invokeMethod(window, QByteArray(slot).chopped(2).constData());
    }
};

} // namespace

BrowserOpener& BrowserOpener::shared()
{
    static DesktopBrowserOpener desktop;
    return desktop;
}

WindowActivator& WindowActivator::shared()
{
    static DesktopWindowActivator desktop;
    return desktop;
}
