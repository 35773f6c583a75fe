#include "OnTopRelease.h"

namespace {

void setOnTop(QWidget* window, bool onTop)
{
    // Changing the hint hides the window; one that was shown comes back at once.
    const bool visible = window->isVisible();
    window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (visible)
        window->show();
}

} // namespace

OnTopRelease::~OnTopRelease()
{
    // A window being closed or torn down is hidden by then and keeps its flags.
    if (m_window && m_window->isVisible())
        setOnTop(m_window, true);
}

void OnTopRelease::set(QWidget* page, bool released)
{
    if (released) {
        QWidget* top = page ? page->window() : nullptr;
        if (m_window || !top || top == page || !(top->windowFlags() & Qt::WindowStaysOnTopHint))
            return;
        m_window = top;
        setOnTop(top, false);
    } else if (m_window) {
        QWidget* top = m_window;
        m_window.clear();
        setOnTop(top, true);
    }
}
