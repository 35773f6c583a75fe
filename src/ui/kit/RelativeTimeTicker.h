#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class QWidget;

// Keeps a relative time on a page ("Updated 5m ago") current: calls `tick` every second while
// `host` is shown, and once whenever it comes back into view. Owned by the host.
class RelativeTimeTicker : public QObject
{
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds interval{1000};

    RelativeTimeTicker(QWidget* host, std::function<void()> tick);
    bool isTicking() const { return m_timer.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_host;
    std::function<void()> m_tick;
    QTimer m_timer;
};
