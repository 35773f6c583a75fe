#pragma once

#include <QWidget>

// The page background a shot's content sits on, with a margin around it. Without a height it
// takes the content's full height for its width.
class Backdrop : public QWidget
{
public:
    Backdrop(QWidget* content, int width, int height = 0);

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;

private:
    bool m_fit = false;
};
