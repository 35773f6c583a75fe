#include "RelativeTimeTicker.h"

#include <QEvent>
#include <QWidget>

RelativeTimeTicker::RelativeTimeTicker(QWidget* host, std::function<void()> tick)
    : QObject(host), m_host(host), m_tick(std::move(tick))
{
    m_timer.setInterval(interval);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_tick(); });
    host->installEventFilter(this);
    if (host->isVisible())
        m_timer.start();
}

bool RelativeTimeTicker::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_host) {
        if (event->type() == QEvent::Show && !m_timer.isActive()) {
            m_timer.start();
            m_tick();
        } else if (event->type() == QEvent::Hide) {
            m_timer.stop();
        }
    }
    return QObject::eventFilter(watched, event);
}
