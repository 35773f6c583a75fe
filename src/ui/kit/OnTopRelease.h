#pragma once

#include <QPointer>
#include <QWidget>

// Steps a page's window back from the top while the person works in another program's window
// (a password prompt, a browser), and puts it back on top afterwards. Only a window that was on
// top is touched, and a page that is its own window is left alone.
class OnTopRelease
{
public:
    OnTopRelease() = default;
    OnTopRelease(const OnTopRelease&) = delete;
    OnTopRelease& operator=(const OnTopRelease&) = delete;
    // A page that goes away mid-release gives a window that is still shown its place back.
    ~OnTopRelease();

    void set(QWidget* page, bool released);
    bool isReleased() const { return !m_window.isNull(); }

private:
    QPointer<QWidget> m_window;
};
