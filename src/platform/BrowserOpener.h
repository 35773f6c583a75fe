#pragma once

#include <QUrl>

class QObject;

// Opens a web address in the user's default browser. The call returns at once; the desktop
// opens the address later on the main thread, and whether it succeeded is not reported.
class BrowserOpener
{
public:
    virtual ~BrowserOpener() = default;
    virtual void openURL(const QUrl& url) = 0;

    // The desktop's (QDesktopServices).
    static BrowserOpener& shared();
};

// Brings a window of ours to the front: a QWindow, or a top-level QWidget (through its raise()
// and activateWindow() slots). A null window does nothing.
class WindowActivator
{
public:
    virtual ~WindowActivator() = default;
    virtual void bringToFront(QObject* window) = 0;

    static WindowActivator& shared();
};
