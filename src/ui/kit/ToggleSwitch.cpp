#include "ToggleSwitch.h"

#include "DesignTokens.h"

#include <QPainter>

ToggleSwitch::ToggleSwitch(Binding<bool> isOn, QWidget* parent)
    : KitButton(parent)
    , m_isOn(std::move(isOn))
{
    setCheckable(true);
    setAccessibleRole(QAccessible::CheckBox);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    refresh();
}

void ToggleSwitch::refresh()
{
    const bool on = m_isOn.get ? m_isOn.get() : false;
    if (on != isChecked()) {
        const QSignalBlocker block(this);
        setChecked(on);
    }
    update();
}

QSize ToggleSwitch::sizeHint() const { return {34, 20}; }

void ToggleSwitch::nextCheckState()
{
    if (m_isOn.set)
        m_isOn.set(!isChecked());
    refresh();
}

void ToggleSwitch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(0, 0, 32, 18).translated((width() - 32) / 2.0, (height() - 18) / 2.0);
    const bool on = isChecked();
    QColor fill = on ? SettingsColors::primary() : SystemColors::withAlpha(SystemColors::label(), 0.18);
    if (!isEnabled())
        fill = SystemColors::withAlpha(fill, 0.5);
    else if (isHovered())
        fill = fill.lighter(on ? 110 : 100);
    fillRounded(p, track, 9, fill);
    const double knob = 14;
    const QRectF k(on ? track.right() - knob - 2 : track.left() + 2, track.top() + 2, knob, knob);
    p.setPen(QPen(QColor(0, 0, 0, 40), 0.5));
    p.setBrush(Qt::white);
    p.drawEllipse(k);
    paintFocusRing(p, track.adjusted(-2, -2, 2, 2), 11);
}
