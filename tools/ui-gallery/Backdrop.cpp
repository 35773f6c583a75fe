#include "Backdrop.h"

#include "DesignTokens.h"

#include <QEvent>
#include <QPainter>
#include <QVBoxLayout>

Backdrop::Backdrop(QWidget* content, int width, int height)
    : m_fit(!height)
{
    setFixedWidth(width);
    if (height)
        setFixedHeight(height);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(16, 16, 16, 16);
    content->setParent(this);
    l->addWidget(content);
}

// A window is sized to at most two thirds of the screen, down to its layout's minimum, which
// squeezes a tall tab's rows: keep the full height for this width instead, also when the
// content grows after it is shown.
bool Backdrop::event(QEvent* e)
{
    const bool handled = QWidget::event(e);
    if (m_fit && (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show)) {
        QLayout* l = layout();
        setFixedHeight(l->hasHeightForWidth() ? l->totalHeightForWidth(width()) : l->totalSizeHint().height());
    }
    return handled;
}

void Backdrop::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Materials::detail());
}
