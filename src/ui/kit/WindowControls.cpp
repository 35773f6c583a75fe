#include "WindowControls.h"

#include "DesignTokens.h"
#include "SymbolIcons.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QPainter>

QColor TrafficLightButton::activeColor(ButtonType type)
{
    switch (type) {
    case ButtonType::close: return QColor::fromRgbF(1.0f, 0.38f, 0.34f);
    case ButtonType::miniaturize: return QColor::fromRgbF(1.0f, 0.74f, 0.18f);
    case ButtonType::zoom: return QColor::fromRgbF(0.15f, 0.78f, 0.24f);
    }
    return {};
}

QString TrafficLightButton::icon(ButtonType type)
{
    switch (type) {
    case ButtonType::close: return QStringLiteral("xmark");
    case ButtonType::miniaturize: return QStringLiteral("minus");
    case ButtonType::zoom: return QStringLiteral("plus");
    }
    return {};
}

TrafficLightButton::TrafficLightButton(ButtonType type, QWidget* parent)
    : KitButton(parent)
    , m_type(type)
{
    setFixedSize(12, 12);
    // Like a title bar's buttons, these are reached by the pointer and the window's own keys.
    setFocusPolicy(Qt::NoFocus);
    switch (type) {
    //% "Close"
    case ButtonType::close: setAccessibleName(qtTrId("window.close")); setObjectName(QStringLiteral("closeButton")); break;
    //% "Minimize"
    case ButtonType::miniaturize: setAccessibleName(qtTrId("window.minimize")); setObjectName(QStringLiteral("minimizeButton")); break;
    //% "Zoom"
    case ButtonType::zoom: setAccessibleName(qtTrId("window.zoom")); setObjectName(QStringLiteral("zoomButton")); break;
    }
    connect(this, &QAbstractButton::clicked, this, &TrafficLightButton::performAction);
}

void TrafficLightButton::performAction()
{
    QWidget* key = QApplication::activeWindow();
    if (!key)
        return;
    switch (m_type) {
    case ButtonType::close: key->close(); break;
    case ButtonType::miniaturize: key->showMinimized(); break;
    case ButtonType::zoom: key->isMaximized() ? key->showNormal() : key->showMaximized(); break;
    }
}

void TrafficLightButton::changeEvent(QEvent* event)
{
    KitButton::changeEvent(event);
    if (event->type() == QEvent::ActivationChange)
        update();
}

void TrafficLightButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const bool key = isActiveWindow();
    p.setPen(Qt::NoPen);
    p.setBrush(key ? activeColor(m_type) : SystemColors::withAlpha(SystemColors::label(), 0.15 / 0.85));
    p.drawEllipse(QRectF(0, 0, 12, 12));
    if (isHovered() && key)
        SymbolIcons::paint(p, QRectF(0, 0, 12, 12), icon(m_type), 7, QColor(0, 0, 0, 128));
}

TrafficLightButtons::TrafficLightButtons(QWidget* parent)
    : QWidget(parent)
{
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(8);
    row->addWidget(new TrafficLightButton(TrafficLightButton::ButtonType::close, this));
    row->addWidget(new TrafficLightButton(TrafficLightButton::ButtonType::miniaturize, this));
}
